// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The web build's rows of the bench table: what a browser downloads, compressed, and the
// time from navigation to the first drawn frame on 127.0.0.1, each against the floor, a
// Qt for WebAssembly window of one bold label, measured in the same run:
//   node web/bench.mjs <site folder> <floor's site folder> [runs]
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { launchChromium, openPage, serveSite } from "./tests/browser.mjs";

const [site, floorSite, runs = "11"] = process.argv.slice(2);
const megabytes = (bytes) => `${(bytes / 1e6).toFixed(2)} MB`;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Every file the page fetches, in the copy the browser takes: brotli, else gzip.
function download(folder, suffix) {
  return readdirSync(folder)
    .filter((name) => /\.(html|js|wasm)$/.test(name))
    .reduce((sum, name) => sum + statSync(join(folder, name + suffix)).size, 0);
}

function row(figure, value, baseline, ratio, goal, met) {
  console.log(`| ${figure} | ${value} | ${baseline} | ${ratio} | ${goal} | ${met} |`);
}

for (const [name, suffix] of [["brotli", ".br"], ["gzip", ".gz"]]) {
  const bytes = download(site, suffix);
  const floor = download(floorSite, suffix);
  row(`web download, ${name}`, megabytes(bytes), megabytes(floor), (bytes / floor).toFixed(3),
    "≤ 7 MB", bytes <= 7e6 ? "met" : "MISSED");
}

const browser = await launchChromium();
const servers = await Promise.all([serveSite(site), serveSite(floorSite)]);
const times = [[], []];
try {
  // Taken in turns, so that a busy moment of the machine falls on both alike.
  for (let run = 0; run < Number(runs); run++) {
    for (const [index, { url }] of servers.entries()) {
      const { page, firstDraw } = await openPage(browser, url);
      times[index].push(firstDraw);
      await page.close();
    }
  }
} finally {
  await browser.close();
  for (const { server } of servers) server.close();
}
const [sumwick, floor] = times.map(median);
row(`web first frame on 127.0.0.1, Chromium headless, median of ${runs}`,
  `${sumwick.toFixed(0)} ms`, `${floor.toFixed(0)} ms`, (sumwick / floor).toFixed(3),
  "ratio ≤ 1.2", sumwick / floor <= 1.2 ? "met" : "MISSED");
