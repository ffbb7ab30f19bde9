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
const tabCentres = [48, 129, 210].map((x) => ({ x, y: 20 }));
const tiles = ["lbl4", "lbl5", "lbl6", "lbl7", "lbl8"];
// A page differs from the desktop's only where the glyphs of a text are placed or
// smoothed differently: a few pixels of a character's edge, never a control.
const mostDiffering = 0.03;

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
      await sleep(300);
    },
    async press(key) {
      await page.keyboard.press(key);
      await sleep(300);
    },
    // A screenshot of a rectangle of the window, or of the whole window.
    async shot(name, rect = { x: 0, y: 0, width: window.width, height: window.height }) {
      const { x, y } = at(rect);
      return writePng(
        join(shots, `${name}.png`),
        await page.screenshot({ clip: { x, y, width: rect.width, height: rect.height } }),
      );
    },
    // What is written in the middle of the window, where the boxes open.
    async readMiddle(name) {
      const box = { x: 0, y: window.height / 4, width: window.width, height: window.height / 2 };
      return readText(await sumwick.shot(name, box));
    },
  };
  return sumwick;
}

async function expectBox(sumwick, name, text) {
  const words = await sumwick.readMiddle(name);
  assert.match(words, new RegExp(text), `the "${text}" box, read: ${words}`);
  assert.match(words, /Sumwick/, `its title, read: ${words}`);
  await sumwick.press("Enter");
  assert.doesNotMatch(await sumwick.readMiddle(`${name}-closed`), new RegExp(text));
}

// Answers the "Add" problem with each tile in turn, by `answer(position)`, until one
// is right: every wrong one before it must open "Wrong!", the right one count.
async function answerUntilRight(sumwick, answer, name) {
  const score = places.get("lbl9");
  const problem = { x: 0, y: places.get("lbl1").y, width: sumwick.window.width, height: 54 };
  for (const [index] of tiles.entries()) {
    const scoreBefore = await sumwick.shot(`${name}-score-before`, score);
    const problemBefore = await sumwick.shot(`${name}-problem-before`, problem);
    await answer(index);
    const words = await sumwick.readMiddle(`${name}-${index + 1}`);
    if (/Wrong/.test(words)) {
      await expectBox(sumwick, `${name}-${index + 1}`, "Wrong!");
      continue;
    }
    const scoreAfter = await sumwick.shot(`${name}-score-after`, score);
    const problemAfter = await sumwick.shot(`${name}-problem-after`, problem);
    assert.ok(differingPixels(scoreAfter, scoreBefore, join(shots, `${name}-score.diff.png`)) > 0,
      "the score changes");
    assert.ok(
      differingPixels(problemAfter, problemBefore, join(shots, `${name}-problem.diff.png`)) > 0,
      "a new problem comes");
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
        assert.ok(share <= mostDiffering, `${tabs[index]}: ${count} pixels differ, see ${diff}`);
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
    // One tick of 935 ms, and time for the box to draw.
    await sleep(1500);
    await expectBox(sumwick, "timesup", "Time's up!");
    await sumwick.page.close();
  });
});

describe("in German", () => {
  let browser;
  before(async () => (browser = await launchChromium("de-DE,de")));
  after(() => browser.close());

  test("each page is the desktop's German page, not its English one", async () => {
    const sumwick = await openSumwick(browser);
    for (const [index, tab] of tabCentres.entries()) {
      await sumwick.click(tab);
      const web = await sumwick.shot(`page-${index + 1}-de`);
      const diff = (language) => differingPixels(web, join(desktopPages, language, `${index + 1}.png`),
        join(shots, `page-${index + 1}-de-against-${language}.diff.png`));
      const german = diff("de");
      const english = diff("en");
      console.log(`${tabs[index]} in German: ${german} pixels differ from the German desktop page, ${english} from the English`);
      assert.ok(german < english / 2, `${tabs[index]}: ${german} against ${english}`);
    }
    await sumwick.page.close();
  });
});
