#!/usr/bin/env python3
"""Writes the old hand-written English table (EN_TRANSLATIONS in
src/base/i18n.cpp, as it stood before the move to Qt Linguist) as a TSV file:
one row per entry, Spanish<TAB>English, with \\n, \\t and \\\\ escaped.

Usage: extract_old_table.py i18n.cpp > tests/data/en_table_before.tsv"""
import re
import sys

from cxx_literals import read_literals, skip_space, tsv_escape


def rows(src):
    start = src.index('EN_TRANSLATIONS = {')
    end = src.index('\n};', start)
    body = src[start:end]
    i = 0
    while True:
        m = re.compile(r'\{\s*QStringLiteral\(').search(body, i)
        if not m:
            return
        es, j = read_literals(body, m.end())
        j = skip_space(body, j)
        assert body[j] == ')'
        j = skip_space(body, j + 1)
        assert body[j] == ','
        j = skip_space(body, j + 1)
        assert body.startswith('QStringLiteral(', j), body[j:j + 60]
        en, j = read_literals(body, j + len('QStringLiteral('))
        yield es, en
        i = j


def main():
    src = open(sys.argv[1], encoding='utf-8').read()
    for es, en in rows(src):
        print(tsv_escape(es) + '\t' + tsv_escape(en))


if __name__ == '__main__':
    main()
