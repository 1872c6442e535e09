// A static web server for the built site on 127.0.0.1, as a host would serve
// it: gzip for the browsers that ask, the right types for .wasm and the
// manifest, and a count of the bytes that crossed the wire, so the benchmark
// can tell what a visit downloaded (bodies only; a "not modified" answer
// sends none).
import {createReadStream, promises as fs} from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.txt': 'text/plain; charset=utf-8',
};

// Starts serving `root`; resolves to {url, stats, close()}. `stats.bytes` is the
// body bytes sent since the last `stats.reset()`, `stats.requests` the paths
// asked, `stats.sent` the body bytes sent by path.
export async function serveSite(root) {
  const stats = {
    bytes: 0,
    requests: [],
    sent: {},
    reset() {
      this.bytes = 0;
      this.requests = [];
      this.sent = {};
    },
  };
  const rootPath = path.resolve(root);
  const server = http.createServer(async (request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let file = path.join(rootPath, decodeURIComponent(url.pathname));
    if (file !== rootPath && !file.startsWith(rootPath + path.sep)) return finish(response, 403);
    let info;
    try {
      info = await fs.stat(file);
      if (info.isDirectory()) {
        file = path.join(file, 'index.html');
        info = await fs.stat(file);
      }
    } catch {
      return finish(response, 404);
    }
    stats.requests.push(url.pathname);
    // Revalidation, as every host does it: an unchanged file is not sent again.
    const etag = `"${info.size}-${Math.floor(info.mtimeMs)}"`;
    if (request.headers['if-none-match'] === etag) {
      response.writeHead(304, {ETag: etag});
      return response.end();
    }
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] || '');
    response.writeHead(200, {
      'Content-Type': type,
      'Cache-Control': 'no-cache',
      ETag: etag,
      Vary: 'Accept-Encoding',
      ...(gzip ? {'Content-Encoding': 'gzip'} : {}),
    });
    let body = createReadStream(file);
    if (gzip) body = body.pipe(zlib.createGzip({level: 6}));
    body.on('data', (chunk) => {
      stats.bytes += chunk.length;
      stats.sent[url.pathname] = (stats.sent[url.pathname] || 0) + chunk.length;
    });
    body.pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const {port} = server.address();
  return {
    url: `http://127.0.0.1:${port}/`,
    stats,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}

function finish(response, status) {
  response.writeHead(status, {'Content-Type': 'text/plain'});
  response.end(String(status));
}
