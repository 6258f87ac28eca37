#!/usr/bin/env python3
"""Merges files that both this branch and another changed, after the other
side's interface texts are moved to Qt's translation functions the same
way this branch's were (convert_sources.py):

    result = merge(ours, convert(base), convert(theirs))

so the conversion itself never conflicts; what is left are real changes on
both sides. Writes each FILE in place (with conflict markers where the
sides still disagree) and lists the calls the converter left for hand work.

Usage: remerge.py [--out DIR] BASE_REV THEIRS_REV FILE...   (paths from the repository root)"""
import os
import shutil
import subprocess
import sys
import tempfile

import convert_sources

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def show(rev, path):
    r = subprocess.run(['git', 'show', f'{rev}:{path}'], cwd=ROOT, capture_output=True)
    return r.stdout.decode('utf-8') if r.returncode == 0 else None


def converted(text, rel, classes, manual, tmp, tag):
    path = os.path.join(tmp, tag, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='') as f:
        f.write(text)
    convert_sources.convert(path, rel, classes, manual)
    with open(path, encoding='utf-8', newline='') as f:
        return f.read()


def main():
    args = sys.argv[1:]
    # --out DIR: write the results there instead of in place (a trial).
    out_dir = None
    if args[0] == '--out':
        out_dir, args = args[1], args[2:]
    base_rev, theirs_rev, files = args[0], args[1], args[2:]
    classes = convert_sources.qobject_classes(os.path.join(ROOT, 'src'))
    manual = []
    tmp = tempfile.mkdtemp()
    try:
        for path in files:
            rel = os.path.relpath(path, 'src') if path.startswith('src/') else path
            theirs = show(theirs_rev, path)
            ours = show('HEAD', path)
            base = show(base_rev, path) or ''
            if theirs is None or ours is None:
                print(f'{path}: not on both sides, left alone', file=sys.stderr)
                continue
            conv_theirs = converted(theirs, rel, classes, manual, tmp, 'theirs')
            conv_base = converted(base, rel, classes, [], tmp, 'base')
            names = {}
            for tag, text in (('ours', ours), ('base', conv_base), ('theirs', conv_theirs)):
                names[tag] = os.path.join(tmp, tag + '.txt')
                with open(names[tag], 'w', encoding='utf-8', newline='') as f:
                    f.write(text)
            r = subprocess.run(['git', 'merge-file', '-p', '-L', 'ours', '-L', 'base', '-L', 'theirs',
                                names['ours'], names['base'], names['theirs']], capture_output=True)
            target = os.path.join(out_dir or ROOT, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, 'wb') as f:
                f.write(r.stdout)
            print(f'{path}: {"clean" if r.returncode == 0 else str(r.returncode) + " conflict(s)"}')
    finally:
        shutil.rmtree(tmp)
    for line in manual:
        print('by hand: ' + line, file=sys.stderr)


if __name__ == '__main__':
    main()
