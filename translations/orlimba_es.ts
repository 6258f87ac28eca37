<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CsvMergeDialog</name>
    <message numerus="yes">
        <source>%1: %n filas. Elige qué guarda cada columna; cada columna es también un campo con el nombre de su encabezado.</source>
        <translation>
            <numerusform>%1: %n fila. Elige qué guarda cada columna; cada columna es también un campo con el nombre de su encabezado.</numerusform>
            <numerusform>%1: %n filas. Elige qué guarda cada columna; cada columna es también un campo con el nombre de su encabezado.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message numerus="yes">
        <source>Todo el catálogo (%n productos)</source>
        <translation>
            <numerusform>Todo el catálogo (%n producto)</numerusform>
            <numerusform>Todo el catálogo (%n productos)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message numerus="yes">
        <source>La fila tiene %n columnas y el encabezado %1.</source>
        <translation>
            <numerusform>La fila tiene %n columna y el encabezado %1.</numerusform>
            <numerusform>La fila tiene %n columnas y el encabezado %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportDialog</name>
    <message numerus="yes">
        <source>%1: %n filas, %2, separador %3.</source>
        <translation>
            <numerusform>%1: %n fila, %2, separador %3.</numerusform>
            <numerusform>%1: %n filas, %2, separador %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LibraryWindow</name>
    <message numerus="yes">
        <source>%n etiquetas pendientes</source>
        <translation>
            <numerusform>%n etiqueta pendiente</numerusform>
            <numerusform>%n etiquetas pendientes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MergeJob</name>
    <message numerus="yes">
        <source>Con «Mismo tamaño en todas las etiquetas», %n valores dejan la letra por debajo de 6 pt: %1.</source>
        <translation>
            <numerusform>Con «Mismo tamaño en todas las etiquetas», %n valor deja la letra por debajo de 6 pt: %1.</numerusform>
            <numerusform>Con «Mismo tamaño en todas las etiquetas», %n valores dejan la letra por debajo de 6 pt: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintBatchDialog</name>
    <message numerus="yes">
        <source>%1: %n filas, una etiqueta por fila.</source>
        <translation>
            <numerusform>%1: %n fila, una etiqueta por fila.</numerusform>
            <numerusform>%1: %n filas, una etiqueta por fila.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Se omiten %n filas:</source>
        <translation>
            <numerusform>Se omite %n fila:</numerusform>
            <numerusform>Se omiten %n filas:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message numerus="yes">
        <source>Se enviaron %n etiquetas de %1.</source>
        <translation>
            <numerusform>Se envió %n etiqueta de %1.</numerusform>
            <numerusform>Se enviaron %n etiquetas de %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintLabelsDialog</name>
    <message numerus="yes">
        <source>2. Copias de cada producto (%n productos):</source>
        <translation>
            <numerusform>2. Copias de cada producto (%n producto):</numerusform>
            <numerusform>2. Copias de cada producto (%n productos):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n productos elegidos no se ven con esta búsqueda.</source>
        <translation>
            <numerusform>%n producto elegido no se ve con esta búsqueda.</numerusform>
            <numerusform>%n productos elegidos no se ven con esta búsqueda.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n producto</numerusform>
            <numerusform>%n productos</numerusform>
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
    <name>ProductsWindow</name>
    <message numerus="yes">
        <source>%n productos</source>
        <translation>
            <numerusform>%n producto</numerusform>
            <numerusform>%n productos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>¿Eliminar %n productos?</source>
        <translation>
            <numerusform>¿Eliminar %n productos?</numerusform>
            <numerusform>¿Eliminar %n productos?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StockChooser</name>
    <message numerus="yes">
        <source>Hoja %1, %n etiquetas</source>
        <translation>
            <numerusform>Hoja %1, %n etiqueta</numerusform>
            <numerusform>Hoja %1, %n etiquetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 de %n plantillas</source>
        <translation>
            <numerusform>%1 de %n plantilla</numerusform>
            <numerusform>%1 de %n plantillas</numerusform>
        </translation>
    </message>
</context>
</TS>
