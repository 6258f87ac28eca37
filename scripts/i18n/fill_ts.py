#!/usr/bin/env python3
"""Writes translations/orlimba_<lang>.ts for ca, pt and fr from the tables in
scripts/i18n/tables/*.txt, with the messages (contexts, sources, plural
flags) of translations/orlimba_en.ts. Used once to create the files; from
then on they are kept with lupdate and Qt Linguist.

A table entry:
    @ Spanish source (\\n, \\r for line breaks)
    ca: Catalan
    pt: Portuguese
    fr: French
Plural messages give their forms separated by " || " (singular first).
French gets its no-break spaces before : ; ? ! and inside « » here.

Usage: fill_ts.py LANG..."""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

from make_en_ts import element_text

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
LANGUAGES = {'ca': 'ca_ES', 'pt': 'pt_PT', 'fr': 'fr_FR'}
NBSP = '\u00a0'


def unescape(text):
    return text.replace('\\n', '\n').replace('\\r', '\r')


def french(text):
    text = re.sub(r' ([:;?!»])', NBSP + r'\1', text)
    text = text.replace('« ', '«' + NBSP)
    return text


def read_tables():
    table = {}
    for path in sorted(glob.glob(os.path.join(HERE, 'tables', '*.txt'))):
        source = None
        for line in open(path, encoding='utf-8').read().split('\n'):
            if line.startswith('@ '):
                source = unescape(line[2:])
                if source in table:
                    raise SystemExit(f'twice: {source!r}')
                table[source] = {}
            elif line[:4] in ('ca: ', 'pt: ', 'fr: '):
                lang = line[:2]
                text = unescape(line[4:])
                forms = text.split(' || ')
                if lang == 'fr':
                    forms = [french(f) for f in forms]
                table[source][lang] = forms
            elif line.strip():
                raise SystemExit(f'{path}: {line!r}')
    return table


def main():
    table = read_tables()
    english = ET.parse(os.path.join(ROOT, 'translations', 'orlimba_en.ts')).getroot()
    problems = []
    for lang in sys.argv[1:]:
        root = ET.Element('TS', version='2.1', language=LANGUAGES[lang])
        for ctx in english.iter('context'):
            c = ET.SubElement(root, 'context')
            ET.SubElement(c, 'name').text = ctx.find('name').text
            for msg in ctx.iter('message'):
                source = element_text(msg.find('source'))
                numerus = msg.get('numerus') == 'yes'
                m = ET.SubElement(c, 'message')
                if numerus:
                    m.set('numerus', 'yes')
                ET.SubElement(m, 'source').text = source
                tr = ET.SubElement(m, 'translation')
                forms = table.get(source, {}).get(lang)
                if forms is None or len(forms) != (2 if numerus else 1):
                    problems.append(f'{lang}: {source!r} {forms!r}')
                    tr.set('type', 'unfinished')
                    continue
                if numerus:
                    for form in forms:
                        ET.SubElement(tr, 'numerusform').text = form
                else:
                    tr.text = forms[0]
        ET.indent(root, space='    ')
        with open(os.path.join(ROOT, 'translations', f'orlimba_{lang}.ts'), 'w', encoding='utf-8') as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            f.write(ET.tostring(root, encoding='unicode').replace('\r', '<byte value="xd"/>'))
            f.write('\n')
    for p in problems:
        print(p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
