<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name>App</name>
    <message>
        <source>Productos</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Não foi possível ler o catálogo: %1</translation>
    </message>
</context>
<context>
    <name>BarcodeField</name>
    <message>
        <source>Las barras son demasiado finas para leerse con seguridad: haz el código de al menos %1 mm de ancho.</source>
        <translation>As barras são demasiado finas para serem lidas com segurança: faça o código com pelo menos %1 mm de largura.</translation>
    </message>
    <message>
        <source>Código de barras</source>
        <translation>Código de barras</translation>
    </message>
    <message>
        <source>Autogenerar</source>
        <translation>Gerar automaticamente</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Cada etiqueta usa el código y el tipo de su producto al imprimir desde el catálogo o un CSV.</source>
        <translation>Cada etiqueta usa o código e o tipo do seu produto ao imprimir a partir do catálogo ou de um CSV.</translation>
    </message>
    <message>
        <source>Cada etiqueta completa %1 con los datos de su producto al imprimir desde el catálogo o un CSV.</source>
        <translation>Cada etiqueta completa %1 com os dados do seu produto ao imprimir a partir do catálogo ou de um CSV.</translation>
    </message>
    <message>
        <source>El código es demasiado largo para este tipo de código de barras.</source>
        <translation>O código é demasiado longo para este tipo de código de barras.</translation>
    </message>
    <message>
        <source>a %1 ppp</source>
        <translation>a %1 ppp</translation>
    </message>
</context>
<context>
    <name>Barcodes</name>
    <message>
        <source>Code 128 (texto libre)</source>
        <translation>Code 128 (texto livre)</translation>
    </message>
    <message>
        <source>EAN-13</source>
        <translation>EAN-13</translation>
    </message>
    <message>
        <source>EAN-8</source>
        <translation>EAN-8</translation>
    </message>
    <message>
        <source>UPC-A</source>
        <translation>UPC-A</translation>
    </message>
    <message>
        <source>Code 39</source>
        <translation>Code 39</translation>
    </message>
    <message>
        <source>ITF-14 (cajas)</source>
        <translation>ITF-14 (caixas)</translation>
    </message>
    <message>
        <source>Código QR</source>
        <translation>Código QR</translation>
    </message>
    <message>
        <source>GS1-128</source>
        <translation>GS1-128</translation>
    </message>
    <message>
        <source>GS1 DataBar omnidireccional</source>
        <translation>GS1 DataBar omnidirecional</translation>
    </message>
    <message>
        <source>GS1 DataBar expandido</source>
        <translation>GS1 DataBar expandido</translation>
    </message>
    <message>
        <source>GS1 DataBar expandido apilado</source>
        <translation>GS1 DataBar expandido empilhado</translation>
    </message>
    <message>
        <source>GS1 DataMatrix</source>
        <translation>GS1 DataMatrix</translation>
    </message>
    <message>
        <source>Simbología desconocida: %1</source>
        <translation>Simbologia desconhecida: %1</translation>
    </message>
    <message>
        <source>%1 solo acepta dígitos.</source>
        <translation>%1 só aceita algarismos.</translation>
    </message>
    <message>
        <source>Dígito verificador incorrecto: para %1 debería ser %2.</source>
        <translation>Dígito de controlo incorreto: para %1 deveria ser %2.</translation>
    </message>
    <message>
        <source>%1 necesita %2 o %3 dígitos.</source>
        <translation>%1 precisa de %2 ou %3 algarismos.</translation>
    </message>
    <message>
        <source>Code 39 no acepta: %1</source>
        <translation>O Code 39 não aceita: %1</translation>
    </message>
    <message>
        <source>Dígito verificador incorrecto en (%1): debería ser %2.</source>
        <translation>Dígito de controlo incorreto em (%1): deveria ser %2.</translation>
    </message>
    <message>
        <source>El dato de (%1) solo acepta dígitos.</source>
        <translation>O dado de (%1) só aceita algarismos.</translation>
    </message>
    <message>
        <source>El dato de (%1) no acepta el carácter «%2».</source>
        <translation>O dado de (%1) não aceita o carácter «%2».</translation>
    </message>
    <message>
        <source>Fecha incorrecta en (%1): se escribe AAMMDD.</source>
        <translation>Data incorreta em (%1): escreve-se AAMMDD.</translation>
    </message>
    <message>
        <source>Longitud incorrecta del dato de (%1).</source>
        <translation>Comprimento incorreto do dado de (%1).</translation>
    </message>
    <message>
        <source>Identificador de aplicación desconocido: (%1).</source>
        <translation>Identificador de aplicação desconhecido: (%1).</translation>
    </message>
    <message>
        <source>Falta el dato de (%1).</source>
        <translation>Falta o dado de (%1).</translation>
    </message>
    <message>
        <source>Un código GS1 empieza por un identificador de aplicación entre paréntesis, como (01).</source>
        <translation>Um código GS1 começa por um identificador de aplicação entre parênteses, como (01).</translation>
    </message>
    <message>
        <source>Un código GS1 solo acepta letras sin acentos, cifras y algunos signos.</source>
        <translation>Um código GS1 só aceita letras sem acentos, algarismos e alguns sinais.</translation>
    </message>
    <message>
        <source>Identificador de aplicación mal escrito: va entre paréntesis y solo lleva cifras, como (01).</source>
        <translation>Identificador de aplicação mal escrito: vai entre parênteses e só leva algarismos, como (01).</translation>
    </message>
    <message>
        <source>Código GS1 no válido: %1</source>
        <translation>Código GS1 inválido: %1</translation>
    </message>
    <message>
        <source>GS1 DataBar omnidireccional solo lleva un GTIN: (01) y sus 14 dígitos.</source>
        <translation>O GS1 DataBar omnidirecional só leva um GTIN: (01) e os seus 14 algarismos.</translation>
    </message>
    <message>
        <source>Code 128 solo acepta texto ASCII imprimible.</source>
        <translation>O Code 128 só aceita texto ASCII imprimível.</translation>
    </message>
    <message>
        <source>El código no puede estar vacío.</source>
        <translation>O código não pode estar vazio.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrar impresora</source>
        <translation>Calibrar impressora</translation>
    </message>
    <message>
        <source>Archivo PDF</source>
        <translation>Ficheiro PDF</translation>
    </message>
    <message>
        <source>Imprimir página de prueba</source>
        <translation>Imprimir página de teste</translation>
    </message>
    <message>
        <source>Impresora:</source>
        <translation>Impressora:</translation>
    </message>
    <message>
        <source>Desplazamiento horizontal (→):</source>
        <translation>Deslocamento horizontal (→):</translation>
    </message>
    <message>
        <source>Desplazamiento vertical (↓):</source>
        <translation>Deslocamento vertical (↓):</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No se pudo guardar la calibración: %1</source>
        <translation>Não foi possível guardar a calibração: %1</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión.</source>
        <translation>Não foi possível iniciar a impressão.</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>Uso: orlimba [ORDEN] [OPCIONES]
Sin argumentos, Orlimba abre sus ventanas.

Órdenes:
  list-designs       Lista los diseños guardados.
  list-stocks        Lista los formatos de etiqueta.
  export-png         Exporta un diseño como imagen PNG.
  import-products    Importa productos de un archivo CSV al catálogo.
  print              Imprime un diseño para muchos productos, en un PDF o una impresora.
  move-store         Pasa el almacén de este equipo a un servidor de la tienda.

Opciones de todas las órdenes:
  --data-dir DIR     Carpeta de datos (por omisión, la configurada).
  --store URL        El almacén en un servidor de la tienda: postgresql://usuario@servidor:puerto/base.
  -h, --help         Muestra esta ayuda; «orlimba ORDEN --help», la de una orden.
  -v, --version      Muestra la versión.
</source>
        <translation>Utilização: orlimba [COMANDO] [OPÇÕES]
Sem argumentos, o Orlimba abre as suas janelas.

Comandos:
  list-designs       Lista os desenhos guardados.
  list-stocks        Lista os formatos de etiqueta.
  export-png         Exporta um desenho como imagem PNG.
  import-products    Importa produtos de um ficheiro CSV para o catálogo.
  print              Imprime um desenho para muitos produtos, num PDF ou numa impressora.
  move-store         Passa o armazém deste computador para um servidor da loja.

Opções de todos os comandos:
  --data-dir DIR     Pasta de dados (por omissão, a configurada).
  --store URL        O armazém num servidor da loja: postgresql://utilizador@servidor:porta/base.
  -h, --help         Mostra esta ajuda; «orlimba COMANDO --help», a de um comando.
  -v, --version      Mostra a versão.
</translation>
    </message>
    <message>
        <source>Falta la orden.</source>
        <translation>Falta o comando.</translation>
    </message>
    <message>
        <source>Orden desconocida: %1</source>
        <translation>Comando desconhecido: %1</translation>
    </message>
    <message>
        <source>«orlimba --help» muestra el uso.
</source>
        <translation>«orlimba --help» mostra a utilização.
</translation>
    </message>
    <message>
        <source>Carpeta de datos (por omisión, la configurada).</source>
        <translation>Pasta de dados (por omissão, a configurada).</translation>
    </message>
    <message>
        <source>El almacén en un servidor de la tienda, en lugar de la carpeta de datos: postgresql://usuario@servidor:puerto/base.</source>
        <translation>O armazém num servidor da loja, em vez da pasta de dados: postgresql://utilizador@servidor:porta/base.</translation>
    </message>
    <message>
        <source>--%1 debe ser un número entero entre %2 y %3.</source>
        <translation>--%1 tem de ser um número inteiro entre %2 e %3.</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FICHEIRO</translation>
    </message>
    <message>
        <source>DISEÑO</source>
        <translation>DESENHO</translation>
    </message>
    <message>
        <source>TEXTO</source>
        <translation>TEXTO</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOME</translation>
    </message>
    <message>
        <source>CODIGO</source>
        <translation>CODIGO</translation>
    </message>
    <message>
        <source>Muestra esta ayuda.</source>
        <translation>Mostra esta ajuda.</translation>
    </message>
    <message>
        <source>Falta un argumento.</source>
        <translation>Falta um argumento.</translation>
    </message>
    <message>
        <source>Argumento de más: %1</source>
        <translation>Argumento a mais: %1</translation>
    </message>
    <message>
        <source>El almacén %1 está ocupado por otro programa; vuelva a intentarlo cuando termine.</source>
        <translation>O armazém %1 está ocupado por outro programa; tente de novo quando terminar.</translation>
    </message>
    <message>
        <source>--store debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».</source>
        <translation>--store tem de ser um endereço postgresql://utilizador@servidor:porta/base, não «%1».</translation>
    </message>
    <message>
        <source>orlimba: no se pudieron pasar los ajustes de este equipo a la configuración: %1
</source>
        <translation>orlimba: não foi possível passar as definições deste computador para a configuração: %1
</translation>
    </message>
    <message>
        <source>--store y --data-dir no pueden ir juntos.</source>
        <translation>--store e --data-dir não podem ir juntos.</translation>
    </message>
    <message>
        <source>No se pudo abrir el almacén de %1: %2</source>
        <translation>Não foi possível abrir o armazém de %1: %2</translation>
    </message>
    <message>
        <source>No hay ningún almacén de Orlimba en «%1».</source>
        <translation>Não há nenhum armazém do Orlimba em «%1».</translation>
    </message>
    <message>
        <source>El diseño de número N, en lugar de DISEÑO.</source>
        <translation>O desenho de número N, em vez de DESENHO.</translation>
    </message>
    <message>
        <source>--design-id debe ser un número de diseño, no «%1».</source>
        <translation>--design-id tem de ser um número de desenho, não «%1».</translation>
    </message>
    <message>
        <source>No hay ningún diseño %1.</source>
        <translation>Não há nenhum desenho %1.</translation>
    </message>
    <message>
        <source>No hay ningún diseño llamado «%1».</source>
        <translation>Não há nenhum desenho chamado «%1».</translation>
    </message>
    <message>
        <source>Hay varios diseños llamados «%1»: %2. Indique uno con --design-id, por ejemplo --design-id %3.</source>
        <translation>Há vários desenhos chamados «%1»: %2. Indique um com --design-id, por exemplo --design-id %3.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Não foi possível ler o desenho «%1»: %2</translation>
    </message>
    <message>
        <source>orlimba: se omite la línea %1: %2
</source>
        <translation>orlimba: a linha %1 é omitida: %2
</translation>
    </message>
    <message>
        <source>Archivo PNG que se escribe.</source>
        <translation>Ficheiro PNG a escrever.</translation>
    </message>
    <message>
        <source>Resolución en puntos por pulgada (300).</source>
        <translation>Resolução em pontos por polegada (300).</translation>
    </message>
    <message>
        <source>Rellena los campos con el producto de ese código.</source>
        <translation>Preenche os campos com o produto desse código.</translation>
    </message>
    <message>
        <source>Nombre exacto del diseño o #número.</source>
        <translation>Nome exato do desenho ou #número.</translation>
    </message>
    <message>
        <source>Exporta un diseño como imagen PNG.</source>
        <translation>Exporta um desenho como imagem PNG.</translation>
    </message>
    <message>
        <source>Falta -o ARCHIVO.</source>
        <translation>Falta -o FICHEIRO.</translation>
    </message>
    <message>
        <source>%1 no termina en .png, .jpg u otro formato de imagen.</source>
        <translation>%1 não termina em .png, .jpg ou outro formato de imagem.</translation>
    </message>
    <message>
        <source>No hay ningún producto con el código %1.</source>
        <translation>Não há nenhum produto com o código %1.</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para la memoria.</source>
        <translation>A imagem é demasiado grande para a memória.</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 não é escrito: é um ficheiro que este trabalho lê.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>--map: «%1» no es CAMPO=COLUMNA (campos: name, code, price, category, notes, symbology).</source>
        <translation>--map: «%1» não é CAMPO=COLUNA (campos: name, code, price, category, notes, symbology).</translation>
    </message>
    <message>
        <source>--map: el archivo no tiene la columna «%1».</source>
        <translation>--map: o ficheiro não tem a coluna «%1».</translation>
    </message>
    <message>
        <source>Un código ya guardado actualiza ese producto.</source>
        <translation>Um código já guardado atualiza esse produto.</translation>
    </message>
    <message>
        <source>Un código ya guardado se omite (por omisión).</source>
        <translation>Um código já guardado é omitido (por omissão).</translation>
    </message>
    <message>
        <source>Una celda vacía de una columna reconocida vacía ese dato del producto.</source>
        <translation>Uma célula vazia de uma coluna reconhecida apaga esse dado do produto.</translation>
    </message>
    <message>
        <source>No repone los ceros iniciales de los códigos UPC-A acortados.</source>
        <translation>Não repõe os zeros iniciais dos códigos UPC-A encurtados.</translation>
    </message>
    <message>
        <source>Qué columna llena cada campo: name=COLUMNA,code=COLUMNA,price=…,category=…,notes=… (COLUMNA: su encabezado o su número desde 1).</source>
        <translation>Que coluna preenche cada campo: name=COLUNA,code=COLUNA,price=…,category=…,notes=… (COLUNA: o seu cabeçalho ou o seu número a partir de 1).</translation>
    </message>
    <message>
        <source>Archivo CSV de productos («-»: la entrada estándar).</source>
        <translation>Ficheiro CSV de produtos («-»: a entrada padrão).</translation>
    </message>
    <message>
        <source>Importa productos de un archivo CSV al catálogo.</source>
        <translation>Importa produtos de um ficheiro CSV para o catálogo.</translation>
    </message>
    <message>
        <source>Elija --update o --skip, no los dos.</source>
        <translation>Escolha --update ou --skip, não os dois.</translation>
    </message>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Importados: %1; actualizados: %2; sin cambios: %3; omitidos: %4; repetidos: %5; rechazados: %6
</source>
        <translation>Importados: %1; atualizados: %2; sem alterações: %3; omitidos: %4; repetidos: %5; rejeitados: %6
</translation>
    </message>
    <message>
        <source>Ceros iniciales repuestos: %1
</source>
        <translation>Zeros iniciais repostos: %1
</translation>
    </message>
    <message>
        <source>Lista los diseños guardados: número, nombre y tamaño.</source>
        <translation>Lista os desenhos guardados: número, nome e tamanho.</translation>
    </message>
    <message>
        <source>Solo los que contienen TEXTO.</source>
        <translation>Só os que contêm TEXTO.</translation>
    </message>
    <message>
        <source>Lista los formatos de etiqueta: nombre, tamaño y tipo.</source>
        <translation>Lista os formatos de etiqueta: nome, tamanho e tipo.</translation>
    </message>
    <message>
        <source>La base de datos vacía del servidor: postgresql://usuario@servidor:puerto/base.</source>
        <translation>A base de dados vazia do servidor: postgresql://utilizador@servidor:porta/base.</translation>
    </message>
    <message>
        <source>Pasa el almacén de este equipo a un servidor de la tienda: lo copia entero, comprueba la copia y solo entonces hace que este equipo use el servidor.</source>
        <translation>Passa o armazém deste computador para um servidor da loja: copia-o inteiro, verifica a cópia e só então faz este computador usar o servidor.</translation>
    </message>
    <message>
        <source>Falta --to con la dirección del servidor.</source>
        <translation>Falta --to com o endereço do servidor.</translation>
    </message>
    <message>
        <source>move-store pasa la carpeta de datos; --store no va con esta orden.</source>
        <translation>move-store passa a pasta de dados; --store não vai com este comando.</translation>
    </message>
    <message>
        <source>--to debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».</source>
        <translation>--to tem de ser um endereço postgresql://utilizador@servidor:porta/base, não «%1».</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 de %2 filas copiadas</source>
        <translation><byte value="xd"/>%1 de %2 linhas copiadas</translation>
    </message>
    <message>
        <source>No se pasó el almacén a %1; este equipo sigue usando %2: %3</source>
        <translation>O armazém não passou para %1; este computador continua a usar %2: %3</translation>
    </message>
    <message>
        <source>Este equipo usa ahora el almacén de %1.
</source>
        <translation>Este computador usa agora o armazém de %1.
</translation>
    </message>
    <message>
        <source>No hay ningún formato llamado «%1». «orlimba list-stocks» los lista.</source>
        <translation>Não há nenhum formato chamado «%1». «orlimba list-stocks» lista-os.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Etiquetas: %1 de %2</source>
        <translation><byte value="xd"/>Etiquetas: %1 de %2</translation>
    </message>
    <message>
        <source>«all»: todos los productos.</source>
        <translation>«all»: todos os produtos.</translation>
    </message>
    <message>
        <source>Los productos de esa categoría.</source>
        <translation>Os produtos dessa categoria.</translation>
    </message>
    <message>
        <source>Los productos cuyo nombre o código contiene TEXTO.</source>
        <translation>Os produtos cujo nome ou código contém TEXTO.</translation>
    </message>
    <message>
        <source>Los productos pendientes de imprimir (cambiados desde su última etiqueta, o nunca impresos).</source>
        <translation>Os produtos por imprimir (alterados desde a última etiqueta, ou nunca impressos).</translation>
    </message>
    <message>
        <source>Al terminar sin error, marca como impresos los productos del trabajo.</source>
        <translation>Ao terminar sem erros, marca como impressos os produtos do trabalho.</translation>
    </message>
    <message>
        <source>Las filas de ese archivo CSV, sin importarlas.</source>
        <translation>As linhas desse ficheiro CSV, sem as importar.</translation>
    </message>
    <message>
        <source>Etiquetas por producto (1).</source>
        <translation>Etiquetas por produto (1).</translation>
    </message>
    <message>
        <source>Formato de hoja («orlimba list-stocks», «A4», «Carta»); sin él, rollo.</source>
        <translation>Formato de folha («orlimba list-stocks», «A4», «Carta»); sem ele, rolo.</translation>
    </message>
    <message>
        <source>Empieza en esa etiqueta de la primera hoja (1).</source>
        <translation>Começa nessa etiqueta da primeira folha (1).</translation>
    </message>
    <message>
        <source>Resolución de la impresora (300).</source>
        <translation>Resolução da impressora (300).</translation>
    </message>
    <message>
        <source>Etiquetas de otro tamaño: el diseño se ajusta a ellas sin deformarlo.</source>
        <translation>Etiquetas de outro tamanho: o desenho ajusta-se a elas sem o deformar.</translation>
    </message>
    <message>
        <source>Rollo que entra de lado: la etiqueta girada 90°.</source>
        <translation>Rolo que entra de lado: a etiqueta rodada 90°.</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo PDF.</source>
        <translation>Escreve o trabalho nesse ficheiro PDF.</translation>
    </message>
    <message>
        <source>Envía el trabajo a esa impresora.</source>
        <translation>Envia o trabalho para essa impressora.</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo en ZPL II (impresoras Zebra y compatibles).</source>
        <translation>Escreve o trabalho nesse ficheiro em ZPL II (impressoras Zebra e compatíveis).</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo en TSPL (TSC, Xprinter, Munbyn, Rollo…).</source>
        <translation>Escreve o trabalho nesse ficheiro em TSPL (TSC, Xprinter, Munbyn, Rollo…).</translation>
    </message>
    <message>
        <source>Envía el trabajo a esa impresora de etiquetas de Orlimba, en su lenguaje; con --zpl o --tspl, sus ajustes para el archivo.</source>
        <translation>Envia o trabalho para essa impressora de etiquetas do Orlimba, na sua linguagem; com --zpl ou --tspl, as suas definições para o ficheiro.</translation>
    </message>
    <message>
        <source>Imprime un diseño, una etiqueta por producto, en un PDF o una impresora.</source>
        <translation>Imprime um desenho, uma etiqueta por produto, num PDF ou numa impressora.</translation>
    </message>
    <message>
        <source>Elija solo una de --products, --category, --search, --pending y --csv.</source>
        <translation>Escolha só uma de --products, --category, --search, --pending e --csv.</translation>
    </message>
    <message>
        <source>--mark-printed es para productos guardados: indique también --products, --category, --search o --pending.</source>
        <translation>--mark-printed é para produtos guardados: indique também --products, --category, --search ou --pending.</translation>
    </message>
    <message>
        <source>--products solo admite «all».</source>
        <translation>--products só admite «all».</translation>
    </message>
    <message>
        <source>Elija solo uno de --zpl y --tspl.</source>
        <translation>Escolha só um de --zpl e --tspl.</translation>
    </message>
    <message>
        <source>Indique --pdf ARCHIVO o --printer NOMBRE (uno de los dos).</source>
        <translation>Indique --pdf FICHEIRO ou --printer NOME (um dos dois).</translation>
    </message>
    <message>
        <source>--zpl, --tspl y --label-printer no van con --pdf ni con --printer.</source>
        <translation>--zpl, --tspl e --label-printer não vão com --pdf nem com --printer.</translation>
    </message>
    <message>
        <source>--rotate es para rollos; no va con --stock.</source>
        <translation>--rotate é para rolos; não vai com --stock.</translation>
    </message>
    <message>
        <source>--start es para hojas; indique también --stock.</source>
        <translation>--start é para folhas; indique também --stock.</translation>
    </message>
    <message>
        <source>Una impresora de etiquetas imprime a 203, 300 o 600 ppp.</source>
        <translation>Uma impressora de etiquetas imprime a 203, 300 ou 600 ppp.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora de etiquetas llamada «%1»; se añaden en «Impresoras de etiquetas…».</source>
        <translation>Não há nenhuma impressora de etiquetas chamada «%1»; adicionam-se em «Impressoras de etiquetas…».</translation>
    </message>
    <message>
        <source>--start es para hojas; «%1» es un rollo.</source>
        <translation>--start é para folhas; «%1» é um rolo.</translation>
    </message>
    <message>
        <source>--start va de 1 a %1 en ese formato.</source>
        <translation>--start vai de 1 a %1 nesse formato.</translation>
    </message>
    <message>
        <source>orlimba: no hay productos pendientes de imprimir.
</source>
        <translation>orlimba: não há produtos por imprimir.
</translation>
    </message>
    <message>
        <source>orlimba: se omite el código %1: %2
</source>
        <translation>orlimba: o código %1 é omitido: %2
</translation>
    </message>
    <message>
        <source>Ningún producto que imprimir.</source>
        <translation>Nenhum produto para imprimir.</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>As etiquetas foram impressas, mas não foi possível marcá-las como impressas: %1</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>No se pudo crear la carpeta de configuración: %1</source>
        <translation>Não foi possível criar a pasta de configuração: %1</translation>
    </message>
    <message>
        <source>No se pudo escribir la configuración %1: %2</source>
        <translation>Não foi possível escrever a configuração %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta de datos: %1</source>
        <translation>Não foi possível criar a pasta de dados: %1</translation>
    </message>
</context>
<context>
    <name>CopiesModel</name>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Copias</source>
        <translation>Cópias</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>El archivo no es un texto CSV: contiene datos binarios.</source>
        <translation>O ficheiro não é um texto CSV: contém dados binários.</translation>
    </message>
    <message>
        <source>El archivo dice ser UTF-8 pero tiene bytes que no lo son.</source>
        <translation>O ficheiro diz ser UTF-8 mas tem bytes que não o são.</translation>
    </message>
    <message>
        <source>El archivo no está en UTF-8 ni en Windows-1252 (byte no válido en la posición %1).</source>
        <translation>O ficheiro não está em UTF-8 nem em Windows-1252 (byte inválido na posição %1).</translation>
    </message>
    <message>
        <source>El archivo no está en UTF-8 y no se puede leer como Windows-1252.</source>
        <translation>O ficheiro não está em UTF-8 e não pode ser lido como Windows-1252.</translation>
    </message>
    <message>
        <source>Hay unas comillas sin cerrar desde la línea %1.</source>
        <translation>Há umas aspas por fechar desde a linha %1.</translation>
    </message>
    <message>
        <source>El archivo está vacío.</source>
        <translation>O ficheiro está vazio.</translation>
    </message>
    <message>
        <source>El archivo solo tiene la fila de encabezados: no hay productos.</source>
        <translation>O ficheiro só tem a linha de cabeçalhos: não há produtos.</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>a entrada padrão</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1: %2</source>
        <translation>Não foi possível ler o ficheiro %1: %2</translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande (más de 256 MB).</source>
        <translation>O ficheiro %1 é demasiado grande (mais de 256 MB).</translation>
    </message>
</context>
<context>
    <name>CsvMappingTable</name>
    <message>
        <source>Hay dos columnas para «%1»: elige solo una.</source>
        <translation>Há duas colunas para «%1»: escolha só uma.</translation>
    </message>
</context>
<context>
    <name>CsvMergeDialog</name>
    <message>
        <source>Desde CSV</source>
        <translation>A partir de CSV</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas. Elige qué guarda cada columna; cada columna es también un campo con el nombre de su encabezado.</source>
        <translation>
            <numerusform>%1: %n linha. Escolha o que guarda cada coluna; cada coluna é também um campo com o nome do seu cabeçalho.</numerusform>
            <numerusform>%1: %n linhas. Escolha o que guarda cada coluna; cada coluna é também um campo com o nome do seu cabeçalho.</numerusform>
        </translation>
    </message>
    <message>
        <source>Usar estas filas</source>
        <translation>Usar estas linhas</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Falta el controlador de PostgreSQL (paquete libqt6sql6-psql)</source>
        <translation>Falta o controlador do PostgreSQL (pacote libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>El almacén %1 es de una versión más nueva de Orlimba (esquema %2; esta versión conoce hasta el %3). Actualiza Orlimba para usarlo.</source>
        <translation>O armazém %1 é de uma versão mais recente do Orlimba (esquema %2; esta versão conhece até ao %3). Atualize o Orlimba para o usar.</translation>
    </message>
    <message>
        <source>El diseño %1 se ha borrado en otro equipo.</source>
        <translation>O desenho %1 foi apagado noutro computador.</translation>
    </message>
    <message>
        <source>El diseño %1 ha cambiado en otro equipo.</source>
        <translation>O desenho %1 foi alterado noutro computador.</translation>
    </message>
    <message>
        <source>El producto %1 se ha borrado en otro equipo.</source>
        <translation>O produto %1 foi apagado noutro computador.</translation>
    </message>
    <message>
        <source>El producto %1 ha cambiado en otro equipo.</source>
        <translation>O produto %1 foi alterado noutro computador.</translation>
    </message>
</context>
<context>
    <name>DesignSession</name>
    <message>
        <source>Nombre del producto</source>
        <translation>Nome do produto</translation>
    </message>
</context>
<context>
    <name>DesignerWindow</name>
    <message>
        <source>Etiqueta sin título</source>
        <translation>Etiqueta sem título</translation>
    </message>
    <message>
        <source>Orlimba — Diseñador de etiquetas</source>
        <translation>Orlimba — Editor de etiquetas</translation>
    </message>
    <message>
        <source>← Mis etiquetas</source>
        <translation>← As minhas etiquetas</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Acercar +</source>
        <translation>Aproximar +</translation>
    </message>
    <message>
        <source>Alejar −</source>
        <translation>Afastar −</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Imprimir varias…</source>
        <translation>Imprimir várias…</translation>
    </message>
    <message>
        <source>Exportar PNG…</source>
        <translation>Exportar PNG…</translation>
    </message>
    <message>
        <source>Exportar PDF…</source>
        <translation>Exportar PDF…</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>Unidades</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pulgadas</source>
        <translation>polegadas</translation>
    </message>
    <message>
        <source>No se pudo guardar la unidad elegida; vale solo para esta ventana.</source>
        <translation>Não foi possível guardar a unidade escolhida; vale só para esta janela.</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Elegir logo, imagen o vector</source>
        <translation>Escolher logótipo, imagem ou vetor</translation>
    </message>
    <message>
        <source>Imágenes y vectores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)</source>
        <translation>Imagens e vetores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)</translation>
    </message>
    <message>
        <source>No se pudo importar</source>
        <translation>Não foi possível importar</translation>
    </message>
    <message>
        <source>No se pudo guardar la etiqueta.</source>
        <translation>Não foi possível guardar a etiqueta.</translation>
    </message>
    <message>
        <source>Guardado: %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>La etiqueta “%1” ya no existe en la biblioteca; guárdala con un nombre.</source>
        <translation>A etiqueta “%1” já não existe na biblioteca; guarde-a com um nome.</translation>
    </message>
    <message>
        <source>Otra copia del programa cambió “%1” después de abrirla aquí. ¿Sobrescribir esos cambios? (No: guardarla como una etiqueta nueva)</source>
        <translation>Outra cópia do programa alterou “%1” depois de a abrir aqui. Substituir essas alterações? (Não: guardá-la como uma etiqueta nova)</translation>
    </message>
    <message>
        <source>Guardar diseño</source>
        <translation>Guardar desenho</translation>
    </message>
    <message>
        <source>Nombre del diseño:</source>
        <translation>Nome do desenho:</translation>
    </message>
    <message>
        <source>¿Guardar los cambios de “%1”?</source>
        <translation>Guardar as alterações de “%1”?</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Exportar CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message numerus="yes">
        <source>Todo el catálogo (%n productos)</source>
        <translation>
            <numerusform>Todo o catálogo (%n produto)</numerusform>
            <numerusform>Todo o catálogo (%n produtos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Solo las filas mostradas (%1)</source>
        <translation>Só as linhas mostradas (%1)</translation>
    </message>
    <message>
        <source>Punto y coma (;)</source>
        <translation>Ponto e vírgula (;)</translation>
    </message>
    <message>
        <source>Coma (,)</source>
        <translation>Vírgula (,)</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Fecha de hoy</source>
        <translation>Data de hoje</translation>
    </message>
    <message>
        <source>Número de etiqueta</source>
        <translation>Número da etiqueta</translation>
    </message>
    <message>
        <source>Precio por unidad de medida</source>
        <translation>Preço por unidade de medida</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Quantidade líquida</translation>
    </message>
    <message>
        <source>Consumir preferentemente antes de</source>
        <translation>Consumir de preferência antes de</translation>
    </message>
    <message>
        <source>Consumo preferente (AAMMDD)</source>
        <translation>Consumo preferencial (AAMMDD)</translation>
    </message>
    <message>
        <source>Fecha de envasado</source>
        <translation>Data de embalagem</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>GTIN (14 cifras)</source>
        <translation>GTIN (14 algarismos)</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Preço anterior</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Peso en gramos</source>
        <translation>Peso em gramas</translation>
    </message>
    <message>
        <source>Importe</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Código de peso</source>
        <translation>Código de peso</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>«%1» no es una cantidad válida.</source>
        <translation>«%1» não é uma quantidade válida.</translation>
    </message>
    <message>
        <source>Unidad desconocida: %1</source>
        <translation>Unidade desconhecida: %1</translation>
    </message>
    <message>
        <source>«%1» no es un número de días válido.</source>
        <translation>«%1» não é um número de dias válido.</translation>
    </message>
    <message>
        <source>El PLU tiene que ser de 1 a 5 cifras.</source>
        <translation>O PLU tem de ter de 1 a 5 algarismos.</translation>
    </message>
    <message>
        <source>— Ignorar —</source>
        <translation>— Ignorar —</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Quantidade líquida</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Días de consumo preferente</source>
        <translation>Dias de consumo preferencial</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Preço anterior</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>La hoja de cálculo convirtió el código en un número; expórtalo como texto.</source>
        <translation>A folha de cálculo converteu o código num número; exporte-o como texto.</translation>
    </message>
    <message>
        <source>Elige la columna del nombre y la del código.</source>
        <translation>Escolha a coluna do nome e a do código.</translation>
    </message>
    <message numerus="yes">
        <source>La fila tiene %n columnas y el encabezado %1.</source>
        <translation>
            <numerusform>A linha tem %n coluna e o cabeçalho %1.</numerusform>
            <numerusform>A linha tem %n colunas e o cabeçalho %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un campo tiene más de %1 caracteres.</source>
        <translation>Um campo tem mais de %1 caracteres.</translation>
    </message>
    <message>
        <source>Falta el nombre.</source>
        <translation>Falta o nome.</translation>
    </message>
    <message>
        <source>Simbología desconocida: %1</source>
        <translation>Simbologia desconhecida: %1</translation>
    </message>
    <message>
        <source>El código %1 repite el de la línea %2.</source>
        <translation>O código %1 repete o da linha %2.</translation>
    </message>
    <message>
        <source>Línea %1: el código %2 se guarda como %3 (ceros iniciales repuestos).</source>
        <translation>Linha %1: o código %2 é guardado como %3 (zeros iniciais repostos).</translation>
    </message>
    <message>
        <source>Cambiado: %1 (%2): %3</source>
        <translation>Alterado: %1 (%2): %3</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantidade</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Importar CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>tabulador</source>
        <translation>tabulação</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas, %2, separador %3.</source>
        <translation>
            <numerusform>%1: %n linha, %2, separador %3.</numerusform>
            <numerusform>%1: %n linhas, %2, separador %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Elige qué guarda cada columna (las columnas ignoradas no se importan):</source>
        <translation>Escolha o que guarda cada coluna (as colunas ignoradas não são importadas):</translation>
    </message>
    <message>
        <source>Si el código ya está en el catálogo:</source>
        <translation>Se o código já estiver no catálogo:</translation>
    </message>
    <message>
        <source>Actualizar ese producto</source>
        <translation>Atualizar esse produto</translation>
    </message>
    <message>
        <source>Saltar la fila</source>
        <translation>Saltar a linha</translation>
    </message>
    <message>
        <source>Vaciar los campos vacíos</source>
        <translation>Esvaziar os campos vazios</translation>
    </message>
    <message>
        <source>Sin marcar, una celda vacía deja el dato guardado como está.</source>
        <translation>Sem marcar, uma célula vazia deixa o dado guardado como está.</translation>
    </message>
    <message>
        <source>Restaurar ceros iniciales</source>
        <translation>Repor zeros iniciais</translation>
    </message>
    <message>
        <source>Los códigos UPC-A a los que la hoja de cálculo quitó los ceros iniciales los recuperan.</source>
        <translation>Os códigos UPC-A a que a folha de cálculo tirou os zeros iniciais recuperam-nos.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Guardar filas rechazadas…</source>
        <translation>Guardar linhas rejeitadas…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>No se pudo importar: %1
No se ha guardado ningún producto del archivo.</source>
        <translation>Não foi possível importar: %1
Não foi guardado nenhum produto do ficheiro.</translation>
    </message>
    <message>
        <source>Importados: %1
Actualizados: %2
Saltados (código ya existente): %3
Rechazados: %4</source>
        <translation>Importados: %1
Atualizados: %2
Saltados (código já existente): %3
Rejeitados: %4</translation>
    </message>
    <message>
        <source>Sin cambios: %1
Repetidos en el archivo: %2
Ceros iniciales repuestos: %3</source>
        <translation>Sem alterações: %1
Repetidos no ficheiro: %2
Zeros iniciais repostos: %3</translation>
    </message>
    <message>
        <source>-rechazadas.csv</source>
        <translation>-rejeitadas.csv</translation>
    </message>
    <message>
        <source>Guardar filas rechazadas</source>
        <translation>Guardar linhas rejeitadas</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 não é escrito: é um ficheiro que este trabalho lê.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>La imagen no tiene un tamaño válido: su ancho es 0.</source>
        <translation>A imagem não tem um tamanho válido: a sua largura é 0.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1.</source>
        <translation>Não foi possível ler o ficheiro %1.</translation>
    </message>
    <message>
        <source>El archivo %1 no es un SVG que se pueda dibujar.</source>
        <translation>O ficheiro %1 não é um SVG que se possa desenhar.</translation>
    </message>
</context>
<context>
    <name>LabelPrinter</name>
    <message>
        <source>La impresora %1 dejó de recibir datos durante 5 segundos.</source>
        <translation>A impressora %1 deixou de receber dados durante 5 segundos.</translation>
    </message>
    <message>
        <source>La impresora %1 cortó la conexión: %2</source>
        <translation>A impressora %1 cortou a ligação: %2</translation>
    </message>
    <message>
        <source>«%1» no es una dirección de red (anfitrión:puerto).</source>
        <translation>«%1» não é um endereço de rede (anfitrião:porta).</translation>
    </message>
    <message>
        <source>No se encuentra la impresora %1.</source>
        <translation>Não se encontra a impressora %1.</translation>
    </message>
    <message>
        <source>La impresora %1 no respondió en 5 segundos.</source>
        <translation>A impressora %1 não respondeu em 5 segundos.</translation>
    </message>
    <message>
        <source>La impresora %1 rechazó la conexión.</source>
        <translation>A impressora %1 recusou a ligação.</translation>
    </message>
    <message>
        <source>No se pudo conectar con la impresora %1: %2</source>
        <translation>Não foi possível ligar à impressora %1: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir en la impresora %1: %2</source>
        <translation>Não foi possível escrever na impressora %1: %2</translation>
    </message>
    <message>
        <source>No se pudo abrir la impresora %1: %2</source>
        <translation>Não foi possível abrir a impressora %1: %2</translation>
    </message>
    <message>
        <source>No hay ninguna cola de impresión llamada «%1»: %2</source>
        <translation>Não há nenhuma fila de impressão chamada «%1»: %2</translation>
    </message>
    <message>
        <source>La cola de impresión «%1» no aceptó el trabajo: %2</source>
        <translation>A fila de impressão «%1» não aceitou o trabalho: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>La impresora necesita un nombre.</source>
        <translation>A impressora precisa de um nome.</translation>
    </message>
    <message>
        <source>Indique dónde está la impresora «%1».</source>
        <translation>Indique onde está a impressora «%1».</translation>
    </message>
    <message>
        <source>%1 ppp</source>
        <translation>%1 ppp</translation>
    </message>
</context>
<context>
    <name>LabelPrintersDialog</name>
    <message>
        <source>Impresoras de etiquetas</source>
        <translation>Impressoras de etiquetas</translation>
    </message>
    <message>
        <source>Impresora de etiquetas</source>
        <translation>Impressora de etiquetas</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>ZPL II (Zebra y compatibles)</source>
        <translation>ZPL II (Zebra e compatíveis)</translation>
    </message>
    <message>
        <source>TSPL (TSC, Xprinter, Munbyn, Rollo…)</source>
        <translation>TSPL (TSC, Xprinter, Munbyn, Rollo…)</translation>
    </message>
    <message>
        <source>%1 ppp</source>
        <translation>%1 ppp</translation>
    </message>
    <message>
        <source>Separación entre etiquetas</source>
        <translation>Intervalo entre etiquetas</translation>
    </message>
    <message>
        <source>Marca negra</source>
        <translation>Marca preta</translation>
    </message>
    <message>
        <source>Papel continuo</source>
        <translation>Papel contínuo</translation>
    </message>
    <message>
        <source> pulgadas/s</source>
        <translation> polegadas/s</translation>
    </message>
    <message>
        <source>Las etiquetas entran de lado (cada una girada 90°)</source>
        <translation>As etiquetas entram de lado (cada uma rodada 90°)</translation>
    </message>
    <message>
        <source>Red (dirección:9100)</source>
        <translation>Rede (endereço:9100)</translation>
    </message>
    <message>
        <source>Cola del sistema, sin controlador</source>
        <translation>Fila do sistema, sem controlador</translation>
    </message>
    <message>
        <source>Archivo de dispositivo (USB)</source>
        <translation>Ficheiro de dispositivo (USB)</translation>
    </message>
    <message>
        <source>Imprimir una etiqueta de prueba</source>
        <translation>Imprimir uma etiqueta de teste</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Lenguaje:</source>
        <translation>Linguagem:</translation>
    </message>
    <message>
        <source>Resolución:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>Etiqueta del rollo:</source>
        <translation>Etiqueta do rolo:</translation>
    </message>
    <message>
        <source>Entre etiquetas:</source>
        <translation>Entre etiquetas:</translation>
    </message>
    <message>
        <source>Oscuridad:</source>
        <translation>Escuridão:</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Conexión:</source>
        <translation>Ligação:</translation>
    </message>
    <message>
        <source>Dirección:</source>
        <translation>Endereço:</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>La dirección de la impresora en la red y su puerto, casi siempre 9100 (la hoja de configuración de la impresora la muestra).</source>
        <translation>O endereço da impressora na rede e a sua porta, quase sempre 9100 (a folha de configuração da impressora mostra-o).</translation>
    </message>
    <message>
        <source>nombre de la cola</source>
        <translation>nome da fila</translation>
    </message>
    <message>
        <source>Este equipo no tiene colas de impresión.</source>
        <translation>Este computador não tem filas de impressão.</translation>
    </message>
    <message>
        <source>Colas de este equipo: %1</source>
        <translation>Filas deste computador: %1</translation>
    </message>
    <message>
        <source>El archivo de la impresora conectada por USB, como /dev/usb/lp0; su usuario necesita permiso para escribir en él.</source>
        <translation>O ficheiro da impressora ligada por USB, como /dev/usb/lp0; o seu utilizador precisa de permissão para escrever nele.</translation>
    </message>
    <message>
        <source>Hay dos impresoras llamadas «%1».</source>
        <translation>Há duas impressoras chamadas «%1».</translation>
    </message>
    <message>
        <source>Etiqueta de prueba enviada a %1.</source>
        <translation>Etiqueta de teste enviada para %1.</translation>
    </message>
    <message>
        <source>No se pudieron guardar las impresoras: %1</source>
        <translation>Não foi possível guardar as impressoras: %1</translation>
    </message>
</context>
<context>
    <name>LangMenu</name>
    <message>
        <source>¿Cambiar el idioma ahora? La app se reiniciará.</source>
        <translation>Mudar o idioma agora? A aplicação vai reiniciar.</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>No se pudo cambiar el idioma.</source>
        <translation>Não foi possível mudar o idioma.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Español</source>
        <extracomment>The name of this translation&apos;s language, written in that language (&quot;English&quot;, &quot;Français&quot;).</extracomment>
        <translation>Português</translation>
    </message>
</context>
<context>
    <name>LengthSpinBox</name>
    <message>
        <source> pulg</source>
        <translation> pol</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Orlimba — Mis etiquetas</source>
        <translation>Orlimba — As minhas etiquetas</translation>
    </message>
    <message>
        <source>Impresoras</source>
        <translation>Impressoras</translation>
    </message>
    <message>
        <source>Impresoras de etiquetas…</source>
        <translation>Impressoras de etiquetas…</translation>
    </message>
    <message>
        <source>Almacén</source>
        <translation>Armazém</translation>
    </message>
    <message>
        <source>Pasar a un servidor…</source>
        <translation>Passar para um servidor…</translation>
    </message>
    <message>
        <source>Mis etiquetas guardadas</source>
        <translation>As minhas etiquetas guardadas</translation>
    </message>
    <message>
        <source>Buscar etiqueta por nombre…</source>
        <translation>Procurar etiqueta pelo nome…</translation>
    </message>
    <message>
        <source>Productos…</source>
        <translation>Produtos…</translation>
    </message>
    <message>
        <source>＋ Nueva etiqueta</source>
        <translation>＋ Nova etiqueta</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Pasar a un servidor</source>
        <translation>Passar para um servidor</translation>
    </message>
    <message>
        <source>El almacén está ahora en %1. Orlimba se abre de nuevo para usarlo.</source>
        <translation>O armazém está agora em %1. O Orlimba abre de novo para o usar.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n etiquetas pendientes</source>
        <translation>
            <numerusform>%n etiqueta por imprimir</numerusform>
            <numerusform>%n etiquetas por imprimir</numerusform>
        </translation>
    </message>
    <message>
        <source>Todavía no tienes etiquetas guardadas.
Pulsa “＋ Nueva etiqueta” para crear la primera.</source>
        <translation>Ainda não tem etiquetas guardadas.
Carregue em “＋ Nova etiqueta” para criar a primeira.</translation>
    </message>
    <message>
        <source>Ninguna etiqueta coincide con “%1”.</source>
        <translation>Nenhuma etiqueta corresponde a “%1”.</translation>
    </message>
    <message>
        <source>Ya hay otra etiqueta llamada “%1”. ¿Usar este nombre igualmente?</source>
        <translation>Já há outra etiqueta chamada “%1”. Usar este nome na mesma?</translation>
    </message>
    <message>
        <source>No se pudo duplicar la etiqueta.</source>
        <translation>Não foi possível duplicar a etiqueta.</translation>
    </message>
    <message>
        <source>Nombre de la copia:</source>
        <translation>Nome da cópia:</translation>
    </message>
    <message>
        <source> (copia)</source>
        <translation> (cópia)</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Novo nome:</translation>
    </message>
    <message>
        <source>No se pudo cambiar el nombre de la etiqueta.</source>
        <translation>Não foi possível mudar o nome da etiqueta.</translation>
    </message>
    <message>
        <source>¿Eliminar la etiqueta “%1”?</source>
        <translation>Eliminar a etiqueta “%1”?</translation>
    </message>
    <message>
        <source>No se pudo eliminar la etiqueta.</source>
        <translation>Não foi possível eliminar a etiqueta.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>No se pudo abrir el almacén de la tienda %1 (servidor de %2): %3</source>
        <translation>Não foi possível abrir o armazém da loja %1 (servidor de %2): %3</translation>
    </message>
    <message>
        <source>No se pudo abrir el almacén de etiquetas %1 (carpeta de datos “%2” en %3): %4</source>
        <translation>Não foi possível abrir o armazém de etiquetas %1 (pasta de dados “%2” em %3): %4</translation>
    </message>
    <message>
        <source>No se pudieron pasar los ajustes de este equipo a la configuración: %1</source>
        <translation>Não foi possível passar as definições deste computador para a configuração: %1</translation>
    </message>
</context>
<context>
    <name>MergeJob</name>
    <message>
        <source>El código de barras usa el campo %1, que no tiene valor.</source>
        <translation>O código de barras usa o campo %1, que não tem valor.</translation>
    </message>
    <message>
        <source>Sin cantidad neta: %1</source>
        <translation>Sem quantidade líquida: %1</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… e mais %1.</translation>
    </message>
    <message numerus="yes">
        <source>Con «Mismo tamaño en todas las etiquetas», %n valores dejan la letra por debajo de 6 pt: %1.</source>
        <translation>
            <numerusform>Com «Mesmo tamanho em todas as etiquetas», %n valor deixa a letra abaixo de 6 pt: %1.</numerusform>
            <numerusform>Com «Mesmo tamanho em todas as etiquetas», %n valores deixam a letra abaixo de 6 pt: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoveStoreDialog</name>
    <message>
        <source>Pasar a un servidor</source>
        <translation>Passar para um servidor</translation>
    </message>
    <message>
        <source>Copia todas las etiquetas, productos y ajustes de este equipo en una base de datos vacía del servidor de la tienda. Este equipo sigue usando su carpeta hasta que la copia esté comprobada; después Orlimba se abre de nuevo con el servidor.</source>
        <translation>Copia todas as etiquetas, produtos e definições deste computador para uma base de dados vazia do servidor da loja. Este computador continua a usar a sua pasta até a cópia estar verificada; depois o Orlimba abre de novo com o servidor.</translation>
    </message>
    <message>
        <source>Pasar</source>
        <translation>Passar</translation>
    </message>
    <message>
        <source>Escribe el servidor y la base de datos.</source>
        <translation>Escreva o servidor e a base de dados.</translation>
    </message>
    <message>
        <source>No se pasó el almacén a %1; este equipo sigue usando su carpeta: %2</source>
        <translation>O armazém não passou para %1; este computador continua a usar a sua pasta: %2</translation>
    </message>
</context>
<context>
    <name>NetworkDisk</name>
    <message>
        <source>La carpeta está en un disco de red; con varios equipos usa un servidor de la tienda.</source>
        <translation>A pasta está num disco de rede; com vários computadores use um servidor da loja.</translation>
    </message>
</context>
<context>
    <name>OutputActions</name>
    <message>
        <source>La etiqueta todavía tiene el código de ejemplo 4006381333931. ¿Imprimir igualmente?</source>
        <translation>A etiqueta ainda tem o código de exemplo 4006381333931. Imprimir na mesma?</translation>
    </message>
    <message>
        <source>Esta etiqueta tiene campos (%1). ¿Imprimirla para productos?</source>
        <translation>Esta etiqueta tem campos (%1). Imprimi-la para produtos?</translation>
    </message>
    <message>
        <source>Elegir productos…</source>
        <translation>Escolher produtos…</translation>
    </message>
    <message>
        <source>Solo «%1»</source>
        <translation>Só «%1»</translation>
    </message>
    <message>
        <source>Imprimir tal cual</source>
        <translation>Imprimir tal como está</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No se puede imprimir «%1» con esta etiqueta: %2</source>
        <translation>Não é possível imprimir «%1» com esta etiqueta: %2</translation>
    </message>
    <message>
        <source>etiqueta</source>
        <extracomment>A file name, without its extension, for a label that has no name.</extracomment>
        <translation>etiqueta</translation>
    </message>
    <message>
        <source>Exportado: %1</source>
        <translation>Exportado: %1</translation>
    </message>
    <message>
        <source>Exportar etiqueta</source>
        <translation>Exportar etiqueta</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imagem PNG (*.png)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 não é escrito: é um ficheiro que este trabalho lê.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Impresora del sistema…</source>
        <translation>Impressora do sistema…</translation>
    </message>
    <message>
        <source>¿En qué impresora se imprime la etiqueta?</source>
        <translation>Em que impressora se imprime a etiqueta?</translation>
    </message>
    <message>
        <source>Imprimir varias etiquetas</source>
        <translation>Imprimir várias etiquetas</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>No se pudo leer la imagen: %1</source>
        <translation>Não foi possível ler a imagem: %1</translation>
    </message>
</context>
<context>
    <name>Price</name>
    <message>
        <source>«%1» no es un precio válido.</source>
        <translation>«%1» não é um preço válido.</translation>
    </message>
    <message>
        <source>Los decimales deben estar entre 0 y 4.</source>
        <translation>As casas decimais têm de estar entre 0 e 4.</translation>
    </message>
    <message>
        <source>El separador decimal debe ser un solo carácter que no sea un dígito.</source>
        <translation>O separador decimal tem de ser um só carácter que não seja um algarismo.</translation>
    </message>
    <message>
        <source>El separador de miles debe ser un solo carácter que no sea un dígito, o ninguno.</source>
        <translation>O separador de milhares tem de ser um só carácter que não seja um algarismo, ou nenhum.</translation>
    </message>
    <message>
        <source>El separador de miles no puede ser igual al separador decimal.</source>
        <translation>O separador de milhares não pode ser igual ao separador decimal.</translation>
    </message>
    <message>
        <source>El símbolo de moneda puede tener hasta 8 caracteres.</source>
        <translation>O símbolo da moeda pode ter até 8 caracteres.</translation>
    </message>
    <message>
        <source>El símbolo de moneda no puede tener dígitos.</source>
        <translation>O símbolo da moeda não pode ter algarismos.</translation>
    </message>
    <message>
        <source>El precio no puede ser negativo.</source>
        <translation>O preço não pode ser negativo.</translation>
    </message>
    <message>
        <source>El precio es demasiado grande (el máximo es 999999999).</source>
        <translation>O preço é demasiado grande (o máximo é 999999999).</translation>
    </message>
    <message>
        <source>La columna de precios usa «,» y «.» como separador decimal: la línea %1 («%2») contradice la línea %3 («%4»). No se ha importado nada.</source>
        <translation>A coluna de preços usa «,» e «.» como separador decimal: a linha %1 («%2») contradiz a linha %3 («%4»). Nada foi importado.</translation>
    </message>
</context>
<context>
    <name>PriceFormatDialog</name>
    <message>
        <source>Formato de precio</source>
        <translation>Formato de preço</translation>
    </message>
    <message>
        <source>Antes del número</source>
        <translation>Antes do número</translation>
    </message>
    <message>
        <source>Después del número</source>
        <translation>Depois do número</translation>
    </message>
    <message>
        <source>Espacio entre el símbolo y el número</source>
        <translation>Espaço entre o símbolo e o número</translation>
    </message>
    <message>
        <source>Coma (,)</source>
        <translation>Vírgula (,)</translation>
    </message>
    <message>
        <source>Punto (.)</source>
        <translation>Ponto (.)</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espaço</translation>
    </message>
    <message>
        <source>Apóstrofo (&apos;)</source>
        <translation>Apóstrofo (&apos;)</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Símbolo de moneda</source>
        <translation>Símbolo da moeda</translation>
    </message>
    <message>
        <source>Posición del símbolo</source>
        <translation>Posição do símbolo</translation>
    </message>
    <message>
        <source>Decimales</source>
        <translation>Casas decimais</translation>
    </message>
    <message>
        <source>Separador decimal</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Separador de miles</source>
        <translation>Separador de milhares</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ejemplo: %1</source>
        <translation>Exemplo: %1</translation>
    </message>
    <message>
        <source>No se pudo guardar el formato: %1</source>
        <translation>Não foi possível guardar o formato: %1</translation>
    </message>
</context>
<context>
    <name>PrintBatchDialog</name>
    <message>
        <source>etiquetas</source>
        <extracomment>A file name without its extension: keep it short and without spaces.</extracomment>
        <translation>etiquetas</translation>
    </message>
    <message>
        <source>Imprimir varias etiquetas</source>
        <translation>Imprimir várias etiquetas</translation>
    </message>
    <message>
        <source>Una por página (impresora térmica / rollo)</source>
        <translation>Uma por página (impressora térmica / rolo)</translation>
    </message>
    <message>
        <source>Llenar hoja (carta / A4, impresora normal)</source>
        <translation>Preencher folha (carta / A4, impressora normal)</translation>
    </message>
    <message>
        <source>Imprimir líneas de corte</source>
        <translation>Imprimir linhas de corte</translation>
    </message>
    <message>
        <source>Desde CSV…</source>
        <translation>A partir de CSV…</translation>
    </message>
    <message>
        <source>Una etiqueta por fila de un archivo CSV, sin importarlo</source>
        <translation>Uma etiqueta por linha de um ficheiro CSV, sem o importar</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Marcar como impresos</source>
        <translation>Marcar como impressos</translation>
    </message>
    <message>
        <source>Al terminar de imprimir, estos productos dejan de estar pendientes.</source>
        <translation>Ao terminar de imprimir, estes produtos deixam de estar por imprimir.</translation>
    </message>
    <message>
        <source>Al guardar el PDF, estos productos dejan de estar pendientes.</source>
        <translation>Ao guardar o PDF, estes produtos deixam de estar por imprimir.</translation>
    </message>
    <message>
        <source>Cantidad de copias:</source>
        <translation>Número de cópias:</translation>
    </message>
    <message>
        <source>Cómo imprimir:</source>
        <translation>Como imprimir:</translation>
    </message>
    <message>
        <source>Hoja:</source>
        <translation>Folha:</translation>
    </message>
    <message>
        <source>Empezar en la etiqueta:</source>
        <translation>Começar na etiqueta:</translation>
    </message>
    <message>
        <source>Resolución de la impresora:</source>
        <translation>Resolução da impressora:</translation>
    </message>
    <message>
        <source>Impresora:</source>
        <translation>Impressora:</translation>
    </message>
    <message>
        <source>Al imprimir:</source>
        <translation>Ao imprimir:</translation>
    </message>
    <message>
        <source>Al guardar PDF:</source>
        <translation>Ao guardar PDF:</translation>
    </message>
    <message>
        <source>Vista previa…</source>
        <translation>Pré-visualizar…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Guardar PDF…</translation>
    </message>
    <message>
        <source>Guardar como ZPL…</source>
        <translation>Guardar como ZPL…</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Impresora del sistema</source>
        <translation>Impressora do sistema</translation>
    </message>
    <message>
        <source>Impresoras de etiquetas…</source>
        <translation>Impressoras de etiquetas…</translation>
    </message>
    <message>
        <source>Guardar como TSPL…</source>
        <translation>Guardar como TSPL…</translation>
    </message>
    <message>
        <source>Guardar como ZPL</source>
        <translation>Guardar como ZPL</translation>
    </message>
    <message>
        <source>Guardar como TSPL</source>
        <translation>Guardar como TSPL</translation>
    </message>
    <message>
        <source>Archivo ZPL (*.zpl)</source>
        <translation>Ficheiro ZPL (*.zpl)</translation>
    </message>
    <message>
        <source>Archivo TSPL (*.tspl *.prn)</source>
        <translation>Ficheiro TSPL (*.tspl *.prn)</translation>
    </message>
    <message>
        <source>Desde CSV</source>
        <translation>A partir de CSV</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</source>
        <translation>Ficheiros CSV (*.csv *.txt);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Ninguna fila del archivo se puede imprimir.</source>
        <translation>Nenhuma linha do ficheiro pode ser impressa.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas, una etiqueta por fila.</source>
        <translation>
            <numerusform>%1: %n linha, uma etiqueta por linha.</numerusform>
            <numerusform>%1: %n linhas, uma etiqueta por linha.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se omiten %n filas:</source>
        <translation>
            <numerusform>É omitida %n linha:</numerusform>
            <numerusform>São omitidas %n linhas:</numerusform>
        </translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>As etiquetas foram impressas, mas não foi possível marcá-las como impressas: %1</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>%1 ppp</source>
        <translation>%1 ppp</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exportado: %1</source>
        <translation>Exportado: %1</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 não é escrito: é um ficheiro que este trabalho lê.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>Una impresora de etiquetas imprime en rollo; elija el rollo en vez de una hoja.</source>
        <translation>Uma impressora de etiquetas imprime em rolo; escolha o rolo em vez de uma folha.</translation>
    </message>
    <message>
        <source>El diseño mide %1 × %2 mm y las etiquetas de «%3» %4 × %5 mm.</source>
        <translation>O desenho mede %1 × %2 mm e as etiquetas de «%3» %4 × %5 mm.</translation>
    </message>
    <message>
        <source>Enviado a la impresora</source>
        <translation>Enviado para a impressora</translation>
    </message>
    <message numerus="yes">
        <source>Se enviaron %n etiquetas de %1.</source>
        <translation>
            <numerusform>Foi enviada %n etiqueta de %1.</numerusform>
            <numerusform>Foram enviadas %n etiquetas de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>El diseño de %1 × %2 mm se ajusta a las etiquetas de «%3», %4 × %5 mm, sin deformarlo.</source>
        <translation>O desenho de %1 × %2 mm ajusta-se às etiquetas de «%3», %4 × %5 mm, sem o deformar.</translation>
    </message>
    <message>
        <source>El trabajo tiene %1 etiquetas; el máximo es %2.</source>
        <translation>O trabalho tem %1 etiquetas; o máximo é %2.</translation>
    </message>
    <message>
        <source>Empezar en otra etiqueta es para hojas; un rollo empieza en la primera.</source>
        <translation>Começar noutra etiqueta é para folhas; um rolo começa na primeira.</translation>
    </message>
    <message>
        <source>La primera etiqueta va de 1 a %1 en ese formato.</source>
        <translation>A primeira etiqueta vai de 1 a %1 nesse formato.</translation>
    </message>
    <message>
        <source>Nada que imprimir.</source>
        <translation>Nada para imprimir.</translation>
    </message>
    <message>
        <source>Elija una impresora de etiquetas.</source>
        <translation>Escolha uma impressora de etiquetas.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora llamada «%1».</source>
        <translation>Não há nenhuma impressora chamada «%1».</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión.</source>
        <translation>Não foi possível iniciar a impressão.</translation>
    </message>
    <message>
        <source>No se pudo terminar la impresión.</source>
        <translation>Não foi possível terminar a impressão.</translation>
    </message>
</context>
<context>
    <name>PrintLabelsDialog</name>
    <message>
        <source>Imprimir etiquetas</source>
        <translation>Imprimir etiquetas</translation>
    </message>
    <message>
        <source>1. Elige el diseño:</source>
        <translation>1. Escolha o desenho:</translation>
    </message>
    <message>
        <source>Buscar etiqueta por nombre…</source>
        <translation>Procurar etiqueta pelo nome…</translation>
    </message>
    <message numerus="yes">
        <source>2. Copias de cada producto (%n productos):</source>
        <translation>
            <numerusform>2. Cópias de cada produto (%n produto):</numerusform>
            <numerusform>2. Cópias de cada produto (%n produtos):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n productos elegidos no se ven con esta búsqueda.</source>
        <translation>
            <numerusform>%n produto escolhido não aparece com esta pesquisa.</numerusform>
            <numerusform>%n produtos escolhidos não aparecem com esta pesquisa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Las mismas copias para todos:</source>
        <translation>As mesmas cópias para todos:</translation>
    </message>
    <message>
        <source>Siguiente…</source>
        <translation>Seguinte…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>El diseño ya no existe.</source>
        <translation>O desenho já não existe.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Não foi possível ler o desenho «%1»: %2</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… e mais %1.</translation>
    </message>
    <message>
        <source>Ningún producto se puede imprimir con este diseño:</source>
        <translation>Nenhum produto pode ser impresso com este desenho:</translation>
    </message>
    <message>
        <source>Estos productos se omiten: su código no se puede imprimir con este diseño.</source>
        <translation>Estes produtos são omitidos: o seu código não pode ser impresso com este desenho.</translation>
    </message>
    <message>
        <source>«%1»: %2, %3.</source>
        <translation>«%1»: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n produto</numerusform>
            <numerusform>%n produtos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n etiquetas</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductDialog</name>
    <message>
        <source>Editar producto</source>
        <translation>Editar produto</translation>
    </message>
    <message>
        <source>Nuevo producto</source>
        <translation>Novo produto</translation>
    </message>
    <message>
        <source>Automático (según el código)</source>
        <translation>Automático (conforme o código)</translation>
    </message>
    <message>
        <source>El precio antes de la oferta; se imprime solo si es mayor que el precio.</source>
        <translation>O preço antes da promoção; só é impresso se for maior do que o preço.</translation>
    </message>
    <message>
        <source>El número del artículo en la balanza o la caja, hasta 5 cifras.</source>
        <translation>O número do artigo na balança ou na caixa, até 5 algarismos.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Quantidade líquida</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Preço anterior</translation>
    </message>
    <message>
        <source>Días de consumo preferente</source>
        <translation>Dias de consumo preferencial</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>«%1» no es una cantidad válida.</source>
        <translation>«%1» não é uma quantidade válida.</translation>
    </message>
    <message>
        <source>Elige la unidad de la cantidad neta.</source>
        <translation>Escolha a unidade da quantidade líquida.</translation>
    </message>
    <message>
        <source>El PLU tiene que ser de 1 a 5 cifras.</source>
        <translation>O PLU tem de ter de 1 a 5 algarismos.</translation>
    </message>
    <message>
        <source>Falta el nombre.</source>
        <translation>Falta o nome.</translation>
    </message>
    <message>
        <source>Guarda otra vez para sobrescribir esos cambios, o cancela para dejarlos como están.</source>
        <translation>Guarde outra vez para substituir essas alterações, ou cancele para as deixar como estão.</translation>
    </message>
    <message>
        <source>No se pudo guardar el producto: %1</source>
        <translation>Não foi possível guardar o produto: %1</translation>
    </message>
</context>
<context>
    <name>ProductPreview</name>
    <message>
        <source>Vista con producto</source>
        <translation>Vista com produto</translation>
    </message>
    <message>
        <source>Buscar producto por nombre o código</source>
        <translation>Procurar produto pelo nome ou código</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Não foi possível ler o catálogo: %1</translation>
    </message>
    <message>
        <source>— Ninguno (campos tal cual) —</source>
        <translation>— Nenhum (campos tal qual) —</translation>
    </message>
</context>
<context>
    <name>ProductTableModel</name>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>ProductsWindow</name>
    <message>
        <source>Orlimba — Productos</source>
        <translation>Orlimba — Produtos</translation>
    </message>
    <message>
        <source>Buscar por nombre o código…</source>
        <translation>Procurar pelo nome ou código…</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Imprimir etiqueta</source>
        <translation>Imprimir etiqueta</translation>
    </message>
    <message>
        <source>Una etiqueta de cada producto elegido, ya, con el último diseño e impresora (Ctrl+P)</source>
        <translation>Uma etiqueta de cada produto escolhido, já, com o último desenho e impressora (Ctrl+P)</translation>
    </message>
    <message>
        <source>Etiqueta de peso…</source>
        <translation>Etiqueta de peso…</translation>
    </message>
    <message>
        <source>Imprimir etiquetas…</source>
        <translation>Imprimir etiquetas…</translation>
    </message>
    <message>
        <source>Imprimir pendientes…</source>
        <translation>Imprimir pendentes…</translation>
    </message>
    <message>
        <source>Formato de precio…</source>
        <translation>Formato de preço…</translation>
    </message>
    <message>
        <source>Importar CSV…</source>
        <translation>Importar CSV…</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Exportar CSV…</translation>
    </message>
    <message>
        <source>Productos</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Não foi possível ler o catálogo: %1</translation>
    </message>
    <message>
        <source>Todas las categorías</source>
        <translation>Todas as categorias</translation>
    </message>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n produto</numerusform>
            <numerusform>%n produtos</numerusform>
        </translation>
    </message>
    <message>
        <source>Pendientes de imprimir (%1)</source>
        <translation>Por imprimir (%1)</translation>
    </message>
    <message>
        <source>¿Eliminar el producto “%1”?</source>
        <translation>Eliminar o produto “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar %n productos?</source>
        <translation>
            <numerusform>Eliminar %n produto?</numerusform>
            <numerusform>Eliminar %n produtos?</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Não foi possível eliminar: %1</translation>
    </message>
    <message>
        <source>Importar CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</source>
        <translation>Ficheiros CSV (*.csv *.txt);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>No se ha importado nada.</source>
        <translation>Nada foi importado.</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>productos.csv</source>
        <translation>produtos.csv</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 não é escrito: é um ficheiro que este trabalho lê.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Não foi possível escrever o ficheiro %1.</translation>
    </message>
    <message>
        <source>Elige los productos y pulsa «Imprimir etiquetas…».</source>
        <translation>Escolha os produtos e carregue em «Imprimir etiquetas…».</translation>
    </message>
    <message>
        <source>Imprimir etiquetas</source>
        <translation>Imprimir etiquetas</translation>
    </message>
    <message>
        <source>No hay productos que imprimir.</source>
        <translation>Não há produtos para imprimir.</translation>
    </message>
    <message>
        <source>No hay productos pendientes de imprimir.</source>
        <translation>Não há produtos por imprimir.</translation>
    </message>
    <message>
        <source>Elige el producto o escanea su código.</source>
        <translation>Escolha o produto ou leia o seu código.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Não foi possível ler o desenho «%1»: %2</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>As etiquetas foram impressas, mas não foi possível marcá-las como impressas: %1</translation>
    </message>
    <message>
        <source>Ningún producto se puede imprimir con este diseño:</source>
        <translation>Nenhum produto pode ser impresso com este desenho:</translation>
    </message>
    <message>
        <source>Etiqueta de peso</source>
        <translation>Etiqueta de peso</translation>
    </message>
</context>
<context>
    <name>PropertyPanel</name>
    <message>
        <source>Arrastra para mover · tira de las esquinas para estirar · doble clic en Datos para cambiar el código.</source>
        <translation>Arraste para mover · puxe os cantos para esticar · duplo clique em Dados para mudar o código.</translation>
    </message>
    <message>
        <source>texto “%1”</source>
        <translation>texto “%1”</translation>
    </message>
    <message>
        <source>cuadro de color</source>
        <translation>caixa de cor</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>linha</translation>
    </message>
    <message>
        <source>código de barras</source>
        <translation>código de barras</translation>
    </message>
    <message>
        <source>imagen</source>
        <translation>imagem</translation>
    </message>
    <message>
        <source>Tamaño de la etiqueta</source>
        <translation>Tamanho da etiqueta</translation>
    </message>
    <message>
        <source>Personalizado</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Escalar el diseño…</source>
        <translation>Escalar o desenho…</translation>
    </message>
    <message>
        <source>Escalar el diseño</source>
        <translation>Escalar o desenho</translation>
    </message>
    <message>
        <source>Al cambiar el tamaño, cada elemento cambia de lugar y de tamaño con la etiqueta.</source>
        <translation>Ao mudar o tamanho, cada elemento muda de lugar e de tamanho com a etiqueta.</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Agregar al lienzo</source>
        <translation>Adicionar à tela</translation>
    </message>
    <message>
        <source>＋ Texto</source>
        <translation>＋ Texto</translation>
    </message>
    <message>
        <source>＋ Logo / imagen…</source>
        <translation>＋ Logótipo / imagem…</translation>
    </message>
    <message>
        <source>＋ Cuadro de color</source>
        <translation>＋ Caixa de cor</translation>
    </message>
    <message>
        <source>＋ Línea</source>
        <translation>＋ Linha</translation>
    </message>
    <message>
        <source>Eliminar seleccionado</source>
        <translation>Eliminar seleção</translation>
    </message>
    <message>
        <source>Elemento seleccionado</source>
        <translation>Elemento selecionado</translation>
    </message>
    <message>
        <source>Centrar ↔</source>
        <translation>Centrar ↔</translation>
    </message>
    <message>
        <source>Centrar ↕</source>
        <translation>Centrar ↕</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Trazer para a frente</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Enviar para trás</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Texto seleccionado</source>
        <translation>Texto selecionado</translation>
    </message>
    <message>
        <source>Escribe aquí (Enter = nueva línea, ideal para direcciones)</source>
        <translation>Escreva aqui (Enter = nova linha, ideal para moradas)</translation>
    </message>
    <message>
        <source>Negrita</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Cursiva</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Subrayado</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Color de letra</source>
        <translation>Cor da letra</translation>
    </message>
    <message>
        <source>Ajustar al cuadro</source>
        <translation>Ajustar à caixa</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Arriba</source>
        <translation>Em cima</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>Em baixo</translation>
    </message>
    <message>
        <source>Una línea</source>
        <translation>Uma linha</translation>
    </message>
    <message>
        <source>Varias líneas</source>
        <translation>Várias linhas</translation>
    </message>
    <message>
        <source>Mismo tamaño en todas las etiquetas</source>
        <translation>Mesmo tamanho em todas as etiquetas</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Fuente</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Solo si hay oferta</source>
        <translation>Só se houver promoção</translation>
    </message>
    <message>
        <source>Se imprime solo en las etiquetas de productos con un precio anterior mayor que el precio.</source>
        <translation>Só é impresso nas etiquetas de produtos com um preço anterior maior do que o preço.</translation>
    </message>
    <message>
        <source>Tamaño de letra</source>
        <translation>Tamanho da letra</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Líneas</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>Interlineado</source>
        <translation>Entrelinha</translation>
    </message>
    <message>
        <source>Cuadro seleccionado</source>
        <translation>Caixa selecionada</translation>
    </message>
    <message>
        <source>Color de relleno</source>
        <translation>Cor de preenchimento</translation>
    </message>
    <message>
        <source>Color de borde</source>
        <translation>Cor do contorno</translation>
    </message>
    <message>
        <source>Fino</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Grosor del borde</source>
        <translation>Espessura do contorno</translation>
    </message>
    <message>
        <source>Esquinas redondeadas</source>
        <translation>Cantos arredondados</translation>
    </message>
    <message>
        <source>Línea seleccionada</source>
        <translation>Linha selecionada</translation>
    </message>
    <message>
        <source>Color de línea</source>
        <translation>Cor da linha</translation>
    </message>
    <message>
        <source>Grosor</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Insertar campo</source>
        <translation>Inserir campo</translation>
    </message>
    <message>
        <source>Fuera de la etiqueta o sobre su borde: %1.</source>
        <translation>Fora da etiqueta ou sobre o seu limite: %1.</translation>
    </message>
    <message>
        <source>No cabe en su cuadro: %1.</source>
        <translation>Não cabe na sua caixa: %1.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>La imagen no tiene un tamaño válido: su ancho es 0.</source>
        <translation>A imagem não tem um tamanho válido: a sua largura é 0.</translation>
    </message>
</context>
<context>
    <name>ServerForm</name>
    <message>
        <source>Servidor:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Base de datos:</source>
        <translation>Base de dados:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>Cifrado (sslmode):</source>
        <translation>Cifragem (sslmode):</translation>
    </message>
    <message>
        <source>Por omisión</source>
        <translation>Por omissão</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña.</source>
        <translation>O servidor não aceitou a palavra-passe.</translation>
    </message>
</context>
<context>
    <name>ServerPasswordDialog</name>
    <message>
        <source>Contraseña del servidor</source>
        <translation>Palavra-passe do servidor</translation>
    </message>
    <message>
        <source>El servidor %1 pide la contraseña del usuario «%2».</source>
        <translation>O servidor %1 pede a palavra-passe do utilizador «%2».</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Cifrado (sslmode):</source>
        <translation>Cifragem (sslmode):</translation>
    </message>
    <message>
        <source>La contraseña solo se guarda en la memoria mientras Orlimba está abierto; para no escribirla cada vez, ponla en el archivo ~/.pgpass.</source>
        <translation>A palavra-passe só fica guardada na memória enquanto o Orlimba está aberto; para não a escrever sempre, ponha-a no ficheiro ~/.pgpass.</translation>
    </message>
</context>
<context>
    <name>Stock</name>
    <message>
        <source>Térmica 40×25 mm</source>
        <translation>Térmica 40×25 mm</translation>
    </message>
    <message>
        <source>Térmica 50×25 mm</source>
        <translation>Térmica 50×25 mm</translation>
    </message>
    <message>
        <source>Térmica 50×30 mm</source>
        <translation>Térmica 50×30 mm</translation>
    </message>
    <message>
        <source>Térmica 58×40 mm</source>
        <translation>Térmica 58×40 mm</translation>
    </message>
    <message>
        <source>Térmica 60×40 mm</source>
        <translation>Térmica 60×40 mm</translation>
    </message>
    <message>
        <source>Térmica 100×50 mm</source>
        <translation>Térmica 100×50 mm</translation>
    </message>
    <message>
        <source>Térmica 100×150 mm (envíos)</source>
        <translation>Térmica 100×150 mm (envios)</translation>
    </message>
    <message>
        <source>Hoja carta — 30 etiquetas (66.7×25.4)</source>
        <translation>Folha carta — 30 etiquetas (66.7×25.4)</translation>
    </message>
    <message>
        <source>Hoja carta — 24 etiquetas (66.7×33.9)</source>
        <translation>Folha carta — 24 etiquetas (66.7×33.9)</translation>
    </message>
    <message>
        <source>Hoja A4 — 24 etiquetas (70×37)</source>
        <translation>Folha A4 — 24 etiquetas (70×37)</translation>
    </message>
    <message>
        <source>Hoja A4 — 40 etiquetas (52.5×29.7)</source>
        <translation>Folha A4 — 40 etiquetas (52.5×29.7)</translation>
    </message>
</context>
<context>
    <name>StockChooser</name>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation>Referência</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Rolo</translation>
    </message>
    <message>
        <source>Carta</source>
        <translation>Carta</translation>
    </message>
    <message numerus="yes">
        <source>Hoja %1, %n etiquetas</source>
        <translation>
            <numerusform>Folha %1, %n etiqueta</numerusform>
            <numerusform>Folha %1, %n etiquetas</numerusform>
        </translation>
    </message>
    <message>
        <source>Elegir plantilla</source>
        <translation>Escolher modelo</translation>
    </message>
    <message>
        <source>Buscar marca, referencia, descripción o tamaño…</source>
        <translation>Procurar marca, referência, descrição ou tamanho…</translation>
    </message>
    <message>
        <source>Hojas y rollos</source>
        <translation>Folhas e rolos</translation>
    </message>
    <message>
        <source>Hojas</source>
        <translation>Folhas</translation>
    </message>
    <message>
        <source>Rollos</source>
        <translation>Rolos</translation>
    </message>
    <message>
        <source>Cualquier papel</source>
        <translation>Qualquer papel</translation>
    </message>
    <message>
        <source>Otros tamaños</source>
        <translation>Outros tamanhos</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%1 de %n plantillas</source>
        <translation>
            <numerusform>%1 de %n modelo</numerusform>
            <numerusform>%1 de %n modelos</numerusform>
        </translation>
    </message>
    <message>
        <source>Más plantillas…</source>
        <translation>Mais modelos…</translation>
    </message>
</context>
<context>
    <name>StockJob</name>
    <message>
        <source>A4 — rejilla automática</source>
        <translation>A4 — grelha automática</translation>
    </message>
    <message>
        <source>Carta — rejilla automática</source>
        <translation>Carta — grelha automática</translation>
    </message>
    <message>
        <source>Calibrar…</source>
        <translation>Calibrar…</translation>
    </message>
    <message>
        <source>Girar 90°</source>
        <translation>Rodar 90°</translation>
    </message>
</context>
<context>
    <name>StoreCopy</name>
    <message>
        <source>Solo se pasa un almacén de este equipo a un servidor de la tienda.</source>
        <translation>Só se passa um armazém deste computador para um servidor da loja.</translation>
    </message>
    <message>
        <source>El servidor no tiene la tabla %1.</source>
        <translation>O servidor não tem a tabela %1.</translation>
    </message>
    <message>
        <source>La columna %1 de la tabla %2 no está en los dos almacenes.</source>
        <translation>A coluna %1 da tabela %2 não está nos dois armazéns.</translation>
    </message>
    <message>
        <source>La base de datos %1 no está vacía: la tabla %2 tiene %3 filas. Pase el almacén a una base de datos nueva.</source>
        <translation>A base de dados %1 não está vazia: a tabela %2 tem %3 linhas. Passe o armazém para uma base de dados nova.</translation>
    </message>
    <message>
        <source>La copia de la tabla %1 no coincide con el original (%2 filas de %3); no se ha cambiado nada.</source>
        <translation>A cópia da tabela %1 não coincide com o original (%2 linhas de %3); nada foi alterado.</translation>
    </message>
</context>
<context>
    <name>TagPrint</name>
    <message>
        <source>«%1» no se vende al peso: su unidad ha de ser kg o g.</source>
        <translation>«%1» não se vende a peso: a sua unidade tem de ser kg ou g.</translation>
    </message>
</context>
<context>
    <name>Weighed</name>
    <message>
        <source>El producto necesita un PLU de 1 a 5 cifras para el código de peso.</source>
        <translation>O produto precisa de um PLU de 1 a 5 algarismos para o código de peso.</translation>
    </message>
    <message>
        <source>El importe no cabe en el código de peso.</source>
        <translation>O valor não cabe no código de peso.</translation>
    </message>
    <message>
        <source>El peso no cabe en el código de peso.</source>
        <translation>O peso não cabe no código de peso.</translation>
    </message>
</context>
<context>
    <name>WeighedLabelDialog</name>
    <message>
        <source>Etiqueta de peso</source>
        <translation>Etiqueta de peso</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Peso (kg)</translation>
    </message>
    <message>
        <source>Importe</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Con dígito de control del importe</source>
        <translation>Com dígito de controlo do valor</translation>
    </message>
    <message>
        <source>Prefijo:</source>
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Desenho</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Código de balanza</source>
        <translation>Código de balança</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Ningún producto se vende al peso: pon «kg» como unidad a los que se pesan.</source>
        <translation>Nenhum produto se vende a peso: ponha «kg» como unidade nos que se pesam.</translation>
    </message>
    <message>
        <source>No se pudo guardar el código de balanza: %1</source>
        <translation>Não foi possível guardar o código de balança: %1</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Não foi possível ler o catálogo: %1</translation>
    </message>
    <message>
        <source>Elige un producto que se venda al peso.</source>
        <translation>Escolha um produto que se venda a peso.</translation>
    </message>
    <message>
        <source>Elige el diseño de la etiqueta.</source>
        <translation>Escolha o desenho da etiqueta.</translation>
    </message>
    <message>
        <source>Escribe el peso (0,412) o el importe.</source>
        <translation>Escreva o peso (0,412) ou o valor.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Não foi possível ler o desenho «%1»: %2</translation>
    </message>
    <message>
        <source>Impreso: %1, %2, %3</source>
        <translation>Impresso: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Bienvenido a Orlimba</source>
        <translation>Bem-vindo ao Orlimba</translation>
    </message>
    <message>
        <source>¿Dónde quieres guardar tus códigos de barras?</source>
        <translation>Onde quer guardar os seus códigos de barras?</translation>
    </message>
    <message>
        <source>Orlimba guardará aquí tu catálogo de códigos y etiquetas. Con un solo equipo, elige una carpeta fácil de recordar y respaldar (por ejemplo en Documentos). Si varios equipos de la tienda usan el mismo catálogo, elige un servidor de la tienda: una carpeta compartida en la red puede dañar los datos.</source>
        <translation>O Orlimba vai guardar aqui o seu catálogo de códigos e etiquetas. Com um só computador, escolha uma pasta fácil de lembrar e de salvaguardar (por exemplo em Documentos). Se vários computadores da loja usarem o mesmo catálogo, escolha um servidor da loja: uma pasta partilhada na rede pode danificar os dados.</translation>
    </message>
    <message>
        <source>Este equipo</source>
        <translation>Este computador</translation>
    </message>
    <message>
        <source>Carpeta de datos:</source>
        <translation>Pasta de dados:</translation>
    </message>
    <message>
        <source>Examinar…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Un servidor de la tienda (PostgreSQL)</source>
        <translation>Um servidor da loja (PostgreSQL)</translation>
    </message>
    <message>
        <source>Comenzar</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Elegir carpeta para los códigos</source>
        <translation>Escolher pasta para os códigos</translation>
    </message>
    <message>
        <source>Escribe el servidor y la base de datos.</source>
        <translation>Escreva o servidor e a base de dados.</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1: %2</source>
        <translation>Não foi possível ligar a %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear el almacén de etiquetas %1: %2</source>
        <translation>Não foi possível criar o armazém de etiquetas %1: %2</translation>
    </message>
</context>
</TS>
