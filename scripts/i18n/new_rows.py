#!/usr/bin/env python3
"""Rows another branch added to the old English table (EN_TRANSLATIONS in
its src/base/i18n.cpp) after the move: printed as lines for en_additions.tsv
(context "*", placeholders numbered as the move numbers them), for the
English of their texts once converted.

Usage: new_rows.py THEIR_I18N_CPP OLD_TABLE.tsv >> en_additions.tsv"""
import sys

from cxx_literals import tsv_escape
from extract_old_table import rows
from make_en_ts import numbered, numbering, read_table


def main():
    src = open(sys.argv[1], encoding='utf-8').read()
    old = dict(read_table(sys.argv[2]))
    for es, en in rows(src):
        if es in old:
            continue
        order = numbering(es)
        print('*\t' + tsv_escape(numbered(es, order)) + '\t' + tsv_escape(numbered(en, order)))


if __name__ == '__main__':
    main()
