#!/usr/bin/env python3
"""Copies the content folder for the web build with the comments and the white space taken out.

The game reads the same JSON either way; the download and the reading at start-up are shorter.
A file this cannot read as plain JSON (or one with a key twice, which a round trip here would
change) is copied as it is, so that the game itself reports what is wrong with it.

usage: minify-content.py SOURCE_DIR TARGET_DIR
"""
import json
import os
import shutil
import sys


def without_comments(text):
    out, i, n, in_string = [], 0, len(text), False
    while i < n:
        c = text[i]
        if in_string:
            out.append(c)
            if c == '\\' and i + 1 < n:
                out.append(text[i + 1])
                i += 2
                continue
            in_string = c != '"'
            i += 1
        elif c == '"':
            in_string = True
            out.append(c)
            i += 1
        elif text.startswith('//', i):
            end = text.find('\n', i)
            i = n if end < 0 else end
        elif text.startswith('/*', i):
            end = text.find('*/', i + 2)
            i = n if end < 0 else end + 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


class DuplicateKey(Exception):
    pass


def unique_keys(pairs):
    keys = [k for k, _ in pairs]
    if len(keys) != len(set(keys)):
        raise DuplicateKey()
    return dict(pairs)


def minified(text):
    try:
        value = json.loads(without_comments(text), object_pairs_hook=unique_keys)
    except (ValueError, DuplicateKey, RecursionError):
        return None
    return json.dumps(value, separators=(',', ':'), ensure_ascii=False, allow_nan=False)


def main(source, target):
    if os.path.isdir(target):
        shutil.rmtree(target)
    for folder, _, files in os.walk(source):
        out_folder = os.path.join(target, os.path.relpath(folder, source))
        os.makedirs(out_folder, exist_ok=True)
        for name in files:
            if name.endswith('.md'):
                continue
            path = os.path.join(folder, name)
            small = None
            if name.endswith('.json'):
                with open(path, encoding='utf-8') as f:
                    small = minified(f.read())
            if small is None:
                shutil.copyfile(path, os.path.join(out_folder, name))
            else:
                with open(os.path.join(out_folder, name), 'w', encoding='utf-8') as f:
                    f.write(small)


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
