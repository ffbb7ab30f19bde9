// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The web build in Debian's Chromium, headless, and the desktop build beside it: the
// helpers the browser tests and the bench share.
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import puppeteer from "puppeteer-core";
import { serve } from "../serve.mjs";

export const chromium = process.env.SUMWICK_CHROMIUM ?? "/usr/bin/chromium";

// Chromium on its own, with nothing of the user's and no connection out: the machine
// may have no network.
export async function launchChromium(languages = "en-US", extraArgs = []) {
  const profile = mkdtempSync(join(tmpdir(), "sumwick-chromium-"));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: [
      "--no-sandbox",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--no-first-run",
      `--lang=${languages.split(",")[0]}`,
      // Headless Chromium has no interface language: the page's languages come from here.
      `--accept-lang=${languages}`,
      ...extraArgs,
    ],
  });
  browser.process().once("exit", () => rmSync(profile, { recursive: true, force: true }));
  return browser;
}

export async function serveSite(folder) {
  const server = await serve(folder);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

// Set before the page's own scripts: the time at which Qt first puts a window's pixels
// on its canvas, which it does with a 2D context's putImageData.
function watchFirstDraw() {
  window.sumwickFirstDraw = null;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.sumwickFirstDraw ??= performance.now();
    return put.apply(this, args);
  };
}

// Opens `url` in a fresh page and resolves once the first frame is drawn, with the
// milliseconds from the start of navigation to that frame. The page is a desktop
// browser's, or with `touch` a phone's or tablet's: touched, and heeding the page's
// viewport line.
export async function openPage(browser, url,
  { scale = 1, width = 800, height = 600, touch = false } = {}) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.setViewport({ width, height, deviceScaleFactor: scale, isMobile: touch,
    hasTouch: touch });
  await page.evaluateOnNewDocument(watchFirstDraw);
  await page.goto(url);
  return { page, firstDraw: await firstDraw(page) };
}

// The milliseconds from the start of the page's last navigation to its first frame.
export async function firstDraw(page, timeout = 15000) {
  await page.waitForFunction(() => window.sumwickFirstDraw !== null, { timeout });
  return page.evaluate(() => window.sumwickFirstDraw);
}

// The desktop build's table of control places, window coordinates in logical pixels:
// the first page's controls by name ("lbl4"), the tabs by index ("tab/0").
export function desktopGeometry(program) {
  const table = execFileSync(program, {
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" },
    encoding: "utf8",
  });
  const places = new Map();
  for (const line of table.split("\n")) {
    const match = /^(?:0\/)?(\S+) (-?\d+) (-?\d+) (\d+) (\d+)$/.exec(line);
    if (match) {
      const [x, y, width, height] = match.slice(2).map(Number);
      places.set(match[1], { x, y, width, height });
    }
  }
  return places;
}

export const centre = (rect) => ({
  x: rect.x + Math.floor(rect.width / 2),
  y: rect.y + Math.floor(rect.height / 2),
});

// ImageMagick prints its metrics on standard error, and exits 1 when images differ.
function magick(tool, args) {
  try {
    return execFileSync(tool, args, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  } catch (error) {
    if (error.status === 1) return error.stderr;
    throw error;
  }
}

// The rectangle in which a screenshot differs from its corner's colour.
export function contentBox(png) {
  const [size, x, y] = magick("convert", [png, "-trim", "-format", "%wx%h %X %Y", "info:"])
    .trim()
    .split(" ");
  const [width, height] = size.split("x").map(Number);
  return { x: Number(x), y: Number(y), width, height };
}

// A picture's width and height in pixels.
function imageSize(png) {
  const [width, height] = magick("identify", ["-format", "%w %h", png]).trim().split(" ");
  return { width: Number(width), height: Number(height) };
}

// How many pixels of `a` differ from the same place in `b`, over a's size, by more than
// one level of 255: Qt's smooth scaling (Fusion's group box frames) rounds a level
// apart in WebAssembly and on x86. The places that differ are drawn red into `diff`.
export function differingPixels(a, b, diff) {
  const { width, height } = imageSize(a);
  const cropped = `${diff}.reference.png`;
  execFileSync("convert", [b, "-crop", `${width}x${height}+0+0`, "+repage", cropped]);
  const count = Number(
    magick("compare", ["-metric", "AE", "-fuzz", "0.5%", a, cropped, diff]).trim().split(" ")[0],
  );
  rmSync(cropped);
  return count;
}

// The text tesseract reads in a picture, on one line, read larger than drawn, as
// tesseract reads best.
export function readText(png) {
  const large = `${png}.large.png`;
  execFileSync("convert", [png, "-colorspace", "gray", "-resize", "400%", large]);
  return execFileSync("tesseract", [large, "-", "--psm", "6"], {
    encoding: "utf8",
    stdio: ["ignore", "pipe", "ignore"],
  })
    .replace(/\s+/g, " ")
    .trim();
}

// The windows Qt shows on the page, as the page holds them: each one's title as its
// title bar shows it ("" for a window without one) and the rectangle of its content,
// in the page's CSS pixels. Qt keeps its windows in a shadow tree of the screen element.
export async function qtWindows(page) {
  return page.evaluate(() => {
    const root = document.getElementById("screen").firstElementChild?.shadowRoot;
    if (!root) return [];
    return [...root.querySelectorAll(".qt-window")]
      .filter((window) => getComputedStyle(window).display !== "none")
      .map((window) => {
        const { x, y, width, height } = window.querySelector("canvas").getBoundingClientRect();
        const bar = window.querySelector(".title-bar");
        const titled = bar && getComputedStyle(bar).display !== "none";
        return {
          title: titled ? bar.querySelector(".window-name").textContent : "",
          rect: { x, y, width, height },
        };
      });
  });
}

export function writePng(path, data) {
  writeFileSync(path, data);
  return path;
}
