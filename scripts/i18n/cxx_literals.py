"""Reading C++ string literals and balanced expressions out of source text.

Shared by the one-time conversion to Qt's translation functions and by the
generation of translations/orlimba_en.ts from the old English table."""

ESCAPES = {'n': '\n', 't': '\t', '"': '"', "'": "'", '\\': '\\', '?': '?', 'r': '\r', '0': '\0'}


def skip_space(src, i):
    """Index of the next character that is not a blank or inside a comment."""
    while i < len(src):
        if src[i].isspace():
            i += 1
        elif src.startswith('//', i):
            j = src.find('\n', i)
            i = len(src) if j < 0 else j + 1
        elif src.startswith('/*', i):
            i = src.index('*/', i) + 2
        else:
            break
    return i


def read_one_literal(src, i):
    """(text, end) of the plain "..." literal starting at src[i] == '"'."""
    assert src[i] == '"', src[i:i + 40]
    out = []
    i += 1
    while src[i] != '"':
        c = src[i]
        if c == '\\':
            e = src[i + 1]
            if e in ESCAPES:
                out.append(ESCAPES[e])
                i += 2
            elif e == 'x':
                j = i + 2
                while src[j] in '0123456789abcdefABCDEF':
                    j += 1
                out.append(chr(int(src[i + 2:j], 16)))
                i = j
            elif e == 'u':
                out.append(chr(int(src[i + 2:i + 6], 16)))
                i += 6
            else:
                raise ValueError('escape ' + src[i:i + 4])
        else:
            out.append(c)
            i += 1
    return ''.join(out), i + 1


def read_literals(src, i):
    """(text, end) of adjacent literals "a" "b" (concatenated), or None when
    src[i] (after blanks) does not start a plain literal."""
    i = skip_space(src, i)
    if i >= len(src) or src[i] != '"':
        return None
    parts = []
    while True:
        text, i = read_one_literal(src, i)
        parts.append(text)
        j = skip_space(src, i)
        if j < len(src) and src[j] == '"':
            i = j
            continue
        return ''.join(parts), i


def read_balanced(src, i):
    """End index just after the ')' closing the '(' at src[i]."""
    assert src[i] == '(', src[i:i + 40]
    depth = 0
    while i < len(src):
        c = src[i]
        if c == '"':
            _, i = read_one_literal(src, i)
            continue
        if c == "'":
            j = i + 1
            while src[j] != "'":
                j += 2 if src[j] == '\\' else 1
            i = j + 1
            continue
        if src.startswith('//', i) or src.startswith('/*', i):
            i = skip_space(src, i)
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    raise ValueError('unbalanced')


def split_args(src):
    """Top-level comma-separated parts of an argument list (without parens)."""
    parts, depth, start, i = [], 0, 0, 0
    while i < len(src):
        c = src[i]
        if c == '"':
            _, i = read_one_literal(src, i)
            continue
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif c == ',' and depth == 0:
            parts.append(src[start:i].strip())
            start = i + 1
        i += 1
    parts.append(src[start:].strip())
    return parts


def cxx_quote(text):
    """A C++ literal for text (UTF-8 source; only quotes, backslashes and
    control characters escaped)."""
    out = ['"']
    for c in text:
        if c == '"':
            out.append('\\"')
        elif c == '\\':
            out.append('\\\\')
        elif c == '\n':
            out.append('\\n')
        elif c == '\t':
            out.append('\\t')
        elif c == '\r':
            out.append('\\r')
        elif ord(c) < 0x20:
            out.append('\\x%02x' % ord(c))
        else:
            out.append(c)
    out.append('"')
    return ''.join(out)


def tsv_escape(text):
    return text.replace('\\', '\\\\').replace('\t', '\\t').replace('\n', '\\n').replace('\r', '\\r')


def tsv_unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == '\\':
            out.append({'\\': '\\', 't': '\t', 'n': '\n', 'r': '\r'}[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return ''.join(out)
