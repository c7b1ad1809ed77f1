// A static file server for the built page, on 127.0.0.1 only:
//   node web/serve.mjs [DIR] [PORT]     (port 0 or none: a free port)
// Prints the page's URL. Any static web server serves the folder as well.
//
// Cache headers: the file names stay the same from build to build, so every
// file is revalidated (no-cache, with an ETag: an unchanged file costs a 304
// without its body); the service worker (sw.js) is never taken from the HTTP
// cache, so that a new build is found at once. Once the page's service worker
// runs, the page loads from its cache and asks this server only for sw.js.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
};

function cacheControl(file) {
  return file.endsWith(`${sep}sw.js`) ? "no-store" : "no-cache";
}

export function serve(directory, port = 0) {
  const root = resolve(directory);
  const server = createServer(async (request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    } catch {
      response.writeHead(400).end("bad request");
      return;
    }
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const info = await stat(file);
      const etag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}"`;
      const headers = {
        "Content-Type": TYPES[extname(file)] ?? "application/octet-stream",
        "Cache-Control": cacheControl(file),
        ETag: etag,
      };
      if (request.headers["if-none-match"] === etag) {
        response.writeHead(304, headers).end();
        return;
      }
      const body = await readFile(file);
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch {
      response.writeHead(404).end("not found");
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, "127.0.0.1", () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const directory = process.argv[2] ?? "build/web/site";
  const server = await serve(directory, Number(process.argv[3] ?? 0));
  console.log(`Serving ${directory} at http://127.0.0.1:${server.address().port}/ (Ctrl+C ends)`);
}
