#!/usr/bin/env python3
"""Where the game's WebAssembly goes: bytes of code and data per function and per part.

Reads a module linked with --profiling-funcs (so that its functions keep their names; the
names do not change the code) and prints the sections, then the code grouped by where it comes
from (our own sources by namespace, the C++ library by family), then the largest functions.
tools/build-web.sh --sizes links such a copy and runs this on it.

usage: wasm-sizes.py MODULE.wasm [TOP_N]
"""
import collections
import re
import subprocess
import sys

SECTION_NAMES = {0: 'custom', 1: 'type', 2: 'import', 3: 'function', 4: 'table', 5: 'memory',
                 6: 'global', 7: 'export', 8: 'start', 9: 'element', 10: 'code', 11: 'data',
                 12: 'datacount', 13: 'tag'}


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    at = 8
    while at < len(data):
        kind = data[at]
        size, body = leb(data, at + 1)
        yield kind, data[body:body + size]
        at = body + size


def imported_functions(body):
    count, at = leb(body, 0)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            n, at = leb(body, at)
            at += n
        kind = body[at]
        at += 1
        if kind == 0:
            functions += 1
            _, at = leb(body, at)
        elif kind == 1:
            at += 1
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 2:
            flags, at = leb(body, at)
            _, at = leb(body, at)
            if flags & 1:
                _, at = leb(body, at)
        elif kind == 3:
            at += 2
        else:  # a tag
            at += 1
            _, at = leb(body, at)
    return functions


def function_sizes(body):
    count, at = leb(body, 0)
    sizes = []
    for _ in range(count):
        size, start = leb(body, at)
        sizes.append(size + (start - at))
        at = start + size
    return sizes


def function_names(body):
    if not body.startswith(b'\x04name'):
        return {}
    at = 5
    names = {}
    while at < len(body):
        sub = body[at]
        size, start = leb(body, at + 1)
        if sub == 1:
            count, p = leb(body, start)
            for _ in range(count):
                index, p = leb(body, p)
                n, p = leb(body, p)
                names[index] = body[p:p + n].decode('utf-8', 'replace')
                p += n
        at = start + size
    return names


def demangled(names):
    try:
        out = subprocess.run(['c++filt'], input='\n'.join(names), capture_output=True, text=True, check=True)
        return out.stdout.split('\n')[:len(names)]
    except (OSError, subprocess.CalledProcessError):
        return names


# The first matching pattern names a function's part.
PARTS = [
    ('JSON reader (nlohmann)', r'nlohmann'),
    ('iostreams and locale', r'basic_(i|o)?stream|basic_ios|basic_streambuf|basic_filebuf|basic_stringbuf|ios_base|locale|ctype|codecvt|num_(get|put)|numpunct|money|time_(get|put)|collate|messages|__stdinbuf|__stdoutbuf|std::__2::__num|moneypunct'),
    ('std::regex', r'regex|__match|__state|__node|__owns'),
    ('std::function', r'std::__2::__function'),
    ('exceptions and RTTI', r'__cxa|__cxxabiv1|_Unwind|__gxx|type_info|std::exception|logic_error|runtime_error|bad_'),
    ('strings', r'basic_string|char_traits|to_string|sto(i|d|f|l)|__itoa|to_chars|from_chars'),
    ('containers', r'std::__2::(__tree|map|vector|__split_buffer|__hash|unordered|deque|set|list|optional|variant)'),
    ('C library', r'^(printf|vfprintf|snprintf|vsnprintf|fmt_|pop_arg|strto|memcpy|memmove|memset|strlen|__|emmalloc|malloc|free|realloc|calloc|sbrk|frexp|scalbn|fwrite|fputs|out|pad|getint|printf_core|wcrtomb|mbrtowc|dlmalloc|emscripten_|stackAlloc|stackSave|stackRestore|abort|isdigit|fmt_fp|fmod|sin|cos|pow|exp|log|sqrt|atan|floor|ceil|round|strcmp|strchr|strncmp|qsort|sprintf|vsniprintf|sn_write|lround|\$)'),
    ('game: levels', r'drav::.*(Level|level)'),
    ('game: other', r'drav::'),
]


def part_of(name):
    for part, pattern in PARTS:
        if re.search(pattern, name):
            return part
    return 'other'


def main(path, top):
    data = open(path, 'rb').read()
    imported = 0
    sizes = names = None
    print('sections (bytes):')
    for kind, body in sections(data):
        label = SECTION_NAMES.get(kind, str(kind))
        if kind == 0:
            n, p = leb(body, 0)
            label += ' ' + body[p:p + n].decode('utf-8', 'replace')
        print(f'  {label:24} {len(body):9}')
        if kind == 2:
            imported = imported_functions(body)
        elif kind == 10:
            sizes = function_sizes(body)
        elif kind == 0 and body.startswith(b'\x04name'):
            names = function_names(body)
    names = names or {}
    raw = [names.get(imported + i, f'function {imported + i}') for i in range(len(sizes))]
    readable = demangled(raw)
    by_part = collections.Counter()
    counts = collections.Counter()
    for name, size in zip(readable, sizes):
        by_part[part_of(name)] += size
        counts[part_of(name)] += 1
    total = sum(sizes)
    print(f'code by part ({len(sizes)} functions, {total} bytes):')
    for part, size in by_part.most_common():
        print(f'  {part:26} {size:8} {100 * size / total:5.1f}%  {counts[part]:5} functions')
    print(f'largest {top} functions:')
    for size, name in sorted(zip(sizes, readable), reverse=True)[:top]:
        print(f'  {size:7}  {name[:150]}')


if __name__ == '__main__':
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]) if len(sys.argv) == 3 else 40)
