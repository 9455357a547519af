// A small static server for the built site, for ./run web, the browser test and the benchmark:
//   node web/serve.mjs SITE_FOLDER [--port N]
// It answers on the loopback address only and never lists folders. As a static host would, it
// sends a file's precompressed copy (FILE.br, FILE.gz, made by tools/build-web.sh) to a browser
// that takes it, and answers a request that holds the validators of its copy "not modified".
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {fileURLToPath} from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.woff2': 'font/woff2',
};

// The copies by preference, each with the name of its encoding and its file's suffix.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

// The encodings an Accept-Encoding header takes (any with a weight above zero).
export function acceptedEncodings(header) {
  const taken = new Set();
  for (const part of (header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return taken;
}

// The file to send for `file`: its first precompressed copy that the browser takes and the
// build made, else the file itself. A copy that is not newer than its file may not be of it
// (the file was changed after the build, as the tests change a copy of the site, within the
// same tick of the file system's clock as the copy was made) and is passed over.
async function variantOf(file, acceptEncoding) {
  const original = await stat(file);
  const taken = acceptedEncodings(acceptEncoding);
  for (const [encoding, suffix] of ENCODINGS) {
    if (!taken.has(encoding) && !taken.has('*')) continue;
    const info = await stat(file + suffix).catch(() => null);
    if (info && info.mtimeMs > original.mtimeMs) return {path: file + suffix, encoding, info};
  }
  return {path: file, encoding: null, info: original};
}

export function serve(folder, port = 8000) {
  const root = resolve(folder);
  const server = createServer(async (req, res) => {
    let path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    if (path.endsWith('/')) path += 'index.html';
    const file = normalize(join(root, path));
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    try {
      const variant = await variantOf(file, req.headers['accept-encoding']);
      if (!variant.info.isFile()) throw new Error('not a file');
      const tag = `"${variant.info.size.toString(36)}-${Math.floor(variant.info.mtimeMs).toString(36)}${variant.encoding ? '-' + variant.encoding : ''}"`;
      // Always asked again, so a new build shows at the next load; the worker keeps the copy
      // for play without a network.
      const headers = {
        'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
        'Cache-Control': 'no-cache',
        'ETag': tag,
        'Last-Modified': variant.info.mtime.toUTCString(),
        'Vary': 'Accept-Encoding',
      };
      if (variant.encoding) headers['Content-Encoding'] = variant.encoding;
      if (req.headers['if-none-match'] === tag) {
        res.writeHead(304, headers).end();
        return;
      }
      const body = await readFile(variant.path);
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch {
      res.writeHead(404, {'Content-Type': 'text/plain'}).end('not found\n');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done({server, url: `http://localhost:${server.address().port}/`}));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const at = args.indexOf('--port');
  const port = at >= 0 ? Number(args[at + 1]) : 8000;
  const folder = args.find((a, i) => !a.startsWith('--') && (at < 0 || i !== at + 1));
  if (!folder || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error('usage: node web/serve.mjs SITE_FOLDER [--port N]');
    process.exit(2);
  }
  serve(folder, port).then(({url}) => console.log(`DRAV is served at ${url} (Ctrl-C stops it)`), (e) => {
    console.error(`cannot serve on port ${port}: ${e.message}`);
    process.exit(1);
  });
}
