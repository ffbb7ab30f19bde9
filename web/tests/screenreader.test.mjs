// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// The web build as the browser's screen reader gets it: Chromium's accessibility tree,
// read headless through puppeteer, with its roles, names, descriptions and focus, and
// how it changes as the problems are answered. Needs SUMWICK_WEB_SITE, the web build's
// folder.
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { launchChromium, openPage, serveSite } from "./browser.mjs";

// A page's tab as the desktop's screen reader hears it, from window/spoken.cpp.
const TAB = new RegExp(
  String.raw`^(Add|Subtract|Multiply)\. (?:Right\. (\d+) of (\d+)\. )?` +
    String.raw`(-?\d+) (plus|minus|times) (-?\d+)\. ` +
    String.raw`1: (-?\d+), 2: (-?\d+), 3: (-?\d+), 4: (-?\d+), 5: (-?\d+)$`,
);
const RESULT = { plus: (a, b) => a + b, minus: (a, b) => a - b, times: (a, b) => a * b };

// The problem a tab's name holds: its page, the confirmation of a right answer if any,
// the numbers on the five tiles, and the right one's key.
function problemOf(name) {
  const match = TAB.exec(name ?? "");
  if (!match) return null;
  const [, page, right, attempts, left, operator, rightOperand, ...tiles] = match;
  const answer = RESULT[operator](Number(left), Number(rightOperand));
  return {
    page,
    confirmed: right === undefined ? null : `${right} of ${attempts}`,
    words: name.slice(name.indexOf(`${left} ${operator}`)),
    tiles,
    rightKey: tiles.map(Number).indexOf(answer) + 1,
  };
}

function nodesOf(tree) {
  const nodes = [];
  const walk = (node) => {
    nodes.push(node);
    for (const child of node.children ?? []) walk(child);
  };
  if (tree) walk(tree);
  return nodes;
}

const summary = (nodes) =>
  nodes
    .filter((node) => !["generic", "none", "InlineTextBox", "StaticText"].includes(node.role))
    .map((node) => `${node.focused ? "*" : ""}${node.role} "${node.name}"` +
      (node.description ? ` (${node.description})` : ""))
    .join("; ");

// What the screen reader gets, read until `holds` finds in it what it looks for, for
// 15 s at most: the tree changes as the program's event loop gets round to it.
async function untilTree(page, what, holds) {
  let nodes = [];
  for (const deadline = Date.now() + 15000; Date.now() < deadline; await sleep(100)) {
    // The whole tree: an alert dialog that owns its controls counts as uninteresting.
    nodes = nodesOf(await page.accessibility.snapshot({ interestingOnly: false }));
    const found = holds(nodes);
    if (found) return found;
  }
  assert.fail(`${what}; the tree held: ${summary(nodes)}`);
}

// A tile is named by its number; a one-digit one's name ends in a space, or Orca takes
// the digit for an icon and says the tile's description alone.
const tileName = (number) => (number.length === 1 ? `${number} ` : number);

const focusedIn = (nodes) => nodes.find((node) => node.focused);
// The answer tiles on show, in their keys' order.
const tilesIn = (nodes) =>
  nodes
    .filter((node) => node.role === "button" && /^Press \d to answer$/.test(node.description))
    .sort((a, b) => a.description.localeCompare(b.description));

// The focused tab with a problem on it, and the answer tiles on show.
async function focusedProblem(page, what, accepts = () => true) {
  return untilTree(page, what, (nodes) => {
    const focused = focusedIn(nodes);
    const problem = focused?.role === "tab" ? problemOf(focused.name) : null;
    return problem && accepts(problem) ? { focused, problem, tiles: tilesIn(nodes), nodes } : null;
  });
}

let server;
let url;
let browser;
before(async () => {
  ({ server, url } = await serveSite(process.env.SUMWICK_WEB_SITE));
  browser = await launchChromium("en-US,en");
});
after(async () => {
  await browser.close();
  server.close();
});

describe("the browser's screen reader", () => {
  test("meets the focused Add tab with its problem, and the tiles as buttons named by their numbers", async () => {
    const { page } = await openPage(browser, url);
    const { focused, problem, tiles, nodes } =
      await focusedProblem(page, "the page opens on a focused tab with a problem");
    assert.equal(problem.page, "Add");
    assert.equal(problem.confirmed, null, "no answer given yet");
    assert.ok(!focused.description, `the tab says its problem once: ${focused.description}`);
    assert.deepEqual(tiles.map((tile) => [tile.name, tile.description]),
      problem.tiles.map((number, index) => [tileName(number), `Press ${index + 1} to answer`]),
      "the five tiles of the page on show, in their keys' order");
    assert.deepEqual(nodes.filter((node) => /screen reader/i.test(node.name ?? "")), [],
      "no switch for the screen reader is left on the page");
    assert.deepEqual(nodes.filter((node) => node.role === "tab").map((tab) => tab.name.split(".")[0]),
      ["Add", "Subtract", "Multiply"]);

    // Tab takes Qt's focus to the page's Reset button, and the screen reader with it.
    await page.keyboard.press("Tab");
    const reset = await untilTree(page, "Tab reaches Reset",
      (now) => (focusedIn(now)?.name === "Reset" ? focusedIn(now) : null));
    assert.equal(reset.role, "button");
    assert.equal(reset.description, problem.words, "Reset is described by the problem");
    await page.close();
  });

  test('hears "Wrong!" after a wrong key, its box closed with Enter, and right keys counted with their score', async () => {
    const { page } = await openPage(browser, url);
    const { problem } = await focusedProblem(page, "the page opens on a focused tab");
    // Qt's hidden text field, a child of the page's body, where a screen reader would
    // stand on an unnamed entry and miss the tab's new words.
    await page.evaluate(() => {
      window.textFieldFocused = 0;
      document.addEventListener("focusin", (event) => {
        if (event.target.tagName === "INPUT" && event.target.parentElement === document.body)
          window.textFieldFocused += 1;
      });
    });
    await page.keyboard.press(String((problem.rightKey % 5) + 1));
    const box = await untilTree(page, 'a wrong key opens "Wrong!" with the focus on its OK', (nodes) => {
      const alert = nodes.find((node) => node.role === "alertdialog");
      return alert && focusedIn(nodes)?.name === "OK" ? alert : null;
    });
    assert.equal(box.name, "Wrong!");

    await page.keyboard.press("Enter");
    const back = await focusedProblem(page, "Enter closes the box and the focus is back on the tab",
      (now) => now.words === problem.words);
    assert.equal(back.nodes.filter((node) => node.role === "alertdialog").length, 0);

    await page.keyboard.press(String(problem.rightKey));
    const next = await focusedProblem(page, "a right key confirms it on the focused tab",
      (now) => now.confirmed !== null);
    assert.equal(next.problem.confirmed, "1 of 2", "one right of two attempts");
    assert.deepEqual(next.tiles.map((tile) => tile.name), next.problem.tiles.map(tileName),
      "the tiles show the new problem's numbers");

    await page.keyboard.press(String(next.problem.rightKey));
    await focusedProblem(page, "the next right key is confirmed on the tab too",
      (now) => now.confirmed === "2 of 3");
    assert.equal(await page.evaluate(() => window.textFieldFocused), 0,
      "Qt's hidden text field never took the browser's focus");
    await page.close();
  });

  test("reaches a tile as a button, presses it, and hears the score on the tab", async () => {
    const { page } = await openPage(browser, url);
    const { problem } = await focusedProblem(page, "the page opens on a focused tab");
    const name = tileName(problem.tiles[problem.rightKey - 1]);
    // A screen reader's browse mode moves the focus to the element it reads, and its
    // press is the element's click.
    const tile = await page.waitForSelector(`::-p-aria([name="${name}"][role="button"])`);
    await tile.focus();
    const focused = await untilTree(page, "the tile takes the focus",
      (nodes) => (focusedIn(nodes)?.name === name ? focusedIn(nodes) : null));
    assert.equal(focused.role, "button");
    assert.equal(focused.description, `Press ${problem.rightKey} to answer`);

    await tile.evaluate((element) => element.click());
    const next = await focusedProblem(page, "the answer brings the focus back to the tab, confirmed",
      (now) => now.confirmed !== null);
    assert.equal(next.problem.confirmed, "1 of 1");
    await page.close();
  });
});

describe("in Spanish", () => {
  let spanish;
  before(async () => (spanish = await launchChromium("es-ES,es")));
  after(() => spanish.close());

  test("a wrong answer's box and its button are heard in Spanish, the button in Qt's words", async () => {
    const { page } = await openPage(spanish, url);
    await untilTree(page, "the page opens on a focused tab",
      (nodes) => focusedIn(nodes)?.role === "tab");
    // The right key is not known without reading the Spanish problem; key 1 is wrong for
    // four problems in five, and a right one brings a new problem.
    let box = null;
    for (let attempt = 0; !box && attempt < 20; attempt++) {
      await page.keyboard.press("1");
      await sleep(300);
      const nodes = nodesOf(await page.accessibility.snapshot({ interestingOnly: false }));
      box = nodes.find((node) => node.role === "alertdialog") ?? null;
    }
    assert.ok(box, "key 1 was wrong at least once in 20 problems");
    const focused = await untilTree(page, "the box's button takes the focus",
      (nodes) => (focusedIn(nodes)?.role === "button" ? focusedIn(nodes) : null));
    assert.equal(box.name, "¡Incorrecto!");
    assert.equal(focused.name, "Aceptar");
    await page.close();
  });
});
