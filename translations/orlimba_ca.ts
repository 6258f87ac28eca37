<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>App</name>
    <message>
        <source>Productos</source>
        <translation>Productes</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>No s&apos;ha pogut llegir el catàleg: %1</translation>
    </message>
</context>
<context>
    <name>BarcodeField</name>
    <message>
        <source>Las barras son demasiado finas para leerse con seguridad: haz el código de al menos %1 mm de ancho.</source>
        <translation>Les barres són massa fines per llegir-se amb seguretat: fes el codi d&apos;almenys %1 mm d&apos;amplada.</translation>
    </message>
    <message>
        <source>Código de barras</source>
        <translation>Codi de barres</translation>
    </message>
    <message>
        <source>Autogenerar</source>
        <translation>Genera automàticament</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Dades</translation>
    </message>
    <message>
        <source>Cada etiqueta usa el código y el tipo de su producto al imprimir desde el catálogo o un CSV.</source>
        <translation>Cada etiqueta fa servir el codi i el tipus del seu producte en imprimir des del catàleg o un CSV.</translation>
    </message>
    <message>
        <source>Cada etiqueta completa %1 con los datos de su producto al imprimir desde el catálogo o un CSV.</source>
        <translation>Cada etiqueta completa %1 amb les dades del seu producte en imprimir des del catàleg o un CSV.</translation>
    </message>
    <message>
        <source>El código es demasiado largo para este tipo de código de barras.</source>
        <translation>El codi és massa llarg per a aquest tipus de codi de barres.</translation>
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
        <translation>Code 128 (text lliure)</translation>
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
        <translation>ITF-14 (caixes)</translation>
    </message>
    <message>
        <source>Código QR</source>
        <translation>Codi QR</translation>
    </message>
    <message>
        <source>GS1-128</source>
        <translation>GS1-128</translation>
    </message>
    <message>
        <source>GS1 DataBar omnidireccional</source>
        <translation>GS1 DataBar omnidireccional</translation>
    </message>
    <message>
        <source>GS1 DataBar expandido</source>
        <translation>GS1 DataBar expandit</translation>
    </message>
    <message>
        <source>GS1 DataBar expandido apilado</source>
        <translation>GS1 DataBar expandit apilat</translation>
    </message>
    <message>
        <source>GS1 DataMatrix</source>
        <translation>GS1 DataMatrix</translation>
    </message>
    <message>
        <source>Simbología desconocida: %1</source>
        <translation>Simbologia desconeguda: %1</translation>
    </message>
    <message>
        <source>%1 solo acepta dígitos.</source>
        <translation>%1 només accepta xifres.</translation>
    </message>
    <message>
        <source>Dígito verificador incorrecto: para %1 debería ser %2.</source>
        <translation>Dígit de control incorrecte: per a %1 hauria de ser %2.</translation>
    </message>
    <message>
        <source>%1 necesita %2 o %3 dígitos.</source>
        <translation>%1 necessita %2 o %3 xifres.</translation>
    </message>
    <message>
        <source>Code 39 no acepta: %1</source>
        <translation>Code 39 no accepta: %1</translation>
    </message>
    <message>
        <source>Dígito verificador incorrecto en (%1): debería ser %2.</source>
        <translation>Dígit de control incorrecte a (%1): hauria de ser %2.</translation>
    </message>
    <message>
        <source>El dato de (%1) solo acepta dígitos.</source>
        <translation>La dada de (%1) només accepta xifres.</translation>
    </message>
    <message>
        <source>El dato de (%1) no acepta el carácter «%2».</source>
        <translation>La dada de (%1) no accepta el caràcter «%2».</translation>
    </message>
    <message>
        <source>Fecha incorrecta en (%1): se escribe AAMMDD.</source>
        <translation>Data incorrecta a (%1): s&apos;escriu AAMMDD.</translation>
    </message>
    <message>
        <source>Longitud incorrecta del dato de (%1).</source>
        <translation>Longitud incorrecta de la dada de (%1).</translation>
    </message>
    <message>
        <source>Identificador de aplicación desconocido: (%1).</source>
        <translation>Identificador d&apos;aplicació desconegut: (%1).</translation>
    </message>
    <message>
        <source>Falta el dato de (%1).</source>
        <translation>Falta la dada de (%1).</translation>
    </message>
    <message>
        <source>Un código GS1 empieza por un identificador de aplicación entre paréntesis, como (01).</source>
        <translation>Un codi GS1 comença per un identificador d&apos;aplicació entre parèntesis, com ara (01).</translation>
    </message>
    <message>
        <source>Un código GS1 solo acepta letras sin acentos, cifras y algunos signos.</source>
        <translation>Un codi GS1 només accepta lletres sense accents, xifres i alguns signes.</translation>
    </message>
    <message>
        <source>Identificador de aplicación mal escrito: va entre paréntesis y solo lleva cifras, como (01).</source>
        <translation>Identificador d&apos;aplicació mal escrit: va entre parèntesis i només porta xifres, com ara (01).</translation>
    </message>
    <message>
        <source>Código GS1 no válido: %1</source>
        <translation>Codi GS1 no vàlid: %1</translation>
    </message>
    <message>
        <source>GS1 DataBar omnidireccional solo lleva un GTIN: (01) y sus 14 dígitos.</source>
        <translation>GS1 DataBar omnidireccional només porta un GTIN: (01) i les seves 14 xifres.</translation>
    </message>
    <message>
        <source>Code 128 solo acepta texto ASCII imprimible.</source>
        <translation>Code 128 només accepta text ASCII imprimible.</translation>
    </message>
    <message>
        <source>El código no puede estar vacío.</source>
        <translation>El codi no pot estar buit.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrar impresora</source>
        <translation>Calibra la impressora</translation>
    </message>
    <message>
        <source>Archivo PDF</source>
        <translation>Fitxer PDF</translation>
    </message>
    <message>
        <source>Imprimir página de prueba</source>
        <translation>Imprimeix una pàgina de prova</translation>
    </message>
    <message>
        <source>Impresora:</source>
        <translation>Impressora:</translation>
    </message>
    <message>
        <source>Desplazamiento horizontal (→):</source>
        <translation>Desplaçament horitzontal (→):</translation>
    </message>
    <message>
        <source>Desplazamiento vertical (↓):</source>
        <translation>Desplaçament vertical (↓):</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>No se pudo guardar la calibración: %1</source>
        <translation>No s&apos;ha pogut desar el calibratge: %1</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión.</source>
        <translation>No s&apos;ha pogut iniciar la impressió.</translation>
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
        <translation>Ús: orlimba [ORDRE] [OPCIONS]
Sense arguments, Orlimba obre les seves finestres.

Ordres:
  list-designs       Llista els dissenys desats.
  list-stocks        Llista els formats d&apos;etiqueta.
  export-png         Exporta un disseny com a imatge PNG.
  import-products    Importa productes d&apos;un fitxer CSV al catàleg.
  print              Imprimeix un disseny per a molts productes, en un PDF o una impressora.
  move-store         Passa el magatzem d&apos;aquest ordinador a un servidor de la botiga.

Opcions de totes les ordres:
  --data-dir DIR     Carpeta de dades (per defecte, la configurada).
  --store URL        El magatzem en un servidor de la botiga: postgresql://usuari@servidor:port/base.
  -h, --help         Mostra aquesta ajuda; «orlimba ORDRE --help», la d&apos;una ordre.
  -v, --version      Mostra la versió.
</translation>
    </message>
    <message>
        <source>Falta la orden.</source>
        <translation>Falta l&apos;ordre.</translation>
    </message>
    <message>
        <source>Orden desconocida: %1</source>
        <translation>Ordre desconeguda: %1</translation>
    </message>
    <message>
        <source>«orlimba --help» muestra el uso.
</source>
        <translation>«orlimba --help» mostra l&apos;ús.
</translation>
    </message>
    <message>
        <source>Carpeta de datos (por omisión, la configurada).</source>
        <translation>Carpeta de dades (per defecte, la configurada).</translation>
    </message>
    <message>
        <source>El almacén en un servidor de la tienda, en lugar de la carpeta de datos: postgresql://usuario@servidor:puerto/base.</source>
        <translation>El magatzem en un servidor de la botiga, en lloc de la carpeta de dades: postgresql://usuari@servidor:port/base.</translation>
    </message>
    <message>
        <source>--%1 debe ser un número entero entre %2 y %3.</source>
        <translation>--%1 ha de ser un nombre enter entre %2 i %3.</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FITXER</translation>
    </message>
    <message>
        <source>DISEÑO</source>
        <translation>DISSENY</translation>
    </message>
    <message>
        <source>TEXTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>CODIGO</source>
        <translation>CODI</translation>
    </message>
    <message>
        <source>Muestra esta ayuda.</source>
        <translation>Mostra aquesta ajuda.</translation>
    </message>
    <message>
        <source>Falta un argumento.</source>
        <translation>Falta un argument.</translation>
    </message>
    <message>
        <source>Argumento de más: %1</source>
        <translation>Argument de més: %1</translation>
    </message>
    <message>
        <source>El almacén %1 está ocupado por otro programa; vuelva a intentarlo cuando termine.</source>
        <translation>El magatzem %1 està ocupat per un altre programa; torneu-ho a provar quan acabi.</translation>
    </message>
    <message>
        <source>--store debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».</source>
        <translation>--store ha de ser una adreça postgresql://usuari@servidor:port/base, no «%1».</translation>
    </message>
    <message>
        <source>orlimba: no se pudieron pasar los ajustes de este equipo a la configuración: %1
</source>
        <translation>orlimba: no s&apos;han pogut passar els ajustos d&apos;aquest ordinador a la configuració: %1
</translation>
    </message>
    <message>
        <source>--store y --data-dir no pueden ir juntos.</source>
        <translation>--store i --data-dir no poden anar junts.</translation>
    </message>
    <message>
        <source>No se pudo abrir el almacén de %1: %2</source>
        <translation>No s&apos;ha pogut obrir el magatzem de %1: %2</translation>
    </message>
    <message>
        <source>No hay ningún almacén de Orlimba en «%1».</source>
        <translation>No hi ha cap magatzem d&apos;Orlimba a «%1».</translation>
    </message>
    <message>
        <source>El diseño de número N, en lugar de DISEÑO.</source>
        <translation>El disseny de número N, en lloc de DISSENY.</translation>
    </message>
    <message>
        <source>--design-id debe ser un número de diseño, no «%1».</source>
        <translation>--design-id ha de ser un número de disseny, no «%1».</translation>
    </message>
    <message>
        <source>No hay ningún diseño %1.</source>
        <translation>No hi ha cap disseny %1.</translation>
    </message>
    <message>
        <source>No hay ningún diseño llamado «%1».</source>
        <translation>No hi ha cap disseny anomenat «%1».</translation>
    </message>
    <message>
        <source>Hay varios diseños llamados «%1»: %2. Indique uno con --design-id, por ejemplo --design-id %3.</source>
        <translation>Hi ha diversos dissenys anomenats «%1»: %2. Indiqueu-ne un amb --design-id, per exemple --design-id %3.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>No s&apos;ha pogut llegir el disseny «%1»: %2</translation>
    </message>
    <message>
        <source>orlimba: se omite la línea %1: %2
</source>
        <translation>orlimba: s&apos;omet la línia %1: %2
</translation>
    </message>
    <message>
        <source>Archivo PNG que se escribe.</source>
        <translation>Fitxer PNG que s&apos;escriu.</translation>
    </message>
    <message>
        <source>Resolución en puntos por pulgada (300).</source>
        <translation>Resolució en punts per polzada (300).</translation>
    </message>
    <message>
        <source>Rellena los campos con el producto de ese código.</source>
        <translation>Omple els camps amb el producte d&apos;aquest codi.</translation>
    </message>
    <message>
        <source>Nombre exacto del diseño o #número.</source>
        <translation>Nom exacte del disseny o #número.</translation>
    </message>
    <message>
        <source>Exporta un diseño como imagen PNG.</source>
        <translation>Exporta un disseny com a imatge PNG.</translation>
    </message>
    <message>
        <source>Falta -o ARCHIVO.</source>
        <translation>Falta -o FITXER.</translation>
    </message>
    <message>
        <source>%1 no termina en .png, .jpg u otro formato de imagen.</source>
        <translation>%1 no acaba en .png, .jpg o un altre format d&apos;imatge.</translation>
    </message>
    <message>
        <source>No hay ningún producto con el código %1.</source>
        <translation>No hi ha cap producte amb el codi %1.</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para la memoria.</source>
        <translation>La imatge és massa gran per a la memòria.</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>No s&apos;escriu %1: és un fitxer que aquesta feina llegeix.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>No s&apos;ha pogut escriure el fitxer %1.</translation>
    </message>
    <message>
        <source>--map: «%1» no es CAMPO=COLUMNA (campos: name, code, price, category, notes, symbology).</source>
        <translation>--map: «%1» no és CAMP=COLUMNA (camps: name, code, price, category, notes, symbology).</translation>
    </message>
    <message>
        <source>--map: el archivo no tiene la columna «%1».</source>
        <translation>--map: el fitxer no té la columna «%1».</translation>
    </message>
    <message>
        <source>Un código ya guardado actualiza ese producto.</source>
        <translation>Un codi ja desat actualitza aquest producte.</translation>
    </message>
    <message>
        <source>Un código ya guardado se omite (por omisión).</source>
        <translation>Un codi ja desat s&apos;omet (per defecte).</translation>
    </message>
    <message>
        <source>Una celda vacía de una columna reconocida vacía ese dato del producto.</source>
        <translation>Una cel·la buida d&apos;una columna reconeguda buida aquesta dada del producte.</translation>
    </message>
    <message>
        <source>No repone los ceros iniciales de los códigos UPC-A acortados.</source>
        <translation>No restitueix els zeros inicials dels codis UPC-A escurçats.</translation>
    </message>
    <message>
        <source>Qué columna llena cada campo: name=COLUMNA,code=COLUMNA,price=…,category=…,notes=… (COLUMNA: su encabezado o su número desde 1).</source>
        <translation>Quina columna omple cada camp: name=COLUMNA,code=COLUMNA,price=…,category=…,notes=… (COLUMNA: la seva capçalera o el seu número des d&apos;1).</translation>
    </message>
    <message>
        <source>Archivo CSV de productos («-»: la entrada estándar).</source>
        <translation>Fitxer CSV de productes («-»: l&apos;entrada estàndard).</translation>
    </message>
    <message>
        <source>Importa productos de un archivo CSV al catálogo.</source>
        <translation>Importa productes d&apos;un fitxer CSV al catàleg.</translation>
    </message>
    <message>
        <source>Elija --update o --skip, no los dos.</source>
        <translation>Trieu --update o --skip, no tots dos.</translation>
    </message>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>No s&apos;ha pogut llegir %1: %2</translation>
    </message>
    <message>
        <source>Importados: %1; actualizados: %2; sin cambios: %3; omitidos: %4; repetidos: %5; rechazados: %6
</source>
        <translation>Importats: %1; actualitzats: %2; sense canvis: %3; omesos: %4; repetits: %5; rebutjats: %6
</translation>
    </message>
    <message>
        <source>Ceros iniciales repuestos: %1
</source>
        <translation>Zeros inicials restituïts: %1
</translation>
    </message>
    <message>
        <source>Lista los diseños guardados: número, nombre y tamaño.</source>
        <translation>Llista els dissenys desats: número, nom i mida.</translation>
    </message>
    <message>
        <source>Solo los que contienen TEXTO.</source>
        <translation>Només els que contenen TEXT.</translation>
    </message>
    <message>
        <source>Lista los formatos de etiqueta: nombre, tamaño y tipo.</source>
        <translation>Llista els formats d&apos;etiqueta: nom, mida i tipus.</translation>
    </message>
    <message>
        <source>La base de datos vacía del servidor: postgresql://usuario@servidor:puerto/base.</source>
        <translation>La base de dades buida del servidor: postgresql://usuari@servidor:port/base.</translation>
    </message>
    <message>
        <source>Pasa el almacén de este equipo a un servidor de la tienda: lo copia entero, comprueba la copia y solo entonces hace que este equipo use el servidor.</source>
        <translation>Passa el magatzem d&apos;aquest ordinador a un servidor de la botiga: el copia sencer, comprova la còpia i només aleshores fa que aquest ordinador faci servir el servidor.</translation>
    </message>
    <message>
        <source>Falta --to con la dirección del servidor.</source>
        <translation>Falta --to amb l&apos;adreça del servidor.</translation>
    </message>
    <message>
        <source>move-store pasa la carpeta de datos; --store no va con esta orden.</source>
        <translation>move-store passa la carpeta de dades; --store no va amb aquesta ordre.</translation>
    </message>
    <message>
        <source>--to debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».</source>
        <translation>--to ha de ser una adreça postgresql://usuari@servidor:port/base, no «%1».</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 de %2 filas copiadas</source>
        <translation><byte value="xd"/>%1 de %2 files copiades</translation>
    </message>
    <message>
        <source>No se pasó el almacén a %1; este equipo sigue usando %2: %3</source>
        <translation>No s&apos;ha passat el magatzem a %1; aquest ordinador continua fent servir %2: %3</translation>
    </message>
    <message>
        <source>Este equipo usa ahora el almacén de %1.
</source>
        <translation>Aquest ordinador fa servir ara el magatzem de %1.
</translation>
    </message>
    <message>
        <source>No hay ningún formato llamado «%1». «orlimba list-stocks» los lista.</source>
        <translation>No hi ha cap format anomenat «%1». «orlimba list-stocks» els llista.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Etiquetas: %1 de %2</source>
        <translation><byte value="xd"/>Etiquetes: %1 de %2</translation>
    </message>
    <message>
        <source>«all»: todos los productos.</source>
        <translation>«all»: tots els productes.</translation>
    </message>
    <message>
        <source>Los productos de esa categoría.</source>
        <translation>Els productes d&apos;aquesta categoria.</translation>
    </message>
    <message>
        <source>Los productos cuyo nombre o código contiene TEXTO.</source>
        <translation>Els productes el nom o el codi dels quals conté TEXT.</translation>
    </message>
    <message>
        <source>Los productos pendientes de imprimir (cambiados desde su última etiqueta, o nunca impresos).</source>
        <translation>Els productes pendents d&apos;imprimir (canviats des de la darrera etiqueta, o mai impresos).</translation>
    </message>
    <message>
        <source>Al terminar sin error, marca como impresos los productos del trabajo.</source>
        <translation>En acabar sense errors, marca com a impresos els productes de la feina.</translation>
    </message>
    <message>
        <source>Las filas de ese archivo CSV, sin importarlas.</source>
        <translation>Les files d&apos;aquest fitxer CSV, sense importar-les.</translation>
    </message>
    <message>
        <source>Etiquetas por producto (1).</source>
        <translation>Etiquetes per producte (1).</translation>
    </message>
    <message>
        <source>Formato de hoja («orlimba list-stocks», «A4», «Carta»); sin él, rollo.</source>
        <translation>Format de full («orlimba list-stocks», «A4», «Carta»); sense ell, rotllo.</translation>
    </message>
    <message>
        <source>Empieza en esa etiqueta de la primera hoja (1).</source>
        <translation>Comença en aquesta etiqueta del primer full (1).</translation>
    </message>
    <message>
        <source>Resolución de la impresora (300).</source>
        <translation>Resolució de la impressora (300).</translation>
    </message>
    <message>
        <source>Etiquetas de otro tamaño: el diseño se ajusta a ellas sin deformarlo.</source>
        <translation>Etiquetes d&apos;una altra mida: el disseny s&apos;hi ajusta sense deformar-lo.</translation>
    </message>
    <message>
        <source>Rollo que entra de lado: la etiqueta girada 90°.</source>
        <translation>Rotllo que entra de costat: l&apos;etiqueta girada 90°.</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo PDF.</source>
        <translation>Escriu la feina en aquest fitxer PDF.</translation>
    </message>
    <message>
        <source>Envía el trabajo a esa impresora.</source>
        <translation>Envia la feina a aquesta impressora.</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo en ZPL II (impresoras Zebra y compatibles).</source>
        <translation>Escriu la feina en aquest fitxer en ZPL II (impressores Zebra i compatibles).</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo en TSPL (TSC, Xprinter, Munbyn, Rollo…).</source>
        <translation>Escriu la feina en aquest fitxer en TSPL (TSC, Xprinter, Munbyn, Rollo…).</translation>
    </message>
    <message>
        <source>Envía el trabajo a esa impresora de etiquetas de Orlimba, en su lenguaje; con --zpl o --tspl, sus ajustes para el archivo.</source>
        <translation>Envia la feina a aquesta impressora d&apos;etiquetes d&apos;Orlimba, en el seu llenguatge; amb --zpl o --tspl, els seus ajustos per al fitxer.</translation>
    </message>
    <message>
        <source>Imprime un diseño, una etiqueta por producto, en un PDF o una impresora.</source>
        <translation>Imprimeix un disseny, una etiqueta per producte, en un PDF o una impressora.</translation>
    </message>
    <message>
        <source>Elija solo una de --products, --category, --search, --pending y --csv.</source>
        <translation>Trieu només una de --products, --category, --search, --pending i --csv.</translation>
    </message>
    <message>
        <source>--mark-printed es para productos guardados: indique también --products, --category, --search o --pending.</source>
        <translation>--mark-printed és per a productes desats: indiqueu també --products, --category, --search o --pending.</translation>
    </message>
    <message>
        <source>--products solo admite «all».</source>
        <translation>--products només admet «all».</translation>
    </message>
    <message>
        <source>Elija solo uno de --zpl y --tspl.</source>
        <translation>Trieu només un de --zpl i --tspl.</translation>
    </message>
    <message>
        <source>Indique --pdf ARCHIVO o --printer NOMBRE (uno de los dos).</source>
        <translation>Indiqueu --pdf FITXER o --printer NOM (un dels dos).</translation>
    </message>
    <message>
        <source>--zpl, --tspl y --label-printer no van con --pdf ni con --printer.</source>
        <translation>--zpl, --tspl i --label-printer no van amb --pdf ni amb --printer.</translation>
    </message>
    <message>
        <source>--rotate es para rollos; no va con --stock.</source>
        <translation>--rotate és per a rotllos; no va amb --stock.</translation>
    </message>
    <message>
        <source>--start es para hojas; indique también --stock.</source>
        <translation>--start és per a fulls; indiqueu també --stock.</translation>
    </message>
    <message>
        <source>Una impresora de etiquetas imprime a 203, 300 o 600 ppp.</source>
        <translation>Una impressora d&apos;etiquetes imprimeix a 203, 300 o 600 ppp.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora de etiquetas llamada «%1»; se añaden en «Impresoras de etiquetas…».</source>
        <translation>No hi ha cap impressora d&apos;etiquetes anomenada «%1»; s&apos;afegeixen a «Impressores d&apos;etiquetes…».</translation>
    </message>
    <message>
        <source>--start es para hojas; «%1» es un rollo.</source>
        <translation>--start és per a fulls; «%1» és un rotllo.</translation>
    </message>
    <message>
        <source>--start va de 1 a %1 en ese formato.</source>
        <translation>--start va d&apos;1 a %1 en aquest format.</translation>
    </message>
    <message>
        <source>orlimba: no hay productos pendientes de imprimir.
</source>
        <translation>orlimba: no hi ha productes pendents d&apos;imprimir.
</translation>
    </message>
    <message>
        <source>orlimba: se omite el código %1: %2
</source>
        <translation>orlimba: s&apos;omet el codi %1: %2
</translation>
    </message>
    <message>
        <source>Ningún producto que imprimir.</source>
        <translation>Cap producte per imprimir.</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>Les etiquetes s&apos;han imprès, però no s&apos;han pogut marcar com a impreses: %1</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>No se pudo crear la carpeta de configuración: %1</source>
        <translation>No s&apos;ha pogut crear la carpeta de configuració: %1</translation>
    </message>
    <message>
        <source>No se pudo escribir la configuración %1: %2</source>
        <translation>No s&apos;ha pogut escriure la configuració %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta de datos: %1</source>
        <translation>No s&apos;ha pogut crear la carpeta de dades: %1</translation>
    </message>
</context>
<context>
    <name>CopiesModel</name>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Codi</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preu</translation>
    </message>
    <message>
        <source>Copias</source>
        <translation>Còpies</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>El archivo no es un texto CSV: contiene datos binarios.</source>
        <translation>El fitxer no és un text CSV: conté dades binàries.</translation>
    </message>
    <message>
        <source>El archivo dice ser UTF-8 pero tiene bytes que no lo son.</source>
        <translation>El fitxer diu que és UTF-8 però té bytes que no ho són.</translation>
    </message>
    <message>
        <source>El archivo no está en UTF-8 ni en Windows-1252 (byte no válido en la posición %1).</source>
        <translation>El fitxer no és en UTF-8 ni en Windows-1252 (byte no vàlid a la posició %1).</translation>
    </message>
    <message>
        <source>El archivo no está en UTF-8 y no se puede leer como Windows-1252.</source>
        <translation>El fitxer no és en UTF-8 i no es pot llegir com a Windows-1252.</translation>
    </message>
    <message>
        <source>Hay unas comillas sin cerrar desde la línea %1.</source>
        <translation>Hi ha unes cometes sense tancar des de la línia %1.</translation>
    </message>
    <message>
        <source>El archivo está vacío.</source>
        <translation>El fitxer és buit.</translation>
    </message>
    <message>
        <source>El archivo solo tiene la fila de encabezados: no hay productos.</source>
        <translation>El fitxer només té la fila de capçaleres: no hi ha productes.</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>l&apos;entrada estàndard</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1: %2</source>
        <translation>No s&apos;ha pogut llegir el fitxer %1: %2</translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande (más de 256 MB).</source>
        <translation>El fitxer %1 és massa gran (més de 256 MB).</translation>
    </message>
</context>
<context>
    <name>CsvMappingTable</name>
    <message>
        <source>Hay dos columnas para «%1»: elige solo una.</source>
        <translation>Hi ha dues columnes per a «%1»: tria&apos;n només una.</translation>
    </message>
</context>
<context>
    <name>CsvMergeDialog</name>
    <message>
        <source>Desde CSV</source>
        <translation>Des d&apos;un CSV</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas. Elige qué guarda cada columna; cada columna es también un campo con el nombre de su encabezado.</source>
        <translation>
            <numerusform>%1: %n fila. Tria què desa cada columna; cada columna també és un camp amb el nom de la seva capçalera.</numerusform>
            <numerusform>%1: %n files. Tria què desa cada columna; cada columna també és un camp amb el nom de la seva capçalera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Usar estas filas</source>
        <translation>Fes servir aquestes files</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Falta el controlador de PostgreSQL (paquete libqt6sql6-psql)</source>
        <translation>Falta el controlador de PostgreSQL (paquet libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>El almacén %1 es de una versión más nueva de Orlimba (esquema %2; esta versión conoce hasta el %3). Actualiza Orlimba para usarlo.</source>
        <translation>El magatzem %1 és d&apos;una versió més nova d&apos;Orlimba (esquema %2; aquesta versió coneix fins al %3). Actualitza Orlimba per fer-lo servir.</translation>
    </message>
    <message>
        <source>El diseño %1 se ha borrado en otro equipo.</source>
        <translation>El disseny %1 s&apos;ha esborrat en un altre ordinador.</translation>
    </message>
    <message>
        <source>El diseño %1 ha cambiado en otro equipo.</source>
        <translation>El disseny %1 ha canviat en un altre ordinador.</translation>
    </message>
    <message>
        <source>El producto %1 se ha borrado en otro equipo.</source>
        <translation>El producte %1 s&apos;ha esborrat en un altre ordinador.</translation>
    </message>
    <message>
        <source>El producto %1 ha cambiado en otro equipo.</source>
        <translation>El producte %1 ha canviat en un altre ordinador.</translation>
    </message>
</context>
<context>
    <name>DesignSession</name>
    <message>
        <source>Nombre del producto</source>
        <translation>Nom del producte</translation>
    </message>
</context>
<context>
    <name>DesignerWindow</name>
    <message>
        <source>Etiqueta sin título</source>
        <translation>Etiqueta sense títol</translation>
    </message>
    <message>
        <source>Orlimba — Diseñador de etiquetas</source>
        <translation>Orlimba — Dissenyador d&apos;etiquetes</translation>
    </message>
    <message>
        <source>← Mis etiquetas</source>
        <translation>← Les meves etiquetes</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Anomena i desa…</translation>
    </message>
    <message>
        <source>Acercar +</source>
        <translation>Apropa +</translation>
    </message>
    <message>
        <source>Alejar −</source>
        <translation>Allunya −</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Ajusta</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimeix…</translation>
    </message>
    <message>
        <source>Imprimir varias…</source>
        <translation>Imprimeix-ne diverses…</translation>
    </message>
    <message>
        <source>Exportar PNG…</source>
        <translation>Exporta PNG…</translation>
    </message>
    <message>
        <source>Exportar PDF…</source>
        <translation>Exporta PDF…</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Desfés</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Refés</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Porta al davant</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Envia al fons</translation>
    </message>
    <message>
        <source>Unidades</source>
        <translation>Unitats</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pulgadas</source>
        <translation>polzades</translation>
    </message>
    <message>
        <source>No se pudo guardar la unidad elegida; vale solo para esta ventana.</source>
        <translation>No s&apos;ha pogut desar la unitat triada; només val per a aquesta finestra.</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Elegir logo, imagen o vector</source>
        <translation>Tria un logotip, una imatge o un vector</translation>
    </message>
    <message>
        <source>Imágenes y vectores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)</source>
        <translation>Imatges i vectors (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)</translation>
    </message>
    <message>
        <source>No se pudo importar</source>
        <translation>No s&apos;ha pogut importar</translation>
    </message>
    <message>
        <source>No se pudo guardar la etiqueta.</source>
        <translation>No s&apos;ha pogut desar l&apos;etiqueta.</translation>
    </message>
    <message>
        <source>Guardado: %1</source>
        <translation>Desat: %1</translation>
    </message>
    <message>
        <source>La etiqueta “%1” ya no existe en la biblioteca; guárdala con un nombre.</source>
        <translation>L&apos;etiqueta “%1” ja no existeix a la biblioteca; desa-la amb un nom.</translation>
    </message>
    <message>
        <source>Otra copia del programa cambió “%1” después de abrirla aquí. ¿Sobrescribir esos cambios? (No: guardarla como una etiqueta nueva)</source>
        <translation>Una altra còpia del programa ha canviat “%1” després d&apos;obrir-la aquí. Vols sobreescriure aquests canvis? (No: desa-la com una etiqueta nova)</translation>
    </message>
    <message>
        <source>Guardar diseño</source>
        <translation>Desa el disseny</translation>
    </message>
    <message>
        <source>Nombre del diseño:</source>
        <translation>Nom del disseny:</translation>
    </message>
    <message>
        <source>¿Guardar los cambios de “%1”?</source>
        <translation>Vols desar els canvis de “%1”?</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Exportar CSV</source>
        <translation>Exporta CSV</translation>
    </message>
    <message numerus="yes">
        <source>Todo el catálogo (%n productos)</source>
        <translation>
            <numerusform>Tot el catàleg (%n producte)</numerusform>
            <numerusform>Tot el catàleg (%n productes)</numerusform>
        </translation>
    </message>
    <message>
        <source>Solo las filas mostradas (%1)</source>
        <translation>Només les files mostrades (%1)</translation>
    </message>
    <message>
        <source>Punto y coma (;)</source>
        <translation>Punt i coma (;)</translation>
    </message>
    <message>
        <source>Coma (,)</source>
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exporta…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Codi</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preu</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Fecha de hoy</source>
        <translation>Data d&apos;avui</translation>
    </message>
    <message>
        <source>Número de etiqueta</source>
        <translation>Número d&apos;etiqueta</translation>
    </message>
    <message>
        <source>Precio por unidad de medida</source>
        <translation>Preu per unitat de mesura</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Quantitat neta</translation>
    </message>
    <message>
        <source>Consumir preferentemente antes de</source>
        <translation>Consumiu preferentment abans de</translation>
    </message>
    <message>
        <source>Consumo preferente (AAMMDD)</source>
        <translation>Consum preferent (AAMMDD)</translation>
    </message>
    <message>
        <source>Fecha de envasado</source>
        <translation>Data d&apos;envasament</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>GTIN (14 cifras)</source>
        <translation>GTIN (14 xifres)</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Preu anterior</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Pes</translation>
    </message>
    <message>
        <source>Peso en gramos</source>
        <translation>Pes en grams</translation>
    </message>
    <message>
        <source>Importe</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Código de peso</source>
        <translation>Codi de pes</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>«%1» no es una cantidad válida.</source>
        <translation>«%1» no és una quantitat vàlida.</translation>
    </message>
    <message>
        <source>Unidad desconocida: %1</source>
        <translation>Unitat desconeguda: %1</translation>
    </message>
    <message>
        <source>«%1» no es un número de días válido.</source>
        <translation>«%1» no és un nombre de dies vàlid.</translation>
    </message>
    <message>
        <source>El PLU tiene que ser de 1 a 5 cifras.</source>
        <translation>El PLU ha de tenir d&apos;1 a 5 xifres.</translation>
    </message>
    <message>
        <source>— Ignorar —</source>
        <translation>— Ignora —</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Codi</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preu</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Quantitat neta</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unitat</translation>
    </message>
    <message>
        <source>Días de consumo preferente</source>
        <translation>Dies de consum preferent</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Preu anterior</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>La hoja de cálculo convirtió el código en un número; expórtalo como texto.</source>
        <translation>El full de càlcul ha convertit el codi en un nombre; exporta&apos;l com a text.</translation>
    </message>
    <message>
        <source>Elige la columna del nombre y la del código.</source>
        <translation>Tria la columna del nom i la del codi.</translation>
    </message>
    <message numerus="yes">
        <source>La fila tiene %n columnas y el encabezado %1.</source>
        <translation>
            <numerusform>La fila té %n columna i la capçalera %1.</numerusform>
            <numerusform>La fila té %n columnes i la capçalera %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un campo tiene más de %1 caracteres.</source>
        <translation>Un camp té més de %1 caràcters.</translation>
    </message>
    <message>
        <source>Falta el nombre.</source>
        <translation>Falta el nom.</translation>
    </message>
    <message>
        <source>Simbología desconocida: %1</source>
        <translation>Simbologia desconeguda: %1</translation>
    </message>
    <message>
        <source>El código %1 repite el de la línea %2.</source>
        <translation>El codi %1 repeteix el de la línia %2.</translation>
    </message>
    <message>
        <source>Línea %1: el código %2 se guarda como %3 (ceros iniciales repuestos).</source>
        <translation>Línia %1: el codi %2 es desa com a %3 (zeros inicials restituïts).</translation>
    </message>
    <message>
        <source>Cambiado: %1 (%2): %3</source>
        <translation>Canviat: %1 (%2): %3</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Línia</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motiu</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantitat</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Importar CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>tabulador</source>
        <translation>tabulador</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas, %2, separador %3.</source>
        <translation>
            <numerusform>%1: %n fila, %2, separador %3.</numerusform>
            <numerusform>%1: %n files, %2, separador %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Elige qué guarda cada columna (las columnas ignoradas no se importan):</source>
        <translation>Tria què desa cada columna (les columnes ignorades no s&apos;importen):</translation>
    </message>
    <message>
        <source>Si el código ya está en el catálogo:</source>
        <translation>Si el codi ja és al catàleg:</translation>
    </message>
    <message>
        <source>Actualizar ese producto</source>
        <translation>Actualitza aquest producte</translation>
    </message>
    <message>
        <source>Saltar la fila</source>
        <translation>Salta la fila</translation>
    </message>
    <message>
        <source>Vaciar los campos vacíos</source>
        <translation>Buida els camps buits</translation>
    </message>
    <message>
        <source>Sin marcar, una celda vacía deja el dato guardado como está.</source>
        <translation>Sense marcar, una cel·la buida deixa la dada desada tal com és.</translation>
    </message>
    <message>
        <source>Restaurar ceros iniciales</source>
        <translation>Restitueix els zeros inicials</translation>
    </message>
    <message>
        <source>Los códigos UPC-A a los que la hoja de cálculo quitó los ceros iniciales los recuperan.</source>
        <translation>Els codis UPC-A als quals el full de càlcul va treure els zeros inicials els recuperen.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Línia</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motiu</translation>
    </message>
    <message>
        <source>Guardar filas rechazadas…</source>
        <translation>Desa les files rebutjades…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>No se pudo importar: %1
No se ha guardado ningún producto del archivo.</source>
        <translation>No s&apos;ha pogut importar: %1
No s&apos;ha desat cap producte del fitxer.</translation>
    </message>
    <message>
        <source>Importados: %1
Actualizados: %2
Saltados (código ya existente): %3
Rechazados: %4</source>
        <translation>Importats: %1
Actualitzats: %2
Saltats (codi ja existent): %3
Rebutjats: %4</translation>
    </message>
    <message>
        <source>Sin cambios: %1
Repetidos en el archivo: %2
Ceros iniciales repuestos: %3</source>
        <translation>Sense canvis: %1
Repetits al fitxer: %2
Zeros inicials restituïts: %3</translation>
    </message>
    <message>
        <source>-rechazadas.csv</source>
        <translation>-rebutjades.csv</translation>
    </message>
    <message>
        <source>Guardar filas rechazadas</source>
        <translation>Desa les files rebutjades</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv)</source>
        <translation>Fitxers CSV (*.csv)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>No s&apos;escriu %1: és un fitxer que aquesta feina llegeix.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>No s&apos;ha pogut escriure el fitxer %1.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>La imagen no tiene un tamaño válido: su ancho es 0.</source>
        <translation>La imatge no té una mida vàlida: la seva amplada és 0.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1.</source>
        <translation>No s&apos;ha pogut llegir el fitxer %1.</translation>
    </message>
    <message>
        <source>El archivo %1 no es un SVG que se pueda dibujar.</source>
        <translation>El fitxer %1 no és un SVG que es pugui dibuixar.</translation>
    </message>
</context>
<context>
    <name>LabelPrinter</name>
    <message>
        <source>La impresora %1 dejó de recibir datos durante 5 segundos.</source>
        <translation>La impressora %1 ha deixat de rebre dades durant 5 segons.</translation>
    </message>
    <message>
        <source>La impresora %1 cortó la conexión: %2</source>
        <translation>La impressora %1 ha tallat la connexió: %2</translation>
    </message>
    <message>
        <source>«%1» no es una dirección de red (anfitrión:puerto).</source>
        <translation>«%1» no és una adreça de xarxa (amfitrió:port).</translation>
    </message>
    <message>
        <source>No se encuentra la impresora %1.</source>
        <translation>No es troba la impressora %1.</translation>
    </message>
    <message>
        <source>La impresora %1 no respondió en 5 segundos.</source>
        <translation>La impressora %1 no ha respost en 5 segons.</translation>
    </message>
    <message>
        <source>La impresora %1 rechazó la conexión.</source>
        <translation>La impressora %1 ha rebutjat la connexió.</translation>
    </message>
    <message>
        <source>No se pudo conectar con la impresora %1: %2</source>
        <translation>No s&apos;ha pogut connectar amb la impressora %1: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir en la impresora %1: %2</source>
        <translation>No s&apos;ha pogut escriure a la impressora %1: %2</translation>
    </message>
    <message>
        <source>No se pudo abrir la impresora %1: %2</source>
        <translation>No s&apos;ha pogut obrir la impressora %1: %2</translation>
    </message>
    <message>
        <source>No hay ninguna cola de impresión llamada «%1»: %2</source>
        <translation>No hi ha cap cua d&apos;impressió anomenada «%1»: %2</translation>
    </message>
    <message>
        <source>La cola de impresión «%1» no aceptó el trabajo: %2</source>
        <translation>La cua d&apos;impressió «%1» no ha acceptat la feina: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>No s&apos;ha pogut escriure el fitxer %1.</translation>
    </message>
    <message>
        <source>La impresora necesita un nombre.</source>
        <translation>La impressora necessita un nom.</translation>
    </message>
    <message>
        <source>Indique dónde está la impresora «%1».</source>
        <translation>Indiqueu on és la impressora «%1».</translation>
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
        <translation>Impressores d&apos;etiquetes</translation>
    </message>
    <message>
        <source>Impresora de etiquetas</source>
        <translation>Impressora d&apos;etiquetes</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Afegeix</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Treu</translation>
    </message>
    <message>
        <source>ZPL II (Zebra y compatibles)</source>
        <translation>ZPL II (Zebra i compatibles)</translation>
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
        <translation>Separació entre etiquetes</translation>
    </message>
    <message>
        <source>Marca negra</source>
        <translation>Marca negra</translation>
    </message>
    <message>
        <source>Papel continuo</source>
        <translation>Paper continu</translation>
    </message>
    <message>
        <source> pulgadas/s</source>
        <translation> polzades/s</translation>
    </message>
    <message>
        <source>Las etiquetas entran de lado (cada una girada 90°)</source>
        <translation>Les etiquetes entren de costat (cadascuna girada 90°)</translation>
    </message>
    <message>
        <source>Red (dirección:9100)</source>
        <translation>Xarxa (adreça:9100)</translation>
    </message>
    <message>
        <source>Cola del sistema, sin controlador</source>
        <translation>Cua del sistema, sense controlador</translation>
    </message>
    <message>
        <source>Archivo de dispositivo (USB)</source>
        <translation>Fitxer de dispositiu (USB)</translation>
    </message>
    <message>
        <source>Imprimir una etiqueta de prueba</source>
        <translation>Imprimeix una etiqueta de prova</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom:</translation>
    </message>
    <message>
        <source>Lenguaje:</source>
        <translation>Llenguatge:</translation>
    </message>
    <message>
        <source>Resolución:</source>
        <translation>Resolució:</translation>
    </message>
    <message>
        <source>Etiqueta del rollo:</source>
        <translation>Etiqueta del rotllo:</translation>
    </message>
    <message>
        <source>Entre etiquetas:</source>
        <translation>Entre etiquetes:</translation>
    </message>
    <message>
        <source>Oscuridad:</source>
        <translation>Foscor:</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Velocitat:</translation>
    </message>
    <message>
        <source>Conexión:</source>
        <translation>Connexió:</translation>
    </message>
    <message>
        <source>Dirección:</source>
        <translation>Adreça:</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>La dirección de la impresora en la red y su puerto, casi siempre 9100 (la hoja de configuración de la impresora la muestra).</source>
        <translation>L&apos;adreça de la impressora a la xarxa i el seu port, gairebé sempre 9100 (el full de configuració de la impressora la mostra).</translation>
    </message>
    <message>
        <source>nombre de la cola</source>
        <translation>nom de la cua</translation>
    </message>
    <message>
        <source>Este equipo no tiene colas de impresión.</source>
        <translation>Aquest ordinador no té cues d&apos;impressió.</translation>
    </message>
    <message>
        <source>Colas de este equipo: %1</source>
        <translation>Cues d&apos;aquest ordinador: %1</translation>
    </message>
    <message>
        <source>El archivo de la impresora conectada por USB, como /dev/usb/lp0; su usuario necesita permiso para escribir en él.</source>
        <translation>El fitxer de la impressora connectada per USB, com ara /dev/usb/lp0; el vostre usuari necessita permís per escriure-hi.</translation>
    </message>
    <message>
        <source>Hay dos impresoras llamadas «%1».</source>
        <translation>Hi ha dues impressores anomenades «%1».</translation>
    </message>
    <message>
        <source>Etiqueta de prueba enviada a %1.</source>
        <translation>Etiqueta de prova enviada a %1.</translation>
    </message>
    <message>
        <source>No se pudieron guardar las impresoras: %1</source>
        <translation>No s&apos;han pogut desar les impressores: %1</translation>
    </message>
</context>
<context>
    <name>LangMenu</name>
    <message>
        <source>¿Cambiar el idioma ahora? La app se reiniciará.</source>
        <translation>Vols canviar l&apos;idioma ara? L&apos;aplicació es reiniciarà.</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>No se pudo cambiar el idioma.</source>
        <translation>No s&apos;ha pogut canviar l&apos;idioma.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Español</source>
        <extracomment>The name of this translation&apos;s language, written in that language (&quot;English&quot;, &quot;Français&quot;).</extracomment>
        <translation>Català</translation>
    </message>
</context>
<context>
    <name>LengthSpinBox</name>
    <message>
        <source> pulg</source>
        <translation> polz</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Orlimba — Mis etiquetas</source>
        <translation>Orlimba — Les meves etiquetes</translation>
    </message>
    <message>
        <source>Impresoras</source>
        <translation>Impressores</translation>
    </message>
    <message>
        <source>Impresoras de etiquetas…</source>
        <translation>Impressores d&apos;etiquetes…</translation>
    </message>
    <message>
        <source>Almacén</source>
        <translation>Magatzem</translation>
    </message>
    <message>
        <source>Pasar a un servidor…</source>
        <translation>Passa a un servidor…</translation>
    </message>
    <message>
        <source>Mis etiquetas guardadas</source>
        <translation>Les meves etiquetes desades</translation>
    </message>
    <message>
        <source>Buscar etiqueta por nombre…</source>
        <translation>Cerca una etiqueta pel nom…</translation>
    </message>
    <message>
        <source>Productos…</source>
        <translation>Productes…</translation>
    </message>
    <message>
        <source>＋ Nueva etiqueta</source>
        <translation>＋ Etiqueta nova</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Obre</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Canvia el nom</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Pasar a un servidor</source>
        <translation>Passa a un servidor</translation>
    </message>
    <message>
        <source>El almacén está ahora en %1. Orlimba se abre de nuevo para usarlo.</source>
        <translation>El magatzem és ara a %1. Orlimba s&apos;obre de nou per fer-lo servir.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message numerus="yes">
        <source>%n etiquetas pendientes</source>
        <translation>
            <numerusform>%n etiqueta pendent</numerusform>
            <numerusform>%n etiquetes pendents</numerusform>
        </translation>
    </message>
    <message>
        <source>Todavía no tienes etiquetas guardadas.
Pulsa “＋ Nueva etiqueta” para crear la primera.</source>
        <translation>Encara no tens etiquetes desades.
Prem “＋ Etiqueta nova” per crear la primera.</translation>
    </message>
    <message>
        <source>Ninguna etiqueta coincide con “%1”.</source>
        <translation>Cap etiqueta no coincideix amb “%1”.</translation>
    </message>
    <message>
        <source>Ya hay otra etiqueta llamada “%1”. ¿Usar este nombre igualmente?</source>
        <translation>Ja hi ha una altra etiqueta anomenada “%1”. Vols fer servir aquest nom igualment?</translation>
    </message>
    <message>
        <source>No se pudo duplicar la etiqueta.</source>
        <translation>No s&apos;ha pogut duplicar l&apos;etiqueta.</translation>
    </message>
    <message>
        <source>Nombre de la copia:</source>
        <translation>Nom de la còpia:</translation>
    </message>
    <message>
        <source> (copia)</source>
        <translation> (còpia)</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Nom nou:</translation>
    </message>
    <message>
        <source>No se pudo cambiar el nombre de la etiqueta.</source>
        <translation>No s&apos;ha pogut canviar el nom de l&apos;etiqueta.</translation>
    </message>
    <message>
        <source>¿Eliminar la etiqueta “%1”?</source>
        <translation>Vols eliminar l&apos;etiqueta “%1”?</translation>
    </message>
    <message>
        <source>No se pudo eliminar la etiqueta.</source>
        <translation>No s&apos;ha pogut eliminar l&apos;etiqueta.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>No se pudo abrir el almacén de la tienda %1 (servidor de %2): %3</source>
        <translation>No s&apos;ha pogut obrir el magatzem de la botiga %1 (servidor de %2): %3</translation>
    </message>
    <message>
        <source>No se pudo abrir el almacén de etiquetas %1 (carpeta de datos “%2” en %3): %4</source>
        <translation>No s&apos;ha pogut obrir el magatzem d&apos;etiquetes %1 (carpeta de dades “%2” a %3): %4</translation>
    </message>
    <message>
        <source>No se pudieron pasar los ajustes de este equipo a la configuración: %1</source>
        <translation>No s&apos;han pogut passar els ajustos d&apos;aquest ordinador a la configuració: %1</translation>
    </message>
</context>
<context>
    <name>MergeJob</name>
    <message>
        <source>El código de barras usa el campo %1, que no tiene valor.</source>
        <translation>El codi de barres fa servir el camp %1, que no té valor.</translation>
    </message>
    <message>
        <source>Sin cantidad neta: %1</source>
        <translation>Sense quantitat neta: %1</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… i %1 més.</translation>
    </message>
    <message numerus="yes">
        <source>Con «Mismo tamaño en todas las etiquetas», %n valores dejan la letra por debajo de 6 pt: %1.</source>
        <translation>
            <numerusform>Amb «Mateixa mida a totes les etiquetes», %n valor deixa la lletra per sota de 6 pt: %1.</numerusform>
            <numerusform>Amb «Mateixa mida a totes les etiquetes», %n valors deixen la lletra per sota de 6 pt: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoveStoreDialog</name>
    <message>
        <source>Pasar a un servidor</source>
        <translation>Passa a un servidor</translation>
    </message>
    <message>
        <source>Copia todas las etiquetas, productos y ajustes de este equipo en una base de datos vacía del servidor de la tienda. Este equipo sigue usando su carpeta hasta que la copia esté comprobada; después Orlimba se abre de nuevo con el servidor.</source>
        <translation>Copia totes les etiquetes, productes i ajustos d&apos;aquest ordinador en una base de dades buida del servidor de la botiga. Aquest ordinador continua fent servir la seva carpeta fins que la còpia estigui comprovada; després Orlimba s&apos;obre de nou amb el servidor.</translation>
    </message>
    <message>
        <source>Pasar</source>
        <translation>Passa</translation>
    </message>
    <message>
        <source>Escribe el servidor y la base de datos.</source>
        <translation>Escriu el servidor i la base de dades.</translation>
    </message>
    <message>
        <source>No se pasó el almacén a %1; este equipo sigue usando su carpeta: %2</source>
        <translation>No s&apos;ha passat el magatzem a %1; aquest ordinador continua fent servir la seva carpeta: %2</translation>
    </message>
</context>
<context>
    <name>NetworkDisk</name>
    <message>
        <source>La carpeta está en un disco de red; con varios equipos usa un servidor de la tienda.</source>
        <translation>La carpeta és en un disc de xarxa; amb diversos ordinadors fes servir un servidor de la botiga.</translation>
    </message>
</context>
<context>
    <name>OutputActions</name>
    <message>
        <source>La etiqueta todavía tiene el código de ejemplo 4006381333931. ¿Imprimir igualmente?</source>
        <translation>L&apos;etiqueta encara té el codi d&apos;exemple 4006381333931. Vols imprimir-la igualment?</translation>
    </message>
    <message>
        <source>Esta etiqueta tiene campos (%1). ¿Imprimirla para productos?</source>
        <translation>Aquesta etiqueta té camps (%1). Vols imprimir-la per a productes?</translation>
    </message>
    <message>
        <source>Elegir productos…</source>
        <translation>Tria productes…</translation>
    </message>
    <message>
        <source>Solo «%1»</source>
        <translation>Només «%1»</translation>
    </message>
    <message>
        <source>Imprimir tal cual</source>
        <translation>Imprimeix-la tal com és</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>No se puede imprimir «%1» con esta etiqueta: %2</source>
        <translation>No es pot imprimir «%1» amb aquesta etiqueta: %2</translation>
    </message>
    <message>
        <source>etiqueta</source>
        <extracomment>A file name, without its extension, for a label that has no name.</extracomment>
        <translation>etiqueta</translation>
    </message>
    <message>
        <source>Exportado: %1</source>
        <translation>Exportat: %1</translation>
    </message>
    <message>
        <source>Exportar etiqueta</source>
        <translation>Exporta l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Imatge PNG (*.png)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>No s&apos;escriu %1: és un fitxer que aquesta feina llegeix.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>No s&apos;ha pogut escriure el fitxer %1.</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Exporta PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Impresora del sistema…</source>
        <translation>Impressora del sistema…</translation>
    </message>
    <message>
        <source>¿En qué impresora se imprime la etiqueta?</source>
        <translation>En quina impressora s&apos;imprimeix l&apos;etiqueta?</translation>
    </message>
    <message>
        <source>Imprimir varias etiquetas</source>
        <translation>Imprimeix diverses etiquetes</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>No se pudo leer la imagen: %1</source>
        <translation>No s&apos;ha pogut llegir la imatge: %1</translation>
    </message>
</context>
<context>
    <name>Price</name>
    <message>
        <source>«%1» no es un precio válido.</source>
        <translation>«%1» no és un preu vàlid.</translation>
    </message>
    <message>
        <source>Los decimales deben estar entre 0 y 4.</source>
        <translation>Els decimals han de ser entre 0 i 4.</translation>
    </message>
    <message>
        <source>El separador decimal debe ser un solo carácter que no sea un dígito.</source>
        <translation>El separador decimal ha de ser un sol caràcter que no sigui una xifra.</translation>
    </message>
    <message>
        <source>El separador de miles debe ser un solo carácter que no sea un dígito, o ninguno.</source>
        <translation>El separador de milers ha de ser un sol caràcter que no sigui una xifra, o cap.</translation>
    </message>
    <message>
        <source>El separador de miles no puede ser igual al separador decimal.</source>
        <translation>El separador de milers no pot ser igual que el separador decimal.</translation>
    </message>
    <message>
        <source>El símbolo de moneda puede tener hasta 8 caracteres.</source>
        <translation>El símbol de moneda pot tenir fins a 8 caràcters.</translation>
    </message>
    <message>
        <source>El símbolo de moneda no puede tener dígitos.</source>
        <translation>El símbol de moneda no pot tenir xifres.</translation>
    </message>
    <message>
        <source>El precio no puede ser negativo.</source>
        <translation>El preu no pot ser negatiu.</translation>
    </message>
    <message>
        <source>El precio es demasiado grande (el máximo es 999999999).</source>
        <translation>El preu és massa gran (el màxim és 999999999).</translation>
    </message>
    <message>
        <source>La columna de precios usa «,» y «.» como separador decimal: la línea %1 («%2») contradice la línea %3 («%4»). No se ha importado nada.</source>
        <translation>La columna de preus fa servir «,» i «.» com a separador decimal: la línia %1 («%2») contradiu la línia %3 («%4»). No s&apos;ha importat res.</translation>
    </message>
</context>
<context>
    <name>PriceFormatDialog</name>
    <message>
        <source>Formato de precio</source>
        <translation>Format de preu</translation>
    </message>
    <message>
        <source>Antes del número</source>
        <translation>Abans del nombre</translation>
    </message>
    <message>
        <source>Después del número</source>
        <translation>Després del nombre</translation>
    </message>
    <message>
        <source>Espacio entre el símbolo y el número</source>
        <translation>Espai entre el símbol i el nombre</translation>
    </message>
    <message>
        <source>Coma (,)</source>
        <translation>Coma (,)</translation>
    </message>
    <message>
        <source>Punto (.)</source>
        <translation>Punt (.)</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espai</translation>
    </message>
    <message>
        <source>Apóstrofo (&apos;)</source>
        <translation>Apòstrof (&apos;)</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Símbolo de moneda</source>
        <translation>Símbol de moneda</translation>
    </message>
    <message>
        <source>Posición del símbolo</source>
        <translation>Posició del símbol</translation>
    </message>
    <message>
        <source>Decimales</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Separador decimal</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Separador de miles</source>
        <translation>Separador de milers</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Ejemplo: %1</source>
        <translation>Exemple: %1</translation>
    </message>
    <message>
        <source>No se pudo guardar el formato: %1</source>
        <translation>No s&apos;ha pogut desar el format: %1</translation>
    </message>
</context>
<context>
    <name>PrintBatchDialog</name>
    <message>
        <source>etiquetas</source>
        <extracomment>A file name without its extension: keep it short and without spaces.</extracomment>
        <translation>etiquetes</translation>
    </message>
    <message>
        <source>Imprimir varias etiquetas</source>
        <translation>Imprimeix diverses etiquetes</translation>
    </message>
    <message>
        <source>Una por página (impresora térmica / rollo)</source>
        <translation>Una per pàgina (impressora tèrmica / rotllo)</translation>
    </message>
    <message>
        <source>Llenar hoja (carta / A4, impresora normal)</source>
        <translation>Omple el full (carta / A4, impressora normal)</translation>
    </message>
    <message>
        <source>Imprimir líneas de corte</source>
        <translation>Imprimeix les línies de tall</translation>
    </message>
    <message>
        <source>Desde CSV…</source>
        <translation>Des d&apos;un CSV…</translation>
    </message>
    <message>
        <source>Una etiqueta por fila de un archivo CSV, sin importarlo</source>
        <translation>Una etiqueta per fila d&apos;un fitxer CSV, sense importar-lo</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Línia</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motiu</translation>
    </message>
    <message>
        <source>Marcar como impresos</source>
        <translation>Marca&apos;ls com a impresos</translation>
    </message>
    <message>
        <source>Al terminar de imprimir, estos productos dejan de estar pendientes.</source>
        <translation>En acabar d&apos;imprimir, aquests productes deixen d&apos;estar pendents.</translation>
    </message>
    <message>
        <source>Al guardar el PDF, estos productos dejan de estar pendientes.</source>
        <translation>En desar el PDF, aquests productes deixen d&apos;estar pendents.</translation>
    </message>
    <message>
        <source>Cantidad de copias:</source>
        <translation>Nombre de còpies:</translation>
    </message>
    <message>
        <source>Cómo imprimir:</source>
        <translation>Com imprimir:</translation>
    </message>
    <message>
        <source>Hoja:</source>
        <translation>Full:</translation>
    </message>
    <message>
        <source>Empezar en la etiqueta:</source>
        <translation>Comença a l&apos;etiqueta:</translation>
    </message>
    <message>
        <source>Resolución de la impresora:</source>
        <translation>Resolució de la impressora:</translation>
    </message>
    <message>
        <source>Impresora:</source>
        <translation>Impressora:</translation>
    </message>
    <message>
        <source>Al imprimir:</source>
        <translation>En imprimir:</translation>
    </message>
    <message>
        <source>Al guardar PDF:</source>
        <translation>En desar el PDF:</translation>
    </message>
    <message>
        <source>Vista previa…</source>
        <translation>Previsualització…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Desa el PDF…</translation>
    </message>
    <message>
        <source>Guardar como ZPL…</source>
        <translation>Desa com a ZPL…</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Impresora del sistema</source>
        <translation>Impressora del sistema</translation>
    </message>
    <message>
        <source>Impresoras de etiquetas…</source>
        <translation>Impressores d&apos;etiquetes…</translation>
    </message>
    <message>
        <source>Guardar como TSPL…</source>
        <translation>Desa com a TSPL…</translation>
    </message>
    <message>
        <source>Guardar como ZPL</source>
        <translation>Desa com a ZPL</translation>
    </message>
    <message>
        <source>Guardar como TSPL</source>
        <translation>Desa com a TSPL</translation>
    </message>
    <message>
        <source>Archivo ZPL (*.zpl)</source>
        <translation>Fitxer ZPL (*.zpl)</translation>
    </message>
    <message>
        <source>Archivo TSPL (*.tspl *.prn)</source>
        <translation>Fitxer TSPL (*.tspl *.prn)</translation>
    </message>
    <message>
        <source>Desde CSV</source>
        <translation>Des d&apos;un CSV</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</source>
        <translation>Fitxers CSV (*.csv *.txt);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>Ninguna fila del archivo se puede imprimir.</source>
        <translation>Cap fila del fitxer no es pot imprimir.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas, una etiqueta por fila.</source>
        <translation>
            <numerusform>%1: %n fila, una etiqueta per fila.</numerusform>
            <numerusform>%1: %n files, una etiqueta per fila.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se omiten %n filas:</source>
        <translation>
            <numerusform>S&apos;omet %n fila:</numerusform>
            <numerusform>S&apos;ometen %n files:</numerusform>
        </translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Pàgina %1 de %2</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>Les etiquetes s&apos;han imprès, però no s&apos;han pogut marcar com a impreses: %1</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Desa el PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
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
        <translation>Exportat: %1</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>No s&apos;escriu %1: és un fitxer que aquesta feina llegeix.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>No s&apos;ha pogut escriure el fitxer %1.</translation>
    </message>
    <message>
        <source>Una impresora de etiquetas imprime en rollo; elija el rollo en vez de una hoja.</source>
        <translation>Una impressora d&apos;etiquetes imprimeix en rotllo; trieu el rotllo en lloc d&apos;un full.</translation>
    </message>
    <message>
        <source>El diseño mide %1 × %2 mm y las etiquetas de «%3» %4 × %5 mm.</source>
        <translation>El disseny fa %1 × %2 mm i les etiquetes de «%3» %4 × %5 mm.</translation>
    </message>
    <message>
        <source>Enviado a la impresora</source>
        <translation>Enviat a la impressora</translation>
    </message>
    <message numerus="yes">
        <source>Se enviaron %n etiquetas de %1.</source>
        <translation>
            <numerusform>S&apos;ha enviat %n etiqueta de %1.</numerusform>
            <numerusform>S&apos;han enviat %n etiquetes de %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>El diseño de %1 × %2 mm se ajusta a las etiquetas de «%3», %4 × %5 mm, sin deformarlo.</source>
        <translation>El disseny de %1 × %2 mm s&apos;ajusta a les etiquetes de «%3», %4 × %5 mm, sense deformar-lo.</translation>
    </message>
    <message>
        <source>El trabajo tiene %1 etiquetas; el máximo es %2.</source>
        <translation>La feina té %1 etiquetes; el màxim és %2.</translation>
    </message>
    <message>
        <source>Empezar en otra etiqueta es para hojas; un rollo empieza en la primera.</source>
        <translation>Començar en una altra etiqueta és per a fulls; un rotllo comença a la primera.</translation>
    </message>
    <message>
        <source>La primera etiqueta va de 1 a %1 en ese formato.</source>
        <translation>La primera etiqueta va d&apos;1 a %1 en aquest format.</translation>
    </message>
    <message>
        <source>Nada que imprimir.</source>
        <translation>No hi ha res per imprimir.</translation>
    </message>
    <message>
        <source>Elija una impresora de etiquetas.</source>
        <translation>Trieu una impressora d&apos;etiquetes.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora llamada «%1».</source>
        <translation>No hi ha cap impressora anomenada «%1».</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión.</source>
        <translation>No s&apos;ha pogut iniciar la impressió.</translation>
    </message>
    <message>
        <source>No se pudo terminar la impresión.</source>
        <translation>No s&apos;ha pogut acabar la impressió.</translation>
    </message>
</context>
<context>
    <name>PrintLabelsDialog</name>
    <message>
        <source>Imprimir etiquetas</source>
        <translation>Imprimeix etiquetes</translation>
    </message>
    <message>
        <source>1. Elige el diseño:</source>
        <translation>1. Tria el disseny:</translation>
    </message>
    <message>
        <source>Buscar etiqueta por nombre…</source>
        <translation>Cerca una etiqueta pel nom…</translation>
    </message>
    <message numerus="yes">
        <source>2. Copias de cada producto (%n productos):</source>
        <translation>
            <numerusform>2. Còpies de cada producte (%n producte):</numerusform>
            <numerusform>2. Còpies de cada producte (%n productes):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n productos elegidos no se ven con esta búsqueda.</source>
        <translation>
            <numerusform>%n producte triat no es veu amb aquesta cerca.</numerusform>
            <numerusform>%n productes triats no es veuen amb aquesta cerca.</numerusform>
        </translation>
    </message>
    <message>
        <source>Las mismas copias para todos:</source>
        <translation>Les mateixes còpies per a tots:</translation>
    </message>
    <message>
        <source>Siguiente…</source>
        <translation>Següent…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>El diseño ya no existe.</source>
        <translation>El disseny ja no existeix.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>No s&apos;ha pogut llegir el disseny «%1»: %2</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… i %1 més.</translation>
    </message>
    <message>
        <source>Ningún producto se puede imprimir con este diseño:</source>
        <translation>Cap producte no es pot imprimir amb aquest disseny:</translation>
    </message>
    <message>
        <source>Estos productos se omiten: su código no se puede imprimir con este diseño.</source>
        <translation>Aquests productes s&apos;ometen: el seu codi no es pot imprimir amb aquest disseny.</translation>
    </message>
    <message>
        <source>«%1»: %2, %3.</source>
        <translation>«%1»: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n producte</numerusform>
            <numerusform>%n productes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n etiquetas</source>
        <translation>
            <numerusform>%n etiqueta</numerusform>
            <numerusform>%n etiquetes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductDialog</name>
    <message>
        <source>Editar producto</source>
        <translation>Edita el producte</translation>
    </message>
    <message>
        <source>Nuevo producto</source>
        <translation>Producte nou</translation>
    </message>
    <message>
        <source>Automático (según el código)</source>
        <translation>Automàtic (segons el codi)</translation>
    </message>
    <message>
        <source>El precio antes de la oferta; se imprime solo si es mayor que el precio.</source>
        <translation>El preu abans de l&apos;oferta; només s&apos;imprimeix si és més alt que el preu.</translation>
    </message>
    <message>
        <source>El número del artículo en la balanza o la caja, hasta 5 cifras.</source>
        <translation>El número de l&apos;article a la balança o la caixa, fins a 5 xifres.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Codi</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preu</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Quantitat neta</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Preu anterior</translation>
    </message>
    <message>
        <source>Días de consumo preferente</source>
        <translation>Dies de consum preferent</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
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
        <translation>Notes</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>«%1» no es una cantidad válida.</source>
        <translation>«%1» no és una quantitat vàlida.</translation>
    </message>
    <message>
        <source>Elige la unidad de la cantidad neta.</source>
        <translation>Tria la unitat de la quantitat neta.</translation>
    </message>
    <message>
        <source>El PLU tiene que ser de 1 a 5 cifras.</source>
        <translation>El PLU ha de tenir d&apos;1 a 5 xifres.</translation>
    </message>
    <message>
        <source>Falta el nombre.</source>
        <translation>Falta el nom.</translation>
    </message>
    <message>
        <source>Guarda otra vez para sobrescribir esos cambios, o cancela para dejarlos como están.</source>
        <translation>Desa-ho un altre cop per sobreescriure aquests canvis, o cancel·la per deixar-los com són.</translation>
    </message>
    <message>
        <source>No se pudo guardar el producto: %1</source>
        <translation>No s&apos;ha pogut desar el producte: %1</translation>
    </message>
</context>
<context>
    <name>ProductPreview</name>
    <message>
        <source>Vista con producto</source>
        <translation>Vista amb producte</translation>
    </message>
    <message>
        <source>Buscar producto por nombre o código</source>
        <translation>Cerca un producte pel nom o el codi</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>No s&apos;ha pogut llegir el catàleg: %1</translation>
    </message>
    <message>
        <source>— Ninguno (campos tal cual) —</source>
        <translation>— Cap (camps tal com són) —</translation>
    </message>
</context>
<context>
    <name>ProductTableModel</name>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Codi</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Preu</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>ProductsWindow</name>
    <message>
        <source>Orlimba — Productos</source>
        <translation>Orlimba — Productes</translation>
    </message>
    <message>
        <source>Buscar por nombre o código…</source>
        <translation>Cerca pel nom o el codi…</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nou</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edita</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Imprimir etiqueta</source>
        <translation>Imprimeix l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Una etiqueta de cada producto elegido, ya, con el último diseño e impresora (Ctrl+P)</source>
        <translation>Una etiqueta de cada producte triat, ara mateix, amb el darrer disseny i la darrera impressora (Ctrl+P)</translation>
    </message>
    <message>
        <source>Etiqueta de peso…</source>
        <translation>Etiqueta de pes…</translation>
    </message>
    <message>
        <source>Imprimir etiquetas…</source>
        <translation>Imprimeix etiquetes…</translation>
    </message>
    <message>
        <source>Imprimir pendientes…</source>
        <translation>Imprimeix les pendents…</translation>
    </message>
    <message>
        <source>Formato de precio…</source>
        <translation>Format de preu…</translation>
    </message>
    <message>
        <source>Importar CSV…</source>
        <translation>Importa CSV…</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Exporta CSV…</translation>
    </message>
    <message>
        <source>Productos</source>
        <translation>Productes</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>No s&apos;ha pogut llegir el catàleg: %1</translation>
    </message>
    <message>
        <source>Todas las categorías</source>
        <translation>Totes les categories</translation>
    </message>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n producte</numerusform>
            <numerusform>%n productes</numerusform>
        </translation>
    </message>
    <message>
        <source>Pendientes de imprimir (%1)</source>
        <translation>Pendents d&apos;imprimir (%1)</translation>
    </message>
    <message>
        <source>¿Eliminar el producto “%1”?</source>
        <translation>Vols eliminar el producte “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar %n productos?</source>
        <translation>
            <numerusform>Vols eliminar %n producte?</numerusform>
            <numerusform>Vols eliminar %n productes?</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>No s&apos;ha pogut eliminar: %1</translation>
    </message>
    <message>
        <source>Importar CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</source>
        <translation>Fitxers CSV (*.csv *.txt);;Tots els fitxers (*)</translation>
    </message>
    <message>
        <source>No se ha importado nada.</source>
        <translation>No s&apos;ha importat res.</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Exporta CSV</translation>
    </message>
    <message>
        <source>productos.csv</source>
        <translation>productes.csv</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv)</source>
        <translation>Fitxers CSV (*.csv)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>No s&apos;escriu %1: és un fitxer que aquesta feina llegeix.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>No s&apos;ha pogut escriure el fitxer %1.</translation>
    </message>
    <message>
        <source>Elige los productos y pulsa «Imprimir etiquetas…».</source>
        <translation>Tria els productes i prem «Imprimeix etiquetes…».</translation>
    </message>
    <message>
        <source>Imprimir etiquetas</source>
        <translation>Imprimeix etiquetes</translation>
    </message>
    <message>
        <source>No hay productos que imprimir.</source>
        <translation>No hi ha productes per imprimir.</translation>
    </message>
    <message>
        <source>No hay productos pendientes de imprimir.</source>
        <translation>No hi ha productes pendents d&apos;imprimir.</translation>
    </message>
    <message>
        <source>Elige el producto o escanea su código.</source>
        <translation>Tria el producte o escaneja&apos;n el codi.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>No s&apos;ha pogut llegir el disseny «%1»: %2</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>Les etiquetes s&apos;han imprès, però no s&apos;han pogut marcar com a impreses: %1</translation>
    </message>
    <message>
        <source>Ningún producto se puede imprimir con este diseño:</source>
        <translation>Cap producte no es pot imprimir amb aquest disseny:</translation>
    </message>
    <message>
        <source>Etiqueta de peso</source>
        <translation>Etiqueta de pes</translation>
    </message>
</context>
<context>
    <name>PropertyPanel</name>
    <message>
        <source>Arrastra para mover · tira de las esquinas para estirar · doble clic en Datos para cambiar el código.</source>
        <translation>Arrossega per moure · estira les cantonades per canviar la mida · doble clic a Dades per canviar el codi.</translation>
    </message>
    <message>
        <source>texto “%1”</source>
        <translation>text “%1”</translation>
    </message>
    <message>
        <source>cuadro de color</source>
        <translation>quadre de color</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>línia</translation>
    </message>
    <message>
        <source>código de barras</source>
        <translation>codi de barres</translation>
    </message>
    <message>
        <source>imagen</source>
        <translation>imatge</translation>
    </message>
    <message>
        <source>Tamaño de la etiqueta</source>
        <translation>Mida de l&apos;etiqueta</translation>
    </message>
    <message>
        <source>Personalizado</source>
        <translation>Personalitzada</translation>
    </message>
    <message>
        <source>Escalar el diseño…</source>
        <translation>Escala el disseny…</translation>
    </message>
    <message>
        <source>Escalar el diseño</source>
        <translation>Escala el disseny</translation>
    </message>
    <message>
        <source>Al cambiar el tamaño, cada elemento cambia de lugar y de tamaño con la etiqueta.</source>
        <translation>En canviar la mida, cada element canvia de lloc i de mida amb l&apos;etiqueta.</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Plantilla</translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation>Amplada</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Alçada</translation>
    </message>
    <message>
        <source>Agregar al lienzo</source>
        <translation>Afegeix al llenç</translation>
    </message>
    <message>
        <source>＋ Texto</source>
        <translation>＋ Text</translation>
    </message>
    <message>
        <source>＋ Logo / imagen…</source>
        <translation>＋ Logotip / imatge…</translation>
    </message>
    <message>
        <source>＋ Cuadro de color</source>
        <translation>＋ Quadre de color</translation>
    </message>
    <message>
        <source>＋ Línea</source>
        <translation>＋ Línia</translation>
    </message>
    <message>
        <source>Eliminar seleccionado</source>
        <translation>Elimina la selecció</translation>
    </message>
    <message>
        <source>Elemento seleccionado</source>
        <translation>Element seleccionat</translation>
    </message>
    <message>
        <source>Centrar ↔</source>
        <translation>Centra ↔</translation>
    </message>
    <message>
        <source>Centrar ↕</source>
        <translation>Centra ↕</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Porta al davant</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Envia al fons</translation>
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
        <translation>Text seleccionat</translation>
    </message>
    <message>
        <source>Escribe aquí (Enter = nueva línea, ideal para direcciones)</source>
        <translation>Escriu aquí (Retorn = línia nova, ideal per a adreces)</translation>
    </message>
    <message>
        <source>Negrita</source>
        <translation>Negreta</translation>
    </message>
    <message>
        <source>Cursiva</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Subrayado</source>
        <translation>Subratllat</translation>
    </message>
    <message>
        <source>Color de letra</source>
        <translation>Color de la lletra</translation>
    </message>
    <message>
        <source>Ajustar al cuadro</source>
        <translation>Ajusta al quadre</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Esquerra</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Dreta</translation>
    </message>
    <message>
        <source>Arriba</source>
        <translation>A dalt</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>A baix</translation>
    </message>
    <message>
        <source>Una línea</source>
        <translation>Una línia</translation>
    </message>
    <message>
        <source>Varias líneas</source>
        <translation>Diverses línies</translation>
    </message>
    <message>
        <source>Mismo tamaño en todas las etiquetas</source>
        <translation>Mateixa mida a totes les etiquetes</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Fuente</source>
        <translation>Tipus de lletra</translation>
    </message>
    <message>
        <source>Solo si hay oferta</source>
        <translation>Només si hi ha oferta</translation>
    </message>
    <message>
        <source>Se imprime solo en las etiquetas de productos con un precio anterior mayor que el precio.</source>
        <translation>Només s&apos;imprimeix a les etiquetes de productes amb un preu anterior més alt que el preu.</translation>
    </message>
    <message>
        <source>Tamaño de letra</source>
        <translation>Mida de la lletra</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Alineació</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Líneas</source>
        <translation>Línies</translation>
    </message>
    <message>
        <source>Interlineado</source>
        <translation>Interlineat</translation>
    </message>
    <message>
        <source>Cuadro seleccionado</source>
        <translation>Quadre seleccionat</translation>
    </message>
    <message>
        <source>Color de relleno</source>
        <translation>Color d&apos;emplenament</translation>
    </message>
    <message>
        <source>Color de borde</source>
        <translation>Color de la vora</translation>
    </message>
    <message>
        <source>Fino</source>
        <translation>Fi</translation>
    </message>
    <message>
        <source>Grosor del borde</source>
        <translation>Gruix de la vora</translation>
    </message>
    <message>
        <source>Esquinas redondeadas</source>
        <translation>Cantonades arrodonides</translation>
    </message>
    <message>
        <source>Línea seleccionada</source>
        <translation>Línia seleccionada</translation>
    </message>
    <message>
        <source>Color de línea</source>
        <translation>Color de la línia</translation>
    </message>
    <message>
        <source>Grosor</source>
        <translation>Gruix</translation>
    </message>
    <message>
        <source>Insertar campo</source>
        <translation>Insereix un camp</translation>
    </message>
    <message>
        <source>Fuera de la etiqueta o sobre su borde: %1.</source>
        <translation>Fora de l&apos;etiqueta o sobre la vora: %1.</translation>
    </message>
    <message>
        <source>No cabe en su cuadro: %1.</source>
        <translation>No cap al seu quadre: %1.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>La imagen no tiene un tamaño válido: su ancho es 0.</source>
        <translation>La imatge no té una mida vàlida: la seva amplada és 0.</translation>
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
        <translation>Port:</translation>
    </message>
    <message>
        <source>Base de datos:</source>
        <translation>Base de dades:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Usuari:</translation>
    </message>
    <message>
        <source>Cifrado (sslmode):</source>
        <translation>Xifratge (sslmode):</translation>
    </message>
    <message>
        <source>Por omisión</source>
        <translation>Per defecte</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña.</source>
        <translation>El servidor no ha acceptat la contrasenya.</translation>
    </message>
</context>
<context>
    <name>ServerPasswordDialog</name>
    <message>
        <source>Contraseña del servidor</source>
        <translation>Contrasenya del servidor</translation>
    </message>
    <message>
        <source>El servidor %1 pide la contraseña del usuario «%2».</source>
        <translation>El servidor %1 demana la contrasenya de l&apos;usuari «%2».</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Contrasenya:</translation>
    </message>
    <message>
        <source>Cifrado (sslmode):</source>
        <translation>Xifratge (sslmode):</translation>
    </message>
    <message>
        <source>La contraseña solo se guarda en la memoria mientras Orlimba está abierto; para no escribirla cada vez, ponla en el archivo ~/.pgpass.</source>
        <translation>La contrasenya només es desa a la memòria mentre Orlimba és obert; per no haver-la d&apos;escriure cada cop, posa-la al fitxer ~/.pgpass.</translation>
    </message>
</context>
<context>
    <name>Stock</name>
    <message>
        <source>Térmica 40×25 mm</source>
        <translation>Tèrmica 40×25 mm</translation>
    </message>
    <message>
        <source>Térmica 50×25 mm</source>
        <translation>Tèrmica 50×25 mm</translation>
    </message>
    <message>
        <source>Térmica 50×30 mm</source>
        <translation>Tèrmica 50×30 mm</translation>
    </message>
    <message>
        <source>Térmica 58×40 mm</source>
        <translation>Tèrmica 58×40 mm</translation>
    </message>
    <message>
        <source>Térmica 60×40 mm</source>
        <translation>Tèrmica 60×40 mm</translation>
    </message>
    <message>
        <source>Térmica 100×50 mm</source>
        <translation>Tèrmica 100×50 mm</translation>
    </message>
    <message>
        <source>Térmica 100×150 mm (envíos)</source>
        <translation>Tèrmica 100×150 mm (enviaments)</translation>
    </message>
    <message>
        <source>Hoja carta — 30 etiquetas (66.7×25.4)</source>
        <translation>Full carta — 30 etiquetes (66.7×25.4)</translation>
    </message>
    <message>
        <source>Hoja carta — 24 etiquetas (66.7×33.9)</source>
        <translation>Full carta — 24 etiquetes (66.7×33.9)</translation>
    </message>
    <message>
        <source>Hoja A4 — 24 etiquetas (70×37)</source>
        <translation>Full A4 — 24 etiquetes (70×37)</translation>
    </message>
    <message>
        <source>Hoja A4 — 40 etiquetas (52.5×29.7)</source>
        <translation>Full A4 — 40 etiquetes (52.5×29.7)</translation>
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
        <translation>Referència</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Mida</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Rotllo</translation>
    </message>
    <message>
        <source>Carta</source>
        <translation>Carta</translation>
    </message>
    <message numerus="yes">
        <source>Hoja %1, %n etiquetas</source>
        <translation>
            <numerusform>Full %1, %n etiqueta</numerusform>
            <numerusform>Full %1, %n etiquetes</numerusform>
        </translation>
    </message>
    <message>
        <source>Elegir plantilla</source>
        <translation>Tria una plantilla</translation>
    </message>
    <message>
        <source>Buscar marca, referencia, descripción o tamaño…</source>
        <translation>Cerca marca, referència, descripció o mida…</translation>
    </message>
    <message>
        <source>Hojas y rollos</source>
        <translation>Fulls i rotllos</translation>
    </message>
    <message>
        <source>Hojas</source>
        <translation>Fulls</translation>
    </message>
    <message>
        <source>Rollos</source>
        <translation>Rotllos</translation>
    </message>
    <message>
        <source>Cualquier papel</source>
        <translation>Qualsevol paper</translation>
    </message>
    <message>
        <source>Otros tamaños</source>
        <translation>Altres mides</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message numerus="yes">
        <source>%1 de %n plantillas</source>
        <translation>
            <numerusform>%1 de %n plantilla</numerusform>
            <numerusform>%1 de %n plantilles</numerusform>
        </translation>
    </message>
    <message>
        <source>Más plantillas…</source>
        <translation>Més plantilles…</translation>
    </message>
</context>
<context>
    <name>StockJob</name>
    <message>
        <source>A4 — rejilla automática</source>
        <translation>A4 — graella automàtica</translation>
    </message>
    <message>
        <source>Carta — rejilla automática</source>
        <translation>Carta — graella automàtica</translation>
    </message>
    <message>
        <source>Calibrar…</source>
        <translation>Calibra…</translation>
    </message>
    <message>
        <source>Girar 90°</source>
        <translation>Gira 90°</translation>
    </message>
</context>
<context>
    <name>StoreCopy</name>
    <message>
        <source>Solo se pasa un almacén de este equipo a un servidor de la tienda.</source>
        <translation>Només es passa un magatzem d&apos;aquest ordinador a un servidor de la botiga.</translation>
    </message>
    <message>
        <source>El servidor no tiene la tabla %1.</source>
        <translation>El servidor no té la taula %1.</translation>
    </message>
    <message>
        <source>La columna %1 de la tabla %2 no está en los dos almacenes.</source>
        <translation>La columna %1 de la taula %2 no és als dos magatzems.</translation>
    </message>
    <message>
        <source>La base de datos %1 no está vacía: la tabla %2 tiene %3 filas. Pase el almacén a una base de datos nueva.</source>
        <translation>La base de dades %1 no és buida: la taula %2 té %3 files. Passeu el magatzem a una base de dades nova.</translation>
    </message>
    <message>
        <source>La copia de la tabla %1 no coincide con el original (%2 filas de %3); no se ha cambiado nada.</source>
        <translation>La còpia de la taula %1 no coincideix amb l&apos;original (%2 files de %3); no s&apos;ha canviat res.</translation>
    </message>
</context>
<context>
    <name>TagPrint</name>
    <message>
        <source>«%1» no se vende al peso: su unidad ha de ser kg o g.</source>
        <translation>«%1» no es ven a pes: la seva unitat ha de ser kg o g.</translation>
    </message>
</context>
<context>
    <name>Weighed</name>
    <message>
        <source>El producto necesita un PLU de 1 a 5 cifras para el código de peso.</source>
        <translation>El producte necessita un PLU d&apos;1 a 5 xifres per al codi de pes.</translation>
    </message>
    <message>
        <source>El importe no cabe en el código de peso.</source>
        <translation>L&apos;import no cap al codi de pes.</translation>
    </message>
    <message>
        <source>El peso no cabe en el código de peso.</source>
        <translation>El pes no cap al codi de pes.</translation>
    </message>
</context>
<context>
    <name>WeighedLabelDialog</name>
    <message>
        <source>Etiqueta de peso</source>
        <translation>Etiqueta de pes</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Pes (kg)</translation>
    </message>
    <message>
        <source>Importe</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Con dígito de control del importe</source>
        <translation>Amb dígit de control de l&apos;import</translation>
    </message>
    <message>
        <source>Prefijo:</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Producte</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Disseny</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantitat</translation>
    </message>
    <message>
        <source>Código de balanza</source>
        <translation>Codi de balança</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimeix</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Ningún producto se vende al peso: pon «kg» como unidad a los que se pesan.</source>
        <translation>Cap producte no es ven a pes: posa «kg» com a unitat als que es pesen.</translation>
    </message>
    <message>
        <source>No se pudo guardar el código de balanza: %1</source>
        <translation>No s&apos;ha pogut desar el codi de balança: %1</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>No s&apos;ha pogut llegir el catàleg: %1</translation>
    </message>
    <message>
        <source>Elige un producto que se venda al peso.</source>
        <translation>Tria un producte que es vengui a pes.</translation>
    </message>
    <message>
        <source>Elige el diseño de la etiqueta.</source>
        <translation>Tria el disseny de l&apos;etiqueta.</translation>
    </message>
    <message>
        <source>Escribe el peso (0,412) o el importe.</source>
        <translation>Escriu el pes (0,412) o l&apos;import.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>No s&apos;ha pogut llegir el disseny «%1»: %2</translation>
    </message>
    <message>
        <source>Impreso: %1, %2, %3</source>
        <translation>Imprès: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Bienvenido a Orlimba</source>
        <translation>Benvingut a Orlimba</translation>
    </message>
    <message>
        <source>¿Dónde quieres guardar tus códigos de barras?</source>
        <translation>On vols desar els teus codis de barres?</translation>
    </message>
    <message>
        <source>Orlimba guardará aquí tu catálogo de códigos y etiquetas. Con un solo equipo, elige una carpeta fácil de recordar y respaldar (por ejemplo en Documentos). Si varios equipos de la tienda usan el mismo catálogo, elige un servidor de la tienda: una carpeta compartida en la red puede dañar los datos.</source>
        <translation>Orlimba desarà aquí el teu catàleg de codis i etiquetes. Amb un sol ordinador, tria una carpeta fàcil de recordar i de copiar en una còpia de seguretat (per exemple a Documents). Si diversos ordinadors de la botiga fan servir el mateix catàleg, tria un servidor de la botiga: una carpeta compartida a la xarxa pot malmetre les dades.</translation>
    </message>
    <message>
        <source>Este equipo</source>
        <translation>Aquest ordinador</translation>
    </message>
    <message>
        <source>Carpeta de datos:</source>
        <translation>Carpeta de dades:</translation>
    </message>
    <message>
        <source>Examinar…</source>
        <translation>Navega…</translation>
    </message>
    <message>
        <source>Un servidor de la tienda (PostgreSQL)</source>
        <translation>Un servidor de la botiga (PostgreSQL)</translation>
    </message>
    <message>
        <source>Comenzar</source>
        <translation>Comença</translation>
    </message>
    <message>
        <source>Elegir carpeta para los códigos</source>
        <translation>Tria una carpeta per als codis</translation>
    </message>
    <message>
        <source>Escribe el servidor y la base de datos.</source>
        <translation>Escriu el servidor i la base de dades.</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1: %2</source>
        <translation>No s&apos;ha pogut connectar amb %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear el almacén de etiquetas %1: %2</source>
        <translation>No s&apos;ha pogut crear el magatzem d&apos;etiquetes %1: %2</translation>
    </message>
</context>
</TS>
