#!/usr/bin/env python3
"""Builds the help file data/Torvio.rtf from its text doc/Torvio-Hilfe.txt;
with --check only tells whether the shipped file is the one the text makes.

The text is plain UTF-8 with a few marks:
  @@ TOPIC      starts the section of a help topic: a "°" and the marker TOPIC_
  # Heading     a heading; ## a smaller one
  - item        a list item
  **bold**      bold text
  an empty line ends a paragraph; the lines of a paragraph are joined.
"""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


def escape(text):
    out = []
    for ch in text:
        if ch in '\\{}':
            out.append('\\' + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                byte = ch.encode('cp1252')
                out.append("\\'%02x" % byte[0])
            except UnicodeEncodeError:
                code = ord(ch)
                out.append('\\u%d?' % (code if code < 32768 else code - 65536))
    return ''.join(out)


def inline(text):
    parts = re.split(r'(\*\*.+?\*\*)', text)
    out = []
    for part in parts:
        if part.startswith('**') and part.endswith('**') and len(part) > 4:
            out.append('{\\b ' + escape(part[2:-2]) + '}')
        else:
            out.append(escape(part))
    return ''.join(out)


def paragraph(kind, text):
    if kind == 'marker':
        # The section's marker: small and grey, it only shows in the whole file.
        return '{\\cf2\\fs14 \\\'b0 ' + escape(text) + '_}\\par\n'
    if kind == 'h1':
        return '\\par{\\b\\cf1\\fs32 ' + inline(text) + '}\\par\n\\par\n'
    if kind == 'h2':
        return '{\\b\\cf1\\fs24 ' + inline(text) + '}\\par\n'
    if kind == 'item':
        return '\\li360\\fi-240 \\\'95  ' + inline(text) + '\\par\\pard\n'
    return inline(text) + '\\par\n'


def build(source):
    blocks = []
    current = []

    def flush():
        if current:
            blocks.append(('text', ' '.join(current)))
            current.clear()

    for raw in source.splitlines():
        line = raw.rstrip()
        if not line:
            flush()
            blocks.append(('blank', ''))
        elif line.startswith('@@ '):
            flush()
            blocks.append(('marker', line[3:].strip()))
        elif line.startswith('## '):
            flush()
            blocks.append(('h2', line[3:].strip()))
        elif line.startswith('# '):
            flush()
            blocks.append(('h1', line[2:].strip()))
        elif line.startswith('- ') or re.match(r'^\d+\. ', line):
            flush()
            blocks.append(('item', line[2:] if line.startswith('- ') else line))
        else:
            current.append(line.strip())
    flush()

    body = []
    previous = None
    for kind, text in blocks:
        if kind == 'blank':
            # One empty line between paragraphs; none after headings and markers.
            if previous in ('text', 'item'):
                body.append('\\par\n')
            previous = 'blank'
            continue
        if kind == 'item' and re.match(r'^\d+\. ', text):
            number, rest = text.split(' ', 1)
            body.append('\\li360\\fi-360 ' + escape(number) + '  ' + inline(rest) + '\\par\\pard\n')
        else:
            body.append(paragraph(kind, text))
        previous = kind
    header = ('{\\rtf1\\ansi\\ansicpg1252\\deff0'
              '{\\fonttbl{\\f0\\fswiss Tahoma;}}'
              '{\\colortbl;\\red0\\green0\\blue128;\\red128\\green128\\blue128;}\n'
              '\\pard\\f0\\fs20\n')
    return header + ''.join(body) + '}\n'


def main():
    source = (ROOT / 'doc' / 'Torvio-Hilfe.txt').read_text(encoding='utf-8')
    if '\u00b0' in source.replace('@@', ''):
        sys.exit('The help text must not contain "\u00b0": it ends a section.')
    rtf = build(source).encode('ascii')
    target = ROOT / 'data' / 'Torvio.rtf'
    # --check: the shipped help file must be the one the text makes, so
    # that an edit of either shows.
    if sys.argv[1:] == ['--check']:
        if target.read_bytes() != rtf:
            sys.exit('data/Torvio.rtf is not made from doc/Torvio-Hilfe.txt: '
                     'edit the text and run scripts/make_help.py')
        return
    target.write_bytes(rtf)


if __name__ == '__main__':
    main()
