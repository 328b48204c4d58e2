// A web server of ours that serves a folder as common static hosts do: every response with
// `Cache-Control: max-age=600` and a strong ETag (a request that names it gets 304 Not Modified),
// compressed with gzip on the fly for a browser that accepts it (everything but the images that are
// compressed already), "/" as index.html. scripts/serve-web.sh serves the page with it; the page
// tests drive the page through it, switch the folder it serves (a new build deployed) and read
// what it sent, response by response, as bytes on the wire.
// Usage: node static-host.js FOLDER (serves on a free port of 127.0.0.1, until Ctrl+C).
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const MaxAgeSeconds = 600;
const ContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.bmp': 'image/bmp',
  '.png': 'image/png',
  '.webp': 'image/webp',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
};
const Compressed = new Set(['.png', '.webp']);

// The file a request names in `folder`, or null where it names none (outside the folder too).
function requestedFile(folder, url) {
  const name = decodeURIComponent(new URL(url, 'http://host').pathname);
  const file = path.join(folder, name.endsWith('/') ? name + 'index.html' : name);
  if (!file.startsWith(folder + path.sep)) return null;
  try {
    return fs.statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// What is sent for `file`: its body, gzipped where the browser takes it, and its headers.
function representation(file, acceptEncoding) {
  const bytes = fs.readFileSync(file);
  const extension = path.extname(file);
  const tag = crypto.createHash('sha256').update(bytes).digest('base64url').slice(0, 22);
  const headers = {
    'Content-Type': ContentTypes[extension] || 'application/octet-stream',
    'Cache-Control': `max-age=${MaxAgeSeconds}`,
    'Vary': 'Accept-Encoding',
  };
  if (!Compressed.has(extension) && /\bgzip\b/.test(acceptEncoding || '')) {
    return {
      body: zlib.gzipSync(bytes, {level: 9}),
      headers: {...headers, 'Content-Encoding': 'gzip', 'ETag': `"${tag}-gzip"`},
    };
  }
  return {body: bytes, headers: {...headers, 'ETag': `"${tag}"`}};
}

// Serves `folder`; resolves to {url, responses, deploy(folder), close()} once listening.
// `responses` lists what was sent, in order: {path, status, bytes (headers and body, as written to
// the connection)}. deploy() serves another folder from the next request on.
function serveLikeAHost(folder) {
  let served = path.resolve(folder);
  const responses = [];
  const sentOn = new WeakMap();  // connection -> its bytes written up to its last response
  const server = http.createServer((request, response) => {
    const file = requestedFile(served, request.url);
    let status = 404, body = Buffer.alloc(0), headers = {};
    if (file) {
      ({body, headers} = representation(file, request.headers['accept-encoding']));
      status = request.headers['if-none-match'] === headers.ETag ? 304 : 200;
    }
    response.on('finish', () => {
      const socket = request.socket;
      const before = sentOn.get(socket) || 0;
      sentOn.set(socket, socket.bytesWritten);
      responses.push({path: new URL(request.url, 'http://host').pathname, status,
                      bytes: socket.bytesWritten - before});
    });
    if (status === 304) {
      response.writeHead(304, {'Cache-Control': headers['Cache-Control'], 'ETag': headers.ETag,
                               'Vary': headers.Vary});
      response.end();
      return;
    }
    response.writeHead(status, {...headers, 'Content-Length': body.length});
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      responses,
      deploy: (next) => { served = path.resolve(next); },
      close: () => new Promise((done) => {
        server.close(done);
        server.closeAllConnections();
      }),
    }));
  });
}

module.exports = {serveLikeAHost};

if (require.main === module) {
  const folder = process.argv[2];
  if (!folder || !fs.existsSync(path.join(folder, 'index.html'))) {
    console.error('usage: node static-host.js FOLDER (a folder with an index.html)');
    process.exit(2);
  }
  serveLikeAHost(folder).then(({url}) => {
    console.log(`Serving the page at ${url} as static hosts do (gzip, ETag, max-age=` +
                `${MaxAgeSeconds}) (Ctrl+C ends it)`);
  });
}
