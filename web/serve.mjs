// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Serves the web build's folder on 127.0.0.1 as a plain static web server would, with the
// compressed copies where the browser takes them:
//   node web/serve.mjs <folder> [port]
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize } from "node:path";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".png": "image/png",
};
// The better compression first.
const encodings = [["br", ".br"], ["gzip", ".gz"]];

// Starts serving `folder`; resolves to the server once it listens. Port 0 takes a free one.
export function serve(folder, port = 0) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(folder, path.endsWith("/") ? path + "index.html" : path);
    const type = types[extname(file)];
    if (!file.startsWith(folder) || !type || !existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const accepted = request.headers["accept-encoding"] ?? "";
    const [encoding, suffix] =
      encodings.find(([name, ending]) => accepted.includes(name) && existsSync(file + ending)) ??
      [null, ""];
    const headers = {
      "Content-Type": type,
      "Content-Length": statSync(file + suffix).size,
      "Cache-Control": "no-cache",
    };
    if (encoding) {
      headers["Content-Encoding"] = encoding;
      headers["Vary"] = "Accept-Encoding";
    }
    response.writeHead(200, headers);
    createReadStream(file + suffix).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = "8080"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node web/serve.mjs <folder> [port]");
    process.exit(2);
  }
  const server = await serve(normalize(folder + "/"), Number(port));
  console.log(`Sumwick is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
