#!/usr/bin/python3
"""Copies the page or the worker for the site without the comments and indentation that explain
them here: whole lines of // comments, /* */ comments and the white space that starts a line.
Only whole-line // comments go, so an address or a string holding // is never cut.

usage: strip-comments.py < SOURCE > TARGET
"""
import re
import sys


def stripped(text):
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    lines = (line.strip() for line in text.split('\n'))
    return '\n'.join(line for line in lines if line and not line.startswith('//')) + '\n'


if __name__ == '__main__':
    if len(sys.argv) != 1:
        sys.exit(__doc__)
    sys.stdout.write(stripped(sys.stdin.read()))
