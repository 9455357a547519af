#!/usr/bin/env python3
"""Copies the content folder for the web build with the comments and the white space taken out.

The game reads the same JSON either way; the download and the reading at start-up are shorter.
A file this cannot read as plain JSON (or one with a key twice, which a round trip here would
change) is copied as it is, so that the game itself reports what is wrong with it.

With --split LATE_PACK, the files that the game reads only when one of their frames is first
shown (a level's levels/lN.json, a NAME@FIRST-LAST.json; the rule of platform/core/library.cpp)
go instead into one file, LATE_PACK, which the web page fetches after the game's first frame,
and their paths into TARGET_DIR/late.index, one a line, so that the page can lay out their
places before the game reads the folder. LATE_PACK is "DRAV-PACK 1", then for each file a line
"PATH<tab>LENGTH" and its LENGTH bytes.

With --embed SOURCE_FILE as well, the other files go into a pack of the same form written out as
C++ (the array drav::kEarlyContent), which the web build compiles into its module, with an
empty entry for each late file to stand in for it until the late pack is in.

usage: minify-content.py [--split LATE_PACK [--embed SOURCE_FILE]] SOURCE_DIR TARGET_DIR
"""
import json
import os
import re
import shutil
import sys
import zlib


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


def minified(text, own_frame=None, aliased=False):
    try:
        value = json.loads(without_comments(text), object_pairs_hook=unique_keys)
    except (ValueError, DuplicateKey, RecursionError):
        return None
    if own_frame:
        drop_own_frame(value, own_frame)
    if aliased:
        value = shortened(value)
    return json.dumps(value, separators=(',', ':'), ensure_ascii=False, allow_nan=False)


# The keys the content repeats most, each written in the web packs as one capital letter; the
# packs carry the table as aliases.json, which the game reads to write them out again. Names
# that are keys themselves (of symbols, colours and labels) are never shortened.
ALIASED_KEYS = ['symbol', 'name', 'fill', 'shape', 'stroke', 'width', 'frames', 'alpha', 'circle',
                'rect', 'children', 'scale', 'cap', 'keys', 'depth', 'line', 'rotation', 'ease',
                'shapes', 'text', 'value', 'poly', 'path', 'size', 'color', 'visible']
ALIASES = {key: chr(ord('A') + i) for i, key in enumerate(ALIASED_KEYS)}
NAME_MAPS = ('symbols', 'palette', 'labels', 'extend')


def shortened(value, names_as_keys=False):
    if isinstance(value, list):
        return [shortened(v) for v in value]
    if not isinstance(value, dict):
        return value
    return {(k if names_as_keys else ALIASES.get(k, k)): shortened(v, k in NAME_MAPS)
            for k, v in value.items()}


def aliases_file():
    return json.dumps({short: key for key, short in ALIASES.items()}, separators=(',', ':')).encode()


def drop_own_frame(value, own_frame):
    """In a level's file an object without frames stands on the level's frame: say it once."""
    children = value.get('extend', {}).get('game_scene') if isinstance(value, dict) else None
    if not isinstance(value.get('extend'), dict) or not isinstance(children, list):
        return
    for child in children:
        if isinstance(child, dict) and child.get('frames') == own_frame:
            del child['frames']


def level_frame(relative):
    """The frame a level's file fills ("l12" for levels/l12.json), or None."""
    match = re.fullmatch(r'levels/(l[0-9]+)\.json', relative)
    return match.group(1) if match else None


def read_late(relative):
    """Whether the game reads this file (a path relative to the content folder) late."""
    folder, name = os.path.split(relative)
    if not name.endswith('.json'):
        return False
    stem = name[:-5]
    if '@' in stem:
        first, dash, last = stem.partition('@')[2].partition('-')
        return bool(first) and (not dash or bool(last))
    return folder == 'levels' and re.fullmatch(r'l[0-9]+', stem) is not None


def compressing_order(files):
    """The files in the order a compressor does best with (the reader takes them in any order):
    the smallest first, then each time the one that adds least to the compressed size after the
    last 32 KB, the window gzip looks back over. A twentieth off the late pack."""
    rest = sorted(files, key=lambda f: (len(f[1]), f[0]))
    order = rest[:1]
    del rest[:1]
    while rest:
        window = b''.join(data for _, data in order)[-32768:]
        base = len(zlib.compress(window, 9))
        best = min(rest, key=lambda f: (len(zlib.compress(window + f[1], 9)) - base, f[0]))
        rest.remove(best)
        order.append(best)
    return order


def pack(files):
    out = [b'DRAV-PACK 1\n']
    for name, data in compressing_order(files):
        out.append(('%s\t%d\n' % (name, len(data))).encode('utf-8'))
        out.append(data)
    return b''.join(out)


def write_pack(path, files):
    with open(path, 'wb') as f:
        f.write(pack(files))


def write_embedded(path, files):
    data = pack(files)
    rows = (', '.join(str(b) for b in data[i:i + 32]) for i in range(0, len(data), 32))
    with open(path, 'w', encoding='utf-8') as f:
        f.write('// Made by tools/minify-content.py --embed: the content the first frame needs.\n'
                '#include <cstddef>\n\nnamespace drav {\n\n'
                'extern const unsigned char kEarlyContent[];\nextern const std::size_t kEarlyContentSize;\n'
                'const unsigned char kEarlyContent[] = {\n' + ',\n'.join(rows) + '};\n'
                'const std::size_t kEarlyContentSize = %d;\n\n}  // namespace drav\n' % len(data))


def early_files(target, late):
    """The files left in TARGET_DIR, and an empty stand-in for each late one."""
    files = [(name, b'') for name, _ in late]
    for folder, _, names in os.walk(target):
        for name in names:
            path = os.path.join(folder, name)
            with open(path, 'rb') as f:
                files.append((os.path.relpath(path, target).replace(os.sep, '/'), f.read()))
    return files


def main(source, target, late_pack, embed):
    if os.path.isdir(target):
        shutil.rmtree(target)
    late = []
    os.makedirs(target, exist_ok=True)
    for folder, _, files in os.walk(source):
        out_folder = os.path.join(target, os.path.relpath(folder, source))
        for name in files:
            if name.endswith('.md'):
                continue
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, source).replace(os.sep, '/')
            small = None
            if name.endswith('.json'):
                with open(path, encoding='utf-8') as f:
                    # The packs shorten keys; the sounds are read by the app, not the content reader.
                    small = minified(f.read(), level_frame(relative), late_pack is not None and name != 'sounds.json')
            if late_pack and read_late(relative):
                with open(path, 'rb') as f:
                    data = small.encode('utf-8') if small is not None else f.read()
                late.append((relative, data))
            elif small is None:
                os.makedirs(out_folder, exist_ok=True)
                shutil.copyfile(path, os.path.join(out_folder, name))
            else:
                os.makedirs(out_folder, exist_ok=True)
                with open(os.path.join(out_folder, name), 'w', encoding='utf-8') as f:
                    f.write(small)
    if late_pack:
        with open(os.path.join(target, 'aliases.json'), 'wb') as f:
            f.write(aliases_file())
    if embed:
        write_embedded(embed, early_files(target, late))
    if late_pack:
        write_pack(late_pack, late)
        with open(os.path.join(target, 'late.index'), 'w', encoding='utf-8') as f:
            f.write(''.join(name + '\n' for name, _ in sorted(late)))


if __name__ == '__main__':
    args = sys.argv[1:]
    late_pack = embed = None
    if args[:1] == ['--split'] and len(args) > 1:
        late_pack = args[1]
        args = args[2:]
        if args[:1] == ['--embed'] and len(args) > 1:
            embed = args[1]
            args = args[2:]
    if len(args) != 2:
        sys.exit(__doc__)
    main(args[0], args[1], late_pack, embed)
