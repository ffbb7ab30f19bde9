// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The web build as a user meets it in Chromium: it loads, draws the pages the desktop
// build draws, answers clicks and keys, shows its boxes, counts the lap and speaks German.
// Needs SUMWICK_WEB_SITE (the web build's folder), SUMWICK_DESKTOP_PAGES (the desktop
// build's pages, from scripts/screenshot.sh --pages, in en/ and de/, at scale 1 and 2 as
// en/ and en@2/), SUMWICK_GEOMETRY (the desktop build's window_geometry) and
// SUMWICK_SHOTS, where the web pages and their differences are written.
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import {
  centre,
  firstDraw,
  contentBox,
  desktopGeometry,
  differingPixels,
  launchChromium,
  openPage,
  qtWindows,
  readText,
  serveSite,
  writePng,
} from "./browser.mjs";

const site = process.env.SUMWICK_WEB_SITE;
const desktopPages = process.env.SUMWICK_DESKTOP_PAGES;
const shots = process.env.SUMWICK_SHOTS;
const places = desktopGeometry(process.env.SUMWICK_GEOMETRY);
mkdirSync(shots, { recursive: true });

const tabs = ["Add", "Subtract", "Multiply"];
// Where screenshot.sh clicks each tab on the desktop, in the window.
const tabCentres = tabs.map((_, index) => centre(places.get(`tab/${index}`)));
const tiles = ["lbl4", "lbl5", "lbl6", "lbl7", "lbl8"];
// At scale 2 Qt hints no glyphs, in the browser as on the desktop, and the pages are
// the same pixels. At scale 1 the desktop hints them as fontconfig says, slightly, and
// the browser's Qt, which has no fontconfig, fully: the edges of the letters differ,
// some 4 % of the window, and nothing else.
const mostDiffering = { 1: 0.05, 2: 0.001 };

let server;
let url;
before(async () => ({ server, url } = await serveSite(site)));
after(() => server.close());

// The window on a fresh page, found where it is drawn, with helpers in its coordinates.
async function openSumwick(browser, scale = 1) {
  const { page, firstDraw: drawn } = await openPage(browser, url, { scale });
  return drive(page, drawn, scale);
}

// Qt draws in the page's CSS pixels, which the screen shows zoomed where the page is
// (the visual viewport's scale); the browser's input, as puppeteer sends it, is in CSS
// pixels from the corner of what the screen shows.
async function drive(page, drawn, scale) {
  let onScreen;
  // The window is drawn whole once the controls have painted and the page has its zoom:
  // its box on the screen stops changing.
  for (let tries = 0; tries < 50; tries++) {
    await sleep(100);
    const shot = writePng(join(shots, "whole.png"), await page.screenshot());
    const box = contentBox(shot);
    const found = {
      x: box.x / scale,
      y: box.y / scale,
      width: box.width / scale,
      height: box.height / scale,
    };
    if (onScreen && JSON.stringify(found) === JSON.stringify(onScreen)) break;
    onScreen = found;
  }
  const windows = await qtWindows(page);
  assert.equal(windows.length, 1, `one window on the page: ${JSON.stringify(windows)}`);
  const window = windows[0].rect;
  const viewport = await page.evaluate(() => ({
    x: visualViewport.offsetLeft,
    y: visualViewport.offsetTop,
    zoom: visualViewport.scale,
  }));
  const input = (point) => ({
    x: window.x + point.x - viewport.x,
    y: window.y + point.y - viewport.y,
  });
  // Waits until what an event brought is drawn: the page looks the same twice running.
  const settle = async () => {
    let last = Buffer.alloc(0);
    for (let tries = 0; tries < 40; tries++) {
      await sleep(100);
      const shot = await page.screenshot();
      if (tries > 0 && shot.equals(last)) return;
      last = shot;
    }
  };
  const sumwick = {
    page,
    firstDraw: drawn,
    // In the page's CSS pixels, as Qt places it.
    window,
    // As drawn on the screen, in its device-independent pixels.
    onScreen,
    zoom: viewport.zoom,
    async reload() {
      await page.reload();
      return drive(page, await firstDraw(page), scale);
    },
    async click(point) {
      const { x, y } = input(point);
      await page.mouse.click(x, y);
      await settle();
    },
    async tap(point) {
      const { x, y } = input(point);
      await page.touchscreen.tap(x, y);
      await settle();
    },
    async press(key) {
      await page.keyboard.press(key);
      await settle();
    },
    // A screenshot of a rectangle of the window, or of the whole window.
    async shot(name, rect = { x: 0, y: 0, width: window.width, height: window.height }) {
      return writePng(
        join(shots, `${name}.png`),
        await page.screenshot({
          clip: { x: window.x + rect.x, y: window.y + rect.y, width: rect.width, height: rect.height },
        }),
      );
    },
    // The message box open over the window, if any: its title, as its title bar on the
    // page says, and its text, as read from its pixels.
    async box(name) {
      const box = (await qtWindows(page)).find((other) => other.title !== "");
      if (!box) return null;
      const shot = writePng(join(shots, `${name}.png`), await page.screenshot({ clip: box.rect }));
      return { title: box.title, text: readText(shot) };
    },
    // Waits until a message box is open over the window, `seconds` at most.
    async awaitBox(name, seconds) {
      for (const deadline = Date.now() + seconds * 1000; Date.now() < deadline; await sleep(100)) {
        if (await sumwick.box(name)) return;
      }
      assert.fail(`no box within ${seconds} s, see ${name}.png`);
    },
  };
  return sumwick;
}

async function expectBox(sumwick, name, text) {
  const box = await sumwick.box(name);
  assert.ok(box, `a box is open, see ${name}.png`);
  assert.ok(box.text.includes(text), `the "${text}" box, read: ${box.text}`);
  assert.match(box.title, /Sumwick/, `its title, read: ${box.title}`);
  await sumwick.press("Enter");
  assert.equal(await sumwick.box(`${name}-closed`), null, "Enter closes the box");
}

// Answers the "Add" problem with each tile in turn, by `answer(position)`, until one
// is right: every wrong one before it must open "Wrong!", the right one count.
async function answerUntilRight(sumwick, answer, name) {
  const score = places.get("lbl9");
  for (const [index] of tiles.entries()) {
    const scoreBefore = await sumwick.shot(`${name}-score-before`, score);
    await answer(index);
    if (await sumwick.box(`${name}-${index + 1}`)) {
      await expectBox(sumwick, `${name}-${index + 1}`, "Wrong!");
      continue;
    }
    // Right: no box, and the score counts it. The next problem may well be the same.
    const scoreAfter = await sumwick.shot(`${name}-score-after`, score);
    assert.ok(differingPixels(scoreAfter, scoreBefore, join(shots, `${name}-score.diff.png`)) > 0,
      "the score changes");
    return index;
  }
  assert.fail("no tile was right");
}

describe("in English", () => {
  let browser;
  before(async () => (browser = await launchChromium("en-US,en")));
  after(() => browser.close());

  test("the page loads and draws the window within 5 s, at its size, centred", async () => {
    const sumwick = await openSumwick(browser);
    assert.ok(sumwick.firstDraw < 5000, `first frame after ${sumwick.firstDraw} ms`);
    const bottom = (name) => places.get(name).y + places.get(name).height;
    const right = (name) => places.get(name).x + places.get(name).width;
    const { window, onScreen } = sumwick;
    assert.ok(window.width > right("SSTab1") && window.height > bottom("fratime"),
      `the whole window is there: ${JSON.stringify(window)}`);
    // What is drawn is the window and nothing more: no title bar, no frame.
    assert.deepEqual(onScreen, window);
    const page = sumwick.page.viewport();
    assert.ok(Math.abs(window.x * 2 + window.width - page.width) <= 1 &&
      Math.abs(window.y * 2 + window.height - page.height) <= 1,
      `centred on the page: ${JSON.stringify(window)}`);
    assert.equal(await sumwick.page.title(), "Sumwick");
    await sumwick.page.close();
  });

  for (const scale of [1, 2]) {
    test(`each page is drawn as the desktop build draws it, at scale ${scale}`, async () => {
      const sumwick = await openSumwick(browser, scale);
      const folder = scale === 1 ? "en" : "en@2";
      for (const [index, tab] of tabCentres.entries()) {
        await sumwick.click(tab);
        const web = await sumwick.shot(`page-${index + 1}@${scale}`);
        const diff = join(shots, `page-${index + 1}@${scale}.diff.png`);
        const count = differingPixels(web, join(desktopPages, folder, `${index + 1}.png`), diff);
        const share = count / (sumwick.window.width * sumwick.window.height * scale * scale);
        console.log(`${tabs[index]} at scale ${scale}: ${count} pixels differ (${(share * 100).toFixed(2)} %)`);
        assert.ok(share <= mostDiffering[scale], `${tabs[index]}: ${count} pixels differ, see ${diff}`);
      }
      await sumwick.page.close();
    });
  }

  test('clicks: a wrong tile opens "Wrong!" titled "Sumwick", closed with Enter; the right one counts', async () => {
    const sumwick = await openSumwick(browser);
    const fresh = await sumwick.shot("fresh");
    await answerUntilRight(sumwick, (index) => sumwick.click(centre(places.get(tiles[index]))),
      "click");
    const answered = await sumwick.shot("answered");
    assert.ok(differingPixels(answered, fresh, join(shots, "answered.diff.png")) > 0);

    // A reload is a new launch: the same first problem, and no score kept.
    const reloaded = await sumwick.reload();
    const again = await reloaded.shot("reloaded");
    assert.equal(differingPixels(again, fresh, join(shots, "reloaded.diff.png")), 0);
    await sumwick.page.close();
  });

  test("keys 1 to 5 answer with the tile in that place", async () => {
    const sumwick = await openSumwick(browser);
    const right = await answerUntilRight(sumwick, (index) => sumwick.press(String(index + 1)),
      "key");
    assert.ok(right > 0, "at least one wrong key came first, so each key's box was seen");
    await sumwick.page.close();
  });

  test('with minutes 0 the lap timer says "Time\'s up!" at its first tick', async () => {
    const sumwick = await openSumwick(browser);
    await sumwick.click(centre(places.get("txttime")));
    await sumwick.press("End");
    await sumwick.press("Backspace");
    await sumwick.press("0");
    await sumwick.click(centre(places.get("cmdstart")));
    // One tick of 935 ms, on a machine that may be busy.
    await sumwick.awaitBox("timesup", 10);
    await expectBox(sumwick, "timesup", "Time's up!");
    await sumwick.page.close();
  });
});

// Pages the size of a phone's or a tablet's screen, touched. Where the page is narrower or
// lower than the window with a margin of 8 px each side, the page is zoomed out until
// the window fits.
describe("on touch screens", () => {
  let browser;
  // The window's size on a desktop browser's page, in CSS pixels.
  let size;
  before(async () => {
    browser = await launchChromium("en-US,en");
    const sumwick = await openSumwick(browser);
    size = { width: sumwick.window.width, height: sumwick.window.height };
    await sumwick.page.close();
  });
  after(() => browser.close());

  const margin = 8;
  const screens = [
    { name: "a phone", width: 390, height: 844, scale: 3 },
    { name: "a phone on its side", width: 844, height: 390, scale: 3 },
    { name: "a small phone on its side, lower than the window", width: 568, height: 320, scale: 2 },
    { name: "a page narrower than the window", width: 240, height: 480, scale: 1.5 },
    { name: "a tablet", width: 768, height: 1024, scale: 2 },
  ];
  for (const { name, ...screen } of screens) {
    test(`on ${name}, ${screen.width}x${screen.height} at ${screen.scale}, the window fits whole and crisp, and taps answer`, async () => {
      const { page, firstDraw: drawn } = await openPage(browser, url, { ...screen, touch: true });
      const sumwick = await drive(page, drawn, screen.scale);
      // Zoomed, the page lays the window out to a fraction of a pixel.
      assert.deepEqual(
        { width: Math.round(sumwick.window.width), height: Math.round(sumwick.window.height) },
        size, "the window keeps its size in the page's pixels");

      const zoom = Math.min(1, screen.width / (size.width + 2 * margin),
        screen.height / (size.height + 2 * margin));
      const { onScreen } = sumwick;
      console.log(`${name}: zoom ${sumwick.zoom.toFixed(3)}, window on the screen ${JSON.stringify(onScreen)}`);
      assert.ok(Math.abs(sumwick.zoom - zoom) < 0.01, `zoomed to ${sumwick.zoom}, not ${zoom}`);
      assert.ok(Math.abs(onScreen.width - size.width * zoom) <= 2 &&
        Math.abs(onScreen.height - size.height * zoom) <= 2, "the whole window is drawn");
      assert.ok(onScreen.x >= 0 && onScreen.y >= 0 && onScreen.x + onScreen.width <= screen.width &&
        onScreen.y + onScreen.height <= screen.height, "nothing of it is cut");
      assert.ok(Math.abs(onScreen.x * 2 + onScreen.width - screen.width) <= 2 &&
        Math.abs(onScreen.y * 2 + onScreen.height - screen.height) <= 2, "it is centred");

      // Crisp: Qt draws one pixel of its canvas for each pixel of the screen, not a
      // smaller picture the browser enlarges.
      const density = await page.evaluate(() => {
        const canvas = document.getElementById("screen").firstElementChild.shadowRoot
          .querySelector(".qt-window canvas");
        return canvas.width / (canvas.getBoundingClientRect().width * devicePixelRatio *
          visualViewport.scale);
      });
      assert.ok(Math.abs(density - 1) < 0.01, `${density} canvas pixels to a screen pixel`);
      if (zoom === 1 && screen.scale === 2) {
        const web = await sumwick.shot(`touch-${screen.width}x${screen.height}`);
        const diff = join(shots, `touch-${screen.width}x${screen.height}.diff.png`);
        const count = differingPixels(web, join(desktopPages, "en@2", "1.png"), diff);
        assert.ok(count / (size.width * size.height * 4) <= mostDiffering[2],
          `${count} pixels differ from the desktop's at scale 2, see ${diff}`);
      }

      await answerUntilRight(sumwick, (index) => sumwick.tap(centre(places.get(tiles[index]))),
        `tap-${screen.width}x${screen.height}`);
      await sumwick.page.close();
    });
  }
});

describe("in German", () => {
  let browser;
  before(async () => (browser = await launchChromium("de-DE,de")));
  after(() => browser.close());

  test("each page is the desktop's German page, not its English one", async () => {
    const sumwick = await openSumwick(browser, 2);
    for (const [index, tab] of tabCentres.entries()) {
      await sumwick.click(tab);
      const web = await sumwick.shot(`page-${index + 1}-de@2`);
      const diff = (language) =>
        differingPixels(web, join(desktopPages, `${language}@2`, `${index + 1}.png`),
          join(shots, `page-${index + 1}-de-against-${language}@2.diff.png`));
      const german = diff("de");
      const english = diff("en");
      console.log(`${tabs[index]} in German: ${german} pixels differ from the German desktop page, ${english} from the English`);
      const share = german / (sumwick.window.width * sumwick.window.height * 4);
      assert.ok(share <= mostDiffering[2] && german * 20 < english,
        `${tabs[index]}: ${german} against ${english}`);
    }
    await sumwick.page.close();
  });
});

// Qt draws its windows on 2D canvases; WebGL is for OpenGL windows, of which Sumwick
// has none.
describe("in a browser without WebGL", () => {
  let browser;
  before(async () => (browser = await launchChromium("en-US", ["--disable-3d-apis"])));
  after(() => browser.close());

  test("the window is drawn all the same", async () => {
    const sumwick = await openSumwick(browser);
    assert.equal(await sumwick.page.evaluate(() =>
      document.createElement("canvas").getContext("webgl")), null, "WebGL is off");
    const web = await sumwick.shot("page-1-no-webgl");
    const diff = join(shots, "page-1-no-webgl.diff.png");
    const count = differingPixels(web, join(desktopPages, "en", "1.png"), diff);
    assert.ok(count / (sumwick.window.width * sumwick.window.height) <= mostDiffering[1],
      `${count} pixels differ, see ${diff}`);
    await sumwick.page.close();
  });
});

// Chromium has no switch that takes WebAssembly away (V8's --noexpose_wasm is
// overridden), so the page's scripts find it gone, as where a browser's settings or a
// school's policy turn it off.
describe("in a browser without WebAssembly", () => {
  let browser;
  before(async () => (browser = await launchChromium("en-US")));
  after(() => browser.close());

  test("the page says so in one line, which a screen reader is told at once", async () => {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => delete window.WebAssembly);
    await page.goto(url);
    await page.waitForFunction(() => !document.body.innerText.startsWith("Loading"));
    const line = "Sumwick needs a browser with WebAssembly turned on.";
    assert.equal(await page.evaluate(() => document.body.innerText.trim()), line);
    // What the browser gives a screen reader: an alert, which it speaks as it comes.
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const find = (node, role) =>
      node.role === role ? node : (node.children ?? []).map((n) => find(n, role)).find(Boolean);
    const alert = find(tree, "alert");
    assert.ok(alert, `an alert in ${JSON.stringify(tree)}`);
    const text = (node) => [node.role === "StaticText" ? node.name : "",
      ...(node.children ?? []).map(text)].join("");
    assert.equal(text(alert), line);
    await page.close();
  });
});
