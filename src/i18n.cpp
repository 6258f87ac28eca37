/*
 * Translates the program's Spanish interface texts into English by exact lookup, and installs or
 * removes Qt's own Spanish translation. One process-wide language value starts as Spanish.
 * set_language writes it, get_language reads it, and tr checks it on every call. tr maps a Spanish
 * text through a hash built once from the EN_TRANSLATIONS pairs, and returns the text unchanged
 * when Spanish is active or the text has no entry. load_qt_translations never touches that
 * language value and set_language never loads Qt translations, so switching both the program's
 * texts and Qt's built-in dialogs takes one call to each.
 */
#include "i18n.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace i18n {
namespace {

// A function-local static, so the language is "es" even for code that runs
// during static initialisation.
QString& active_language() {
    // Initialised on the first call, not at load time. It starts as "es", so until
    // set_language("en") runs, tr hands every text back exactly as given.
    static QString language = QStringLiteral("es");
    // A reference is returned so that set_language assigns into the same static object that tr and
    // get_language read. Only set_language writes it, so it only ever holds "es" or "en".
    return language;
}

}  // namespace

// Keys are matched exactly: case, accents, blanks and punctuation all count.
// "\n" is one line break. Several keys are written without their accents on
// purpose; callers use the key text exactly as it stands here.
const std::vector<std::pair<QString, QString>> EN_TRANSLATIONS = {
    {QStringLiteral("Orlimba — Mis etiquetas"), QStringLiteral("Orlimba — My labels")},
    {QStringLiteral("Orlimba — Disenador de etiquetas"), QStringLiteral("Orlimba — Label designer")},
    {QStringLiteral("Mis etiquetas guardadas"), QStringLiteral("My saved labels")},
    {QStringLiteral("Bienvenido a Orlimba"), QStringLiteral("Welcome to Orlimba")},
    {QStringLiteral("Buscar etiqueta por nombre…"), QStringLiteral("Search labels by name…")},
    {QStringLiteral("＋ Nueva etiqueta"), QStringLiteral("＋ New label")},
    {QStringLiteral("Abrir"), QStringLiteral("Open")},
    {QStringLiteral("Duplicar"), QStringLiteral("Duplicate")},
    {QStringLiteral("Eliminar"), QStringLiteral("Delete")},
    {QStringLiteral(
         "Todavía no tienes etiquetas guardadas.\nPulsa “＋ Nueva etiqueta” para crear la primera."),
     QStringLiteral("You have no saved labels yet.\nClick “＋ New label” to create your first one.")},
    {QStringLiteral("¿Eliminar la etiqueta “{name}”?"), QStringLiteral("Delete the label “{name}”?")},
    {QStringLiteral(" (copia)"), QStringLiteral(" (copy)")},
    {QStringLiteral("← Mis etiquetas"), QStringLiteral("← My labels")},
    {QStringLiteral("Guardar"), QStringLiteral("Save")},
    {QStringLiteral("Guardar como…"), QStringLiteral("Save as…")},
    {QStringLiteral("Acercar +"), QStringLiteral("Zoom in +")},
    {QStringLiteral("Alejar −"), QStringLiteral("Zoom out −")},
    {QStringLiteral("Ajustar"), QStringLiteral("Fit")},
    {QStringLiteral("Imprimir…"), QStringLiteral("Print…")},
    {QStringLiteral("Imprimir varias…"), QStringLiteral("Print many…")},
    {QStringLiteral("Exportar PNG…"), QStringLiteral("Export PNG…")},
    {QStringLiteral("Tamano de la etiqueta"), QStringLiteral("Label size")},
    {QStringLiteral("Plantilla"), QStringLiteral("Template")},
    {QStringLiteral("Ancho"), QStringLiteral("Width")},
    {QStringLiteral("Alto"), QStringLiteral("Height")},
    {QStringLiteral("Personalizado"), QStringLiteral("Custom")},
    {QStringLiteral("Codigo de barras"), QStringLiteral("Barcode")},
    {QStringLiteral("Tipo"), QStringLiteral("Type")},
    {QStringLiteral("Datos"), QStringLiteral("Data")},
    {QStringLiteral("Autogenerar"), QStringLiteral("Auto-generate")},
    {QStringLiteral("Agregar al lienzo"), QStringLiteral("Add to canvas")},
    {QStringLiteral("＋ Nombre"), QStringLiteral("＋ Name")},
    {QStringLiteral("＋ Precio"), QStringLiteral("＋ Price")},
    {QStringLiteral("＋ Texto"), QStringLiteral("＋ Text")},
    {QStringLiteral("＋ Texto / dirección"), QStringLiteral("＋ Text / address")},
    {QStringLiteral("＋ Logo / imagen…"), QStringLiteral("＋ Logo / image…")},
    {QStringLiteral("＋ Cuadro de color"), QStringLiteral("＋ Color box")},
    {QStringLiteral("Eliminar seleccionado"), QStringLiteral("Delete selected")},
    {QStringLiteral("Nombre del producto"), QStringLiteral("Product name")},
    {QStringLiteral("Texto"), QStringLiteral("Text")},
    {QStringLiteral("Code 128 (texto libre)"), QStringLiteral("Code 128 (free text)")},
    {QStringLiteral("EAN-13"), QStringLiteral("EAN-13")},
    {QStringLiteral("EAN-8"), QStringLiteral("EAN-8")},
    {QStringLiteral("UPC-A"), QStringLiteral("UPC-A")},
    {QStringLiteral("Code 39"), QStringLiteral("Code 39")},
    {QStringLiteral("ITF-14 (cajas)"), QStringLiteral("ITF-14 (boxes)")},
    {QStringLiteral("Código QR"), QStringLiteral("QR code")},
    {QStringLiteral("Elemento seleccionado"), QStringLiteral("Selected element")},
    {QStringLiteral("Centrar ↔"), QStringLiteral("Center ↔")},
    {QStringLiteral("Centrar ↕"), QStringLiteral("Center ↕")},
    {QStringLiteral("Texto seleccionado"), QStringLiteral("Selected text")},
    {QStringLiteral("Fuente"), QStringLiteral("Font")},
    {QStringLiteral("Negrita"), QStringLiteral("Bold")},
    {QStringLiteral("Color de letra"), QStringLiteral("Text color")},
    {QStringLiteral("Cuadro seleccionado"), QStringLiteral("Selected box")},
    {QStringLiteral("Color de relleno"), QStringLiteral("Fill color")},
    {QStringLiteral("Color de borde"), QStringLiteral("Border color")},
    {QStringLiteral("Escribe aquí (Enter = nueva línea, ideal para direcciones)"),
     QStringLiteral("Type here (Enter = new line, great for addresses)")},
    {QStringLiteral("Arrastra para mover · tira de las esquinas para estirar · doble clic en Datos para "
                    "cambiar el codigo."),
     QStringLiteral("Drag to move · pull the corners to resize · edit Data to change the code.")},
    {QStringLiteral("Guardar diseno"), QStringLiteral("Save design")},
    {QStringLiteral("Nombre del diseno:"), QStringLiteral("Design name:")},
    {QStringLiteral("Etiqueta sin titulo"), QStringLiteral("Untitled label")},
    {QStringLiteral("Guardado: {name}"), QStringLiteral("Saved: {name}")},
    {QStringLiteral("Elegir logo, imagen o vector"), QStringLiteral("Choose a logo, image or vector")},
    {QStringLiteral("Imágenes y vectores (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)"),
     QStringLiteral("Images and vectors (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.svg)")},
    {QStringLiteral("No se pudo importar"), QStringLiteral("Could not import")},
    {QStringLiteral("Exportar etiqueta"), QStringLiteral("Export label")},
    {QStringLiteral("Imagen PNG (*.png)"), QStringLiteral("PNG image (*.png)")},
    {QStringLiteral("Exportado: {path}"), QStringLiteral("Exported: {path}")},
    {QStringLiteral("Enviado a la impresora"), QStringLiteral("Sent to the printer")},
    {QStringLiteral("Imprimir varias etiquetas"), QStringLiteral("Print many labels")},
    {QStringLiteral("Cantidad de copias:"), QStringLiteral("Number of copies:")},
    {QStringLiteral("Como imprimir:"), QStringLiteral("How to print:")},
    {QStringLiteral("Una por pagina (impresora termica / rollo)"),
     QStringLiteral("One per page (thermal / roll printer)")},
    {QStringLiteral("Llenar hoja (carta / A4, impresora normal)"),
     QStringLiteral("Fill a sheet (Letter / A4, normal printer)")},
    {QStringLiteral("Tamano de hoja:"), QStringLiteral("Sheet size:")},
    {QStringLiteral("Imprimir"), QStringLiteral("Print")},
    {QStringLiteral("Cancelar"), QStringLiteral("Cancel")},
    {QStringLiteral("¿Dónde quieres guardar tus códigos de barras?"),
     QStringLiteral("Where do you want to save your barcodes?")},
    {QStringLiteral("Carpeta de datos:"), QStringLiteral("Data folder:")},
    {QStringLiteral("Examinar…"), QStringLiteral("Browse…")},
    {QStringLiteral("Comenzar"), QStringLiteral("Start")},
    {QStringLiteral("Idioma"), QStringLiteral("Language")},
    {QStringLiteral("Español"), QStringLiteral("Spanish")},
    {QStringLiteral("Inglés"), QStringLiteral("English")},
    {QStringLiteral("Ayuda"), QStringLiteral("Help")},
    {QStringLiteral("Acerca de Orlimba"), QStringLiteral("About Orlimba")},
    {QStringLiteral("Cancel"), QStringLiteral("Cancel")},
    {QStringLiteral("Sí"), QStringLiteral("Yes")},
    // Texts added by later features
    {QStringLiteral("No se pudo escribir el archivo {path}."),
     QStringLiteral("Could not write the file {path}.")},
    {QStringLiteral("No se pudo iniciar la impresión."), QStringLiteral("Printing could not be started.")},
    {QStringLiteral("No se pudo leer el archivo {path}."), QStringLiteral("Could not read the file {path}.")},
    {QStringLiteral("La imagen no tiene un tamaño válido: su ancho es 0."),
     QStringLiteral("The image has no valid size: its width is 0.")},
    // Label stocks.
    {QStringLiteral("Más plantillas…"), QStringLiteral("More templates…")},
    {QStringLiteral("Elegir plantilla"), QStringLiteral("Choose template")},
    {QStringLiteral("Buscar marca, referencia, descripción o tamaño…"), QStringLiteral("Search brand, part number, description or size…")},
    {QStringLiteral("Hojas y rollos"), QStringLiteral("Sheets and rolls")},
    {QStringLiteral("Hojas"), QStringLiteral("Sheets")},
    {QStringLiteral("Rollos"), QStringLiteral("Rolls")},
    {QStringLiteral("Cualquier papel"), QStringLiteral("Any paper")},
    {QStringLiteral("Carta"), QStringLiteral("Letter")},
    {QStringLiteral("Otros tamaños"), QStringLiteral("Other sizes")},
    {QStringLiteral("Marca"), QStringLiteral("Brand")},
    {QStringLiteral("Referencia"), QStringLiteral("Part number")},
    {QStringLiteral("Descripción"), QStringLiteral("Description")},
    {QStringLiteral("Tamaño"), QStringLiteral("Size")},
    {QStringLiteral("Rollo"), QStringLiteral("Roll")},
    {QStringLiteral("Hoja {page}, {count} etiquetas"), QStringLiteral("{page} sheet, {count} labels")},
    {QStringLiteral("{shown} de {total} plantillas"), QStringLiteral("{shown} of {total} templates")},
    {QStringLiteral("Aceptar"), QStringLiteral("OK")},
    // Library: rename, named copies, store failures, a search without hits.
    {QStringLiteral("Renombrar"), QStringLiteral("Rename")},
    {QStringLiteral("Nombre de la copia:"), QStringLiteral("Name of the copy:")},
    {QStringLiteral("Nuevo nombre:"), QStringLiteral("New name:")},
    {QStringLiteral("Ya hay otra etiqueta llamada “{name}”. ¿Usar este nombre igualmente?"), QStringLiteral("Another label is already called “{name}”. Use this name anyway?")},
    {QStringLiteral("No se pudo duplicar la etiqueta."), QStringLiteral("Could not duplicate the label.")},
    {QStringLiteral("No se pudo cambiar el nombre de la etiqueta."), QStringLiteral("Could not rename the label.")},
    {QStringLiteral("No se pudo eliminar la etiqueta."), QStringLiteral("Could not delete the label.")},
    {QStringLiteral("Ninguna etiqueta coincide con “{text}”."), QStringLiteral("No label matches “{text}”.")},
    {QStringLiteral("No se pudo crear la carpeta de configuración: {path}"),
     QStringLiteral("Could not create the configuration folder: {path}")},
    {QStringLiteral("No se pudo escribir la configuración {path}: {reason}"),
     QStringLiteral("Could not write the configuration {path}: {reason}")},
    {QStringLiteral("No se pudo crear la carpeta de datos: {path}"),
     QStringLiteral("Could not create the data folder: {path}")},
    {QStringLiteral("No se pudo cambiar el idioma."), QStringLiteral("Could not change the language.")},
    {QStringLiteral("No se pudo crear el almacén de etiquetas {path}: {reason}"),
     QStringLiteral("Could not create the label store {path}: {reason}")},
    {QStringLiteral(
         "No se pudo abrir el almacén de etiquetas {path} (carpeta de datos “{dir}” en {config}): {reason}"),
     QStringLiteral("Could not open the label store {path} (data folder “{dir}” in {config}): {reason}")},
    // The product catalogue
    {QStringLiteral("Categoría"), QStringLiteral("Category")},
    {QStringLiteral("Código"), QStringLiteral("Code")},
    {QStringLiteral("Nombre"), QStringLiteral("Name")},
    {QStringLiteral("Notas"), QStringLiteral("Notes")},
    {QStringLiteral("Precio"), QStringLiteral("Price")},
    {QStringLiteral("El archivo dice ser UTF-8 pero tiene bytes que no lo son."), QStringLiteral("The file claims to be UTF-8 but holds bytes that are not.")},
    {QStringLiteral("El archivo está vacío."), QStringLiteral("The file is empty.")},
    {QStringLiteral("El archivo no es un texto CSV: contiene datos binarios."), QStringLiteral("The file is not CSV text: it holds binary data.")},
    {QStringLiteral("El archivo no está en UTF-8 ni en Windows-1252 (byte no válido en la posición {pos})."), QStringLiteral("The file is neither UTF-8 nor Windows-1252 (invalid byte at position {pos}).")},
    {QStringLiteral("El archivo no está en UTF-8 y no se puede leer como Windows-1252."), QStringLiteral("The file is not UTF-8 and cannot be read as Windows-1252.")},
    {QStringLiteral("El archivo solo tiene la fila de encabezados: no hay productos."), QStringLiteral("The file has only the header row: there are no products.")},
    {QStringLiteral("El archivo {path} es demasiado grande (más de 256 MB)."), QStringLiteral("The file {path} is too large (over 256 MB).")},
    {QStringLiteral("El precio es demasiado grande (el máximo es 999999999)."), QStringLiteral("The price is too large (the maximum is 999999999).")},
    {QStringLiteral("El precio no puede ser negativo."), QStringLiteral("The price cannot be negative.")},
    {QStringLiteral("El separador de miles debe ser un solo carácter que no sea un dígito, o ninguno."), QStringLiteral("The thousands separator must be one character that is not a digit, or none.")},
    {QStringLiteral("El separador de miles no puede ser igual al separador decimal."), QStringLiteral("The thousands separator cannot be the same as the decimal separator.")},
    {QStringLiteral("El separador decimal debe ser un solo carácter que no sea un dígito."), QStringLiteral("The decimal separator must be one character that is not a digit.")},
    {QStringLiteral("El símbolo de moneda no puede tener dígitos."), QStringLiteral("The currency symbol cannot contain digits.")},
    {QStringLiteral("El símbolo de moneda puede tener hasta 8 caracteres."), QStringLiteral("The currency symbol can have up to 8 characters.")},
    {QStringLiteral("Elige la columna del nombre y la del código."), QStringLiteral("Choose the name column and the code column.")},
    {QStringLiteral("Falta el nombre."), QStringLiteral("The name is missing.")},
    {QStringLiteral("Hay unas comillas sin cerrar desde la línea {line}."), QStringLiteral("A quote opened on line {line} is never closed.")},
    {QStringLiteral("La fila tiene {n} columnas y el encabezado {m}."), QStringLiteral("The row has {n} columns and the header {m}.")},
    {QStringLiteral("Los decimales deben estar entre 0 y 4."), QStringLiteral("Decimals must be between 0 and 4.")},
    {QStringLiteral("Línea"), QStringLiteral("Line")},
    {QStringLiteral("Motivo"), QStringLiteral("Reason")},
    {QStringLiteral("No se pudo leer el archivo {path}: {reason}"), QStringLiteral("Could not read the file {path}: {reason}")},
    {QStringLiteral("Un campo tiene más de {max} caracteres."), QStringLiteral("A field has more than {max} characters.")},
    {QStringLiteral("«{text}» no es un precio válido."), QStringLiteral("“{text}” is not a valid price.")},
    {QStringLiteral("— Ignorar —"), QStringLiteral("— Ignore —")},
    {QStringLiteral("Orlimba — Productos"), QStringLiteral("Orlimba — Products")},
    {QStringLiteral("Productos…"), QStringLiteral("Products…")},
    {QStringLiteral("Productos"), QStringLiteral("Products")},
    {QStringLiteral("-rechazadas.csv"), QStringLiteral("-rejected.csv")},
    {QStringLiteral("1 producto"), QStringLiteral("1 product")},
    {QStringLiteral("{n} productos"), QStringLiteral("{n} products")},
    {QStringLiteral("Actualizar ese producto"), QStringLiteral("Update that product")},
    {QStringLiteral("Saltar la fila"), QStringLiteral("Skip the row")},
    {QStringLiteral("Antes del número"), QStringLiteral("Before the number")},
    {QStringLiteral("Después del número"), QStringLiteral("After the number")},
    {QStringLiteral("Apóstrofo (')"), QStringLiteral("Apostrophe (')")},
    {QStringLiteral("Coma (,)"), QStringLiteral("Comma (,)")},
    {QStringLiteral("Punto (.)"), QStringLiteral("Full stop (.)")},
    {QStringLiteral("Punto y coma (;)"), QStringLiteral("Semicolon (;)")},
    {QStringLiteral("Espacio"), QStringLiteral("Space")},
    {QStringLiteral("Ninguno"), QStringLiteral("None")},
    {QStringLiteral("Archivos CSV (*.csv *.txt);;Todos los archivos (*)"), QStringLiteral("CSV files (*.csv *.txt);;All files (*)")},
    {QStringLiteral("Archivos CSV (*.csv)"), QStringLiteral("CSV files (*.csv)")},
    {QStringLiteral("Automático (según el código)"), QStringLiteral("Automatic (from the code)")},
    {QStringLiteral("Buscar por nombre o código…"), QStringLiteral("Search by name or code…")},
    {QStringLiteral("Cerrar"), QStringLiteral("Close")},
    {QStringLiteral("Decimales"), QStringLiteral("Decimals")},
    {QStringLiteral("Editar producto"), QStringLiteral("Edit product")},
    {QStringLiteral("Nuevo producto"), QStringLiteral("New product")},
    {QStringLiteral("Editar"), QStringLiteral("Edit")},
    {QStringLiteral("Nuevo"), QStringLiteral("New")},
    {QStringLiteral("Ejemplo: {price}"), QStringLiteral("Example: {price}")},
    {QStringLiteral("Elige qué guarda cada columna (las columnas ignoradas no se importan):"), QStringLiteral("Choose what each column holds (ignored columns are not imported):")},
    {QStringLiteral("Espacio entre el símbolo y el número"), QStringLiteral("Space between the symbol and the number")},
    {QStringLiteral("Exportar CSV"), QStringLiteral("Export CSV")},
    {QStringLiteral("Exportar CSV…"), QStringLiteral("Export CSV…")},
    {QStringLiteral("Exportar…"), QStringLiteral("Export…")},
    {QStringLiteral("Formato de precio"), QStringLiteral("Price format")},
    {QStringLiteral("Formato de precio…"), QStringLiteral("Price format…")},
    {QStringLiteral("Guardar filas rechazadas"), QStringLiteral("Save rejected rows")},
    {QStringLiteral("Guardar filas rechazadas…"), QStringLiteral("Save rejected rows…")},
    {QStringLiteral("Hay dos columnas para «{field}»: elige solo una."), QStringLiteral("Two columns are set to “{field}”: choose only one.")},
    {QStringLiteral("Importar CSV"), QStringLiteral("Import CSV")},
    {QStringLiteral("Importar CSV…"), QStringLiteral("Import CSV…")},
    {QStringLiteral("Importar"), QStringLiteral("Import")},
    {QStringLiteral("No se ha importado nada."), QStringLiteral("Nothing was imported.")},
    {QStringLiteral("No se pudo eliminar: {reason}"), QStringLiteral("Could not delete: {reason}")},
    {QStringLiteral("No se pudo guardar el formato: {reason}"), QStringLiteral("Could not save the format: {reason}")},
    {QStringLiteral("No se pudo guardar el producto: {reason}"), QStringLiteral("Could not save the product: {reason}")},
    {QStringLiteral("No se pudo importar: {reason}\nNo se ha guardado ningún producto del archivo."), QStringLiteral("Could not import: {reason}\nNo product from the file was saved.")},
    {QStringLiteral("No se pudo leer el catálogo: {reason}"), QStringLiteral("Could not read the catalogue: {reason}")},
    {QStringLiteral("Posición del símbolo"), QStringLiteral("Symbol position")},
    {QStringLiteral("Separador de miles"), QStringLiteral("Thousands separator")},
    {QStringLiteral("Separador decimal"), QStringLiteral("Decimal separator")},
    {QStringLiteral("Separador"), QStringLiteral("Separator")},
    {QStringLiteral("Si el código ya está en el catálogo:"), QStringLiteral("If the code is already in the catalogue:")},
    {QStringLiteral("Solo las filas mostradas ({n})"), QStringLiteral("Only the rows shown ({n})")},
    {QStringLiteral("Símbolo de moneda"), QStringLiteral("Currency symbol")},
    {QStringLiteral("Todas las categorías"), QStringLiteral("All categories")},
    {QStringLiteral("Todo el catálogo ({n} productos)"), QStringLiteral("The whole catalogue ({n} products)")},
    {QStringLiteral("productos.csv"), QStringLiteral("products.csv")},
    {QStringLiteral("tabulador"), QStringLiteral("tab")},
    {QStringLiteral("{file}: {rows} filas, {encoding}, separador {separator}."), QStringLiteral("{file}: {rows} rows, {encoding}, separator {separator}.")},
    {QStringLiteral("¿Eliminar el producto “{name}”?"), QStringLiteral("Delete the product “{name}”?")},
    {QStringLiteral("¿Eliminar {n} productos?"), QStringLiteral("Delete {n} products?")},
    {QStringLiteral("Importados: {imported}\nActualizados: {updated}\nSaltados (código ya existente): {skipped}\nRechazados: {rejected}"), QStringLiteral("Imported: {imported}\nUpdated: {updated}\nSkipped (code already there): {skipped}\nRejected: {rejected}")},
    // The command line.
    {QStringLiteral("Carpeta de datos (por omisión, la configurada)."), QStringLiteral("Data folder (default: the configured one).")},
    {QStringLiteral("--{name} debe ser un número entero entre {low} y {high}."), QStringLiteral("--{name} must be a whole number from {low} to {high}.")},
    {QStringLiteral("Muestra esta ayuda."), QStringLiteral("Shows this help.")},
    {QStringLiteral("Falta un argumento."), QStringLiteral("An argument is missing.")},
    {QStringLiteral("Argumento de más: {arg}"), QStringLiteral("Unexpected argument: {arg}")},
    {QStringLiteral("No se pudo abrir el almacén de {dir}: {reason}"), QStringLiteral("Could not open the store in {dir}: {reason}")},
    {QStringLiteral("No hay ningún diseño {id}."), QStringLiteral("There is no design {id}.")},
    {QStringLiteral("No hay ningún diseño llamado «{name}»."), QStringLiteral("There is no design named “{name}”.")},
    {QStringLiteral("Hay varios diseños llamados «{name}»: {ids}. Indique uno por su número, por ejemplo {first}."), QStringLiteral("Several designs are named “{name}”: {ids}. Give one by its number, for example {first}.")},
    {QStringLiteral("No se pudo leer el diseño «{name}»: {reason}"), QStringLiteral("Could not read the design “{name}”: {reason}")},
    {QStringLiteral("Lista los diseños guardados: número, nombre y tamaño."), QStringLiteral("Lists the saved designs: number, name and size.")},
    {QStringLiteral("Solo los que contienen TEXTO."), QStringLiteral("Only those that contain TEXT.")},
    {QStringLiteral("Lista los formatos de etiqueta: nombre, tamaño y tipo."), QStringLiteral("Lists the label stocks: name, size and kind.")},
    {QStringLiteral("La imagen es demasiado grande para la memoria."), QStringLiteral("The image is too large for the memory.")},
    {QStringLiteral("No se pudo dibujar la etiqueta."), QStringLiteral("Could not draw the label.")},
    {QStringLiteral("Archivo PNG que se escribe."), QStringLiteral("PNG file to write.")},
    {QStringLiteral("Resolución en puntos por pulgada (300)."), QStringLiteral("Resolution in dots per inch (300).")},
    {QStringLiteral("Rellena los campos con el producto de ese código."), QStringLiteral("Fills the fields with the product of that code.")},
    {QStringLiteral("Nombre exacto del diseño o #número."), QStringLiteral("Exact design name or #number.")},
    {QStringLiteral("Exporta un diseño como imagen PNG."), QStringLiteral("Exports a design as a PNG image.")},
    {QStringLiteral("Falta -o ARCHIVO."), QStringLiteral("-o FILE is missing.")},
    {QStringLiteral("No hay ningún producto con el código {code}."), QStringLiteral("There is no product with the code {code}.")},
    {QStringLiteral("No hay ningún formato llamado «{name}». «orlimba list-stocks» los lista."), QStringLiteral("There is no stock named “{name}”. “orlimba list-stocks” lists them.")},
    {QStringLiteral("\rEtiquetas: {done} de {total}"), QStringLiteral("\rLabels: {done} of {total}")},
    {QStringLiteral("orlimba: se omite la línea {line}: {reason}\n"), QStringLiteral("orlimba: line {line} skipped: {reason}\n")},
    {QStringLiteral("No se pudo leer {path}: {reason}"), QStringLiteral("Could not read {path}: {reason}")},
    {QStringLiteral("«all»: todos los productos."), QStringLiteral("“all”: every product.")},
    {QStringLiteral("Los productos de esa categoría."), QStringLiteral("The products of that category.")},
    {QStringLiteral("Los productos cuyo nombre o código contiene TEXTO."), QStringLiteral("The products whose name or code contains TEXT.")},
    {QStringLiteral("Las filas de ese archivo CSV, sin importarlas."), QStringLiteral("The rows of that CSV file, without importing them.")},
    {QStringLiteral("Etiquetas por producto (1)."), QStringLiteral("Labels per product (1).")},
    {QStringLiteral("Formato de hoja («orlimba list-stocks», «A4», «Carta»); sin él, rollo."), QStringLiteral("Sheet stock (“orlimba list-stocks”, “A4”, “Carta”); without it, a roll.")},
    {QStringLiteral("Empieza en esa etiqueta de la primera hoja (1)."), QStringLiteral("Starts at that label of the first sheet (1).")},
    {QStringLiteral("Resolución de la impresora (300)."), QStringLiteral("Printer resolution (300).")},
    {QStringLiteral("Rollo que entra de lado: la etiqueta girada 90°."), QStringLiteral("Roll fed sideways: the label turned 90°.")},
    {QStringLiteral("Escribe el trabajo en ese archivo PDF."), QStringLiteral("Writes the job to that PDF file.")},
    {QStringLiteral("Envía el trabajo a esa impresora."), QStringLiteral("Sends the job to that printer.")},
    {QStringLiteral("Imprime un diseño, una etiqueta por producto, en un PDF o una impresora."), QStringLiteral("Prints a design, one label per product, to a PDF or a printer.")},
    {QStringLiteral("Elija solo una de --products, --category, --search y --csv."), QStringLiteral("Choose only one of --products, --category, --search and --csv.")},
    {QStringLiteral("--products solo admite «all»."), QStringLiteral("--products only takes “all”.")},
    {QStringLiteral("Indique --pdf ARCHIVO o --printer NOMBRE (uno de los dos)."), QStringLiteral("Give --pdf FILE or --printer NAME (one of the two).")},
    {QStringLiteral("--rotate es para rollos; no va con --stock."), QStringLiteral("--rotate is for rolls; it does not go with --stock.")},
    {QStringLiteral("--start es para hojas; indique también --stock."), QStringLiteral("--start is for sheets; give --stock as well.")},
    {QStringLiteral("--start va de 1 a {max} en ese formato."), QStringLiteral("--start goes from 1 to {max} on that stock.")},
    {QStringLiteral("orlimba: se omite el código {code}: {reason}\n"), QStringLiteral("orlimba: code {code} skipped: {reason}\n")},
    {QStringLiteral("Ningún producto que imprimir."), QStringLiteral("No product to print.")},
    {QStringLiteral("No hay ninguna impresora llamada «{name}»."), QStringLiteral("There is no printer named “{name}”.")},
    {QStringLiteral("Un código ya guardado actualiza ese producto."), QStringLiteral("A code already stored updates that product.")},
    {QStringLiteral("Un código ya guardado se omite (por omisión)."), QStringLiteral("A code already stored is skipped (the default).")},
    {QStringLiteral("Archivo CSV de productos."), QStringLiteral("CSV file of products.")},
    {QStringLiteral("Importa productos de un archivo CSV al catálogo."), QStringLiteral("Imports products from a CSV file into the catalogue.")},
    {QStringLiteral("Elija --update o --skip, no los dos."), QStringLiteral("Choose --update or --skip, not both.")},
    {QStringLiteral("Importados: {imported}; actualizados: {updated}; omitidos: {skipped}; rechazados: {rejected}\n"), QStringLiteral("Imported: {imported}; updated: {updated}; skipped: {skipped}; rejected: {rejected}\n")},
    {QStringLiteral("Uso: orlimba [ORDEN] [OPCIONES]\nSin argumentos, Orlimba abre sus ventanas.\n\nÓrdenes:\n  list-designs       Lista los diseños guardados.\n  list-stocks        Lista los formatos de etiqueta.\n  export-png         Exporta un diseño como imagen PNG.\n  import-products    Importa productos de un archivo CSV al catálogo.\n  print              Imprime un diseño para muchos productos, en un PDF o una impresora.\n\nOpciones de todas las órdenes:\n  --data-dir DIR     Carpeta de datos (por omisión, la configurada).\n  -h, --help         Muestra esta ayuda; «orlimba ORDEN --help», la de una orden.\n  -v, --version      Muestra la versión.\n"), QStringLiteral("Usage: orlimba [COMMAND] [OPTIONS]\nWithout arguments, Orlimba opens its windows.\n\nCommands:\n  list-designs       Lists the saved designs.\n  list-stocks        Lists the label stocks.\n  export-png         Exports a design as a PNG image.\n  import-products    Imports products from a CSV file into the catalogue.\n  print              Prints a design for many products, to a PDF or a printer.\n\nOptions of every command:\n  --data-dir DIR     Data folder (default: the configured one).\n  -h, --help         Shows this help; “orlimba COMMAND --help”, that of a command.\n  -v, --version      Shows the version.\n")},
    {QStringLiteral("Falta la orden."), QStringLiteral("The command is missing.")},
    {QStringLiteral("Orden desconocida: {command}"), QStringLiteral("Unknown command: {command}")},
    {QStringLiteral("«orlimba --help» muestra el uso.\n"), QStringLiteral("“orlimba --help” shows the usage.\n")},
};

namespace {

// Gives the Spanish-to-English lookup table for tr. Each lookup is an average constant-time hash
// probe instead of a linear scan of the EN_TRANSLATIONS vector, which grows with every feature.
// The same object is returned on every call.
const QHash<QString, QString>& english_index() {
    // The lambda runs once, on the first call that reaches this line, and its result initialises
    // the static. C++ guarantees that initialisation happens exactly once even if several threads
    // make the first call together. While Spanish is active, tr returns before calling here, so
    // the hash is never built.
    static const QHash<QString, QString> index = [] {
        QHash<QString, QString> h;
        // Reserving the final count up front means the inserts below never trigger a rehash. The
        // cast only changes the vector's unsigned size type into Qt's signed size type.
        h.reserve(static_cast<qsizetype>(EN_TRANSLATIONS.size()));
        // QHash::insert replaces any value already stored under the same key. If a Spanish key
        // appeared twice in EN_TRANSLATIONS, the later pair would win and the earlier English text
        // could never be returned. New entries therefore need keys not already in the table.
        for (const auto& [es, en] : EN_TRANSLATIONS) h.insert(es, en);
        return h;
    }();
    return index;
}

}  // namespace

// Returns the English text for a Spanish source text when English is active, and otherwise the
// text itself. For example, tr("Abrir") gives "Open" under "en" and "Abrir" under "es".
// Placeholders such as {name} are part of both the key and the English value. Any substitution
// into them must therefore happen on the result of tr: a text already filled in, like "Guardado:
// etiqueta 1", matches no key and comes back untranslated.
QString tr(const QString& text) {
    // Any language other than exactly "en" skips the lookup. The keys are themselves the Spanish
    // texts, so returning the argument is already the Spanish result.
    if (active_language() != QLatin1String("en")) return text;
    // The second argument to value is the fallback for a key that is absent. A text missing from
    // the table, or differing from its key in case, accent, spacing or punctuation, comes back as
    // given. For example, tr("abrir") under "en" returns "abrir", because only "Abrir" is a key.
    return english_index().value(text, text);
}

// Narrows any requested language to one of two values: exactly "en" selects English, and
// everything else selects Spanish. For example, "EN", "en_US", "fr" and the empty string all store
// "es". Because only two values can ever be stored, tr never faces a third language with no table.
void set_language(const QString& lang) {
    active_language() = lang == QLatin1String("en") ? QStringLiteral("en") : QStringLiteral("es");
}

// Returns a copy of the stored value, which is always "es" or "en". With no prior set_language
// call it is "es".
QString get_language() { return active_language(); }

// Makes Qt's built-in texts, such as standard dialog buttons, follow the given language. Returns
// false only when the Spanish Qt catalogue cannot be loaded or installed. Every call first removes
// the translator installed by the previous call. After a false return, Qt therefore runs with no
// translator from here, and its texts show in English.
bool load_qt_translations(const QString& lang) {
    // Owns the single translator this function installed, across calls. QCoreApplication keeps
    // only a pointer to an installed translator and does not own it. The object must therefore
    // stay alive for as long as it is installed, which a local variable would not.
    static std::unique_ptr<QTranslator> installed;
    // Runs only when a previous call succeeded, since `installed` is set only after a successful
    // install.
    if (installed) {
        // The translator is removed before it is destroyed. Resetting it first would leave
        // QCoreApplication holding a pointer to a deleted object.
        QCoreApplication::removeTranslator(installed.get());
        // Destroys the old translator, now uninstalled, and leaves the slot empty. A later return
        // of true for a non-Spanish language then truly means no Qt translator from here is
        // active.
        installed.reset();
    }
    // Qt's source texts are English.
    if (lang != QLatin1String("es")) return true;
    // Built fresh on each Spanish call, so the old and new translators never coexist.
    auto translator = std::make_unique<QTranslator>();
    // Looks for the "qtbase_es" catalogue in the translations directory of the Qt installation in
    // use. If it is missing there, the function returns false with nothing installed, and the new
    // translator is destroyed when `translator` goes out of scope.
    if (!translator->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    // If Qt refuses the translator, it is destroyed at scope exit without ever having been
    // registered, so no dangling pointer is left behind.
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    // Ownership passes to the static only after both load and install have succeeded. `installed`
    // is therefore non-null exactly when Qt holds a live translator from this function, which the
    // removal step above relies on.
    installed = std::move(translator);
    return true;
}

}  // namespace i18n
