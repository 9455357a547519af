#!/usr/bin/env python3
"""Copies the content folder for the web build with the comments and the white space taken out.

The game reads the same JSON either way; the download and the reading at start-up are shorter.
A file this cannot read as plain JSON (or one with a key twice, which a round trip here would
change) is copied as it is, so that the game itself reports what is wrong with it.

With --pack, every JSON file but the sounds' goes into one file, TARGET_DIR/content.pack, which
the game reads as it would read the folder: a browser makes each file of its download a file of
its own at start-up, and fifty of them took longer than reading them.

usage: minify-content.py [--pack] SOURCE_DIR TARGET_DIR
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


def main(source, target, pack):
    if os.path.isdir(target):
        shutil.rmtree(target)
    packed = []
    for folder, _, files in os.walk(source):
        out_folder = os.path.join(target, os.path.relpath(folder, source))
        os.makedirs(target, exist_ok=True)
        for name in files:
            if name.endswith('.md'):
                continue
            path = os.path.join(folder, name)
            small = None
            if name.endswith('.json'):
                with open(path, encoding='utf-8') as f:
                    small = minified(f.read())
            if pack and name.endswith('.json') and name != 'sounds.json':
                with open(path, 'rb') as f:
                    data = small.encode('utf-8') if small is not None else f.read()
                packed.append((os.path.relpath(path, source).replace(os.sep, '/'), data))
            elif small is None:
                os.makedirs(out_folder, exist_ok=True)
                shutil.copyfile(path, os.path.join(out_folder, name))
            else:
                os.makedirs(out_folder, exist_ok=True)
                with open(os.path.join(out_folder, name), 'w', encoding='utf-8') as f:
                    f.write(small)
    if pack:
        # "DRAV-PACK 1", then for each file a line "PATH<tab>LENGTH" and its LENGTH bytes.
        with open(os.path.join(target, 'content.pack'), 'wb') as f:
            f.write(b'DRAV-PACK 1\n')
            for name, data in sorted(packed):
                f.write(('%s\t%d\n' % (name, len(data))).encode('utf-8'))
                f.write(data)


if __name__ == '__main__':
    args = sys.argv[1:]
    pack = args[:1] == ['--pack']
    if pack:
        args = args[1:]
    if len(args) != 2:
        sys.exit(__doc__)
    main(args[0], args[1], pack)
