#!/usr/bin/env python3
"""Generates translations/orlimba_en.ts once from the old English table
(tests/data/en_table_before.tsv) and the texts lupdate finds in the sources.

Each old row (Spanish, English) becomes the English translation of every
message whose source is the row's Spanish text with its "{name}"
placeholders numbered %1, %2… in order of first appearance (the English
text gets the same numbers by name). Rows that were a singular/plural pair
(PLURALS below) become one numerus message: the plural Spanish text with the
count as %n, the English singular and plural as its two forms.

Texts that had no row in the old table take their English from
scripts/i18n/en_additions.tsv (context<TAB>Spanish<TAB>English; context "*"
for any context, with the placeholders already numbered).

With a fifth argument, also writes the Spanish plural forms (the old
singular and plural rows) of the numerus messages as orlimba_es.ts.

Usage: make_en_ts.py TABLE.tsv LUPDATE_OUTPUT.ts ADDITIONS.tsv OUT.ts [OUT_ES.ts]
Exits non-zero, listing them, when a message has no English or a row of the
table maps to no message."""
import re
import sys
import xml.etree.ElementTree as ET

from cxx_literals import tsv_unescape

# (singular row, plural row, name of the count placeholder). A singular row
# without the placeholder writes the count as "1" (its English too).
PLURALS = [
    ('1 producto', '{n} productos', 'n'),
    ('¿Eliminar {n} productos?', '¿Eliminar {n} productos?', 'n'),
    ('1 producto elegido no se ve con esta búsqueda.', '{n} productos elegidos no se ven con esta búsqueda.', 'n'),
    ('La fila tiene {n} columna y el encabezado {m}.', 'La fila tiene {n} columnas y el encabezado {m}.', 'n'),
    ('Se envió {n} etiqueta de {total}.', 'Se enviaron {n} etiquetas de {total}.', 'n'),
    ('Con «Mismo tamaño en todas las etiquetas», {n} valor deja la letra por debajo de 6 pt: {names}.',
     'Con «Mismo tamaño en todas las etiquetas», {n} valores dejan la letra por debajo de 6 pt: {names}.', 'n'),
    ('{n} etiqueta pendiente', '{n} etiquetas pendientes', 'n'),
    ('Hoja {page}, {count} etiqueta', 'Hoja {page}, {count} etiquetas', 'count'),
    ('{shown} de {total} plantilla', '{shown} de {total} plantillas', 'total'),
    ('{file}: {rows} fila, {encoding}, separador {separator}.',
     '{file}: {rows} filas, {encoding}, separador {separator}.', 'rows'),
    ('2. Copias de cada producto ({n} producto):', '2. Copias de cada producto ({n} productos):', 'n'),
    ('{n} producto', '{n} productos', 'n'),
    ('{n} etiqueta', '{n} etiquetas', 'n'),
    ('Todo el catálogo ({n} producto)', 'Todo el catálogo ({n} productos)', 'n'),
    ('{file}: {rows} fila, una etiqueta por fila.', '{file}: {rows} filas, una etiqueta por fila.', 'rows'),
    ('Se omite {n} fila:', 'Se omiten {n} filas:', 'n'),
    ('{file}: {rows} fila. Elige qué guarda cada columna; cada columna es también un campo con el nombre de su '
     'encabezado.',
     '{file}: {rows} filas. Elige qué guarda cada columna; cada columna es también un campo con el nombre de su '
     'encabezado.', 'rows'),
]

PLACEHOLDER = re.compile(r'\{([a-z_]+)\}')


def numbering(spanish, count=None):
    order = {}
    if count:
        order[count] = 'n'
    for m in PLACEHOLDER.finditer(spanish):
        if m.group(1) not in order:
            order[m.group(1)] = str(sum(1 for v in order.values() if v != 'n') + 1)
    return order


def numbered(text, order):
    return PLACEHOLDER.sub(lambda m: '%' + order[m.group(1)] if m.group(1) in order else m.group(0), text)


def read_table(path):
    rows = []
    for line in open(path, encoding='utf-8', newline='\n').read().split('\n'):
        if line:
            es, en = line.split('\t')
            rows.append((tsv_unescape(es), tsv_unescape(en)))
    return rows


def element_text(element):
    """The text of a .ts element, with lupdate's <byte value="xd"/> for
    control characters read back."""
    parts = [element.text or '']
    for child in element:
        assert child.tag == 'byte', child.tag
        parts.append(chr(int(child.get('value')[1:], 16)))
        parts.append(child.tail or '')
    return ''.join(parts)


def read_messages(path):
    """[(context, source, numerus)] in the order lupdate wrote them."""
    out = []
    for ctx in ET.parse(path).getroot().iter('context'):
        name = ctx.find('name').text
        for msg in ctx.iter('message'):
            out.append((name, element_text(msg.find('source')), msg.get('numerus') == 'yes'))
    return out


def main():
    table_path, lupdate_path, additions_path, out_path = sys.argv[1:5]
    table = read_table(table_path)
    english = dict(table)
    singular = {}
    spanish_forms = {}
    plural_rows = set()
    for one, many, count in PLURALS:
        order = numbering(many, count)
        source = numbered(many, order)
        one_en = numbered(english[one], order)
        if '{' + count + '}' not in one:
            assert one_en.startswith('1 '), one_en
            one_en = '%n' + one_en[1:]
        forms = [one_en, numbered(english[many], order)]
        assert singular.setdefault(source, forms) == forms, (source, forms)
        es_one = numbered(one, order)
        if '{' + count + '}' not in one:
            es_one = '%n' + es_one[1:]
        spanish_forms.setdefault(source, [es_one, source])
        plural_rows.update((one, many))
    plain = {}
    for es, en in table:
        if es in plural_rows:
            continue
        order = numbering(es)
        plain.setdefault(numbered(es, order), numbered(en, order))
    additions = {}
    for line in open(additions_path, encoding='utf-8').read().split('\n'):
        if line and not line.startswith('#'):
            ctx, es, en = line.split('\t')
            additions[(ctx, tsv_unescape(es))] = tsv_unescape(en)

    messages = read_messages(lupdate_path)
    used_sources = set()
    missing = []
    root = ET.Element('TS', version='2.1', language='en')
    contexts = {}
    for ctx, source, numerus in messages:
        c = contexts.get(ctx)
        if c is None:
            c = contexts[ctx] = ET.SubElement(root, 'context')
            ET.SubElement(c, 'name').text = ctx
        msg = ET.SubElement(c, 'message')
        if numerus:
            msg.set('numerus', 'yes')
        ET.SubElement(msg, 'source').text = source
        tr = ET.SubElement(msg, 'translation')
        if numerus:
            forms = singular.get(source)
            if forms is None:
                missing.append((ctx, source, 'numerus'))
                tr.set('type', 'unfinished')
                continue
            for form in forms:
                ET.SubElement(tr, 'numerusform').text = form
        else:
            # A row of the old table wins over a later row for any context.
            if (ctx, source) in additions:
                tr.text = additions[(ctx, source)]
            elif source in plain:
                tr.text = plain[source]
            elif ('*', source) in additions:
                tr.text = additions[('*', source)]
            else:
                missing.append((ctx, source, ''))
                tr.set('type', 'unfinished')
                continue
        used_sources.add(source)
    unused = [es for es, _ in table
              if es not in plural_rows and numbered(es, numbering(es)) not in used_sources]
    unused_plurals = [many for one, many, count in PLURALS if numbered(many, numbering(many, count)) not in used_sources]
    ET.indent(root)
    with open(out_path, 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(root, encoding='unicode').replace('\r', '<byte value="xd"/>'))
        f.write('\n')
    if len(sys.argv) > 5:
        es_root = ET.Element('TS', version='2.1', language='es')
        es_contexts = {}
        for ctx, source, numerus in messages:
            if not numerus:
                continue
            c = es_contexts.get(ctx)
            if c is None:
                c = es_contexts[ctx] = ET.SubElement(es_root, 'context')
                ET.SubElement(c, 'name').text = ctx
            msg = ET.SubElement(c, 'message', numerus='yes')
            ET.SubElement(msg, 'source').text = source
            tr = ET.SubElement(msg, 'translation')
            for form in spanish_forms[source]:
                ET.SubElement(tr, 'numerusform').text = form
        ET.indent(es_root)
        with open(sys.argv[5], 'w', encoding='utf-8') as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            f.write(ET.tostring(es_root, encoding='unicode'))
            f.write('\n')
    for ctx, source, kind in missing:
        print(f'no English: {ctx}\t{source!r} {kind}', file=sys.stderr)
    for es in unused + unused_plurals:
        print(f'row used nowhere: {es!r}', file=sys.stderr)
    return 1 if missing or unused or unused_plurals else 0


if __name__ == '__main__':
    sys.exit(main())
