<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>App</name>
    <message>
        <source>Productos</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Impossible de lire le catalogue&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>BarcodeField</name>
    <message>
        <source>Las barras son demasiado finas para leerse con seguridad: haz el código de al menos %1 mm de ancho.</source>
        <translation>Les barres sont trop fines pour être lues à coup sûr&#xa0;: faites le code d&apos;au moins %1 mm de large.</translation>
    </message>
    <message>
        <source>Código de barras</source>
        <translation>Code-barres</translation>
    </message>
    <message>
        <source>Autogenerar</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Cada etiqueta usa el código y el tipo de su producto al imprimir desde el catálogo o un CSV.</source>
        <translation>Chaque étiquette prend le code et le type de son produit à l&apos;impression depuis le catalogue ou un CSV.</translation>
    </message>
    <message>
        <source>Cada etiqueta completa %1 con los datos de su producto al imprimir desde el catálogo o un CSV.</source>
        <translation>Chaque étiquette remplit %1 avec les données de son produit à l&apos;impression depuis le catalogue ou un CSV.</translation>
    </message>
    <message>
        <source>El código es demasiado largo para este tipo de código de barras.</source>
        <translation>Le code est trop long pour ce type de code-barres.</translation>
    </message>
    <message>
        <source>a %1 ppp</source>
        <translation>à %1 ppp</translation>
    </message>
</context>
<context>
    <name>Barcodes</name>
    <message>
        <source>Code 128 (texto libre)</source>
        <translation>Code 128 (texte libre)</translation>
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
        <translation>ITF-14 (cartons)</translation>
    </message>
    <message>
        <source>Código QR</source>
        <translation>Code QR</translation>
    </message>
    <message>
        <source>GS1-128</source>
        <translation>GS1-128</translation>
    </message>
    <message>
        <source>GS1 DataBar omnidireccional</source>
        <translation>GS1 DataBar omnidirectionnel</translation>
    </message>
    <message>
        <source>GS1 DataBar expandido</source>
        <translation>GS1 DataBar étendu</translation>
    </message>
    <message>
        <source>GS1 DataBar expandido apilado</source>
        <translation>GS1 DataBar étendu empilé</translation>
    </message>
    <message>
        <source>GS1 DataMatrix</source>
        <translation>GS1 DataMatrix</translation>
    </message>
    <message>
        <source>Simbología desconocida: %1</source>
        <translation>Symbologie inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 solo acepta dígitos.</source>
        <translation>%1 n&apos;accepte que des chiffres.</translation>
    </message>
    <message>
        <source>Dígito verificador incorrecto: para %1 debería ser %2.</source>
        <translation>Chiffre de contrôle incorrect&#xa0;: pour %1, il devrait être %2.</translation>
    </message>
    <message>
        <source>%1 necesita %2 o %3 dígitos.</source>
        <translation>%1 demande %2 ou %3 chiffres.</translation>
    </message>
    <message>
        <source>Code 39 no acepta: %1</source>
        <translation>Code 39 n&apos;accepte pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>Dígito verificador incorrecto en (%1): debería ser %2.</source>
        <translation>Chiffre de contrôle incorrect dans (%1)&#xa0;: il devrait être %2.</translation>
    </message>
    <message>
        <source>El dato de (%1) solo acepta dígitos.</source>
        <translation>La donnée de (%1) n&apos;accepte que des chiffres.</translation>
    </message>
    <message>
        <source>El dato de (%1) no acepta el carácter «%2».</source>
        <translation>La donnée de (%1) n&apos;accepte pas le caractère «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Fecha incorrecta en (%1): se escribe AAMMDD.</source>
        <translation>Date incorrecte dans (%1)&#xa0;: elle s&apos;écrit AAMMJJ.</translation>
    </message>
    <message>
        <source>Longitud incorrecta del dato de (%1).</source>
        <translation>Longueur incorrecte de la donnée de (%1).</translation>
    </message>
    <message>
        <source>Identificador de aplicación desconocido: (%1).</source>
        <translation>Identifiant d&apos;application inconnu&#xa0;: (%1).</translation>
    </message>
    <message>
        <source>Falta el dato de (%1).</source>
        <translation>Il manque la donnée de (%1).</translation>
    </message>
    <message>
        <source>Un código GS1 empieza por un identificador de aplicación entre paréntesis, como (01).</source>
        <translation>Un code GS1 commence par un identifiant d&apos;application entre parenthèses, comme (01).</translation>
    </message>
    <message>
        <source>Un código GS1 solo acepta letras sin acentos, cifras y algunos signos.</source>
        <translation>Un code GS1 n&apos;accepte que des lettres sans accents, des chiffres et quelques signes.</translation>
    </message>
    <message>
        <source>Identificador de aplicación mal escrito: va entre paréntesis y solo lleva cifras, como (01).</source>
        <translation>Identifiant d&apos;application mal écrit&#xa0;: il se met entre parenthèses et ne contient que des chiffres, comme (01).</translation>
    </message>
    <message>
        <source>Código GS1 no válido: %1</source>
        <translation>Code GS1 non valide&#xa0;: %1</translation>
    </message>
    <message>
        <source>GS1 DataBar omnidireccional solo lleva un GTIN: (01) y sus 14 dígitos.</source>
        <translation>GS1 DataBar omnidirectionnel ne contient qu&apos;un GTIN&#xa0;: (01) et ses 14 chiffres.</translation>
    </message>
    <message>
        <source>Code 128 solo acepta texto ASCII imprimible.</source>
        <translation>Code 128 n&apos;accepte que du texte ASCII imprimable.</translation>
    </message>
    <message>
        <source>El código no puede estar vacío.</source>
        <translation>Le code ne peut pas être vide.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrar impresora</source>
        <translation>Calibrer l&apos;imprimante</translation>
    </message>
    <message>
        <source>Archivo PDF</source>
        <translation>Fichier PDF</translation>
    </message>
    <message>
        <source>Imprimir página de prueba</source>
        <translation>Imprimer une page de test</translation>
    </message>
    <message>
        <source>Impresora:</source>
        <translation>Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Desplazamiento horizontal (→):</source>
        <translation>Décalage horizontal (→)&#xa0;:</translation>
    </message>
    <message>
        <source>Desplazamiento vertical (↓):</source>
        <translation>Décalage vertical (↓)&#xa0;:</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No se pudo guardar la calibración: %1</source>
        <translation>Impossible d&apos;enregistrer le calibrage&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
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
        <translation>Utilisation&#xa0;: orlimba [COMMANDE] [OPTIONS]
Sans arguments, Orlimba ouvre ses fenêtres.

Commandes&#xa0;:
  list-designs       Liste les modèles enregistrés.
  list-stocks        Liste les formats d&apos;étiquette.
  export-png         Exporte un modèle en image PNG.
  import-products    Importe des produits d&apos;un fichier CSV dans le catalogue.
  print              Imprime un modèle pour de nombreux produits, dans un PDF ou sur une imprimante.
  move-store         Transfère l&apos;entrepôt de cet ordinateur vers un serveur du commerce.

Options de toutes les commandes&#xa0;:
  --data-dir DIR     Dossier de données (par défaut, celui configuré).
  --store URL        L&apos;entrepôt sur un serveur du commerce&#xa0;: postgresql://utilisateur@serveur:port/base.
  -h, --help         Affiche cette aide&#xa0;; «&#xa0;orlimba COMMANDE --help&#xa0;», celle d&apos;une commande.
  -v, --version      Affiche la version.
</translation>
    </message>
    <message>
        <source>Falta la orden.</source>
        <translation>La commande manque.</translation>
    </message>
    <message>
        <source>Orden desconocida: %1</source>
        <translation>Commande inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>«orlimba --help» muestra el uso.
</source>
        <translation>«&#xa0;orlimba --help&#xa0;» affiche l&apos;utilisation.
</translation>
    </message>
    <message>
        <source>Carpeta de datos (por omisión, la configurada).</source>
        <translation>Dossier de données (par défaut, celui configuré).</translation>
    </message>
    <message>
        <source>El almacén en un servidor de la tienda, en lugar de la carpeta de datos: postgresql://usuario@servidor:puerto/base.</source>
        <translation>L&apos;entrepôt sur un serveur du commerce, au lieu du dossier de données&#xa0;: postgresql://utilisateur@serveur:port/base.</translation>
    </message>
    <message>
        <source>--%1 debe ser un número entero entre %2 y %3.</source>
        <translation>--%1 doit être un nombre entier entre %2 et %3.</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>DISEÑO</source>
        <translation>MODÈLE</translation>
    </message>
    <message>
        <source>TEXTO</source>
        <translation>TEXTE</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NOM</translation>
    </message>
    <message>
        <source>CODIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Muestra esta ayuda.</source>
        <translation>Affiche cette aide.</translation>
    </message>
    <message>
        <source>Falta un argumento.</source>
        <translation>Il manque un argument.</translation>
    </message>
    <message>
        <source>Argumento de más: %1</source>
        <translation>Argument en trop&#xa0;: %1</translation>
    </message>
    <message>
        <source>El almacén %1 está ocupado por otro programa; vuelva a intentarlo cuando termine.</source>
        <translation>L&apos;entrepôt %1 est occupé par un autre programme&#xa0;; réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>--store debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».</source>
        <translation>--store doit être une adresse postgresql://utilisateur@serveur:port/base, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>orlimba: no se pudieron pasar los ajustes de este equipo a la configuración: %1
</source>
        <translation>orlimba&#xa0;: impossible de reporter les réglages de cet ordinateur dans la configuration&#xa0;: %1
</translation>
    </message>
    <message>
        <source>--store y --data-dir no pueden ir juntos.</source>
        <translation>--store et --data-dir ne peuvent pas aller ensemble.</translation>
    </message>
    <message>
        <source>No se pudo abrir el almacén de %1: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;entrepôt de %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No hay ningún almacén de Orlimba en «%1».</source>
        <translation>Il n&apos;y a aucun entrepôt Orlimba dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>El diseño de número N, en lugar de DISEÑO.</source>
        <translation>Le modèle numéro N, au lieu de MODÈLE.</translation>
    </message>
    <message>
        <source>--design-id debe ser un número de diseño, no «%1».</source>
        <translation>--design-id doit être un numéro de modèle, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No hay ningún diseño %1.</source>
        <translation>Il n&apos;y a aucun modèle %1.</translation>
    </message>
    <message>
        <source>No hay ningún diseño llamado «%1».</source>
        <translation>Il n&apos;y a aucun modèle nommé «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Hay varios diseños llamados «%1»: %2. Indique uno con --design-id, por ejemplo --design-id %3.</source>
        <translation>Plusieurs modèles s&apos;appellent «&#xa0;%1&#xa0;»&#xa0;: %2. Indiquez-en un avec --design-id, par exemple --design-id %3.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Impossible de lire le modèle «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>orlimba: se omite la línea %1: %2
</source>
        <translation>orlimba&#xa0;: ligne %1 ignorée&#xa0;: %2
</translation>
    </message>
    <message>
        <source>Archivo PNG que se escribe.</source>
        <translation>Fichier PNG à écrire.</translation>
    </message>
    <message>
        <source>Resolución en puntos por pulgada (300).</source>
        <translation>Résolution en points par pouce (300).</translation>
    </message>
    <message>
        <source>Rellena los campos con el producto de ese código.</source>
        <translation>Remplit les champs avec le produit de ce code.</translation>
    </message>
    <message>
        <source>Nombre exacto del diseño o #número.</source>
        <translation>Nom exact du modèle ou #numéro.</translation>
    </message>
    <message>
        <source>Exporta un diseño como imagen PNG.</source>
        <translation>Exporte un modèle en image PNG.</translation>
    </message>
    <message>
        <source>Falta -o ARCHIVO.</source>
        <translation>Il manque -o FICHIER.</translation>
    </message>
    <message>
        <source>%1 no termina en .png, .jpg u otro formato de imagen.</source>
        <translation>%1 ne se termine pas par .png, .jpg ou un autre format d&apos;image.</translation>
    </message>
    <message>
        <source>No hay ningún producto con el código %1.</source>
        <translation>Il n&apos;y a aucun produit avec le code %1.</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para la memoria.</source>
        <translation>L&apos;image est trop grande pour la mémoire.</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 n&apos;est pas écrit&#xa0;: c&apos;est un fichier que ce travail lit.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>--map: «%1» no es CAMPO=COLUMNA (campos: name, code, price, category, notes, symbology).</source>
        <translation>--map&#xa0;: «&#xa0;%1&#xa0;» n&apos;est pas CHAMP=COLONNE (champs&#xa0;: name, code, price, category, notes, symbology).</translation>
    </message>
    <message>
        <source>--map: el archivo no tiene la columna «%1».</source>
        <translation>--map&#xa0;: le fichier n&apos;a pas de colonne «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Un código ya guardado actualiza ese producto.</source>
        <translation>Un code déjà enregistré met à jour ce produit.</translation>
    </message>
    <message>
        <source>Un código ya guardado se omite (por omisión).</source>
        <translation>Un code déjà enregistré est ignoré (par défaut).</translation>
    </message>
    <message>
        <source>Una celda vacía de una columna reconocida vacía ese dato del producto.</source>
        <translation>Une cellule vide d&apos;une colonne reconnue efface cette donnée du produit.</translation>
    </message>
    <message>
        <source>No repone los ceros iniciales de los códigos UPC-A acortados.</source>
        <translation>Ne rétablit pas les zéros initiaux des codes UPC-A raccourcis.</translation>
    </message>
    <message>
        <source>Qué columna llena cada campo: name=COLUMNA,code=COLUMNA,price=…,category=…,notes=… (COLUMNA: su encabezado o su número desde 1).</source>
        <translation>Quelle colonne remplit chaque champ&#xa0;: name=COLONNE,code=COLONNE,price=…,category=…,notes=… (COLONNE&#xa0;: son en-tête ou son numéro à partir de 1).</translation>
    </message>
    <message>
        <source>Archivo CSV de productos («-»: la entrada estándar).</source>
        <translation>Fichier CSV de produits («&#xa0;-&#xa0;»&#xa0;: l&apos;entrée standard).</translation>
    </message>
    <message>
        <source>Importa productos de un archivo CSV al catálogo.</source>
        <translation>Importe des produits d&apos;un fichier CSV dans le catalogue.</translation>
    </message>
    <message>
        <source>Elija --update o --skip, no los dos.</source>
        <translation>Choisissez --update ou --skip, pas les deux.</translation>
    </message>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Importados: %1; actualizados: %2; sin cambios: %3; omitidos: %4; repetidos: %5; rechazados: %6
</source>
        <translation>Importés&#xa0;: %1&#xa0;; mis à jour&#xa0;: %2&#xa0;; inchangés&#xa0;: %3&#xa0;; ignorés&#xa0;: %4&#xa0;; en double&#xa0;: %5&#xa0;; refusés&#xa0;: %6
</translation>
    </message>
    <message>
        <source>Ceros iniciales repuestos: %1
</source>
        <translation>Zéros initiaux rétablis&#xa0;: %1
</translation>
    </message>
    <message>
        <source>Lista los diseños guardados: número, nombre y tamaño.</source>
        <translation>Liste les modèles enregistrés&#xa0;: numéro, nom et taille.</translation>
    </message>
    <message>
        <source>Solo los que contienen TEXTO.</source>
        <translation>Seulement ceux qui contiennent TEXTE.</translation>
    </message>
    <message>
        <source>Lista los formatos de etiqueta: nombre, tamaño y tipo.</source>
        <translation>Liste les formats d&apos;étiquette&#xa0;: nom, taille et type.</translation>
    </message>
    <message>
        <source>La base de datos vacía del servidor: postgresql://usuario@servidor:puerto/base.</source>
        <translation>La base de données vide du serveur&#xa0;: postgresql://utilisateur@serveur:port/base.</translation>
    </message>
    <message>
        <source>Pasa el almacén de este equipo a un servidor de la tienda: lo copia entero, comprueba la copia y solo entonces hace que este equipo use el servidor.</source>
        <translation>Transfère l&apos;entrepôt de cet ordinateur vers un serveur du commerce&#xa0;: le copie en entier, vérifie la copie et seulement alors fait utiliser le serveur à cet ordinateur.</translation>
    </message>
    <message>
        <source>Falta --to con la dirección del servidor.</source>
        <translation>Il manque --to avec l&apos;adresse du serveur.</translation>
    </message>
    <message>
        <source>move-store pasa la carpeta de datos; --store no va con esta orden.</source>
        <translation>move-store transfère le dossier de données&#xa0;; --store ne va pas avec cette commande.</translation>
    </message>
    <message>
        <source>--to debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».</source>
        <translation>--to doit être une adresse postgresql://utilisateur@serveur:port/base, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 de %2 filas copiadas</source>
        <translation><byte value="xd"/>%1 lignes copiées sur %2</translation>
    </message>
    <message>
        <source>No se pasó el almacén a %1; este equipo sigue usando %2: %3</source>
        <translation>L&apos;entrepôt n&apos;a pas été transféré vers %1&#xa0;; cet ordinateur utilise toujours %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>Este equipo usa ahora el almacén de %1.
</source>
        <translation>Cet ordinateur utilise maintenant l&apos;entrepôt de %1.
</translation>
    </message>
    <message>
        <source>No hay ningún formato llamado «%1». «orlimba list-stocks» los lista.</source>
        <translation>Il n&apos;y a aucun format nommé «&#xa0;%1&#xa0;». «&#xa0;orlimba list-stocks&#xa0;» les liste.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Etiquetas: %1 de %2</source>
        <translation><byte value="xd"/>Étiquettes&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>«all»: todos los productos.</source>
        <translation>«&#xa0;all&#xa0;»&#xa0;: tous les produits.</translation>
    </message>
    <message>
        <source>Los productos de esa categoría.</source>
        <translation>Les produits de cette catégorie.</translation>
    </message>
    <message>
        <source>Los productos cuyo nombre o código contiene TEXTO.</source>
        <translation>Les produits dont le nom ou le code contient TEXTE.</translation>
    </message>
    <message>
        <source>Los productos pendientes de imprimir (cambiados desde su última etiqueta, o nunca impresos).</source>
        <translation>Les produits à imprimer (modifiés depuis leur dernière étiquette, ou jamais imprimés).</translation>
    </message>
    <message>
        <source>Al terminar sin error, marca como impresos los productos del trabajo.</source>
        <translation>Une fois terminé sans erreur, marque comme imprimés les produits du travail.</translation>
    </message>
    <message>
        <source>Las filas de ese archivo CSV, sin importarlas.</source>
        <translation>Les lignes de ce fichier CSV, sans les importer.</translation>
    </message>
    <message>
        <source>Etiquetas por producto (1).</source>
        <translation>Étiquettes par produit (1).</translation>
    </message>
    <message>
        <source>Formato de hoja («orlimba list-stocks», «A4», «Carta»); sin él, rollo.</source>
        <translation>Format de planche («&#xa0;orlimba list-stocks&#xa0;», «&#xa0;A4&#xa0;», «&#xa0;Carta&#xa0;»)&#xa0;; sans lui, rouleau.</translation>
    </message>
    <message>
        <source>Empieza en esa etiqueta de la primera hoja (1).</source>
        <translation>Commence à cette étiquette de la première planche (1).</translation>
    </message>
    <message>
        <source>Resolución de la impresora (300).</source>
        <translation>Résolution de l&apos;imprimante (300).</translation>
    </message>
    <message>
        <source>Etiquetas de otro tamaño: el diseño se ajusta a ellas sin deformarlo.</source>
        <translation>Étiquettes d&apos;une autre taille&#xa0;: le modèle s&apos;y ajuste sans être déformé.</translation>
    </message>
    <message>
        <source>Rollo que entra de lado: la etiqueta girada 90°.</source>
        <translation>Rouleau qui entre de côté&#xa0;: l&apos;étiquette tournée de 90°.</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo PDF.</source>
        <translation>Écrit le travail dans ce fichier PDF.</translation>
    </message>
    <message>
        <source>Envía el trabajo a esa impresora.</source>
        <translation>Envoie le travail à cette imprimante.</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo en ZPL II (impresoras Zebra y compatibles).</source>
        <translation>Écrit le travail dans ce fichier en ZPL II (imprimantes Zebra et compatibles).</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo en TSPL (TSC, Xprinter, Munbyn, Rollo…).</source>
        <translation>Écrit le travail dans ce fichier en TSPL (TSC, Xprinter, Munbyn, Rollo…).</translation>
    </message>
    <message>
        <source>Envía el trabajo a esa impresora de etiquetas de Orlimba, en su lenguaje; con --zpl o --tspl, sus ajustes para el archivo.</source>
        <translation>Envoie le travail à cette imprimante d&apos;étiquettes d&apos;Orlimba, dans son langage&#xa0;; avec --zpl ou --tspl, ses réglages pour le fichier.</translation>
    </message>
    <message>
        <source>Imprime un diseño, una etiqueta por producto, en un PDF o una impresora.</source>
        <translation>Imprime un modèle, une étiquette par produit, dans un PDF ou sur une imprimante.</translation>
    </message>
    <message>
        <source>Elija solo una de --products, --category, --search, --pending y --csv.</source>
        <translation>Choisissez une seule option parmi --products, --category, --search, --pending et --csv.</translation>
    </message>
    <message>
        <source>--mark-printed es para productos guardados: indique también --products, --category, --search o --pending.</source>
        <translation>--mark-printed sert aux produits enregistrés&#xa0;: indiquez aussi --products, --category, --search ou --pending.</translation>
    </message>
    <message>
        <source>--products solo admite «all».</source>
        <translation>--products n&apos;accepte que «&#xa0;all&#xa0;».</translation>
    </message>
    <message>
        <source>Elija solo uno de --zpl y --tspl.</source>
        <translation>Choisissez un seul de --zpl et --tspl.</translation>
    </message>
    <message>
        <source>Indique --pdf ARCHIVO o --printer NOMBRE (uno de los dos).</source>
        <translation>Indiquez --pdf FICHIER ou --printer NOM (l&apos;un des deux).</translation>
    </message>
    <message>
        <source>--zpl, --tspl y --label-printer no van con --pdf ni con --printer.</source>
        <translation>--zpl, --tspl et --label-printer ne vont ni avec --pdf ni avec --printer.</translation>
    </message>
    <message>
        <source>--rotate es para rollos; no va con --stock.</source>
        <translation>--rotate sert aux rouleaux&#xa0;; il ne va pas avec --stock.</translation>
    </message>
    <message>
        <source>--start es para hojas; indique también --stock.</source>
        <translation>--start sert aux planches&#xa0;; indiquez aussi --stock.</translation>
    </message>
    <message>
        <source>Una impresora de etiquetas imprime a 203, 300 o 600 ppp.</source>
        <translation>Une imprimante d&apos;étiquettes imprime à 203, 300 ou 600 ppp.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora de etiquetas llamada «%1»; se añaden en «Impresoras de etiquetas…».</source>
        <translation>Il n&apos;y a aucune imprimante d&apos;étiquettes nommée «&#xa0;%1&#xa0;»&#xa0;; on les ajoute dans «&#xa0;Imprimantes d&apos;étiquettes…&#xa0;».</translation>
    </message>
    <message>
        <source>--start es para hojas; «%1» es un rollo.</source>
        <translation>--start sert aux planches&#xa0;; «&#xa0;%1&#xa0;» est un rouleau.</translation>
    </message>
    <message>
        <source>--start va de 1 a %1 en ese formato.</source>
        <translation>--start va de 1 à %1 dans ce format.</translation>
    </message>
    <message>
        <source>orlimba: no hay productos pendientes de imprimir.
</source>
        <translation>orlimba&#xa0;: aucun produit à imprimer.
</translation>
    </message>
    <message>
        <source>orlimba: se omite el código %1: %2
</source>
        <translation>orlimba&#xa0;: code %1 ignoré&#xa0;: %2
</translation>
    </message>
    <message>
        <source>Ningún producto que imprimir.</source>
        <translation>Aucun produit à imprimer.</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>Les étiquettes ont été imprimées, mais n&apos;ont pas pu être marquées comme imprimées&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>No se pudo crear la carpeta de configuración: %1</source>
        <translation>Impossible de créer le dossier de configuration&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo escribir la configuración %1: %2</source>
        <translation>Impossible d&apos;écrire la configuration %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta de datos: %1</source>
        <translation>Impossible de créer le dossier de données&#xa0;: %1</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Copias</source>
        <translation>Copies</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>El archivo no es un texto CSV: contiene datos binarios.</source>
        <translation>Le fichier n&apos;est pas un texte CSV&#xa0;: il contient des données binaires.</translation>
    </message>
    <message>
        <source>El archivo dice ser UTF-8 pero tiene bytes que no lo son.</source>
        <translation>Le fichier se dit UTF-8 mais contient des octets qui ne le sont pas.</translation>
    </message>
    <message>
        <source>El archivo no está en UTF-8 ni en Windows-1252 (byte no válido en la posición %1).</source>
        <translation>Le fichier n&apos;est ni en UTF-8 ni en Windows-1252 (octet non valide à la position %1).</translation>
    </message>
    <message>
        <source>El archivo no está en UTF-8 y no se puede leer como Windows-1252.</source>
        <translation>Le fichier n&apos;est pas en UTF-8 et ne peut pas être lu comme Windows-1252.</translation>
    </message>
    <message>
        <source>Hay unas comillas sin cerrar desde la línea %1.</source>
        <translation>Des guillemets ouverts à la ligne %1 ne sont jamais fermés.</translation>
    </message>
    <message>
        <source>El archivo está vacío.</source>
        <translation>Le fichier est vide.</translation>
    </message>
    <message>
        <source>El archivo solo tiene la fila de encabezados: no hay productos.</source>
        <translation>Le fichier n&apos;a que la ligne d&apos;en-têtes&#xa0;: il n&apos;y a pas de produits.</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>l&apos;entrée standard</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1: %2</source>
        <translation>Impossible de lire le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande (más de 256 MB).</source>
        <translation>Le fichier %1 est trop grand (plus de 256 Mo).</translation>
    </message>
</context>
<context>
    <name>CsvMappingTable</name>
    <message>
        <source>Hay dos columnas para «%1»: elige solo una.</source>
        <translation>Deux colonnes sont attribuées à «&#xa0;%1&#xa0;»&#xa0;: n&apos;en choisissez qu&apos;une.</translation>
    </message>
</context>
<context>
    <name>CsvMergeDialog</name>
    <message>
        <source>Desde CSV</source>
        <translation>Depuis un CSV</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas. Elige qué guarda cada columna; cada columna es también un campo con el nombre de su encabezado.</source>
        <translation>
            <numerusform>%1&#xa0;: %n ligne. Choisissez ce que contient chaque colonne&#xa0;; chaque colonne est aussi un champ qui porte le nom de son en-tête.</numerusform>
            <numerusform>%1&#xa0;: %n lignes. Choisissez ce que contient chaque colonne&#xa0;; chaque colonne est aussi un champ qui porte le nom de son en-tête.</numerusform>
        </translation>
    </message>
    <message>
        <source>Usar estas filas</source>
        <translation>Utiliser ces lignes</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Falta el controlador de PostgreSQL (paquete libqt6sql6-psql)</source>
        <translation>Le pilote PostgreSQL manque (paquet libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>El almacén %1 es de una versión más nueva de Orlimba (esquema %2; esta versión conoce hasta el %3). Actualiza Orlimba para usarlo.</source>
        <translation>L&apos;entrepôt %1 vient d&apos;une version plus récente d&apos;Orlimba (schéma %2&#xa0;; cette version connaît jusqu&apos;au %3). Mettez Orlimba à jour pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>El diseño %1 se ha borrado en otro equipo.</source>
        <translation>Le modèle %1 a été supprimé sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>El diseño %1 ha cambiado en otro equipo.</source>
        <translation>Le modèle %1 a été modifié sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>El producto %1 se ha borrado en otro equipo.</source>
        <translation>Le produit %1 a été supprimé sur un autre ordinateur.</translation>
    </message>
    <message>
        <source>El producto %1 ha cambiado en otro equipo.</source>
        <translation>Le produit %1 a été modifié sur un autre ordinateur.</translation>
    </message>
</context>
<context>
    <name>DesignSession</name>
    <message>
        <source>Nombre del producto</source>
        <translation>Nom du produit</translation>
    </message>
</context>
<context>
    <name>DesignerWindow</name>
    <message>
        <source>Etiqueta sin título</source>
        <translation>Étiquette sans titre</translation>
    </message>
    <message>
        <source>Orlimba — Diseñador de etiquetas</source>
        <translation>Orlimba — Éditeur d&apos;étiquettes</translation>
    </message>
    <message>
        <source>← Mis etiquetas</source>
        <translation>← Mes étiquettes</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Acercar +</source>
        <translation>Zoom avant +</translation>
    </message>
    <message>
        <source>Alejar −</source>
        <translation>Zoom arrière −</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimer…</translation>
    </message>
    <message>
        <source>Imprimir varias…</source>
        <translation>En imprimer plusieurs…</translation>
    </message>
    <message>
        <source>Exportar PNG…</source>
        <translation>Exporter en PNG…</translation>
    </message>
    <message>
        <source>Exportar PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Unidades</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pulgadas</source>
        <translation>pouces</translation>
    </message>
    <message>
        <source>No se pudo guardar la unidad elegida; vale solo para esta ventana.</source>
        <translation>Impossible d&apos;enregistrer l&apos;unité choisie&#xa0;; elle ne vaut que pour cette fenêtre.</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Elegir logo, imagen o vector</source>
        <translation>Choisir un logo, une image ou un vecteur</translation>
    </message>
    <message>
        <source>Imágenes y vectores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)</source>
        <translation>Images et vecteurs (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)</translation>
    </message>
    <message>
        <source>No se pudo importar</source>
        <translation>Importation impossible</translation>
    </message>
    <message>
        <source>No se pudo guardar la etiqueta.</source>
        <translation>Impossible d&apos;enregistrer l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Guardado: %1</source>
        <translation>Enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>La etiqueta “%1” ya no existe en la biblioteca; guárdala con un nombre.</source>
        <translation>L&apos;étiquette «&#xa0;%1&#xa0;» n&apos;existe plus dans la bibliothèque&#xa0;; enregistrez-la sous un nom.</translation>
    </message>
    <message>
        <source>Otra copia del programa cambió “%1” después de abrirla aquí. ¿Sobrescribir esos cambios? (No: guardarla como una etiqueta nueva)</source>
        <translation>Une autre copie du programme a modifié «&#xa0;%1&#xa0;» après son ouverture ici. Écraser ces modifications&#xa0;? (Non&#xa0;: l&apos;enregistrer comme nouvelle étiquette)</translation>
    </message>
    <message>
        <source>Guardar diseño</source>
        <translation>Enregistrer le modèle</translation>
    </message>
    <message>
        <source>Nombre del diseño:</source>
        <translation>Nom du modèle&#xa0;:</translation>
    </message>
    <message>
        <source>¿Guardar los cambios de “%1”?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Exportar CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message numerus="yes">
        <source>Todo el catálogo (%n productos)</source>
        <translation>
            <numerusform>Tout le catalogue (%n produit)</numerusform>
            <numerusform>Tout le catalogue (%n produits)</numerusform>
        </translation>
    </message>
    <message>
        <source>Solo las filas mostradas (%1)</source>
        <translation>Seulement les lignes affichées (%1)</translation>
    </message>
    <message>
        <source>Punto y coma (;)</source>
        <translation>Point-virgule (;)</translation>
    </message>
    <message>
        <source>Coma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Fecha de hoy</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Número de etiqueta</source>
        <translation>Numéro d&apos;étiquette</translation>
    </message>
    <message>
        <source>Precio por unidad de medida</source>
        <translation>Prix à l&apos;unité de mesure</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Quantité nette</translation>
    </message>
    <message>
        <source>Consumir preferentemente antes de</source>
        <translation>À consommer de préférence avant le</translation>
    </message>
    <message>
        <source>Consumo preferente (AAMMDD)</source>
        <translation>DDM (AAMMJJ)</translation>
    </message>
    <message>
        <source>Fecha de envasado</source>
        <translation>Date d&apos;emballage</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>GTIN (14 cifras)</source>
        <translation>GTIN (14 chiffres)</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Prix précédent</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Peso en gramos</source>
        <translation>Poids en grammes</translation>
    </message>
    <message>
        <source>Importe</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Código de peso</source>
        <translation>Code de poids</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>«%1» no es una cantidad válida.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une quantité valide.</translation>
    </message>
    <message>
        <source>Unidad desconocida: %1</source>
        <translation>Unité inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>«%1» no es un número de días válido.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de jours valide.</translation>
    </message>
    <message>
        <source>El PLU tiene que ser de 1 a 5 cifras.</source>
        <translation>Le PLU doit avoir de 1 à 5 chiffres.</translation>
    </message>
    <message>
        <source>— Ignorar —</source>
        <translation>— Ignorer —</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Quantité nette</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Días de consumo preferente</source>
        <translation>Jours avant la DDM</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Prix précédent</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>La hoja de cálculo convirtió el código en un número; expórtalo como texto.</source>
        <translation>Le tableur a converti le code en nombre&#xa0;; exportez-le en texte.</translation>
    </message>
    <message>
        <source>Elige la columna del nombre y la del código.</source>
        <translation>Choisissez la colonne du nom et celle du code.</translation>
    </message>
    <message numerus="yes">
        <source>La fila tiene %n columnas y el encabezado %1.</source>
        <translation>
            <numerusform>La ligne a %n colonne et l&apos;en-tête %1.</numerusform>
            <numerusform>La ligne a %n colonnes et l&apos;en-tête %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un campo tiene más de %1 caracteres.</source>
        <translation>Un champ a plus de %1 caractères.</translation>
    </message>
    <message>
        <source>Falta el nombre.</source>
        <translation>Le nom manque.</translation>
    </message>
    <message>
        <source>Simbología desconocida: %1</source>
        <translation>Symbologie inconnue&#xa0;: %1</translation>
    </message>
    <message>
        <source>El código %1 repite el de la línea %2.</source>
        <translation>Le code %1 répète celui de la ligne %2.</translation>
    </message>
    <message>
        <source>Línea %1: el código %2 se guarda como %3 (ceros iniciales repuestos).</source>
        <translation>Ligne %1&#xa0;: le code %2 est enregistré comme %3 (zéros initiaux rétablis).</translation>
    </message>
    <message>
        <source>Cambiado: %1 (%2): %3</source>
        <translation>Modifié&#xa0;: %1 (%2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantité</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Importar CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>tabulador</source>
        <translation>tabulation</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas, %2, separador %3.</source>
        <translation>
            <numerusform>%1&#xa0;: %n ligne, %2, séparateur %3.</numerusform>
            <numerusform>%1&#xa0;: %n lignes, %2, séparateur %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Elige qué guarda cada columna (las columnas ignoradas no se importan):</source>
        <translation>Choisissez ce que contient chaque colonne (les colonnes ignorées ne sont pas importées)&#xa0;:</translation>
    </message>
    <message>
        <source>Si el código ya está en el catálogo:</source>
        <translation>Si le code est déjà dans le catalogue&#xa0;:</translation>
    </message>
    <message>
        <source>Actualizar ese producto</source>
        <translation>Mettre à jour ce produit</translation>
    </message>
    <message>
        <source>Saltar la fila</source>
        <translation>Passer la ligne</translation>
    </message>
    <message>
        <source>Vaciar los campos vacíos</source>
        <translation>Vider les champs vides</translation>
    </message>
    <message>
        <source>Sin marcar, una celda vacía deja el dato guardado como está.</source>
        <translation>Décochée, une cellule vide laisse la donnée enregistrée telle quelle.</translation>
    </message>
    <message>
        <source>Restaurar ceros iniciales</source>
        <translation>Rétablir les zéros initiaux</translation>
    </message>
    <message>
        <source>Los códigos UPC-A a los que la hoja de cálculo quitó los ceros iniciales los recuperan.</source>
        <translation>Les codes UPC-A dont le tableur a retiré les zéros initiaux les retrouvent.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Guardar filas rechazadas…</source>
        <translation>Enregistrer les lignes refusées…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No se pudo importar: %1
No se ha guardado ningún producto del archivo.</source>
        <translation>Importation impossible&#xa0;: %1
Aucun produit du fichier n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Importados: %1
Actualizados: %2
Saltados (código ya existente): %3
Rechazados: %4</source>
        <translation>Importés&#xa0;: %1
Mis à jour&#xa0;: %2
Passés (code déjà présent)&#xa0;: %3
Refusés&#xa0;: %4</translation>
    </message>
    <message>
        <source>Sin cambios: %1
Repetidos en el archivo: %2
Ceros iniciales repuestos: %3</source>
        <translation>Inchangés&#xa0;: %1
En double dans le fichier&#xa0;: %2
Zéros initiaux rétablis&#xa0;: %3</translation>
    </message>
    <message>
        <source>-rechazadas.csv</source>
        <translation>-refusees.csv</translation>
    </message>
    <message>
        <source>Guardar filas rechazadas</source>
        <translation>Enregistrer les lignes refusées</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 n&apos;est pas écrit&#xa0;: c&apos;est un fichier que ce travail lit.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>La imagen no tiene un tamaño válido: su ancho es 0.</source>
        <translation>L&apos;image n&apos;a pas de taille valide&#xa0;: sa largeur est 0.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1.</source>
        <translation>Impossible de lire le fichier %1.</translation>
    </message>
    <message>
        <source>El archivo %1 no es un SVG que se pueda dibujar.</source>
        <translation>Le fichier %1 n&apos;est pas un SVG qui puisse être dessiné.</translation>
    </message>
</context>
<context>
    <name>LabelPrinter</name>
    <message>
        <source>La impresora %1 dejó de recibir datos durante 5 segundos.</source>
        <translation>L&apos;imprimante %1 a cessé de recevoir des données pendant 5 secondes.</translation>
    </message>
    <message>
        <source>La impresora %1 cortó la conexión: %2</source>
        <translation>L&apos;imprimante %1 a coupé la connexion&#xa0;: %2</translation>
    </message>
    <message>
        <source>«%1» no es una dirección de red (anfitrión:puerto).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse réseau (hôte:port).</translation>
    </message>
    <message>
        <source>No se encuentra la impresora %1.</source>
        <translation>L&apos;imprimante %1 est introuvable.</translation>
    </message>
    <message>
        <source>La impresora %1 no respondió en 5 segundos.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas répondu en 5 secondes.</translation>
    </message>
    <message>
        <source>La impresora %1 rechazó la conexión.</source>
        <translation>L&apos;imprimante %1 a refusé la connexion.</translation>
    </message>
    <message>
        <source>No se pudo conectar con la impresora %1: %2</source>
        <translation>Impossible de se connecter à l&apos;imprimante %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir en la impresora %1: %2</source>
        <translation>Impossible d&apos;écrire sur l&apos;imprimante %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo abrir la impresora %1: %2</source>
        <translation>Impossible d&apos;ouvrir l&apos;imprimante %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No hay ninguna cola de impresión llamada «%1»: %2</source>
        <translation>Il n&apos;y a aucune file d&apos;impression nommée «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>La cola de impresión «%1» no aceptó el trabajo: %2</source>
        <translation>La file d&apos;impression «&#xa0;%1&#xa0;» n&apos;a pas accepté le travail&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>La impresora necesita un nombre.</source>
        <translation>L&apos;imprimante a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>Indique dónde está la impresora «%1».</source>
        <translation>Indiquez où se trouve l&apos;imprimante «&#xa0;%1&#xa0;».</translation>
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
        <translation>Imprimantes d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Impresora de etiquetas</source>
        <translation>Imprimante d&apos;étiquettes</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>ZPL II (Zebra y compatibles)</source>
        <translation>ZPL II (Zebra et compatibles)</translation>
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
        <translation>Espace entre étiquettes</translation>
    </message>
    <message>
        <source>Marca negra</source>
        <translation>Marque noire</translation>
    </message>
    <message>
        <source>Papel continuo</source>
        <translation>Papier continu</translation>
    </message>
    <message>
        <source> pulgadas/s</source>
        <translation> pouces/s</translation>
    </message>
    <message>
        <source>Las etiquetas entran de lado (cada una girada 90°)</source>
        <translation>Les étiquettes entrent de côté (chacune tournée de 90°)</translation>
    </message>
    <message>
        <source>Red (dirección:9100)</source>
        <translation>Réseau (adresse:9100)</translation>
    </message>
    <message>
        <source>Cola del sistema, sin controlador</source>
        <translation>File du système, sans pilote</translation>
    </message>
    <message>
        <source>Archivo de dispositivo (USB)</source>
        <translation>Fichier de périphérique (USB)</translation>
    </message>
    <message>
        <source>Imprimir una etiqueta de prueba</source>
        <translation>Imprimer une étiquette de test</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Lenguaje:</source>
        <translation>Langage&#xa0;:</translation>
    </message>
    <message>
        <source>Resolución:</source>
        <translation>Résolution&#xa0;:</translation>
    </message>
    <message>
        <source>Etiqueta del rollo:</source>
        <translation>Étiquette du rouleau&#xa0;:</translation>
    </message>
    <message>
        <source>Entre etiquetas:</source>
        <translation>Entre étiquettes&#xa0;:</translation>
    </message>
    <message>
        <source>Oscuridad:</source>
        <translation>Densité&#xa0;:</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Vitesse&#xa0;:</translation>
    </message>
    <message>
        <source>Conexión:</source>
        <translation>Connexion&#xa0;:</translation>
    </message>
    <message>
        <source>Dirección:</source>
        <translation>Adresse&#xa0;:</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>La dirección de la impresora en la red y su puerto, casi siempre 9100 (la hoja de configuración de la impresora la muestra).</source>
        <translation>L&apos;adresse réseau de l&apos;imprimante et son port, presque toujours 9100 (la page de configuration de l&apos;imprimante l&apos;indique).</translation>
    </message>
    <message>
        <source>nombre de la cola</source>
        <translation>nom de la file</translation>
    </message>
    <message>
        <source>Este equipo no tiene colas de impresión.</source>
        <translation>Cet ordinateur n&apos;a pas de files d&apos;impression.</translation>
    </message>
    <message>
        <source>Colas de este equipo: %1</source>
        <translation>Files de cet ordinateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>El archivo de la impresora conectada por USB, como /dev/usb/lp0; su usuario necesita permiso para escribir en él.</source>
        <translation>Le fichier de l&apos;imprimante branchée en USB, comme /dev/usb/lp0&#xa0;; votre utilisateur doit avoir le droit d&apos;y écrire.</translation>
    </message>
    <message>
        <source>Hay dos impresoras llamadas «%1».</source>
        <translation>Deux imprimantes s&apos;appellent «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Etiqueta de prueba enviada a %1.</source>
        <translation>Étiquette de test envoyée à %1.</translation>
    </message>
    <message>
        <source>No se pudieron guardar las impresoras: %1</source>
        <translation>Impossible d&apos;enregistrer les imprimantes&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>LangMenu</name>
    <message>
        <source>¿Cambiar el idioma ahora? La app se reiniciará.</source>
        <translation>Changer de langue maintenant&#xa0;? L&apos;application va redémarrer.</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>No se pudo cambiar el idioma.</source>
        <translation>Impossible de changer de langue.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Español</source>
        <extracomment>The name of this translation&apos;s language, written in that language (&quot;English&quot;, &quot;Français&quot;).</extracomment>
        <translation>Français</translation>
    </message>
</context>
<context>
    <name>LengthSpinBox</name>
    <message>
        <source> pulg</source>
        <translation> po</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Orlimba — Mis etiquetas</source>
        <translation>Orlimba — Mes étiquettes</translation>
    </message>
    <message>
        <source>Impresoras</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Impresoras de etiquetas…</source>
        <translation>Imprimantes d&apos;étiquettes…</translation>
    </message>
    <message>
        <source>Almacén</source>
        <translation>Entrepôt</translation>
    </message>
    <message>
        <source>Pasar a un servidor…</source>
        <translation>Transférer vers un serveur…</translation>
    </message>
    <message>
        <source>Mis etiquetas guardadas</source>
        <translation>Mes étiquettes enregistrées</translation>
    </message>
    <message>
        <source>Buscar etiqueta por nombre…</source>
        <translation>Chercher une étiquette par nom…</translation>
    </message>
    <message>
        <source>Productos…</source>
        <translation>Produits…</translation>
    </message>
    <message>
        <source>＋ Nueva etiqueta</source>
        <translation>＋ Nouvelle étiquette</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Pasar a un servidor</source>
        <translation>Transférer vers un serveur</translation>
    </message>
    <message>
        <source>El almacén está ahora en %1. Orlimba se abre de nuevo para usarlo.</source>
        <translation>L&apos;entrepôt est maintenant sur %1. Orlimba se rouvre pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n etiquetas pendientes</source>
        <translation>
            <numerusform>%n étiquette à imprimer</numerusform>
            <numerusform>%n étiquettes à imprimer</numerusform>
        </translation>
    </message>
    <message>
        <source>Todavía no tienes etiquetas guardadas.
Pulsa “＋ Nueva etiqueta” para crear la primera.</source>
        <translation>Vous n&apos;avez encore aucune étiquette enregistrée.
Cliquez sur «&#xa0;＋ Nouvelle étiquette&#xa0;» pour créer la première.</translation>
    </message>
    <message>
        <source>Ninguna etiqueta coincide con “%1”.</source>
        <translation>Aucune étiquette ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Ya hay otra etiqueta llamada “%1”. ¿Usar este nombre igualmente?</source>
        <translation>Une autre étiquette s&apos;appelle déjà «&#xa0;%1&#xa0;». Utiliser ce nom quand même&#xa0;?</translation>
    </message>
    <message>
        <source>No se pudo duplicar la etiqueta.</source>
        <translation>Impossible de dupliquer l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Nombre de la copia:</source>
        <translation>Nom de la copie&#xa0;:</translation>
    </message>
    <message>
        <source> (copia)</source>
        <translation> (copie)</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>Nouveau nom&#xa0;:</translation>
    </message>
    <message>
        <source>No se pudo cambiar el nombre de la etiqueta.</source>
        <translation>Impossible de renommer l&apos;étiquette.</translation>
    </message>
    <message>
        <source>¿Eliminar la etiqueta “%1”?</source>
        <translation>Supprimer l&apos;étiquette «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message>
        <source>No se pudo eliminar la etiqueta.</source>
        <translation>Impossible de supprimer l&apos;étiquette.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>No se pudo abrir el almacén de la tienda %1 (servidor de %2): %3</source>
        <translation>Impossible d&apos;ouvrir l&apos;entrepôt du commerce %1 (serveur de %2)&#xa0;: %3</translation>
    </message>
    <message>
        <source>No se pudo abrir el almacén de etiquetas %1 (carpeta de datos “%2” en %3): %4</source>
        <translation>Impossible d&apos;ouvrir l&apos;entrepôt d&apos;étiquettes %1 (dossier de données «&#xa0;%2&#xa0;» dans %3)&#xa0;: %4</translation>
    </message>
    <message>
        <source>No se pudieron pasar los ajustes de este equipo a la configuración: %1</source>
        <translation>Impossible de reporter les réglages de cet ordinateur dans la configuration&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MergeJob</name>
    <message>
        <source>El código de barras usa el campo %1, que no tiene valor.</source>
        <translation>Le code-barres utilise le champ %1, qui n&apos;a pas de valeur.</translation>
    </message>
    <message>
        <source>Sin cantidad neta: %1</source>
        <translation>Sans quantité nette&#xa0;: %1</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… et %1 de plus.</translation>
    </message>
    <message numerus="yes">
        <source>Con «Mismo tamaño en todas las etiquetas», %n valores dejan la letra por debajo de 6 pt: %1.</source>
        <translation>
            <numerusform>Avec «&#xa0;Même taille sur toutes les étiquettes&#xa0;», %n valeur fait passer le texte sous 6 pt&#xa0;: %1.</numerusform>
            <numerusform>Avec «&#xa0;Même taille sur toutes les étiquettes&#xa0;», %n valeurs font passer le texte sous 6 pt&#xa0;: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoveStoreDialog</name>
    <message>
        <source>Pasar a un servidor</source>
        <translation>Transférer vers un serveur</translation>
    </message>
    <message>
        <source>Copia todas las etiquetas, productos y ajustes de este equipo en una base de datos vacía del servidor de la tienda. Este equipo sigue usando su carpeta hasta que la copia esté comprobada; después Orlimba se abre de nuevo con el servidor.</source>
        <translation>Copie toutes les étiquettes, tous les produits et réglages de cet ordinateur dans une base de données vide du serveur du commerce. Cet ordinateur garde son dossier jusqu&apos;à ce que la copie soit vérifiée&#xa0;; ensuite Orlimba se rouvre avec le serveur.</translation>
    </message>
    <message>
        <source>Pasar</source>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Escribe el servidor y la base de datos.</source>
        <translation>Tapez le serveur et la base de données.</translation>
    </message>
    <message>
        <source>No se pasó el almacén a %1; este equipo sigue usando su carpeta: %2</source>
        <translation>L&apos;entrepôt n&apos;a pas été transféré vers %1&#xa0;; cet ordinateur utilise toujours son dossier&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>NetworkDisk</name>
    <message>
        <source>La carpeta está en un disco de red; con varios equipos usa un servidor de la tienda.</source>
        <translation>Le dossier est sur un disque réseau&#xa0;; avec plusieurs ordinateurs, utilisez un serveur du commerce.</translation>
    </message>
</context>
<context>
    <name>OutputActions</name>
    <message>
        <source>La etiqueta todavía tiene el código de ejemplo 4006381333931. ¿Imprimir igualmente?</source>
        <translation>L&apos;étiquette a encore le code d&apos;exemple 4006381333931. Imprimer quand même&#xa0;?</translation>
    </message>
    <message>
        <source>Esta etiqueta tiene campos (%1). ¿Imprimirla para productos?</source>
        <translation>Cette étiquette a des champs (%1). L&apos;imprimer pour des produits&#xa0;?</translation>
    </message>
    <message>
        <source>Elegir productos…</source>
        <translation>Choisir des produits…</translation>
    </message>
    <message>
        <source>Solo «%1»</source>
        <translation>Seulement «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Imprimir tal cual</source>
        <translation>Imprimer telle quelle</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>No se puede imprimir «%1» con esta etiqueta: %2</source>
        <translation>Impossible d&apos;imprimer «&#xa0;%1&#xa0;» avec cette étiquette&#xa0;: %2</translation>
    </message>
    <message>
        <source>etiqueta</source>
        <extracomment>A file name, without its extension, for a label that has no name.</extracomment>
        <translation>etiquette</translation>
    </message>
    <message>
        <source>Exportado: %1</source>
        <translation>Exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>Exportar etiqueta</source>
        <translation>Exporter l&apos;étiquette</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 n&apos;est pas écrit&#xa0;: c&apos;est un fichier que ce travail lit.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Impresora del sistema…</source>
        <translation>Imprimante du système…</translation>
    </message>
    <message>
        <source>¿En qué impresora se imprime la etiqueta?</source>
        <translation>Sur quelle imprimante imprimer l&apos;étiquette&#xa0;?</translation>
    </message>
    <message>
        <source>Imprimir varias etiquetas</source>
        <translation>Imprimer plusieurs étiquettes</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>No se pudo leer la imagen: %1</source>
        <translation>Impossible de lire l&apos;image&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Price</name>
    <message>
        <source>«%1» no es un precio válido.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un prix valide.</translation>
    </message>
    <message>
        <source>Los decimales deben estar entre 0 y 4.</source>
        <translation>Les décimales doivent être entre 0 et 4.</translation>
    </message>
    <message>
        <source>El separador decimal debe ser un solo carácter que no sea un dígito.</source>
        <translation>Le séparateur décimal doit être un seul caractère qui ne soit pas un chiffre.</translation>
    </message>
    <message>
        <source>El separador de miles debe ser un solo carácter que no sea un dígito, o ninguno.</source>
        <translation>Le séparateur des milliers doit être un seul caractère qui ne soit pas un chiffre, ou aucun.</translation>
    </message>
    <message>
        <source>El separador de miles no puede ser igual al separador decimal.</source>
        <translation>Le séparateur des milliers ne peut pas être le même que le séparateur décimal.</translation>
    </message>
    <message>
        <source>El símbolo de moneda puede tener hasta 8 caracteres.</source>
        <translation>Le symbole monétaire peut avoir jusqu&apos;à 8 caractères.</translation>
    </message>
    <message>
        <source>El símbolo de moneda no puede tener dígitos.</source>
        <translation>Le symbole monétaire ne peut pas contenir de chiffres.</translation>
    </message>
    <message>
        <source>El precio no puede ser negativo.</source>
        <translation>Le prix ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>El precio es demasiado grande (el máximo es 999999999).</source>
        <translation>Le prix est trop grand (le maximum est 999999999).</translation>
    </message>
    <message>
        <source>La columna de precios usa «,» y «.» como separador decimal: la línea %1 («%2») contradice la línea %3 («%4»). No se ha importado nada.</source>
        <translation>La colonne des prix utilise «&#xa0;,&#xa0;» et «&#xa0;.&#xa0;» comme séparateur décimal&#xa0;: la ligne %1 («&#xa0;%2&#xa0;») contredit la ligne %3 («&#xa0;%4&#xa0;»). Rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>PriceFormatDialog</name>
    <message>
        <source>Formato de precio</source>
        <translation>Format des prix</translation>
    </message>
    <message>
        <source>Antes del número</source>
        <translation>Avant le nombre</translation>
    </message>
    <message>
        <source>Después del número</source>
        <translation>Après le nombre</translation>
    </message>
    <message>
        <source>Espacio entre el símbolo y el número</source>
        <translation>Espace entre le symbole et le nombre</translation>
    </message>
    <message>
        <source>Coma (,)</source>
        <translation>Virgule (,)</translation>
    </message>
    <message>
        <source>Punto (.)</source>
        <translation>Point (.)</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Apóstrofo (&apos;)</source>
        <translation>Apostrophe (&apos;)</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Símbolo de moneda</source>
        <translation>Symbole monétaire</translation>
    </message>
    <message>
        <source>Posición del símbolo</source>
        <translation>Position du symbole</translation>
    </message>
    <message>
        <source>Decimales</source>
        <translation>Décimales</translation>
    </message>
    <message>
        <source>Separador decimal</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Separador de miles</source>
        <translation>Séparateur des milliers</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ejemplo: %1</source>
        <translation>Exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo guardar el formato: %1</source>
        <translation>Impossible d&apos;enregistrer le format&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PrintBatchDialog</name>
    <message>
        <source>etiquetas</source>
        <extracomment>A file name without its extension: keep it short and without spaces.</extracomment>
        <translation>etiquettes</translation>
    </message>
    <message>
        <source>Imprimir varias etiquetas</source>
        <translation>Imprimer plusieurs étiquettes</translation>
    </message>
    <message>
        <source>Una por página (impresora térmica / rollo)</source>
        <translation>Une par page (imprimante thermique / rouleau)</translation>
    </message>
    <message>
        <source>Llenar hoja (carta / A4, impresora normal)</source>
        <translation>Remplir une planche (Letter / A4, imprimante ordinaire)</translation>
    </message>
    <message>
        <source>Imprimir líneas de corte</source>
        <translation>Imprimer les traits de coupe</translation>
    </message>
    <message>
        <source>Desde CSV…</source>
        <translation>Depuis un CSV…</translation>
    </message>
    <message>
        <source>Una etiqueta por fila de un archivo CSV, sin importarlo</source>
        <translation>Une étiquette par ligne d&apos;un fichier CSV, sans l&apos;importer</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Marcar como impresos</source>
        <translation>Marquer comme imprimés</translation>
    </message>
    <message>
        <source>Al terminar de imprimir, estos productos dejan de estar pendientes.</source>
        <translation>Une fois imprimés, ces produits ne sont plus à imprimer.</translation>
    </message>
    <message>
        <source>Al guardar el PDF, estos productos dejan de estar pendientes.</source>
        <translation>Une fois le PDF enregistré, ces produits ne sont plus à imprimer.</translation>
    </message>
    <message>
        <source>Cantidad de copias:</source>
        <translation>Nombre de copies&#xa0;:</translation>
    </message>
    <message>
        <source>Cómo imprimir:</source>
        <translation>Comment imprimer&#xa0;:</translation>
    </message>
    <message>
        <source>Hoja:</source>
        <translation>Planche&#xa0;:</translation>
    </message>
    <message>
        <source>Empezar en la etiqueta:</source>
        <translation>Commencer à l&apos;étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Resolución de la impresora:</source>
        <translation>Résolution de l&apos;imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Impresora:</source>
        <translation>Imprimante&#xa0;:</translation>
    </message>
    <message>
        <source>Al imprimir:</source>
        <translation>À l&apos;impression&#xa0;:</translation>
    </message>
    <message>
        <source>Al guardar PDF:</source>
        <translation>À l&apos;enregistrement du PDF&#xa0;:</translation>
    </message>
    <message>
        <source>Vista previa…</source>
        <translation>Aperçu…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Enregistrer le PDF…</translation>
    </message>
    <message>
        <source>Guardar como ZPL…</source>
        <translation>Enregistrer en ZPL…</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Impresora del sistema</source>
        <translation>Imprimante du système</translation>
    </message>
    <message>
        <source>Impresoras de etiquetas…</source>
        <translation>Imprimantes d&apos;étiquettes…</translation>
    </message>
    <message>
        <source>Guardar como TSPL…</source>
        <translation>Enregistrer en TSPL…</translation>
    </message>
    <message>
        <source>Guardar como ZPL</source>
        <translation>Enregistrer en ZPL</translation>
    </message>
    <message>
        <source>Guardar como TSPL</source>
        <translation>Enregistrer en TSPL</translation>
    </message>
    <message>
        <source>Archivo ZPL (*.zpl)</source>
        <translation>Fichier ZPL (*.zpl)</translation>
    </message>
    <message>
        <source>Archivo TSPL (*.tspl *.prn)</source>
        <translation>Fichier TSPL (*.tspl *.prn)</translation>
    </message>
    <message>
        <source>Desde CSV</source>
        <translation>Depuis un CSV</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</source>
        <translation>Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Ninguna fila del archivo se puede imprimir.</source>
        <translation>Aucune ligne du fichier ne peut être imprimée.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas, una etiqueta por fila.</source>
        <translation>
            <numerusform>%1&#xa0;: %n ligne, une étiquette par ligne.</numerusform>
            <numerusform>%1&#xa0;: %n lignes, une étiquette par ligne.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se omiten %n filas:</source>
        <translation>
            <numerusform>%n ligne est ignorée&#xa0;:</numerusform>
            <numerusform>%n lignes sont ignorées&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>Les étiquettes ont été imprimées, mais n&apos;ont pas pu être marquées comme imprimées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Enregistrer le PDF</translation>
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
        <translation>Exporté&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 n&apos;est pas écrit&#xa0;: c&apos;est un fichier que ce travail lit.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Una impresora de etiquetas imprime en rollo; elija el rollo en vez de una hoja.</source>
        <translation>Une imprimante d&apos;étiquettes imprime sur rouleau&#xa0;; choisissez le rouleau plutôt qu&apos;une planche.</translation>
    </message>
    <message>
        <source>El diseño mide %1 × %2 mm y las etiquetas de «%3» %4 × %5 mm.</source>
        <translation>Le modèle mesure %1 × %2 mm et les étiquettes de «&#xa0;%3&#xa0;» %4 × %5 mm.</translation>
    </message>
    <message>
        <source>Enviado a la impresora</source>
        <translation>Envoyé à l&apos;imprimante</translation>
    </message>
    <message numerus="yes">
        <source>Se enviaron %n etiquetas de %1.</source>
        <translation>
            <numerusform>%n étiquette sur %1 a été envoyée.</numerusform>
            <numerusform>%n étiquettes sur %1 ont été envoyées.</numerusform>
        </translation>
    </message>
    <message>
        <source>El diseño de %1 × %2 mm se ajusta a las etiquetas de «%3», %4 × %5 mm, sin deformarlo.</source>
        <translation>Le modèle de %1 × %2 mm s&apos;ajuste aux étiquettes de «&#xa0;%3&#xa0;», %4 × %5 mm, sans être déformé.</translation>
    </message>
    <message>
        <source>El trabajo tiene %1 etiquetas; el máximo es %2.</source>
        <translation>Le travail compte %1 étiquettes&#xa0;; le maximum est %2.</translation>
    </message>
    <message>
        <source>Empezar en otra etiqueta es para hojas; un rollo empieza en la primera.</source>
        <translation>Commencer à une autre étiquette sert aux planches&#xa0;; un rouleau commence à la première.</translation>
    </message>
    <message>
        <source>La primera etiqueta va de 1 a %1 en ese formato.</source>
        <translation>La première étiquette va de 1 à %1 dans ce format.</translation>
    </message>
    <message>
        <source>Nada que imprimir.</source>
        <translation>Rien à imprimer.</translation>
    </message>
    <message>
        <source>Elija una impresora de etiquetas.</source>
        <translation>Choisissez une imprimante d&apos;étiquettes.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora llamada «%1».</source>
        <translation>Il n&apos;y a aucune imprimante nommée «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión.</source>
        <translation>Impossible de lancer l&apos;impression.</translation>
    </message>
    <message>
        <source>No se pudo terminar la impresión.</source>
        <translation>Impossible de terminer l&apos;impression.</translation>
    </message>
</context>
<context>
    <name>PrintLabelsDialog</name>
    <message>
        <source>Imprimir etiquetas</source>
        <translation>Imprimer des étiquettes</translation>
    </message>
    <message>
        <source>1. Elige el diseño:</source>
        <translation>1. Choisissez le modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Buscar etiqueta por nombre…</source>
        <translation>Chercher une étiquette par nom…</translation>
    </message>
    <message numerus="yes">
        <source>2. Copias de cada producto (%n productos):</source>
        <translation>
            <numerusform>2. Copies de chaque produit (%n produit)&#xa0;:</numerusform>
            <numerusform>2. Copies de chaque produit (%n produits)&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n productos elegidos no se ven con esta búsqueda.</source>
        <translation>
            <numerusform>%n produit choisi n&apos;apparaît pas avec cette recherche.</numerusform>
            <numerusform>%n produits choisis n&apos;apparaissent pas avec cette recherche.</numerusform>
        </translation>
    </message>
    <message>
        <source>Las mismas copias para todos:</source>
        <translation>Le même nombre de copies pour tous&#xa0;:</translation>
    </message>
    <message>
        <source>Siguiente…</source>
        <translation>Suivant…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>El diseño ya no existe.</source>
        <translation>Le modèle n&apos;existe plus.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Impossible de lire le modèle «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… et %1 de plus.</translation>
    </message>
    <message>
        <source>Ningún producto se puede imprimir con este diseño:</source>
        <translation>Aucun produit ne peut être imprimé avec ce modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Estos productos se omiten: su código no se puede imprimir con este diseño.</source>
        <translation>Ces produits sont ignorés&#xa0;: leur code ne peut pas être imprimé avec ce modèle.</translation>
    </message>
    <message>
        <source>«%1»: %2, %3.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n produit</numerusform>
            <numerusform>%n produits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n etiquetas</source>
        <translation>
            <numerusform>%n étiquette</numerusform>
            <numerusform>%n étiquettes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductDialog</name>
    <message>
        <source>Editar producto</source>
        <translation>Modifier le produit</translation>
    </message>
    <message>
        <source>Nuevo producto</source>
        <translation>Nouveau produit</translation>
    </message>
    <message>
        <source>Automático (según el código)</source>
        <translation>Automatique (d&apos;après le code)</translation>
    </message>
    <message>
        <source>El precio antes de la oferta; se imprime solo si es mayor que el precio.</source>
        <translation>Le prix avant la promotion&#xa0;; il n&apos;est imprimé que s&apos;il dépasse le prix.</translation>
    </message>
    <message>
        <source>El número del artículo en la balanza o la caja, hasta 5 cifras.</source>
        <translation>Le numéro de l&apos;article sur la balance ou la caisse, jusqu&apos;à 5 chiffres.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Quantité nette</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Prix précédent</translation>
    </message>
    <message>
        <source>Días de consumo preferente</source>
        <translation>Jours avant la DDM</translation>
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
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>«%1» no es una cantidad válida.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une quantité valide.</translation>
    </message>
    <message>
        <source>Elige la unidad de la cantidad neta.</source>
        <translation>Choisissez l&apos;unité de la quantité nette.</translation>
    </message>
    <message>
        <source>El PLU tiene que ser de 1 a 5 cifras.</source>
        <translation>Le PLU doit avoir de 1 à 5 chiffres.</translation>
    </message>
    <message>
        <source>Falta el nombre.</source>
        <translation>Le nom manque.</translation>
    </message>
    <message>
        <source>Guarda otra vez para sobrescribir esos cambios, o cancela para dejarlos como están.</source>
        <translation>Enregistrez à nouveau pour écraser ces modifications, ou annulez pour les laisser telles quelles.</translation>
    </message>
    <message>
        <source>No se pudo guardar el producto: %1</source>
        <translation>Impossible d&apos;enregistrer le produit&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ProductPreview</name>
    <message>
        <source>Vista con producto</source>
        <translation>Aperçu avec produit</translation>
    </message>
    <message>
        <source>Buscar producto por nombre o código</source>
        <translation>Chercher un produit par nom ou code</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Impossible de lire le catalogue&#xa0;: %1</translation>
    </message>
    <message>
        <source>— Ninguno (campos tal cual) —</source>
        <translation>— Aucun (champs tels quels) —</translation>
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
        <translation>Code</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Catégorie</translation>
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
        <translation>Orlimba — Produits</translation>
    </message>
    <message>
        <source>Buscar por nombre o código…</source>
        <translation>Chercher par nom ou code…</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Imprimir etiqueta</source>
        <translation>Imprimer l&apos;étiquette</translation>
    </message>
    <message>
        <source>Una etiqueta de cada producto elegido, ya, con el último diseño e impresora (Ctrl+P)</source>
        <translation>Une étiquette de chaque produit choisi, tout de suite, avec le dernier modèle et la dernière imprimante (Ctrl+P)</translation>
    </message>
    <message>
        <source>Etiqueta de peso…</source>
        <translation>Étiquette de pesée…</translation>
    </message>
    <message>
        <source>Imprimir etiquetas…</source>
        <translation>Imprimer des étiquettes…</translation>
    </message>
    <message>
        <source>Imprimir pendientes…</source>
        <translation>Imprimer les étiquettes en attente…</translation>
    </message>
    <message>
        <source>Formato de precio…</source>
        <translation>Format des prix…</translation>
    </message>
    <message>
        <source>Importar CSV…</source>
        <translation>Importer un CSV…</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Productos</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Impossible de lire le catalogue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Todas las categorías</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n produit</numerusform>
            <numerusform>%n produits</numerusform>
        </translation>
    </message>
    <message>
        <source>Pendientes de imprimir (%1)</source>
        <translation>À imprimer (%1)</translation>
    </message>
    <message>
        <source>¿Eliminar el producto “%1”?</source>
        <translation>Supprimer le produit «&#xa0;%1&#xa0;»&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar %n productos?</source>
        <translation>
            <numerusform>Supprimer %n produit&#xa0;?</numerusform>
            <numerusform>Supprimer %n produits&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Suppression impossible&#xa0;: %1</translation>
    </message>
    <message>
        <source>Importar CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</source>
        <translation>Fichiers CSV (*.csv *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>No se ha importado nada.</source>
        <translation>Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>productos.csv</source>
        <translation>produits.csv</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 n&apos;est pas écrit&#xa0;: c&apos;est un fichier que ce travail lit.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>Elige los productos y pulsa «Imprimir etiquetas…».</source>
        <translation>Choisissez les produits et cliquez sur «&#xa0;Imprimer des étiquettes…&#xa0;».</translation>
    </message>
    <message>
        <source>Imprimir etiquetas</source>
        <translation>Imprimer des étiquettes</translation>
    </message>
    <message>
        <source>No hay productos que imprimir.</source>
        <translation>Il n&apos;y a aucun produit à imprimer.</translation>
    </message>
    <message>
        <source>No hay productos pendientes de imprimir.</source>
        <translation>Il n&apos;y a aucun produit en attente d&apos;impression.</translation>
    </message>
    <message>
        <source>Elige el producto o escanea su código.</source>
        <translation>Choisissez le produit ou scannez son code.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Impossible de lire le modèle «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>Les étiquettes ont été imprimées, mais n&apos;ont pas pu être marquées comme imprimées&#xa0;: %1</translation>
    </message>
    <message>
        <source>Ningún producto se puede imprimir con este diseño:</source>
        <translation>Aucun produit ne peut être imprimé avec ce modèle&#xa0;:</translation>
    </message>
    <message>
        <source>Etiqueta de peso</source>
        <translation>Étiquette de pesée</translation>
    </message>
</context>
<context>
    <name>PropertyPanel</name>
    <message>
        <source>Arrastra para mover · tira de las esquinas para estirar · doble clic en Datos para cambiar el código.</source>
        <translation>Faites glisser pour déplacer · tirez les coins pour étirer · double-cliquez sur Données pour changer le code.</translation>
    </message>
    <message>
        <source>texto “%1”</source>
        <translation>texte «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cuadro de color</source>
        <translation>cadre de couleur</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>código de barras</source>
        <translation>code-barres</translation>
    </message>
    <message>
        <source>imagen</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Tamaño de la etiqueta</source>
        <translation>Taille de l&apos;étiquette</translation>
    </message>
    <message>
        <source>Personalizado</source>
        <translation>Personnalisée</translation>
    </message>
    <message>
        <source>Escalar el diseño…</source>
        <translation>Mettre le modèle à l&apos;échelle…</translation>
    </message>
    <message>
        <source>Escalar el diseño</source>
        <translation>Mettre le modèle à l&apos;échelle</translation>
    </message>
    <message>
        <source>Al cambiar el tamaño, cada elemento cambia de lugar y de tamaño con la etiqueta.</source>
        <translation>Quand la taille change, chaque élément se déplace et se redimensionne avec l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Gabarit</translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Agregar al lienzo</source>
        <translation>Ajouter au plan de travail</translation>
    </message>
    <message>
        <source>＋ Texto</source>
        <translation>＋ Texte</translation>
    </message>
    <message>
        <source>＋ Logo / imagen…</source>
        <translation>＋ Logo / image…</translation>
    </message>
    <message>
        <source>＋ Cuadro de color</source>
        <translation>＋ Cadre de couleur</translation>
    </message>
    <message>
        <source>＋ Línea</source>
        <translation>＋ Ligne</translation>
    </message>
    <message>
        <source>Eliminar seleccionado</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Elemento seleccionado</source>
        <translation>Élément sélectionné</translation>
    </message>
    <message>
        <source>Centrar ↔</source>
        <translation>Centrer ↔</translation>
    </message>
    <message>
        <source>Centrar ↕</source>
        <translation>Centrer ↕</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Mettre au premier plan</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Mettre à l&apos;arrière-plan</translation>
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
        <translation>Texte sélectionné</translation>
    </message>
    <message>
        <source>Escribe aquí (Enter = nueva línea, ideal para direcciones)</source>
        <translation>Tapez ici (Entrée = nouvelle ligne, idéal pour les adresses)</translation>
    </message>
    <message>
        <source>Negrita</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Cursiva</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Subrayado</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Color de letra</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Ajustar al cuadro</source>
        <translation>Ajuster au cadre</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Arriba</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Una línea</source>
        <translation>Une ligne</translation>
    </message>
    <message>
        <source>Varias líneas</source>
        <translation>Plusieurs lignes</translation>
    </message>
    <message>
        <source>Mismo tamaño en todas las etiquetas</source>
        <translation>Même taille sur toutes les étiquettes</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Fuente</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Solo si hay oferta</source>
        <translation>Seulement en promotion</translation>
    </message>
    <message>
        <source>Se imprime solo en las etiquetas de productos con un precio anterior mayor que el precio.</source>
        <translation>Imprimé seulement sur les étiquettes des produits dont le prix précédent dépasse le prix.</translation>
    </message>
    <message>
        <source>Tamaño de letra</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Líneas</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Interlineado</source>
        <translation>Interligne</translation>
    </message>
    <message>
        <source>Cuadro seleccionado</source>
        <translation>Cadre sélectionné</translation>
    </message>
    <message>
        <source>Color de relleno</source>
        <translation>Couleur de remplissage</translation>
    </message>
    <message>
        <source>Color de borde</source>
        <translation>Couleur de la bordure</translation>
    </message>
    <message>
        <source>Fino</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Grosor del borde</source>
        <translation>Épaisseur de la bordure</translation>
    </message>
    <message>
        <source>Esquinas redondeadas</source>
        <translation>Coins arrondis</translation>
    </message>
    <message>
        <source>Línea seleccionada</source>
        <translation>Ligne sélectionnée</translation>
    </message>
    <message>
        <source>Color de línea</source>
        <translation>Couleur du trait</translation>
    </message>
    <message>
        <source>Grosor</source>
        <translation>Épaisseur</translation>
    </message>
    <message>
        <source>Insertar campo</source>
        <translation>Insérer un champ</translation>
    </message>
    <message>
        <source>Fuera de la etiqueta o sobre su borde: %1.</source>
        <translation>Hors de l&apos;étiquette ou sur son bord&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No cabe en su cuadro: %1.</source>
        <translation>Ne tient pas dans son cadre&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>La imagen no tiene un tamaño válido: su ancho es 0.</source>
        <translation>L&apos;image n&apos;a pas de taille valide&#xa0;: sa largeur est 0.</translation>
    </message>
</context>
<context>
    <name>ServerForm</name>
    <message>
        <source>Servidor:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <source>Base de datos:</source>
        <translation>Base de données&#xa0;:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Cifrado (sslmode):</source>
        <translation>Chiffrement (sslmode)&#xa0;:</translation>
    </message>
    <message>
        <source>Por omisión</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña.</source>
        <translation>Le serveur n&apos;a pas accepté le mot de passe.</translation>
    </message>
</context>
<context>
    <name>ServerPasswordDialog</name>
    <message>
        <source>Contraseña del servidor</source>
        <translation>Mot de passe du serveur</translation>
    </message>
    <message>
        <source>El servidor %1 pide la contraseña del usuario «%2».</source>
        <translation>Le serveur %1 demande le mot de passe de l&apos;utilisateur «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>Cifrado (sslmode):</source>
        <translation>Chiffrement (sslmode)&#xa0;:</translation>
    </message>
    <message>
        <source>La contraseña solo se guarda en la memoria mientras Orlimba está abierto; para no escribirla cada vez, ponla en el archivo ~/.pgpass.</source>
        <translation>Le mot de passe n&apos;est gardé qu&apos;en mémoire tant qu&apos;Orlimba est ouvert&#xa0;; pour ne pas le taper à chaque fois, mettez-le dans le fichier ~/.pgpass.</translation>
    </message>
</context>
<context>
    <name>Stock</name>
    <message>
        <source>Térmica 40×25 mm</source>
        <translation>Thermique 40×25 mm</translation>
    </message>
    <message>
        <source>Térmica 50×25 mm</source>
        <translation>Thermique 50×25 mm</translation>
    </message>
    <message>
        <source>Térmica 50×30 mm</source>
        <translation>Thermique 50×30 mm</translation>
    </message>
    <message>
        <source>Térmica 58×40 mm</source>
        <translation>Thermique 58×40 mm</translation>
    </message>
    <message>
        <source>Térmica 60×40 mm</source>
        <translation>Thermique 60×40 mm</translation>
    </message>
    <message>
        <source>Térmica 100×50 mm</source>
        <translation>Thermique 100×50 mm</translation>
    </message>
    <message>
        <source>Térmica 100×150 mm (envíos)</source>
        <translation>Thermique 100×150 mm (expéditions)</translation>
    </message>
    <message>
        <source>Hoja carta — 30 etiquetas (66.7×25.4)</source>
        <translation>Planche Letter — 30 étiquettes (66.7×25.4)</translation>
    </message>
    <message>
        <source>Hoja carta — 24 etiquetas (66.7×33.9)</source>
        <translation>Planche Letter — 24 étiquettes (66.7×33.9)</translation>
    </message>
    <message>
        <source>Hoja A4 — 24 etiquetas (70×37)</source>
        <translation>Planche A4 — 24 étiquettes (70×37)</translation>
    </message>
    <message>
        <source>Hoja A4 — 40 etiquetas (52.5×29.7)</source>
        <translation>Planche A4 — 40 étiquettes (52.5×29.7)</translation>
    </message>
</context>
<context>
    <name>StockChooser</name>
    <message>
        <source>Marca</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Rouleau</translation>
    </message>
    <message>
        <source>Carta</source>
        <translation>Letter</translation>
    </message>
    <message numerus="yes">
        <source>Hoja %1, %n etiquetas</source>
        <translation>
            <numerusform>Planche %1, %n étiquette</numerusform>
            <numerusform>Planche %1, %n étiquettes</numerusform>
        </translation>
    </message>
    <message>
        <source>Elegir plantilla</source>
        <translation>Choisir un gabarit</translation>
    </message>
    <message>
        <source>Buscar marca, referencia, descripción o tamaño…</source>
        <translation>Chercher une marque, une référence, une description ou une taille…</translation>
    </message>
    <message>
        <source>Hojas y rollos</source>
        <translation>Planches et rouleaux</translation>
    </message>
    <message>
        <source>Hojas</source>
        <translation>Planches</translation>
    </message>
    <message>
        <source>Rollos</source>
        <translation>Rouleaux</translation>
    </message>
    <message>
        <source>Cualquier papel</source>
        <translation>Tout papier</translation>
    </message>
    <message>
        <source>Otros tamaños</source>
        <translation>Autres tailles</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%1 de %n plantillas</source>
        <translation>
            <numerusform>%1 sur %n gabarit</numerusform>
            <numerusform>%1 sur %n gabarits</numerusform>
        </translation>
    </message>
    <message>
        <source>Más plantillas…</source>
        <translation>Plus de gabarits…</translation>
    </message>
</context>
<context>
    <name>StockJob</name>
    <message>
        <source>A4 — rejilla automática</source>
        <translation>A4 — grille automatique</translation>
    </message>
    <message>
        <source>Carta — rejilla automática</source>
        <translation>Letter — grille automatique</translation>
    </message>
    <message>
        <source>Calibrar…</source>
        <translation>Calibrer…</translation>
    </message>
    <message>
        <source>Girar 90°</source>
        <translation>Tourner de 90°</translation>
    </message>
</context>
<context>
    <name>StoreCopy</name>
    <message>
        <source>Solo se pasa un almacén de este equipo a un servidor de la tienda.</source>
        <translation>Seul un entrepôt de cet ordinateur se transfère vers un serveur du commerce.</translation>
    </message>
    <message>
        <source>El servidor no tiene la tabla %1.</source>
        <translation>Le serveur n&apos;a pas la table %1.</translation>
    </message>
    <message>
        <source>La columna %1 de la tabla %2 no está en los dos almacenes.</source>
        <translation>La colonne %1 de la table %2 n&apos;est pas dans les deux entrepôts.</translation>
    </message>
    <message>
        <source>La base de datos %1 no está vacía: la tabla %2 tiene %3 filas. Pase el almacén a una base de datos nueva.</source>
        <translation>La base de données %1 n&apos;est pas vide&#xa0;: la table %2 a %3 lignes. Transférez l&apos;entrepôt vers une nouvelle base de données.</translation>
    </message>
    <message>
        <source>La copia de la tabla %1 no coincide con el original (%2 filas de %3); no se ha cambiado nada.</source>
        <translation>La copie de la table %1 ne correspond pas à l&apos;original (%2 lignes sur %3)&#xa0;; rien n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>TagPrint</name>
    <message>
        <source>«%1» no se vende al peso: su unidad ha de ser kg o g.</source>
        <translation>«&#xa0;%1&#xa0;» ne se vend pas au poids&#xa0;: son unité doit être kg ou g.</translation>
    </message>
</context>
<context>
    <name>Weighed</name>
    <message>
        <source>El producto necesita un PLU de 1 a 5 cifras para el código de peso.</source>
        <translation>Le produit a besoin d&apos;un PLU de 1 à 5 chiffres pour le code de poids.</translation>
    </message>
    <message>
        <source>El importe no cabe en el código de peso.</source>
        <translation>Le montant ne tient pas dans le code de poids.</translation>
    </message>
    <message>
        <source>El peso no cabe en el código de peso.</source>
        <translation>Le poids ne tient pas dans le code de poids.</translation>
    </message>
</context>
<context>
    <name>WeighedLabelDialog</name>
    <message>
        <source>Etiqueta de peso</source>
        <translation>Étiquette de pesée</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Poids (kg)</translation>
    </message>
    <message>
        <source>Importe</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Con dígito de control del importe</source>
        <translation>Avec chiffre de contrôle du montant</translation>
    </message>
    <message>
        <source>Prefijo:</source>
        <translation>Préfixe&#xa0;:</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Código de balanza</source>
        <translation>Code de balance</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Ningún producto se vende al peso: pon «kg» como unidad a los que se pesan.</source>
        <translation>Aucun produit ne se vend au poids&#xa0;: donnez l&apos;unité «&#xa0;kg&#xa0;» à ceux qui se pèsent.</translation>
    </message>
    <message>
        <source>No se pudo guardar el código de balanza: %1</source>
        <translation>Impossible d&apos;enregistrer le code de balance&#xa0;: %1</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Impossible de lire le catalogue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Elige un producto que se venda al peso.</source>
        <translation>Choisissez un produit vendu au poids.</translation>
    </message>
    <message>
        <source>Elige el diseño de la etiqueta.</source>
        <translation>Choisissez le modèle de l&apos;étiquette.</translation>
    </message>
    <message>
        <source>Escribe el peso (0,412) o el importe.</source>
        <translation>Tapez le poids (0,412) ou le montant.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Impossible de lire le modèle «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>Impreso: %1, %2, %3</source>
        <translation>Imprimé&#xa0;: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Bienvenido a Orlimba</source>
        <translation>Bienvenue dans Orlimba</translation>
    </message>
    <message>
        <source>¿Dónde quieres guardar tus códigos de barras?</source>
        <translation>Où voulez-vous enregistrer vos codes-barres&#xa0;?</translation>
    </message>
    <message>
        <source>Orlimba guardará aquí tu catálogo de códigos y etiquetas. Con un solo equipo, elige una carpeta fácil de recordar y respaldar (por ejemplo en Documentos). Si varios equipos de la tienda usan el mismo catálogo, elige un servidor de la tienda: una carpeta compartida en la red puede dañar los datos.</source>
        <translation>Orlimba enregistrera ici votre catalogue de codes et d&apos;étiquettes. Avec un seul ordinateur, choisissez un dossier facile à retrouver et à sauvegarder (par exemple dans Documents). Si plusieurs ordinateurs du commerce utilisent le même catalogue, choisissez un serveur du commerce&#xa0;: un dossier partagé sur le réseau peut abîmer les données.</translation>
    </message>
    <message>
        <source>Este equipo</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>Carpeta de datos:</source>
        <translation>Dossier de données&#xa0;:</translation>
    </message>
    <message>
        <source>Examinar…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Un servidor de la tienda (PostgreSQL)</source>
        <translation>Un serveur du commerce (PostgreSQL)</translation>
    </message>
    <message>
        <source>Comenzar</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Elegir carpeta para los códigos</source>
        <translation>Choisir un dossier pour les codes</translation>
    </message>
    <message>
        <source>Escribe el servidor y la base de datos.</source>
        <translation>Tapez le serveur et la base de données.</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1: %2</source>
        <translation>Impossible de se connecter à %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>No se pudo crear el almacén de etiquetas %1: %2</source>
        <translation>Impossible de créer l&apos;entrepôt d&apos;étiquettes %1&#xa0;: %2</translation>
    </message>
</context>
</TS>
