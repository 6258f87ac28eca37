#!/usr/bin/env python3
"""One-time move of the interface texts from i18n::tr to Qt's translation
functions. Kept so the move can be checked: make_en_ts.py applies the same
placeholder numbering to the old English table.

- inside a member function of a Q_OBJECT class: tr("…") (context = class);
- elsewhere: QCoreApplication::translate("<file context>", "…");
- "{name}" placeholders become %1, %2… in order of first appearance, and
  the .replace(QStringLiteral("{name}"), x) chain right after the call
  becomes one .arg(…).
Calls it cannot convert (a text that is not a literal, placeholders without
their .replace chain) are listed on standard error for conversion by hand.

Usage: convert_sources.py SRC_DIR"""
import os
import re
import sys

from cxx_literals import cxx_quote, read_balanced, read_literals, skip_space, split_args

# Context of the texts outside QObject member functions, per file.
FILE_CONTEXTS = {
    'barcode/barcodes.cpp': 'Barcodes',
    'base/config.cpp': 'Config',
    'catalog/price.cpp': 'Price',
    'catalog/import.cpp': 'Import',
    'catalog/csv.cpp': 'Csv',
    'catalog/weighed.cpp': 'Weighed',
    'model/picture.cpp': 'Picture',
    'model/records.cpp': 'Records',
    'merge/fields.h': 'Fields',
    'scene/items.cpp': 'Items',
    'jobs/print_job.cpp': 'PrintJob',
    'jobs/merge_job.cpp': 'MergeJob',
    'jobs/label_printer.cpp': 'LabelPrinter',
    'jobs/tag_print.cpp': 'TagPrint',
    'jobs/product_table_model.cpp': 'ProductTableModel',
    'cli/cli.cpp': 'Cli',
    'cli/common.cpp': 'Cli',
    'cli/export_png.cpp': 'Cli',
    'cli/import_products.cpp': 'Cli',
    'cli/list.cpp': 'Cli',
    'cli/print.cpp': 'Cli',
    'main.cpp': 'Main',
    'ui/app/app.cpp': 'App',
    'ui/app/welcome.cpp': 'WelcomeDialog',
    'ui/common/calibration_dialog.cpp': 'CalibrationDialog',
    'ui/common/csv_mapping.cpp': 'CsvMappingTable',
    'ui/common/label_printers.cpp': 'LabelPrintersDialog',
    'ui/common/lang_menu.cpp': 'LangMenu',
    'ui/common/length_spin.cpp': 'LengthSpinBox',
    'ui/common/stock_chooser.cpp': 'StockChooser',
    'ui/designer/barcode_field.cpp': 'BarcodeField',
    'ui/designer/designer_window.cpp': 'DesignerWindow',
    'ui/designer/output_actions.cpp': 'OutputActions',
    'ui/designer/product_preview.cpp': 'ProductPreview',
    'ui/designer/property_panel.cpp': 'PropertyPanel',
    'ui/library/library.cpp': 'LibraryWindow',
    'ui/print/print_batch.cpp': 'PrintBatchDialog',
    'ui/print/stock_job.cpp': 'StockJob',
    'ui/products/import_dialog.cpp': 'ImportDialog',
    'ui/products/print_labels_dialog.cpp': 'PrintLabelsDialog',
    'ui/products/product_dialogs.cpp': 'ProductDialog',
    'ui/products/products_window.cpp': 'ProductsWindow',
    'ui/products/weighed_dialog.cpp': 'WeighedLabelDialog',
    # Files that came later, with the store on a shop server.
    'base/network_disk.cpp': 'NetworkDisk',
    'store/database.cpp': 'Database',
    'store/store_copy.cpp': 'StoreCopy',
    'jobs/store_move.cpp': 'StoreMove',
    'jobs/local_settings.cpp': 'LocalSettings',
    'cli/move_store.cpp': 'Cli',
    'ui/common/server_login.cpp': 'ServerForm',
    'ui/common/move_store_dialog.cpp': 'MoveStoreDialog',
    'ui/common/store_refresh.cpp': 'StoreRefresh',
}

PLACEHOLDER = re.compile(r'\{([a-z_]+)\}')
CALL = re.compile(r'(?:\bi18n::|(?<![\w.>:]))tr\(')


def number_placeholders(text):
    """{name: n} in order of first appearance."""
    order = {}
    for m in PLACEHOLDER.finditer(text):
        order.setdefault(m.group(1), len(order) + 1)
    return order


def with_numbers(text, order):
    return PLACEHOLDER.sub(lambda m: '%' + str(order[m.group(1)]) if m.group(1) in order else m.group(0), text)


def qobject_classes(src_dir):
    names = set()
    for root, _, files in os.walk(src_dir):
        for f in files:
            if f.endswith('.h'):
                text = open(os.path.join(root, f), encoding='utf-8').read()
                for m in re.finditer(r'^class (\w+)[^;{]*\{\s*\n\s*Q_OBJECT', text, re.M):
                    names.add(m.group(1))
    return names


def enclosing_class(src, pos, classes):
    """The Q_OBJECT class whose member function holds pos, if any: the last
    definition that starts at column 0 before pos."""
    start = src.rfind('\n', 0, pos)
    while start > 0:
        line_start = src.rfind('\n', 0, start) + 1
        line = src[line_start:start]
        if line and not line[0].isspace() and not line.startswith(('//', '#', '}', 'namespace', 'using')):
            m = re.search(r'\b(\w+)::~?\w+\(', line)
            if m and m.group(1) in classes:
                return m.group(1)
            return None
        start = line_start - 1
    return None


# In a file already converted, bare tr( is Qt's own: only the old spellings.
OLD_CALL = re.compile(r'\bi18n::tr\(|(?<![\w.>:])tr\((?=\s*QStringLiteral\()')


def convert(path, rel, classes, manual, converted_before=False):
    src = open(path, encoding='utf-8', newline='').read()
    context = FILE_CONTEXTS.get(rel)
    pattern = OLD_CALL if converted_before and 'using i18n::tr;' not in src else CALL
    calls = [m for m in pattern.finditer(src)]
    if not calls:
        return False
    if context is None:
        manual.append(f'{rel}: no context')
        return False
    for m in reversed(calls):
        line_start = src.rfind('\n', 0, m.start()) + 1
        line_no = src.count('\n', 0, m.start()) + 1
        if '//' in src[line_start:m.start()]:
            continue
        open_paren = m.end() - 1
        close = read_balanced(src, open_paren)
        inner_start = skip_space(src, open_paren + 1)
        literal = None
        if src.startswith('QStringLiteral(', inner_start):
            got = read_literals(src, inner_start + len('QStringLiteral('))
            if got:
                text, j = got
                j = skip_space(src, j)
                if src[j] == ')' and skip_space(src, j + 1) == close - 1:
                    literal = text
        else:
            got = read_literals(src, inner_start)
            if got and skip_space(src, got[1]) == close - 1:
                literal = got[0]
        if literal is None:
            manual.append(f'{rel}:{line_no}: not a literal: {src[m.start():close]}')
            continue
        order = number_placeholders(literal)
        start = m.start()
        end = close
        args = {}
        if order:
            # Helpers that fill one placeholder: with(text, "{x}", value).
            while True:
                k = start - 1
                while k >= 0 and src[k].isspace():
                    k -= 1
                hm = re.search(r'\b(with|fill|with_placeholder|with_count)\($', src[:k + 1])
                if not hm:
                    break
                h_end = read_balanced(src, k)
                parts = split_args(src[k + 1:h_end - 1])
                pm = re.fullmatch(r'QStringLiteral\("\{([a-z_]+)\}"\)', parts[1]) if len(parts) == 3 else None
                if not pm or pm.group(1) not in order or pm.group(1) in args:
                    break
                value = parts[2]
                if hm.group(1) == 'with_count':
                    value = f'QString::number({value})'
                args[pm.group(1)] = value
                # The helper call now ends where the text's call ended.
                src = src[:hm.start()] + src[start:end] + src[h_end:]
                shift = start - hm.start()
                start -= shift
                end -= shift
                close -= shift
            # The .replace chain that fills them.
            j = end
            while True:
                k = skip_space(src, j)
                if not src.startswith('.replace(', k):
                    break
                p = k + len('.replace')
                q = read_balanced(src, p)
                inner = src[p + 1:q - 1]
                mm = re.match(r'\s*(?:QStringLiteral|QLatin1String)\("\{([a-z_]+)\}"\)\s*,\s*(.*)\Z', inner, re.S)
                if not mm or mm.group(1) not in order or mm.group(1) in args:
                    break
                args[mm.group(1)] = mm.group(2).strip()
                j = q
            if set(args) != set(order):
                manual.append(f'{rel}:{line_no}: placeholders {sorted(order)} filled {sorted(args)}: {literal!r}')
                args = {}
                order = {}
            else:
                end = j
        text = with_numbers(literal, order)
        cls = enclosing_class(src, start, classes)
        if cls:
            call = f'tr({cxx_quote(text)})'
        else:
            call = f'QCoreApplication::translate({cxx_quote(context)}, {cxx_quote(text)})'
        if order:
            ordered = [args[name] for name, _ in sorted(order.items(), key=lambda kv: kv[1])]
            call += '.arg(' + ', '.join(ordered) + ')'
        src = src[:start] + call + src[end:]
    src = re.sub(r'^\s*using i18n::tr;\n', '', src, flags=re.M)
    if 'QCoreApplication::translate(' in src and '#include <QCoreApplication>' not in src:
        src = with_include(src)
    open(path, 'w', encoding='utf-8', newline='').write(src)
    return True


def with_include(src):
    """src with #include <QCoreApplication> in its block of Qt includes, in
    order, or before its first system include."""
    lines = src.split('\n')
    new = '#include <QCoreApplication>'
    qt = [i for i, line in enumerate(lines) if re.match(r'#include <Q[A-Za-z]*>$', line)]
    if qt:
        at = next((i for i in qt if lines[i] > new), qt[-1] + 1)
    else:
        system = [i for i, line in enumerate(lines) if line.startswith('#include <')]
        if system:
            at = system[0]
        else:
            at = max(i for i, line in enumerate(lines) if line.startswith('#include ')) + 1
    lines.insert(at, new)
    return '\n'.join(lines)


def main():
    # --again: the tree is already converted; only calls still spelled the old way change.
    again = '--again' in sys.argv
    src_dir = [a for a in sys.argv[1:] if a != '--again'][0]
    classes = qobject_classes(src_dir)
    manual = []
    for root, _, files in os.walk(src_dir):
        for f in sorted(files):
            if not f.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(root, f)
            rel = os.path.relpath(path, src_dir)
            if rel.startswith('base/i18n.'):
                continue
            convert(path, rel, classes, manual, again)
    for line in manual:
        print(line, file=sys.stderr)


if __name__ == '__main__':
    main()
