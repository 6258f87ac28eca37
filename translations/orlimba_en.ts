<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>App</name>
    <message>
        <source>Productos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Could not read the catalogue: %1</translation>
    </message>
</context>
<context>
    <name>BarcodeField</name>
    <message>
        <source>Las barras son demasiado finas para leerse con seguridad: haz el código de al menos %1 mm de ancho.</source>
        <translation>The bars are too thin to scan reliably: make the barcode at least %1 mm wide.</translation>
    </message>
    <message>
        <source>Código de barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Autogenerar</source>
        <translation>Auto-generate</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Datos</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Cada etiqueta usa el código y el tipo de su producto al imprimir desde el catálogo o un CSV.</source>
        <translation>Each label takes its product&apos;s code and type when printing from the catalogue or a CSV file.</translation>
    </message>
    <message>
        <source>Cada etiqueta completa %1 con los datos de su producto al imprimir desde el catálogo o un CSV.</source>
        <translation>Each label fills in %1 with its product&apos;s data when printing from the catalogue or a CSV file.</translation>
    </message>
    <message>
        <source>El código es demasiado largo para este tipo de código de barras.</source>
        <translation>The code is too long for this type of barcode.</translation>
    </message>
    <message>
        <source>a %1 ppp</source>
        <translation>at %1 dpi</translation>
    </message>
</context>
<context>
    <name>Barcodes</name>
    <message>
        <source>Code 128 (texto libre)</source>
        <translation>Code 128 (free text)</translation>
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
        <translation>ITF-14 (boxes)</translation>
    </message>
    <message>
        <source>Código QR</source>
        <translation>QR code</translation>
    </message>
    <message>
        <source>GS1-128</source>
        <translation>GS1-128</translation>
    </message>
    <message>
        <source>GS1 DataBar omnidireccional</source>
        <translation>GS1 DataBar Omnidirectional</translation>
    </message>
    <message>
        <source>GS1 DataBar expandido</source>
        <translation>GS1 DataBar Expanded</translation>
    </message>
    <message>
        <source>GS1 DataBar expandido apilado</source>
        <translation>GS1 DataBar Expanded Stacked</translation>
    </message>
    <message>
        <source>GS1 DataMatrix</source>
        <translation>GS1 DataMatrix</translation>
    </message>
    <message>
        <source>Simbología desconocida: %1</source>
        <translation>Unknown symbology: %1</translation>
    </message>
    <message>
        <source>%1 solo acepta dígitos.</source>
        <translation>%1 accepts digits only.</translation>
    </message>
    <message>
        <source>Dígito verificador incorrecto: para %1 debería ser %2.</source>
        <translation>Wrong check digit: for %1 it should be %2.</translation>
    </message>
    <message>
        <source>%1 necesita %2 o %3 dígitos.</source>
        <translation>%1 needs %2 or %3 digits.</translation>
    </message>
    <message>
        <source>Code 39 no acepta: %1</source>
        <translation>Code 39 does not accept: %1</translation>
    </message>
    <message>
        <source>Dígito verificador incorrecto en (%1): debería ser %2.</source>
        <translation>Wrong check digit in (%1): it should be %2.</translation>
    </message>
    <message>
        <source>El dato de (%1) solo acepta dígitos.</source>
        <translation>The data of (%1) accepts digits only.</translation>
    </message>
    <message>
        <source>El dato de (%1) no acepta el carácter «%2».</source>
        <translation>The data of (%1) does not accept the character «%2».</translation>
    </message>
    <message>
        <source>Fecha incorrecta en (%1): se escribe AAMMDD.</source>
        <translation>Wrong date in (%1): it is written YYMMDD.</translation>
    </message>
    <message>
        <source>Longitud incorrecta del dato de (%1).</source>
        <translation>Wrong length of the data of (%1).</translation>
    </message>
    <message>
        <source>Identificador de aplicación desconocido: (%1).</source>
        <translation>Unknown application identifier: (%1).</translation>
    </message>
    <message>
        <source>Falta el dato de (%1).</source>
        <translation>The data of (%1) is missing.</translation>
    </message>
    <message>
        <source>Un código GS1 empieza por un identificador de aplicación entre paréntesis, como (01).</source>
        <translation>A GS1 code starts with an application identifier in brackets, such as (01).</translation>
    </message>
    <message>
        <source>Un código GS1 solo acepta letras sin acentos, cifras y algunos signos.</source>
        <translation>A GS1 code accepts only unaccented letters, digits and a few signs.</translation>
    </message>
    <message>
        <source>Identificador de aplicación mal escrito: va entre paréntesis y solo lleva cifras, como (01).</source>
        <translation>Badly written application identifier: it goes in brackets and holds digits only, such as (01).</translation>
    </message>
    <message>
        <source>Código GS1 no válido: %1</source>
        <translation>Invalid GS1 code: %1</translation>
    </message>
    <message>
        <source>GS1 DataBar omnidireccional solo lleva un GTIN: (01) y sus 14 dígitos.</source>
        <translation>GS1 DataBar Omnidirectional holds only a GTIN: (01) and its 14 digits.</translation>
    </message>
    <message>
        <source>Code 128 solo acepta texto ASCII imprimible.</source>
        <translation>Code 128 accepts printable ASCII text only.</translation>
    </message>
    <message>
        <source>El código no puede estar vacío.</source>
        <translation>The code cannot be empty.</translation>
    </message>
</context>
<context>
    <name>CalibrationDialog</name>
    <message>
        <source>Calibrar impresora</source>
        <translation>Calibrate printer</translation>
    </message>
    <message>
        <source>Archivo PDF</source>
        <translation>PDF file</translation>
    </message>
    <message>
        <source>Imprimir página de prueba</source>
        <translation>Print test page</translation>
    </message>
    <message>
        <source>Impresora:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Desplazamiento horizontal (→):</source>
        <translation>Horizontal offset (→):</translation>
    </message>
    <message>
        <source>Desplazamiento vertical (↓):</source>
        <translation>Vertical offset (↓):</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No se pudo guardar la calibración: %1</source>
        <translation>The calibration could not be saved: %1</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión.</source>
        <translation>Printing could not be started.</translation>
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
        <translation>Usage: orlimba [COMMAND] [OPTIONS]
Without arguments, Orlimba opens its windows.

Commands:
  list-designs       Lists the saved designs.
  list-stocks        Lists the label stocks.
  export-png         Exports a design as a PNG image.
  import-products    Imports products from a CSV file into the catalogue.
  print              Prints a design for many products, to a PDF or a printer.
  move-store         Moves this computer&apos;s store to a shop server.

Options of every command:
  --data-dir DIR     Data folder (default: the configured one).
  --store URL        The store on a shop server: postgresql://user@server:port/database.
  -h, --help         Shows this help; “orlimba COMMAND --help”, that of a command.
  -v, --version      Shows the version.
</translation>
    </message>
    <message>
        <source>Falta la orden.</source>
        <translation>The command is missing.</translation>
    </message>
    <message>
        <source>Orden desconocida: %1</source>
        <translation>Unknown command: %1</translation>
    </message>
    <message>
        <source>«orlimba --help» muestra el uso.
</source>
        <translation>“orlimba --help” shows the usage.
</translation>
    </message>
    <message>
        <source>Carpeta de datos (por omisión, la configurada).</source>
        <translation>Data folder (default: the configured one).</translation>
    </message>
    <message>
        <source>El almacén en un servidor de la tienda, en lugar de la carpeta de datos: postgresql://usuario@servidor:puerto/base.</source>
        <translation>The store on a shop server, instead of the data folder: postgresql://user@server:port/database.</translation>
    </message>
    <message>
        <source>--%1 debe ser un número entero entre %2 y %3.</source>
        <translation>--%1 must be a whole number from %2 to %3.</translation>
    </message>
    <message>
        <source>ARCHIVO</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>DISEÑO</source>
        <translation>DESIGN</translation>
    </message>
    <message>
        <source>TEXTO</source>
        <translation>TEXT</translation>
    </message>
    <message>
        <source>NOMBRE</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>CODIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Muestra esta ayuda.</source>
        <translation>Shows this help.</translation>
    </message>
    <message>
        <source>Falta un argumento.</source>
        <translation>An argument is missing.</translation>
    </message>
    <message>
        <source>Argumento de más: %1</source>
        <translation>Unexpected argument: %1</translation>
    </message>
    <message>
        <source>El almacén %1 está ocupado por otro programa; vuelva a intentarlo cuando termine.</source>
        <translation>The store %1 is busy in another program; try again when it is done.</translation>
    </message>
    <message>
        <source>--store debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».</source>
        <translation>--store must be an address postgresql://user@server:port/database, not «%1».</translation>
    </message>
    <message>
        <source>orlimba: no se pudieron pasar los ajustes de este equipo a la configuración: %1
</source>
        <translation>orlimba: this computer&apos;s settings could not be moved to the configuration: %1
</translation>
    </message>
    <message>
        <source>--store y --data-dir no pueden ir juntos.</source>
        <translation>--store and --data-dir cannot go together.</translation>
    </message>
    <message>
        <source>No se pudo abrir el almacén de %1: %2</source>
        <translation>Could not open the store in %1: %2</translation>
    </message>
    <message>
        <source>No hay ningún almacén de Orlimba en «%1».</source>
        <translation>There is no Orlimba store in “%1”.</translation>
    </message>
    <message>
        <source>El diseño de número N, en lugar de DISEÑO.</source>
        <translation>The design numbered N, instead of DESIGN.</translation>
    </message>
    <message>
        <source>--design-id debe ser un número de diseño, no «%1».</source>
        <translation>--design-id must be a design number, not “%1”.</translation>
    </message>
    <message>
        <source>No hay ningún diseño %1.</source>
        <translation>There is no design %1.</translation>
    </message>
    <message>
        <source>No hay ningún diseño llamado «%1».</source>
        <translation>There is no design named “%1”.</translation>
    </message>
    <message>
        <source>Hay varios diseños llamados «%1»: %2. Indique uno con --design-id, por ejemplo --design-id %3.</source>
        <translation>There are several designs named “%1”: %2. Give one with --design-id, for example --design-id %3.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Could not read the design “%1”: %2</translation>
    </message>
    <message>
        <source>orlimba: se omite la línea %1: %2
</source>
        <translation>orlimba: line %1 skipped: %2
</translation>
    </message>
    <message>
        <source>Archivo PNG que se escribe.</source>
        <translation>PNG file to write.</translation>
    </message>
    <message>
        <source>Resolución en puntos por pulgada (300).</source>
        <translation>Resolution in dots per inch (300).</translation>
    </message>
    <message>
        <source>Rellena los campos con el producto de ese código.</source>
        <translation>Fills the fields with the product of that code.</translation>
    </message>
    <message>
        <source>Nombre exacto del diseño o #número.</source>
        <translation>Exact design name or #number.</translation>
    </message>
    <message>
        <source>Exporta un diseño como imagen PNG.</source>
        <translation>Exports a design as a PNG image.</translation>
    </message>
    <message>
        <source>Falta -o ARCHIVO.</source>
        <translation>-o FILE is missing.</translation>
    </message>
    <message>
        <source>%1 no termina en .png, .jpg u otro formato de imagen.</source>
        <translation>%1 does not end in .png, .jpg or another image format.</translation>
    </message>
    <message>
        <source>No hay ningún producto con el código %1.</source>
        <translation>There is no product with the code %1.</translation>
    </message>
    <message>
        <source>La imagen es demasiado grande para la memoria.</source>
        <translation>The image is too large for the memory.</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 is not written: it is a file this job reads.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>--map: «%1» no es CAMPO=COLUMNA (campos: name, code, price, category, notes, symbology).</source>
        <translation>--map: «%1» is not FIELD=COLUMN (fields: name, code, price, category, notes, symbology).</translation>
    </message>
    <message>
        <source>--map: el archivo no tiene la columna «%1».</source>
        <translation>--map: the file has no column «%1».</translation>
    </message>
    <message>
        <source>Un código ya guardado actualiza ese producto.</source>
        <translation>A code already stored updates that product.</translation>
    </message>
    <message>
        <source>Un código ya guardado se omite (por omisión).</source>
        <translation>A code already stored is skipped (the default).</translation>
    </message>
    <message>
        <source>Una celda vacía de una columna reconocida vacía ese dato del producto.</source>
        <translation>An empty cell of a recognised column clears that value of the product.</translation>
    </message>
    <message>
        <source>No repone los ceros iniciales de los códigos UPC-A acortados.</source>
        <translation>Does not restore the leading zeros of shortened UPC-A codes.</translation>
    </message>
    <message>
        <source>Qué columna llena cada campo: name=COLUMNA,code=COLUMNA,price=…,category=…,notes=… (COLUMNA: su encabezado o su número desde 1).</source>
        <translation>Which column fills each field: name=COLUMN,code=COLUMN,price=…,category=…,notes=… (COLUMN: its header or its number from 1).</translation>
    </message>
    <message>
        <source>Archivo CSV de productos («-»: la entrada estándar).</source>
        <translation>CSV file of products (“-”: standard input).</translation>
    </message>
    <message>
        <source>Importa productos de un archivo CSV al catálogo.</source>
        <translation>Imports products from a CSV file into the catalogue.</translation>
    </message>
    <message>
        <source>Elija --update o --skip, no los dos.</source>
        <translation>Choose --update or --skip, not both.</translation>
    </message>
    <message>
        <source>No se pudo leer %1: %2</source>
        <translation>Could not read %1: %2</translation>
    </message>
    <message>
        <source>Importados: %1; actualizados: %2; sin cambios: %3; omitidos: %4; repetidos: %5; rechazados: %6
</source>
        <translation>Imported: %1; updated: %2; unchanged: %3; skipped: %4; duplicates: %5; rejected: %6
</translation>
    </message>
    <message>
        <source>Ceros iniciales repuestos: %1
</source>
        <translation>Leading zeros restored: %1
</translation>
    </message>
    <message>
        <source>Lista los diseños guardados: número, nombre y tamaño.</source>
        <translation>Lists the saved designs: number, name and size.</translation>
    </message>
    <message>
        <source>Solo los que contienen TEXTO.</source>
        <translation>Only those that contain TEXT.</translation>
    </message>
    <message>
        <source>Lista los formatos de etiqueta: nombre, tamaño y tipo.</source>
        <translation>Lists the label stocks: name, size and kind.</translation>
    </message>
    <message>
        <source>La base de datos vacía del servidor: postgresql://usuario@servidor:puerto/base.</source>
        <translation>The server&apos;s empty database: postgresql://user@server:port/database.</translation>
    </message>
    <message>
        <source>Pasa el almacén de este equipo a un servidor de la tienda: lo copia entero, comprueba la copia y solo entonces hace que este equipo use el servidor.</source>
        <translation>Moves this computer&apos;s store to a shop server: copies all of it, checks the copy and only then makes this computer use the server.</translation>
    </message>
    <message>
        <source>Falta --to con la dirección del servidor.</source>
        <translation>--to with the server&apos;s address is missing.</translation>
    </message>
    <message>
        <source>move-store pasa la carpeta de datos; --store no va con esta orden.</source>
        <translation>move-store moves the data folder; --store does not go with this command.</translation>
    </message>
    <message>
        <source>--to debe ser una dirección postgresql://usuario@servidor:puerto/base, no «%1».</source>
        <translation>--to must be an address postgresql://user@server:port/database, not «%1».</translation>
    </message>
    <message>
        <source><byte value="xd"/>%1 de %2 filas copiadas</source>
        <translation><byte value="xd"/>%1 of %2 rows copied</translation>
    </message>
    <message>
        <source>No se pasó el almacén a %1; este equipo sigue usando %2: %3</source>
        <translation>The store was not moved to %1; this computer still uses %2: %3</translation>
    </message>
    <message>
        <source>Este equipo usa ahora el almacén de %1.
</source>
        <translation>This computer now uses the store of %1.
</translation>
    </message>
    <message>
        <source>No hay ningún formato llamado «%1». «orlimba list-stocks» los lista.</source>
        <translation>There is no stock named “%1”. “orlimba list-stocks” lists them.</translation>
    </message>
    <message>
        <source><byte value="xd"/>Etiquetas: %1 de %2</source>
        <translation><byte value="xd"/>Labels: %1 of %2</translation>
    </message>
    <message>
        <source>«all»: todos los productos.</source>
        <translation>“all”: every product.</translation>
    </message>
    <message>
        <source>Los productos de esa categoría.</source>
        <translation>The products of that category.</translation>
    </message>
    <message>
        <source>Los productos cuyo nombre o código contiene TEXTO.</source>
        <translation>The products whose name or code contains TEXT.</translation>
    </message>
    <message>
        <source>Los productos pendientes de imprimir (cambiados desde su última etiqueta, o nunca impresos).</source>
        <translation>The products pending printing (changed since their last label, or never printed).</translation>
    </message>
    <message>
        <source>Al terminar sin error, marca como impresos los productos del trabajo.</source>
        <translation>Once the job ends without error, marks its products as printed.</translation>
    </message>
    <message>
        <source>Las filas de ese archivo CSV, sin importarlas.</source>
        <translation>The rows of that CSV file, without importing them.</translation>
    </message>
    <message>
        <source>Etiquetas por producto (1).</source>
        <translation>Labels per product (1).</translation>
    </message>
    <message>
        <source>Formato de hoja («orlimba list-stocks», «A4», «Carta»); sin él, rollo.</source>
        <translation>Sheet stock (“orlimba list-stocks”, “A4”, “Carta”); without it, a roll.</translation>
    </message>
    <message>
        <source>Empieza en esa etiqueta de la primera hoja (1).</source>
        <translation>Starts at that label of the first sheet (1).</translation>
    </message>
    <message>
        <source>Resolución de la impresora (300).</source>
        <translation>Printer resolution (300).</translation>
    </message>
    <message>
        <source>Etiquetas de otro tamaño: el diseño se ajusta a ellas sin deformarlo.</source>
        <translation>Labels of another size: the design is fitted to them keeping its proportions.</translation>
    </message>
    <message>
        <source>Rollo que entra de lado: la etiqueta girada 90°.</source>
        <translation>Roll fed sideways: the label turned 90°.</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo PDF.</source>
        <translation>Writes the job to that PDF file.</translation>
    </message>
    <message>
        <source>Envía el trabajo a esa impresora.</source>
        <translation>Sends the job to that printer.</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo en ZPL II (impresoras Zebra y compatibles).</source>
        <translation>Writes the job to that file in ZPL II (Zebra printers and compatibles).</translation>
    </message>
    <message>
        <source>Escribe el trabajo en ese archivo en TSPL (TSC, Xprinter, Munbyn, Rollo…).</source>
        <translation>Writes the job to that file in TSPL (TSC, Xprinter, Munbyn, Rollo…).</translation>
    </message>
    <message>
        <source>Envía el trabajo a esa impresora de etiquetas de Orlimba, en su lenguaje; con --zpl o --tspl, sus ajustes para el archivo.</source>
        <translation>Sends the job to that Orlimba label printer, in its language; with --zpl or --tspl, its settings for the file.</translation>
    </message>
    <message>
        <source>Imprime un diseño, una etiqueta por producto, en un PDF o una impresora.</source>
        <translation>Prints a design, one label per product, to a PDF or a printer.</translation>
    </message>
    <message>
        <source>Elija solo una de --products, --category, --search, --pending y --csv.</source>
        <translation>Choose only one of --products, --category, --search, --pending and --csv.</translation>
    </message>
    <message>
        <source>--mark-printed es para productos guardados: indique también --products, --category, --search o --pending.</source>
        <translation>--mark-printed is for stored products: give --products, --category, --search or --pending too.</translation>
    </message>
    <message>
        <source>--products solo admite «all».</source>
        <translation>--products only takes “all”.</translation>
    </message>
    <message>
        <source>Elija solo uno de --zpl y --tspl.</source>
        <translation>Choose only one of --zpl and --tspl.</translation>
    </message>
    <message>
        <source>Indique --pdf ARCHIVO o --printer NOMBRE (uno de los dos).</source>
        <translation>Give --pdf FILE or --printer NAME (one of the two).</translation>
    </message>
    <message>
        <source>--zpl, --tspl y --label-printer no van con --pdf ni con --printer.</source>
        <translation>--zpl, --tspl and --label-printer do not go with --pdf or --printer.</translation>
    </message>
    <message>
        <source>--rotate es para rollos; no va con --stock.</source>
        <translation>--rotate is for rolls; it does not go with --stock.</translation>
    </message>
    <message>
        <source>--start es para hojas; indique también --stock.</source>
        <translation>--start is for sheets; give --stock as well.</translation>
    </message>
    <message>
        <source>Una impresora de etiquetas imprime a 203, 300 o 600 ppp.</source>
        <translation>A label printer prints at 203, 300 or 600 dpi.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora de etiquetas llamada «%1»; se añaden en «Impresoras de etiquetas…».</source>
        <translation>There is no label printer called “%1”; they are added in “Label printers…”.</translation>
    </message>
    <message>
        <source>--start es para hojas; «%1» es un rollo.</source>
        <translation>--start is for sheets; “%1” is a roll.</translation>
    </message>
    <message>
        <source>--start va de 1 a %1 en ese formato.</source>
        <translation>--start goes from 1 to %1 on that stock.</translation>
    </message>
    <message>
        <source>orlimba: no hay productos pendientes de imprimir.
</source>
        <translation>orlimba: no products are pending printing.
</translation>
    </message>
    <message>
        <source>orlimba: se omite el código %1: %2
</source>
        <translation>orlimba: code %1 skipped: %2
</translation>
    </message>
    <message>
        <source>Ningún producto que imprimir.</source>
        <translation>No product to print.</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>The labels were printed, but they could not be marked as printed: %1</translation>
    </message>
</context>
<context>
    <name>Config</name>
    <message>
        <source>No se pudo crear la carpeta de configuración: %1</source>
        <translation>Could not create the configuration folder: %1</translation>
    </message>
    <message>
        <source>No se pudo escribir la configuración %1: %2</source>
        <translation>Could not write the configuration %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta de datos: %1</source>
        <translation>Could not create the data folder: %1</translation>
    </message>
</context>
<context>
    <name>CopiesModel</name>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Price</translation>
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
        <translation>The file is not CSV text: it holds binary data.</translation>
    </message>
    <message>
        <source>El archivo dice ser UTF-8 pero tiene bytes que no lo son.</source>
        <translation>The file claims to be UTF-8 but holds bytes that are not.</translation>
    </message>
    <message>
        <source>El archivo no está en UTF-8 ni en Windows-1252 (byte no válido en la posición %1).</source>
        <translation>The file is neither UTF-8 nor Windows-1252 (invalid byte at position %1).</translation>
    </message>
    <message>
        <source>El archivo no está en UTF-8 y no se puede leer como Windows-1252.</source>
        <translation>The file is not UTF-8 and cannot be read as Windows-1252.</translation>
    </message>
    <message>
        <source>Hay unas comillas sin cerrar desde la línea %1.</source>
        <translation>A quote opened on line %1 is never closed.</translation>
    </message>
    <message>
        <source>El archivo está vacío.</source>
        <translation>The file is empty.</translation>
    </message>
    <message>
        <source>El archivo solo tiene la fila de encabezados: no hay productos.</source>
        <translation>The file has only the header row: there are no products.</translation>
    </message>
    <message>
        <source>la entrada estándar</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1: %2</source>
        <translation>Could not read the file %1: %2</translation>
    </message>
    <message>
        <source>El archivo %1 es demasiado grande (más de 256 MB).</source>
        <translation>The file %1 is too large (over 256 MB).</translation>
    </message>
</context>
<context>
    <name>CsvMappingTable</name>
    <message>
        <source>Hay dos columnas para «%1»: elige solo una.</source>
        <translation>Two columns are set to “%1”: choose only one.</translation>
    </message>
</context>
<context>
    <name>CsvMergeDialog</name>
    <message>
        <source>Desde CSV</source>
        <translation>From CSV</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas. Elige qué guarda cada columna; cada columna es también un campo con el nombre de su encabezado.</source>
        <translation>
            <numerusform>%1: %n row. Choose what each column holds; every column is also a field named by its header.</numerusform>
            <numerusform>%1: %n rows. Choose what each column holds; every column is also a field named by its header.</numerusform>
        </translation>
    </message>
    <message>
        <source>Usar estas filas</source>
        <translation>Use these rows</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Falta el controlador de PostgreSQL (paquete libqt6sql6-psql)</source>
        <translation>The PostgreSQL driver is missing (package libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>El almacén %1 es de una versión más nueva de Orlimba (esquema %2; esta versión conoce hasta el %3). Actualiza Orlimba para usarlo.</source>
        <translation>The store %1 belongs to a newer version of Orlimba (schema %2; this version knows up to %3). Update Orlimba to use it.</translation>
    </message>
    <message>
        <source>El diseño %1 se ha borrado en otro equipo.</source>
        <translation>The design %1 was deleted on another computer.</translation>
    </message>
    <message>
        <source>El diseño %1 ha cambiado en otro equipo.</source>
        <translation>The design %1 was changed on another computer.</translation>
    </message>
    <message>
        <source>El producto %1 se ha borrado en otro equipo.</source>
        <translation>The product %1 was deleted on another computer.</translation>
    </message>
    <message>
        <source>El producto %1 ha cambiado en otro equipo.</source>
        <translation>The product %1 was changed on another computer.</translation>
    </message>
</context>
<context>
    <name>DesignSession</name>
    <message>
        <source>Nombre del producto</source>
        <translation>Product name</translation>
    </message>
</context>
<context>
    <name>DesignerWindow</name>
    <message>
        <source>Etiqueta sin título</source>
        <translation>Untitled label</translation>
    </message>
    <message>
        <source>Orlimba — Diseñador de etiquetas</source>
        <translation>Orlimba — Label designer</translation>
    </message>
    <message>
        <source>← Mis etiquetas</source>
        <translation>← My labels</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Guardar como…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Acercar +</source>
        <translation>Zoom in +</translation>
    </message>
    <message>
        <source>Alejar −</source>
        <translation>Zoom out −</translation>
    </message>
    <message>
        <source>Ajustar</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Imprimir varias…</source>
        <translation>Print many…</translation>
    </message>
    <message>
        <source>Exportar PNG…</source>
        <translation>Export PNG…</translation>
    </message>
    <message>
        <source>Exportar PDF…</source>
        <translation>Export PDF…</translation>
    </message>
    <message>
        <source>Deshacer</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Rehacer</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Send to back</translation>
    </message>
    <message>
        <source>Unidades</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>pulgadas</source>
        <translation>inches</translation>
    </message>
    <message>
        <source>No se pudo guardar la unidad elegida; vale solo para esta ventana.</source>
        <translation>The chosen unit could not be saved; it holds for this window only.</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Elegir logo, imagen o vector</source>
        <translation>Choose a logo, image or vector</translation>
    </message>
    <message>
        <source>Imágenes y vectores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)</source>
        <translation>Images and vectors (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)</translation>
    </message>
    <message>
        <source>No se pudo importar</source>
        <translation>Could not import</translation>
    </message>
    <message>
        <source>No se pudo guardar la etiqueta.</source>
        <translation>The label could not be saved.</translation>
    </message>
    <message>
        <source>Guardado: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>La etiqueta “%1” ya no existe en la biblioteca; guárdala con un nombre.</source>
        <translation>The label “%1” no longer exists in the library; save it under a name.</translation>
    </message>
    <message>
        <source>Otra copia del programa cambió “%1” después de abrirla aquí. ¿Sobrescribir esos cambios? (No: guardarla como una etiqueta nueva)</source>
        <translation>Another copy of the program changed “%1” after it was opened here. Overwrite those changes? (No: save it as a new label)</translation>
    </message>
    <message>
        <source>Guardar diseño</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Nombre del diseño:</source>
        <translation>Design name:</translation>
    </message>
    <message>
        <source>¿Guardar los cambios de “%1”?</source>
        <translation>Save changes to “%1”?</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message numerus="yes">
        <source>Todo el catálogo (%n productos)</source>
        <translation>
            <numerusform>The whole catalogue (%n product)</numerusform>
            <numerusform>The whole catalogue (%n products)</numerusform>
        </translation>
    </message>
    <message>
        <source>Solo las filas mostradas (%1)</source>
        <translation>Only the rows shown (%1)</translation>
    </message>
    <message>
        <source>Punto y coma (;)</source>
        <translation>Semicolon (;)</translation>
    </message>
    <message>
        <source>Coma (,)</source>
        <translation>Comma (,)</translation>
    </message>
    <message>
        <source>Separador</source>
        <translation>Separator</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Fields</name>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Precio</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Fecha de hoy</source>
        <translation>Today&apos;s date</translation>
    </message>
    <message>
        <source>Número de etiqueta</source>
        <translation>Label number</translation>
    </message>
    <message>
        <source>Precio por unidad de medida</source>
        <translation>Price per unit of measure</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Net quantity</translation>
    </message>
    <message>
        <source>Consumir preferentemente antes de</source>
        <translation>Best before</translation>
    </message>
    <message>
        <source>Consumo preferente (AAMMDD)</source>
        <translation>Best before (YYMMDD)</translation>
    </message>
    <message>
        <source>Fecha de envasado</source>
        <translation>Packing date</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>GTIN (14 cifras)</source>
        <translation>GTIN (14 digits)</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Previous price</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Peso en gramos</source>
        <translation>Weight in grams</translation>
    </message>
    <message>
        <source>Importe</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Código de peso</source>
        <translation>Weighed-goods code</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>«%1» no es una cantidad válida.</source>
        <translation>«%1» is not a valid quantity.</translation>
    </message>
    <message>
        <source>Unidad desconocida: %1</source>
        <translation>Unknown unit: %1</translation>
    </message>
    <message>
        <source>«%1» no es un número de días válido.</source>
        <translation>«%1» is not a valid number of days.</translation>
    </message>
    <message>
        <source>El PLU tiene que ser de 1 a 5 cifras.</source>
        <translation>The PLU must have 1 to 5 digits.</translation>
    </message>
    <message>
        <source>— Ignorar —</source>
        <translation>— Ignore —</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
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
        <translation>Price</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Net quantity</translation>
    </message>
    <message>
        <source>Unidad</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Días de consumo preferente</source>
        <translation>Best-before days</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Previous price</translation>
    </message>
    <message>
        <source>PLU</source>
        <translation>PLU</translation>
    </message>
    <message>
        <source>La hoja de cálculo convirtió el código en un número; expórtalo como texto.</source>
        <translation>The spreadsheet turned the code into a number; export it as text.</translation>
    </message>
    <message>
        <source>Elige la columna del nombre y la del código.</source>
        <translation>Choose the name column and the code column.</translation>
    </message>
    <message numerus="yes">
        <source>La fila tiene %n columnas y el encabezado %1.</source>
        <translation>
            <numerusform>The row has %n column and the header %1.</numerusform>
            <numerusform>The row has %n columns and the header %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Un campo tiene más de %1 caracteres.</source>
        <translation>A field has more than %1 characters.</translation>
    </message>
    <message>
        <source>Falta el nombre.</source>
        <translation>The name is missing.</translation>
    </message>
    <message>
        <source>Simbología desconocida: %1</source>
        <translation>Unknown symbology: %1</translation>
    </message>
    <message>
        <source>El código %1 repite el de la línea %2.</source>
        <translation>The code %1 repeats the one on line %2.</translation>
    </message>
    <message>
        <source>Línea %1: el código %2 se guarda como %3 (ceros iniciales repuestos).</source>
        <translation>Line %1: the code %2 is stored as %3 (leading zeros restored).</translation>
    </message>
    <message>
        <source>Cambiado: %1 (%2): %3</source>
        <translation>Changed: %1 (%2): %3</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantity</translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message>
        <source>Importar CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>tabulador</source>
        <translation>tab</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas, %2, separador %3.</source>
        <translation>
            <numerusform>%1: %n row, %2, separator %3.</numerusform>
            <numerusform>%1: %n rows, %2, separator %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Elige qué guarda cada columna (las columnas ignoradas no se importan):</source>
        <translation>Choose what each column holds (ignored columns are not imported):</translation>
    </message>
    <message>
        <source>Si el código ya está en el catálogo:</source>
        <translation>If the code is already in the catalogue:</translation>
    </message>
    <message>
        <source>Actualizar ese producto</source>
        <translation>Update that product</translation>
    </message>
    <message>
        <source>Saltar la fila</source>
        <translation>Skip the row</translation>
    </message>
    <message>
        <source>Vaciar los campos vacíos</source>
        <translation>Clear empty fields</translation>
    </message>
    <message>
        <source>Sin marcar, una celda vacía deja el dato guardado como está.</source>
        <translation>When unticked, an empty cell leaves the stored value as it is.</translation>
    </message>
    <message>
        <source>Restaurar ceros iniciales</source>
        <translation>Restore leading zeros</translation>
    </message>
    <message>
        <source>Los códigos UPC-A a los que la hoja de cálculo quitó los ceros iniciales los recuperan.</source>
        <translation>UPC-A codes whose leading zeros the spreadsheet dropped get them back.</translation>
    </message>
    <message>
        <source>Importar</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Guardar filas rechazadas…</source>
        <translation>Save rejected rows…</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>No se pudo importar: %1
No se ha guardado ningún producto del archivo.</source>
        <translation>Could not import: %1
No product from the file was saved.</translation>
    </message>
    <message>
        <source>Importados: %1
Actualizados: %2
Saltados (código ya existente): %3
Rechazados: %4</source>
        <translation>Imported: %1
Updated: %2
Skipped (code already there): %3
Rejected: %4</translation>
    </message>
    <message>
        <source>Sin cambios: %1
Repetidos en el archivo: %2
Ceros iniciales repuestos: %3</source>
        <translation>Unchanged: %1
Duplicates in the file: %2
Leading zeros restored: %3</translation>
    </message>
    <message>
        <source>-rechazadas.csv</source>
        <translation>-rejected.csv</translation>
    </message>
    <message>
        <source>Guardar filas rechazadas</source>
        <translation>Save rejected rows</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 is not written: it is a file this job reads.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
</context>
<context>
    <name>Items</name>
    <message>
        <source>La imagen no tiene un tamaño válido: su ancho es 0.</source>
        <translation>The image has no valid size: its width is 0.</translation>
    </message>
    <message>
        <source>No se pudo leer el archivo %1.</source>
        <translation>Could not read the file %1.</translation>
    </message>
    <message>
        <source>El archivo %1 no es un SVG que se pueda dibujar.</source>
        <translation>The file %1 is not an SVG that can be drawn.</translation>
    </message>
</context>
<context>
    <name>LabelPrinter</name>
    <message>
        <source>La impresora %1 dejó de recibir datos durante 5 segundos.</source>
        <translation>The printer %1 stopped taking data for 5 seconds.</translation>
    </message>
    <message>
        <source>La impresora %1 cortó la conexión: %2</source>
        <translation>The printer %1 broke the connection: %2</translation>
    </message>
    <message>
        <source>«%1» no es una dirección de red (anfitrión:puerto).</source>
        <translation>“%1” is not a network address (host:port).</translation>
    </message>
    <message>
        <source>No se encuentra la impresora %1.</source>
        <translation>The printer %1 cannot be found.</translation>
    </message>
    <message>
        <source>La impresora %1 no respondió en 5 segundos.</source>
        <translation>The printer %1 did not answer within 5 seconds.</translation>
    </message>
    <message>
        <source>La impresora %1 rechazó la conexión.</source>
        <translation>The printer %1 refused the connection.</translation>
    </message>
    <message>
        <source>No se pudo conectar con la impresora %1: %2</source>
        <translation>Could not connect to the printer %1: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir en la impresora %1: %2</source>
        <translation>Could not write to the printer %1: %2</translation>
    </message>
    <message>
        <source>No se pudo abrir la impresora %1: %2</source>
        <translation>Could not open the printer %1: %2</translation>
    </message>
    <message>
        <source>No hay ninguna cola de impresión llamada «%1»: %2</source>
        <translation>There is no print queue called “%1”: %2</translation>
    </message>
    <message>
        <source>La cola de impresión «%1» no aceptó el trabajo: %2</source>
        <translation>The print queue “%1” did not accept the job: %2</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>La impresora necesita un nombre.</source>
        <translation>The printer needs a name.</translation>
    </message>
    <message>
        <source>Indique dónde está la impresora «%1».</source>
        <translation>Say where the printer “%1” is.</translation>
    </message>
    <message>
        <source>%1 ppp</source>
        <translation>%1 dpi</translation>
    </message>
</context>
<context>
    <name>LabelPrintersDialog</name>
    <message>
        <source>Impresoras de etiquetas</source>
        <translation>Label printers</translation>
    </message>
    <message>
        <source>Impresora de etiquetas</source>
        <translation>Label printer</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>ZPL II (Zebra y compatibles)</source>
        <translation>ZPL II (Zebra and compatibles)</translation>
    </message>
    <message>
        <source>TSPL (TSC, Xprinter, Munbyn, Rollo…)</source>
        <translation>TSPL (TSC, Xprinter, Munbyn, Rollo…)</translation>
    </message>
    <message>
        <source>%1 ppp</source>
        <translation>%1 dpi</translation>
    </message>
    <message>
        <source>Separación entre etiquetas</source>
        <translation>Gap between labels</translation>
    </message>
    <message>
        <source>Marca negra</source>
        <translation>Black mark</translation>
    </message>
    <message>
        <source>Papel continuo</source>
        <translation>Continuous paper</translation>
    </message>
    <message>
        <source> pulgadas/s</source>
        <translation> inches/s</translation>
    </message>
    <message>
        <source>Las etiquetas entran de lado (cada una girada 90°)</source>
        <translation>Labels are fed sideways (each turned 90°)</translation>
    </message>
    <message>
        <source>Red (dirección:9100)</source>
        <translation>Network (address:9100)</translation>
    </message>
    <message>
        <source>Cola del sistema, sin controlador</source>
        <translation>System queue, without a driver</translation>
    </message>
    <message>
        <source>Archivo de dispositivo (USB)</source>
        <translation>Device file (USB)</translation>
    </message>
    <message>
        <source>Imprimir una etiqueta de prueba</source>
        <translation>Print a test label</translation>
    </message>
    <message>
        <source>Nombre:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Lenguaje:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>Resolución:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>Etiqueta del rollo:</source>
        <translation>Roll&apos;s label:</translation>
    </message>
    <message>
        <source>Entre etiquetas:</source>
        <translation>Between labels:</translation>
    </message>
    <message>
        <source>Oscuridad:</source>
        <translation>Darkness:</translation>
    </message>
    <message>
        <source>Velocidad:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Conexión:</source>
        <translation>Connection:</translation>
    </message>
    <message>
        <source>Dirección:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La dirección de la impresora en la red y su puerto, casi siempre 9100 (la hoja de configuración de la impresora la muestra).</source>
        <translation>The printer&apos;s network address and port, nearly always 9100 (the printer&apos;s configuration label shows it).</translation>
    </message>
    <message>
        <source>nombre de la cola</source>
        <translation>queue name</translation>
    </message>
    <message>
        <source>Este equipo no tiene colas de impresión.</source>
        <translation>This computer has no print queues.</translation>
    </message>
    <message>
        <source>Colas de este equipo: %1</source>
        <translation>Queues of this computer: %1</translation>
    </message>
    <message>
        <source>El archivo de la impresora conectada por USB, como /dev/usb/lp0; su usuario necesita permiso para escribir en él.</source>
        <translation>The file of the printer plugged in by USB, such as /dev/usb/lp0; your user needs permission to write to it.</translation>
    </message>
    <message>
        <source>Hay dos impresoras llamadas «%1».</source>
        <translation>There are two printers called “%1”.</translation>
    </message>
    <message>
        <source>Etiqueta de prueba enviada a %1.</source>
        <translation>Test label sent to %1.</translation>
    </message>
    <message>
        <source>No se pudieron guardar las impresoras: %1</source>
        <translation>The printers could not be saved: %1</translation>
    </message>
</context>
<context>
    <name>LangMenu</name>
    <message>
        <source>¿Cambiar el idioma ahora? La app se reiniciará.</source>
        <translation>Change the language now? The app will restart.</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>No se pudo cambiar el idioma.</source>
        <translation>Could not change the language.</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Español</source>
        <extracomment>The name of this translation&apos;s language, written in that language (&quot;English&quot;, &quot;Français&quot;).</extracomment>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>LengthSpinBox</name>
    <message>
        <source> pulg</source>
        <translation> in</translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message>
        <source>Orlimba — Mis etiquetas</source>
        <translation>Orlimba — My labels</translation>
    </message>
    <message>
        <source>Impresoras</source>
        <translation>Printers</translation>
    </message>
    <message>
        <source>Impresoras de etiquetas…</source>
        <translation>Label printers…</translation>
    </message>
    <message>
        <source>Almacén</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Pasar a un servidor…</source>
        <translation>Move to a server…</translation>
    </message>
    <message>
        <source>Mis etiquetas guardadas</source>
        <translation>My saved labels</translation>
    </message>
    <message>
        <source>Buscar etiqueta por nombre…</source>
        <translation>Search labels by name…</translation>
    </message>
    <message>
        <source>Productos…</source>
        <translation>Products…</translation>
    </message>
    <message>
        <source>＋ Nueva etiqueta</source>
        <translation>＋ New label</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Duplicar</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Renombrar</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Pasar a un servidor</source>
        <translation>Move to a server</translation>
    </message>
    <message>
        <source>El almacén está ahora en %1. Orlimba se abre de nuevo para usarlo.</source>
        <translation>The store is now on %1. Orlimba opens again to use it.</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message numerus="yes">
        <source>%n etiquetas pendientes</source>
        <translation>
            <numerusform>%n label pending</numerusform>
            <numerusform>%n labels pending</numerusform>
        </translation>
    </message>
    <message>
        <source>Todavía no tienes etiquetas guardadas.
Pulsa “＋ Nueva etiqueta” para crear la primera.</source>
        <translation>You have no saved labels yet.
Click “＋ New label” to create your first one.</translation>
    </message>
    <message>
        <source>Ninguna etiqueta coincide con “%1”.</source>
        <translation>No label matches “%1”.</translation>
    </message>
    <message>
        <source>Ya hay otra etiqueta llamada “%1”. ¿Usar este nombre igualmente?</source>
        <translation>Another label is already called “%1”. Use this name anyway?</translation>
    </message>
    <message>
        <source>No se pudo duplicar la etiqueta.</source>
        <translation>Could not duplicate the label.</translation>
    </message>
    <message>
        <source>Nombre de la copia:</source>
        <translation>Name of the copy:</translation>
    </message>
    <message>
        <source> (copia)</source>
        <translation> (copy)</translation>
    </message>
    <message>
        <source>Nuevo nombre:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <source>No se pudo cambiar el nombre de la etiqueta.</source>
        <translation>Could not rename the label.</translation>
    </message>
    <message>
        <source>¿Eliminar la etiqueta “%1”?</source>
        <translation>Delete the label “%1”?</translation>
    </message>
    <message>
        <source>No se pudo eliminar la etiqueta.</source>
        <translation>Could not delete the label.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>No se pudo abrir el almacén de la tienda %1 (servidor de %2): %3</source>
        <translation>The shop&apos;s store %1 could not be opened (server of %2): %3</translation>
    </message>
    <message>
        <source>No se pudo abrir el almacén de etiquetas %1 (carpeta de datos “%2” en %3): %4</source>
        <translation>Could not open the label store %1 (data folder “%2” in %3): %4</translation>
    </message>
    <message>
        <source>No se pudieron pasar los ajustes de este equipo a la configuración: %1</source>
        <translation>This computer&apos;s settings could not be moved to the configuration: %1</translation>
    </message>
</context>
<context>
    <name>MergeJob</name>
    <message>
        <source>El código de barras usa el campo %1, que no tiene valor.</source>
        <translation>The barcode uses the field %1, which has no value.</translation>
    </message>
    <message>
        <source>Sin cantidad neta: %1</source>
        <translation>No net quantity: %1</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… and %1 more.</translation>
    </message>
    <message numerus="yes">
        <source>Con «Mismo tamaño en todas las etiquetas», %n valores dejan la letra por debajo de 6 pt: %1.</source>
        <translation>
            <numerusform>With “Same size on every label”, %n value takes the letters below 6 pt: %1.</numerusform>
            <numerusform>With “Same size on every label”, %n values take the letters below 6 pt: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MoveStoreDialog</name>
    <message>
        <source>Pasar a un servidor</source>
        <translation>Move to a server</translation>
    </message>
    <message>
        <source>Copia todas las etiquetas, productos y ajustes de este equipo en una base de datos vacía del servidor de la tienda. Este equipo sigue usando su carpeta hasta que la copia esté comprobada; después Orlimba se abre de nuevo con el servidor.</source>
        <translation>Copies every label, product and setting of this computer into an empty database of the shop server. This computer keeps using its folder until the copy is checked; then Orlimba opens again with the server.</translation>
    </message>
    <message>
        <source>Pasar</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Escribe el servidor y la base de datos.</source>
        <translation>Type the server and the database.</translation>
    </message>
    <message>
        <source>No se pasó el almacén a %1; este equipo sigue usando su carpeta: %2</source>
        <translation>The store was not moved to %1; this computer still uses its folder: %2</translation>
    </message>
</context>
<context>
    <name>NetworkDisk</name>
    <message>
        <source>La carpeta está en un disco de red; con varios equipos usa un servidor de la tienda.</source>
        <translation>The folder is on a network disk; with several computers use a shop server.</translation>
    </message>
</context>
<context>
    <name>OutputActions</name>
    <message>
        <source>La etiqueta todavía tiene el código de ejemplo 4006381333931. ¿Imprimir igualmente?</source>
        <translation>The label still has the sample code 4006381333931. Print anyway?</translation>
    </message>
    <message>
        <source>Esta etiqueta tiene campos (%1). ¿Imprimirla para productos?</source>
        <translation>This label has fields (%1). Print it for products?</translation>
    </message>
    <message>
        <source>Elegir productos…</source>
        <translation>Choose products…</translation>
    </message>
    <message>
        <source>Solo «%1»</source>
        <translation>Only «%1»</translation>
    </message>
    <message>
        <source>Imprimir tal cual</source>
        <translation>Print as it is</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>No se puede imprimir «%1» con esta etiqueta: %2</source>
        <translation>«%1» cannot be printed with this label: %2</translation>
    </message>
    <message>
        <source>etiqueta</source>
        <extracomment>A file name, without its extension, for a label that has no name.</extracomment>
        <translation>label</translation>
    </message>
    <message>
        <source>Exportado: %1</source>
        <translation>Exported: %1</translation>
    </message>
    <message>
        <source>Exportar etiqueta</source>
        <translation>Export label</translation>
    </message>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 is not written: it is a file this job reads.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>Exportar PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Impresora del sistema…</source>
        <translation>System printer…</translation>
    </message>
    <message>
        <source>¿En qué impresora se imprime la etiqueta?</source>
        <translation>Which printer should print the label?</translation>
    </message>
    <message>
        <source>Imprimir varias etiquetas</source>
        <translation>Print many labels</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>No se pudo leer la imagen: %1</source>
        <translation>The image could not be read: %1</translation>
    </message>
</context>
<context>
    <name>Price</name>
    <message>
        <source>«%1» no es un precio válido.</source>
        <translation>“%1” is not a valid price.</translation>
    </message>
    <message>
        <source>Los decimales deben estar entre 0 y 4.</source>
        <translation>Decimals must be between 0 and 4.</translation>
    </message>
    <message>
        <source>El separador decimal debe ser un solo carácter que no sea un dígito.</source>
        <translation>The decimal separator must be one character that is not a digit.</translation>
    </message>
    <message>
        <source>El separador de miles debe ser un solo carácter que no sea un dígito, o ninguno.</source>
        <translation>The thousands separator must be one character that is not a digit, or none.</translation>
    </message>
    <message>
        <source>El separador de miles no puede ser igual al separador decimal.</source>
        <translation>The thousands separator cannot be the same as the decimal separator.</translation>
    </message>
    <message>
        <source>El símbolo de moneda puede tener hasta 8 caracteres.</source>
        <translation>The currency symbol can have up to 8 characters.</translation>
    </message>
    <message>
        <source>El símbolo de moneda no puede tener dígitos.</source>
        <translation>The currency symbol cannot contain digits.</translation>
    </message>
    <message>
        <source>El precio no puede ser negativo.</source>
        <translation>The price cannot be negative.</translation>
    </message>
    <message>
        <source>El precio es demasiado grande (el máximo es 999999999).</source>
        <translation>The price is too large (the maximum is 999999999).</translation>
    </message>
    <message>
        <source>La columna de precios usa «,» y «.» como separador decimal: la línea %1 («%2») contradice la línea %3 («%4»). No se ha importado nada.</source>
        <translation>The price column uses both “,” and “.” as the decimal separator: line %1 («%2») contradicts line %3 («%4»). Nothing was imported.</translation>
    </message>
</context>
<context>
    <name>PriceFormatDialog</name>
    <message>
        <source>Formato de precio</source>
        <translation>Price format</translation>
    </message>
    <message>
        <source>Antes del número</source>
        <translation>Before the number</translation>
    </message>
    <message>
        <source>Después del número</source>
        <translation>After the number</translation>
    </message>
    <message>
        <source>Espacio entre el símbolo y el número</source>
        <translation>Space between the symbol and the number</translation>
    </message>
    <message>
        <source>Coma (,)</source>
        <translation>Comma (,)</translation>
    </message>
    <message>
        <source>Punto (.)</source>
        <translation>Full stop (.)</translation>
    </message>
    <message>
        <source>Espacio</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Apóstrofo (&apos;)</source>
        <translation>Apostrophe (&apos;)</translation>
    </message>
    <message>
        <source>Ninguno</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Símbolo de moneda</source>
        <translation>Currency symbol</translation>
    </message>
    <message>
        <source>Posición del símbolo</source>
        <translation>Symbol position</translation>
    </message>
    <message>
        <source>Decimales</source>
        <translation>Decimals</translation>
    </message>
    <message>
        <source>Separador decimal</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Separador de miles</source>
        <translation>Thousands separator</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ejemplo: %1</source>
        <translation>Example: %1</translation>
    </message>
    <message>
        <source>No se pudo guardar el formato: %1</source>
        <translation>Could not save the format: %1</translation>
    </message>
</context>
<context>
    <name>PrintBatchDialog</name>
    <message>
        <source>etiquetas</source>
        <extracomment>A file name without its extension: keep it short and without spaces.</extracomment>
        <translation>labels</translation>
    </message>
    <message>
        <source>Imprimir varias etiquetas</source>
        <translation>Print many labels</translation>
    </message>
    <message>
        <source>Una por página (impresora térmica / rollo)</source>
        <translation>One per page (thermal / roll printer)</translation>
    </message>
    <message>
        <source>Llenar hoja (carta / A4, impresora normal)</source>
        <translation>Fill a sheet (Letter / A4, normal printer)</translation>
    </message>
    <message>
        <source>Imprimir líneas de corte</source>
        <translation>Print cut lines</translation>
    </message>
    <message>
        <source>Desde CSV…</source>
        <translation>From CSV…</translation>
    </message>
    <message>
        <source>Una etiqueta por fila de un archivo CSV, sin importarlo</source>
        <translation>One label per row of a CSV file, without importing it</translation>
    </message>
    <message>
        <source>Línea</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Marcar como impresos</source>
        <translation>Mark as printed</translation>
    </message>
    <message>
        <source>Al terminar de imprimir, estos productos dejan de estar pendientes.</source>
        <translation>Once printed, these products are no longer pending.</translation>
    </message>
    <message>
        <source>Al guardar el PDF, estos productos dejan de estar pendientes.</source>
        <translation>Once the PDF is saved, these products are no longer pending.</translation>
    </message>
    <message>
        <source>Cantidad de copias:</source>
        <translation>Number of copies:</translation>
    </message>
    <message>
        <source>Cómo imprimir:</source>
        <translation>How to print:</translation>
    </message>
    <message>
        <source>Hoja:</source>
        <translation>Sheet:</translation>
    </message>
    <message>
        <source>Empezar en la etiqueta:</source>
        <translation>Start at label:</translation>
    </message>
    <message>
        <source>Resolución de la impresora:</source>
        <translation>Printer resolution:</translation>
    </message>
    <message>
        <source>Impresora:</source>
        <translation>Printer:</translation>
    </message>
    <message>
        <source>Al imprimir:</source>
        <translation>When printing:</translation>
    </message>
    <message>
        <source>Al guardar PDF:</source>
        <translation>When saving a PDF:</translation>
    </message>
    <message>
        <source>Vista previa…</source>
        <translation>Preview…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Guardar como ZPL…</source>
        <translation>Save as ZPL…</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Impresora del sistema</source>
        <translation>System printer</translation>
    </message>
    <message>
        <source>Impresoras de etiquetas…</source>
        <translation>Label printers…</translation>
    </message>
    <message>
        <source>Guardar como TSPL…</source>
        <translation>Save as TSPL…</translation>
    </message>
    <message>
        <source>Guardar como ZPL</source>
        <translation>Save as ZPL</translation>
    </message>
    <message>
        <source>Guardar como TSPL</source>
        <translation>Save as TSPL</translation>
    </message>
    <message>
        <source>Archivo ZPL (*.zpl)</source>
        <translation>ZPL file (*.zpl)</translation>
    </message>
    <message>
        <source>Archivo TSPL (*.tspl *.prn)</source>
        <translation>TSPL file (*.tspl *.prn)</translation>
    </message>
    <message>
        <source>Desde CSV</source>
        <translation>From CSV</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</source>
        <translation>CSV files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Ninguna fila del archivo se puede imprimir.</source>
        <translation>No row of the file can be printed.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n filas, una etiqueta por fila.</source>
        <translation>
            <numerusform>%1: %n row, one label per row.</numerusform>
            <numerusform>%1: %n rows, one label per row.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se omiten %n filas:</source>
        <translation>
            <numerusform>%n row is left out:</numerusform>
            <numerusform>%n rows are left out:</numerusform>
        </translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>The labels were printed, but they could not be marked as printed: %1</translation>
    </message>
    <message>
        <source>Guardar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Documento PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>%1 ppp</source>
        <translation>%1 dpi</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>Exportado: %1</source>
        <translation>Exported: %1</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 is not written: it is a file this job reads.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>Una impresora de etiquetas imprime en rollo; elija el rollo en vez de una hoja.</source>
        <translation>A label printer prints on a roll; choose the roll instead of a sheet.</translation>
    </message>
    <message>
        <source>El diseño mide %1 × %2 mm y las etiquetas de «%3» %4 × %5 mm.</source>
        <translation>The design measures %1 × %2 mm and the labels of “%3” %4 × %5 mm.</translation>
    </message>
    <message>
        <source>Enviado a la impresora</source>
        <translation>Sent to the printer</translation>
    </message>
    <message numerus="yes">
        <source>Se enviaron %n etiquetas de %1.</source>
        <translation>
            <numerusform>%n label of %1 was sent.</numerusform>
            <numerusform>%n labels of %1 were sent.</numerusform>
        </translation>
    </message>
    <message>
        <source>El diseño de %1 × %2 mm se ajusta a las etiquetas de «%3», %4 × %5 mm, sin deformarlo.</source>
        <translation>The %1 × %2 mm design is fitted to the labels of “%3”, %4 × %5 mm, keeping its proportions.</translation>
    </message>
    <message>
        <source>El trabajo tiene %1 etiquetas; el máximo es %2.</source>
        <translation>The job has %1 labels; the most is %2.</translation>
    </message>
    <message>
        <source>Empezar en otra etiqueta es para hojas; un rollo empieza en la primera.</source>
        <translation>Starting at another label is for sheets; a roll starts at the first.</translation>
    </message>
    <message>
        <source>La primera etiqueta va de 1 a %1 en ese formato.</source>
        <translation>The first label goes from 1 to %1 on that stock.</translation>
    </message>
    <message>
        <source>Nada que imprimir.</source>
        <translation>Nothing to print.</translation>
    </message>
    <message>
        <source>Elija una impresora de etiquetas.</source>
        <translation>Choose a label printer.</translation>
    </message>
    <message>
        <source>No hay ninguna impresora llamada «%1».</source>
        <translation>There is no printer named “%1”.</translation>
    </message>
    <message>
        <source>No se pudo iniciar la impresión.</source>
        <translation>Printing could not be started.</translation>
    </message>
    <message>
        <source>No se pudo terminar la impresión.</source>
        <translation>Printing could not be finished.</translation>
    </message>
</context>
<context>
    <name>PrintLabelsDialog</name>
    <message>
        <source>Imprimir etiquetas</source>
        <translation>Print labels</translation>
    </message>
    <message>
        <source>1. Elige el diseño:</source>
        <translation>1. Choose the design:</translation>
    </message>
    <message>
        <source>Buscar etiqueta por nombre…</source>
        <translation>Search labels by name…</translation>
    </message>
    <message numerus="yes">
        <source>2. Copias de cada producto (%n productos):</source>
        <translation>
            <numerusform>2. Copies of each product (%n product):</numerusform>
            <numerusform>2. Copies of each product (%n products):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n productos elegidos no se ven con esta búsqueda.</source>
        <translation>
            <numerusform>%n chosen product is not shown by this search.</numerusform>
            <numerusform>%n chosen products are not shown by this search.</numerusform>
        </translation>
    </message>
    <message>
        <source>Las mismas copias para todos:</source>
        <translation>The same copies for all:</translation>
    </message>
    <message>
        <source>Siguiente…</source>
        <translation>Next…</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>El diseño ya no existe.</source>
        <translation>The design no longer exists.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Could not read the design “%1”: %2</translation>
    </message>
    <message>
        <source>… y %1 más.</source>
        <translation>… and %1 more.</translation>
    </message>
    <message>
        <source>Ningún producto se puede imprimir con este diseño:</source>
        <translation>No product can be printed with this design:</translation>
    </message>
    <message>
        <source>Estos productos se omiten: su código no se puede imprimir con este diseño.</source>
        <translation>These products are left out: their code cannot be printed with this design.</translation>
    </message>
    <message>
        <source>«%1»: %2, %3.</source>
        <translation>“%1”: %2, %3.</translation>
    </message>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n product</numerusform>
            <numerusform>%n products</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n etiquetas</source>
        <translation>
            <numerusform>%n label</numerusform>
            <numerusform>%n labels</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProductDialog</name>
    <message>
        <source>Editar producto</source>
        <translation>Edit product</translation>
    </message>
    <message>
        <source>Nuevo producto</source>
        <translation>New product</translation>
    </message>
    <message>
        <source>Automático (según el código)</source>
        <translation>Automatic (from the code)</translation>
    </message>
    <message>
        <source>El precio antes de la oferta; se imprime solo si es mayor que el precio.</source>
        <translation>The price before the offer; printed only when it is above the price.</translation>
    </message>
    <message>
        <source>El número del artículo en la balanza o la caja, hasta 5 cifras.</source>
        <translation>The item&apos;s number on the scale or the till, up to 5 digits.</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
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
        <translation>Price</translation>
    </message>
    <message>
        <source>Cantidad neta</source>
        <translation>Net quantity</translation>
    </message>
    <message>
        <source>Precio anterior</source>
        <translation>Previous price</translation>
    </message>
    <message>
        <source>Días de consumo preferente</source>
        <translation>Best-before days</translation>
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
        <translation>Category</translation>
    </message>
    <message>
        <source>Notas</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>«%1» no es una cantidad válida.</source>
        <translation>«%1» is not a valid quantity.</translation>
    </message>
    <message>
        <source>Elige la unidad de la cantidad neta.</source>
        <translation>Choose the unit of the net quantity.</translation>
    </message>
    <message>
        <source>El PLU tiene que ser de 1 a 5 cifras.</source>
        <translation>The PLU must have 1 to 5 digits.</translation>
    </message>
    <message>
        <source>Falta el nombre.</source>
        <translation>The name is missing.</translation>
    </message>
    <message>
        <source>Guarda otra vez para sobrescribir esos cambios, o cancela para dejarlos como están.</source>
        <translation>Save again to overwrite those changes, or cancel to leave them as they are.</translation>
    </message>
    <message>
        <source>No se pudo guardar el producto: %1</source>
        <translation>Could not save the product: %1</translation>
    </message>
</context>
<context>
    <name>ProductPreview</name>
    <message>
        <source>Vista con producto</source>
        <translation>Preview with product</translation>
    </message>
    <message>
        <source>Buscar producto por nombre o código</source>
        <translation>Search a product by name or code</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Could not read the catalogue: %1</translation>
    </message>
    <message>
        <source>— Ninguno (campos tal cual) —</source>
        <translation>— None (fields as typed) —</translation>
    </message>
</context>
<context>
    <name>ProductTableModel</name>
    <message>
        <source>Nombre</source>
        <translation>Name</translation>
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
        <translation>Price</translation>
    </message>
    <message>
        <source>Categoría</source>
        <translation>Category</translation>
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
        <translation>Orlimba — Products</translation>
    </message>
    <message>
        <source>Buscar por nombre o código…</source>
        <translation>Search by name or code…</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Editar</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Eliminar</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Imprimir etiqueta</source>
        <translation>Print label</translation>
    </message>
    <message>
        <source>Una etiqueta de cada producto elegido, ya, con el último diseño e impresora (Ctrl+P)</source>
        <translation>One label of each chosen product, now, with the last design and printer (Ctrl+P)</translation>
    </message>
    <message>
        <source>Etiqueta de peso…</source>
        <translation>Weighed-goods label…</translation>
    </message>
    <message>
        <source>Imprimir etiquetas…</source>
        <translation>Print labels…</translation>
    </message>
    <message>
        <source>Imprimir pendientes…</source>
        <translation>Print pending…</translation>
    </message>
    <message>
        <source>Formato de precio…</source>
        <translation>Price format…</translation>
    </message>
    <message>
        <source>Importar CSV…</source>
        <translation>Import CSV…</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>Productos</source>
        <translation>Products</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Could not read the catalogue: %1</translation>
    </message>
    <message>
        <source>Todas las categorías</source>
        <translation>All categories</translation>
    </message>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n product</numerusform>
            <numerusform>%n products</numerusform>
        </translation>
    </message>
    <message>
        <source>Pendientes de imprimir (%1)</source>
        <translation>Pending printing (%1)</translation>
    </message>
    <message>
        <source>¿Eliminar el producto “%1”?</source>
        <translation>Delete the product “%1”?</translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar %n productos?</source>
        <translation>
            <numerusform>Delete %n products?</numerusform>
            <numerusform>Delete %n products?</numerusform>
        </translation>
    </message>
    <message>
        <source>No se pudo eliminar: %1</source>
        <translation>Could not delete: %1</translation>
    </message>
    <message>
        <source>Importar CSV</source>
        <translation>Import CSV</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv *.txt);;Todos los archivos (*)</source>
        <translation>CSV files (*.csv *.txt);;All files (*)</translation>
    </message>
    <message>
        <source>No se ha importado nada.</source>
        <translation>Nothing was imported.</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>productos.csv</source>
        <translation>products.csv</translation>
    </message>
    <message>
        <source>Archivos CSV (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>No se escribe %1: es un archivo que este trabajo lee.</source>
        <translation>%1 is not written: it is a file this job reads.</translation>
    </message>
    <message>
        <source>No se pudo escribir el archivo %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>Elige los productos y pulsa «Imprimir etiquetas…».</source>
        <translation>Choose the products and press «Print labels…».</translation>
    </message>
    <message>
        <source>Imprimir etiquetas</source>
        <translation>Print labels</translation>
    </message>
    <message>
        <source>No hay productos que imprimir.</source>
        <translation>There are no products to print.</translation>
    </message>
    <message>
        <source>No hay productos pendientes de imprimir.</source>
        <translation>There are no products pending printing.</translation>
    </message>
    <message>
        <source>Elige el producto o escanea su código.</source>
        <translation>Choose the product or scan its code.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Could not read the design “%1”: %2</translation>
    </message>
    <message>
        <source>Las etiquetas se imprimieron, pero no se pudieron marcar como impresas: %1</source>
        <translation>The labels were printed, but they could not be marked as printed: %1</translation>
    </message>
    <message>
        <source>Ningún producto se puede imprimir con este diseño:</source>
        <translation>No product can be printed with this design:</translation>
    </message>
    <message>
        <source>Etiqueta de peso</source>
        <translation>Weighed-goods label</translation>
    </message>
</context>
<context>
    <name>PropertyPanel</name>
    <message>
        <source>Arrastra para mover · tira de las esquinas para estirar · doble clic en Datos para cambiar el código.</source>
        <translation>Drag to move · pull the corners to resize · edit Data to change the code.</translation>
    </message>
    <message>
        <source>texto “%1”</source>
        <translation>text “%1”</translation>
    </message>
    <message>
        <source>cuadro de color</source>
        <translation>color box</translation>
    </message>
    <message>
        <source>línea</source>
        <translation>line</translation>
    </message>
    <message>
        <source>código de barras</source>
        <translation>barcode</translation>
    </message>
    <message>
        <source>imagen</source>
        <translation>image</translation>
    </message>
    <message>
        <source>Tamaño de la etiqueta</source>
        <translation>Label size</translation>
    </message>
    <message>
        <source>Personalizado</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Escalar el diseño…</source>
        <translation>Scale the design…</translation>
    </message>
    <message>
        <source>Escalar el diseño</source>
        <translation>Scale the design</translation>
    </message>
    <message>
        <source>Al cambiar el tamaño, cada elemento cambia de lugar y de tamaño con la etiqueta.</source>
        <translation>When the size changes, every element moves and resizes with the label.</translation>
    </message>
    <message>
        <source>Plantilla</source>
        <translation>Template</translation>
    </message>
    <message>
        <source>Ancho</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>Alto</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Agregar al lienzo</source>
        <translation>Add to canvas</translation>
    </message>
    <message>
        <source>＋ Texto</source>
        <translation>＋ Text</translation>
    </message>
    <message>
        <source>＋ Logo / imagen…</source>
        <translation>＋ Logo / image…</translation>
    </message>
    <message>
        <source>＋ Cuadro de color</source>
        <translation>＋ Color box</translation>
    </message>
    <message>
        <source>＋ Línea</source>
        <translation>＋ Line</translation>
    </message>
    <message>
        <source>Eliminar seleccionado</source>
        <translation>Delete selected</translation>
    </message>
    <message>
        <source>Elemento seleccionado</source>
        <translation>Selected element</translation>
    </message>
    <message>
        <source>Centrar ↔</source>
        <translation>Center ↔</translation>
    </message>
    <message>
        <source>Centrar ↕</source>
        <translation>Center ↕</translation>
    </message>
    <message>
        <source>Traer al frente</source>
        <translation>Bring to front</translation>
    </message>
    <message>
        <source>Enviar al fondo</source>
        <translation>Send to back</translation>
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
        <translation>Selected text</translation>
    </message>
    <message>
        <source>Escribe aquí (Enter = nueva línea, ideal para direcciones)</source>
        <translation>Type here (Enter = new line, great for addresses)</translation>
    </message>
    <message>
        <source>Negrita</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>Cursiva</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>Subrayado</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>Color de letra</source>
        <translation>Text color</translation>
    </message>
    <message>
        <source>Ajustar al cuadro</source>
        <translation>Shrink to fit</translation>
    </message>
    <message>
        <source>Izquierda</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Centro</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Derecha</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Arriba</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Abajo</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>Una línea</source>
        <translation>One line</translation>
    </message>
    <message>
        <source>Varias líneas</source>
        <translation>Several lines</translation>
    </message>
    <message>
        <source>Mismo tamaño en todas las etiquetas</source>
        <translation>Same size on every label</translation>
    </message>
    <message>
        <source>Texto</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Fuente</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Solo si hay oferta</source>
        <translation>Only when on offer</translation>
    </message>
    <message>
        <source>Se imprime solo en las etiquetas de productos con un precio anterior mayor que el precio.</source>
        <translation>Printed only on the labels of products whose previous price is above the price.</translation>
    </message>
    <message>
        <source>Tamaño de letra</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>Alineación</source>
        <translation>Alignment</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Líneas</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Interlineado</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>Cuadro seleccionado</source>
        <translation>Selected box</translation>
    </message>
    <message>
        <source>Color de relleno</source>
        <translation>Fill color</translation>
    </message>
    <message>
        <source>Color de borde</source>
        <translation>Border color</translation>
    </message>
    <message>
        <source>Fino</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>Grosor del borde</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>Esquinas redondeadas</source>
        <translation>Rounded corners</translation>
    </message>
    <message>
        <source>Línea seleccionada</source>
        <translation>Selected line</translation>
    </message>
    <message>
        <source>Color de línea</source>
        <translation>Line color</translation>
    </message>
    <message>
        <source>Grosor</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Insertar campo</source>
        <translation>Insert field</translation>
    </message>
    <message>
        <source>Fuera de la etiqueta o sobre su borde: %1.</source>
        <translation>Outside the label or over its edge: %1.</translation>
    </message>
    <message>
        <source>No cabe en su cuadro: %1.</source>
        <translation>Does not fit its box: %1.</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>La imagen no tiene un tamaño válido: su ancho es 0.</source>
        <translation>The image has no valid size: its width is 0.</translation>
    </message>
</context>
<context>
    <name>ServerForm</name>
    <message>
        <source>Servidor:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Puerto:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Base de datos:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Usuario:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Cifrado (sslmode):</source>
        <translation>Encryption (sslmode):</translation>
    </message>
    <message>
        <source>Por omisión</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>El servidor no aceptó la contraseña.</source>
        <translation>The server did not accept the password.</translation>
    </message>
</context>
<context>
    <name>ServerPasswordDialog</name>
    <message>
        <source>Contraseña del servidor</source>
        <translation>Server password</translation>
    </message>
    <message>
        <source>El servidor %1 pide la contraseña del usuario «%2».</source>
        <translation>The server %1 asks for the password of the user «%2».</translation>
    </message>
    <message>
        <source>Contraseña:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Cifrado (sslmode):</source>
        <translation>Encryption (sslmode):</translation>
    </message>
    <message>
        <source>La contraseña solo se guarda en la memoria mientras Orlimba está abierto; para no escribirla cada vez, ponla en el archivo ~/.pgpass.</source>
        <translation>The password is only kept in memory while Orlimba is open; to avoid typing it every time, put it in the file ~/.pgpass.</translation>
    </message>
</context>
<context>
    <name>Stock</name>
    <message>
        <source>Térmica 40×25 mm</source>
        <translation>Thermal 40×25 mm</translation>
    </message>
    <message>
        <source>Térmica 50×25 mm</source>
        <translation>Thermal 50×25 mm</translation>
    </message>
    <message>
        <source>Térmica 50×30 mm</source>
        <translation>Thermal 50×30 mm</translation>
    </message>
    <message>
        <source>Térmica 58×40 mm</source>
        <translation>Thermal 58×40 mm</translation>
    </message>
    <message>
        <source>Térmica 60×40 mm</source>
        <translation>Thermal 60×40 mm</translation>
    </message>
    <message>
        <source>Térmica 100×50 mm</source>
        <translation>Thermal 100×50 mm</translation>
    </message>
    <message>
        <source>Térmica 100×150 mm (envíos)</source>
        <translation>Thermal 100×150 mm (shipping)</translation>
    </message>
    <message>
        <source>Hoja carta — 30 etiquetas (66.7×25.4)</source>
        <translation>Letter sheet — 30 labels (66.7×25.4)</translation>
    </message>
    <message>
        <source>Hoja carta — 24 etiquetas (66.7×33.9)</source>
        <translation>Letter sheet — 24 labels (66.7×33.9)</translation>
    </message>
    <message>
        <source>Hoja A4 — 24 etiquetas (70×37)</source>
        <translation>A4 sheet — 24 labels (70×37)</translation>
    </message>
    <message>
        <source>Hoja A4 — 40 etiquetas (52.5×29.7)</source>
        <translation>A4 sheet — 40 labels (52.5×29.7)</translation>
    </message>
</context>
<context>
    <name>StockChooser</name>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Referencia</source>
        <translation>Part number</translation>
    </message>
    <message>
        <source>Descripción</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tamaño</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rollo</source>
        <translation>Roll</translation>
    </message>
    <message>
        <source>Carta</source>
        <translation>Letter</translation>
    </message>
    <message numerus="yes">
        <source>Hoja %1, %n etiquetas</source>
        <translation>
            <numerusform>%1 sheet, %n label</numerusform>
            <numerusform>%1 sheet, %n labels</numerusform>
        </translation>
    </message>
    <message>
        <source>Elegir plantilla</source>
        <translation>Choose template</translation>
    </message>
    <message>
        <source>Buscar marca, referencia, descripción o tamaño…</source>
        <translation>Search brand, part number, description or size…</translation>
    </message>
    <message>
        <source>Hojas y rollos</source>
        <translation>Sheets and rolls</translation>
    </message>
    <message>
        <source>Hojas</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>Rollos</source>
        <translation>Rolls</translation>
    </message>
    <message>
        <source>Cualquier papel</source>
        <translation>Any paper</translation>
    </message>
    <message>
        <source>Otros tamaños</source>
        <translation>Other sizes</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>%1 de %n plantillas</source>
        <translation>
            <numerusform>%1 of %n template</numerusform>
            <numerusform>%1 of %n templates</numerusform>
        </translation>
    </message>
    <message>
        <source>Más plantillas…</source>
        <translation>More templates…</translation>
    </message>
</context>
<context>
    <name>StockJob</name>
    <message>
        <source>A4 — rejilla automática</source>
        <translation>A4 — automatic grid</translation>
    </message>
    <message>
        <source>Carta — rejilla automática</source>
        <translation>Letter — automatic grid</translation>
    </message>
    <message>
        <source>Calibrar…</source>
        <translation>Calibrate…</translation>
    </message>
    <message>
        <source>Girar 90°</source>
        <translation>Rotate 90°</translation>
    </message>
</context>
<context>
    <name>StoreCopy</name>
    <message>
        <source>Solo se pasa un almacén de este equipo a un servidor de la tienda.</source>
        <translation>Only a store of this computer is moved to a shop server.</translation>
    </message>
    <message>
        <source>El servidor no tiene la tabla %1.</source>
        <translation>The server has no table %1.</translation>
    </message>
    <message>
        <source>La columna %1 de la tabla %2 no está en los dos almacenes.</source>
        <translation>The column %1 of the table %2 is not in both stores.</translation>
    </message>
    <message>
        <source>La base de datos %1 no está vacía: la tabla %2 tiene %3 filas. Pase el almacén a una base de datos nueva.</source>
        <translation>The database %1 is not empty: the table %2 has %3 rows. Move the store to a new database.</translation>
    </message>
    <message>
        <source>La copia de la tabla %1 no coincide con el original (%2 filas de %3); no se ha cambiado nada.</source>
        <translation>The copy of the table %1 does not match the original (%2 rows of %3); nothing was changed.</translation>
    </message>
</context>
<context>
    <name>TagPrint</name>
    <message>
        <source>«%1» no se vende al peso: su unidad ha de ser kg o g.</source>
        <translation>«%1» is not sold by weight: its unit must be kg or g.</translation>
    </message>
</context>
<context>
    <name>Weighed</name>
    <message>
        <source>El producto necesita un PLU de 1 a 5 cifras para el código de peso.</source>
        <translation>The product needs a PLU of 1 to 5 digits for the weighed-goods code.</translation>
    </message>
    <message>
        <source>El importe no cabe en el código de peso.</source>
        <translation>The price does not fit in the weighed-goods code.</translation>
    </message>
    <message>
        <source>El peso no cabe en el código de peso.</source>
        <translation>The weight does not fit in the weighed-goods code.</translation>
    </message>
</context>
<context>
    <name>WeighedLabelDialog</name>
    <message>
        <source>Etiqueta de peso</source>
        <translation>Weighed-goods label</translation>
    </message>
    <message>
        <source>Peso (kg)</source>
        <translation>Weight (kg)</translation>
    </message>
    <message>
        <source>Importe</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Con dígito de control del importe</source>
        <translation>With the price check digit</translation>
    </message>
    <message>
        <source>Prefijo:</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Diseño</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Cantidad</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Código de balanza</source>
        <translation>Scale code</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ningún producto se vende al peso: pon «kg» como unidad a los que se pesan.</source>
        <translation>No product is sold by weight: give the weighed ones the unit «kg».</translation>
    </message>
    <message>
        <source>No se pudo guardar el código de balanza: %1</source>
        <translation>The scale code could not be saved: %1</translation>
    </message>
    <message>
        <source>No se pudo leer el catálogo: %1</source>
        <translation>Could not read the catalogue: %1</translation>
    </message>
    <message>
        <source>Elige un producto que se venda al peso.</source>
        <translation>Choose a product sold by weight.</translation>
    </message>
    <message>
        <source>Elige el diseño de la etiqueta.</source>
        <translation>Choose the label&apos;s design.</translation>
    </message>
    <message>
        <source>Escribe el peso (0,412) o el importe.</source>
        <translation>Type the weight (0.412) or the price.</translation>
    </message>
    <message>
        <source>No se pudo leer el diseño «%1»: %2</source>
        <translation>Could not read the design “%1”: %2</translation>
    </message>
    <message>
        <source>Impreso: %1, %2, %3</source>
        <translation>Printed: %1, %2, %3</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Bienvenido a Orlimba</source>
        <translation>Welcome to Orlimba</translation>
    </message>
    <message>
        <source>¿Dónde quieres guardar tus códigos de barras?</source>
        <translation>Where do you want to save your barcodes?</translation>
    </message>
    <message>
        <source>Orlimba guardará aquí tu catálogo de códigos y etiquetas. Con un solo equipo, elige una carpeta fácil de recordar y respaldar (por ejemplo en Documentos). Si varios equipos de la tienda usan el mismo catálogo, elige un servidor de la tienda: una carpeta compartida en la red puede dañar los datos.</source>
        <translation>Orlimba will keep your catalogue of codes and labels here. With a single computer, choose a folder that is easy to remember and back up (for example in Documents). If several computers of the shop use the same catalogue, choose a shop server: a folder shared over the network can damage the data.</translation>
    </message>
    <message>
        <source>Este equipo</source>
        <translation>This computer</translation>
    </message>
    <message>
        <source>Carpeta de datos:</source>
        <translation>Data folder:</translation>
    </message>
    <message>
        <source>Examinar…</source>
        <translation>Browse…</translation>
    </message>
    <message>
        <source>Un servidor de la tienda (PostgreSQL)</source>
        <translation>A shop server (PostgreSQL)</translation>
    </message>
    <message>
        <source>Comenzar</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Elegir carpeta para los códigos</source>
        <translation>Choose a folder for the codes</translation>
    </message>
    <message>
        <source>Escribe el servidor y la base de datos.</source>
        <translation>Type the server and the database.</translation>
    </message>
    <message>
        <source>No se pudo conectar con %1: %2</source>
        <translation>Could not connect to %1: %2</translation>
    </message>
    <message>
        <source>No se pudo crear el almacén de etiquetas %1: %2</source>
        <translation>Could not create the label store %1: %2</translation>
    </message>
</context>
</TS>
