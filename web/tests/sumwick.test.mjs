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
  readBox,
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

async function drive(page, drawn, scale) {
  let window;
  // The window is drawn whole once the controls have painted: its box stops changing.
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
    if (window && JSON.stringify(found) === JSON.stringify(window)) break;
    window = found;
  }
  const at = (point) => ({ x: window.x + point.x, y: window.y + point.y });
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
    window,
    async reload() {
      await page.reload();
      return drive(page, await firstDraw(page), scale);
    },
    async click(point) {
      const { x, y } = at(point);
      await page.mouse.click(x, y);
      await settle();
    },
    async press(key) {
      await page.keyboard.press(key);
      await settle();
    },
    // A screenshot of a rectangle of the window, or of the whole window.
    async shot(name, rect = { x: 0, y: 0, width: window.width, height: window.height }) {
      const { x, y } = at(rect);
      return writePng(
        join(shots, `${name}.png`),
        await page.screenshot({ clip: { x, y, width: rect.width, height: rect.height } }),
      );
    },
    // The message box open over the window, if any: its title and text.
    async box(name) {
      return readBox(await sumwick.shot(name));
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

  test("the page loads and draws the window within 5 s, at its size", async () => {
    const sumwick = await openSumwick(browser);
    assert.ok(sumwick.firstDraw < 5000, `first frame after ${sumwick.firstDraw} ms`);
    const bottom = (name) => places.get(name).y + places.get(name).height;
    const right = (name) => places.get(name).x + places.get(name).width;
    assert.ok(sumwick.window.width > right("SSTab1") && sumwick.window.height > bottom("fratime"),
      `the whole window is there: ${JSON.stringify(sumwick.window)}`);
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

describe("in a browser without WebGL", () => {
  let browser;
  before(async () => (browser = await launchChromium("en-US", ["--disable-3d-apis"])));
  after(() => browser.close());

  test("the page says so in one line instead of a blank canvas", async () => {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForFunction(() => !document.body.innerText.startsWith("Loading"));
    const text = await page.evaluate(() => document.body.innerText.trim());
    assert.match(text, /^Sumwick needs a browser with WebAssembly and WebGL turned on\.$/);
    await page.close();
  });
});
