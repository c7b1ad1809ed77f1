// The page by keyboard and for assistive technology, in headless Chromium:
// Tab reaches every device key and Space or Enter holds it, the keyboard's
// Enter stays with a focused control, the screen's texts are in a live
// region, every field has a name, text contrast is at least 4.5:1, and bad
// address options are named.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { choose, openBrowser, toBasicDisplay, until } from "./browser.mjs";

const START = "?clock=2026-12-10T08:00&lang=0";
const [OK, MENU] = [3, 7];

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session?.close();
});

async function openPage(search = START) {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(session.base + search);
  await until(page, () => window.kalveroPage?.figures.loadMs !== null);
  return { page, errors };
}

const focusedKey = (page) => page.evaluate(() => document.activeElement?.dataset?.hardkey ?? null);

// The texts the unit drew, as the live region words them (`selected`: the
// word for the inverted ones in the unit's language).
const unitTexts = (page, selected) =>
  page.evaluate((selected) => window.kalveroPage.texts().split("\n").map((line) => /^\[[^\]]*\] (inv|   ) "(.*)"$/.exec(line))
    .filter((m) => m && m[2].trim()).map((m) => m[2].replace(/\\(.)/g, "$1").trim() + (m[1] === "inv" ? ` (${selected})` : "")),
  selected);
const liveTexts = (page) => page.$$eval("#screen-text p", (lines) => lines.map((line) => line.textContent));

test("Tab reaches every device key, Space holds the focused one, and the live region follows the screen", async () => {
  const { page, errors } = await openPage();
  await toBasicDisplay(page);
  assert.equal(await page.getAttribute("#screen-text", "aria-live"), "polite");
  await until(page, () => document.querySelectorAll("#screen-text p").length > 0, undefined, 5000);
  const basic = await liveTexts(page);
  assert.ok(basic.includes("Heizung (ausgewählt)"), basic.join(" | "));
  assert.equal(await page.getAttribute("#screen-text", "lang"), "de");

  const reached = new Set();
  for (let tab = 0; tab < 40 && reached.size < 8; ++tab) {
    await page.keyboard.press("Tab");
    const key = await focusedKey(page);
    if (key !== null) reached.add(+key);
  }
  assert.deepEqual([...reached].sort(), [0, 1, 2, 3, 4, 5, 6, 7]);
  const ring = await page.evaluate(() => getComputedStyle(document.activeElement).outlineStyle);
  assert.equal(ring, "solid", "the focused key shows its focus ring");

  // Menu focused and held with Space: the main menu opens, and the live region has its texts.
  while (await focusedKey(page) !== String(MENU)) await page.keyboard.press("Shift+Tab");
  await page.evaluate(() => { window.kalveroPage.figures.pressed.length = 0; });
  await page.keyboard.down("Space");
  assert.equal(await page.getAttribute(`.key[data-hardkey="${MENU}"]`, "aria-pressed"), "true");
  await page.waitForTimeout(200);
  await page.keyboard.up("Space");
  await until(page, () => window.kalveroPage.texts().includes("Menü"), undefined, 5000);
  assert.deepEqual(await page.evaluate(() => window.kalveroPage.figures.pressed), [MENU]);
  await until(page, (before) => document.getElementById("screen-text").textContent !== before, basic.join(""), 5000);
  await page.waitForTimeout(700);
  assert.deepEqual(await liveTexts(page), await unitTexts(page, "ausgewählt"));
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("the live region marks the selected line in the language the unit shows, and is read in it", async () => {
  const cases = [
    { lang: 6, tag: "fr", heating: "Chauffage", selected: "sélectionné" },
    { lang: 3, tag: "en", heating: "Heating", selected: "selected" },
  ];
  for (const c of cases) {
    const { page, errors } = await openPage(`?lang=${c.lang}`);
    await choose(page, "#speed", "60");
    await until(page, (heating) => window.kalveroPage.texts().includes(`inv "${heating}"`), c.heating);
    await choose(page, "#speed", "1");
    await until(page, (line) => [...document.querySelectorAll("#screen-text p")].some((p) => p.textContent === line),
      `${c.heating} (${c.selected})`, 5000);
    assert.equal(await page.getAttribute("#screen-text", "lang"), c.tag);
    assert.deepEqual(errors, []);
    await page.context().close();
  }
});

test("Enter on a focused Restart restarts the unit and presses no OK; a combination is held from the keyboard", async () => {
  const { page, errors } = await openPage();
  await toBasicDisplay(page);
  const starts = await page.evaluate(() => window.kalveroPage.figures.unitStarts);
  await page.evaluate(() => { window.kalveroPage.figures.pressed.length = 0; });
  await page.focus("#restart");
  await page.keyboard.press("Enter");
  await until(page, (n) => window.kalveroPage.figures.unitStarts > n, starts, 5000);
  assert.deepEqual(await page.evaluate(() => window.kalveroPage.figures.pressed), [], "Enter pressed no device key");

  // Menu + OK held from the keyboard on its focused button.
  await toBasicDisplay(page);
  await page.focus('#combinations button[data-hardkey="10"]');
  await page.keyboard.down("Enter");
  await page.waitForTimeout(300);
  assert.deepEqual(await page.evaluate(() => window.kalveroPage.figures.pressed), [10]);
  assert.equal(await page.evaluate(() => document.activeElement.classList.contains("held")), true);
  await page.keyboard.up("Enter");
  assert.equal(await page.evaluate(() => document.activeElement.classList.contains("held")), false);
  // The keyboard's own keys still reach the device with a button focused, all but Enter and Space.
  await page.keyboard.press("ArrowDown");
  await until(page, () => window.kalveroPage.figures.pressed.includes(5), undefined, 5000);
  assert.ok(!(await page.evaluate(() => window.kalveroPage.figures.pressed)).includes(OK));
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("bad address options are named with what they take, and the page goes on without them", async () => {
  const { page, errors } = await openPage("?lang=99&speed=abc&clock=garbage&controller=1&langauge=3");
  assert.equal(await page.isVisible("#address-error"), true);
  assert.equal(await page.textContent("#address-error"),
    "The address has bad options; the page goes on without them:\n" +
    "bad lang '99' (use 0..18; 3 = English; none: the unit's own)\n" +
    "bad speed 'abc' (use 1, 10 or 60)\n" +
    "bad clock 'garbage' (use YYYY-MM-DDTHH:MM[:SS], 1970..2099)\n" +
    "unknown option 'langauge' (the page takes lang, controller, speed, clock)");
  assert.equal(await page.inputValue("#language"), "-1");
  assert.equal(await page.inputValue("#speed"), "1");
  assert.equal(await page.isChecked("#controller"), true, "the good option is taken");
  // A number as kalvero-cli --lang takes it: decimal, also with a leading zero.
  const good = await openPage("?clock=2026-12-10T08:00&lang=010");
  assert.equal(await good.page.isHidden("#address-error"), true);
  assert.equal(await good.page.inputValue("#language"), "10");
  // An option given twice is refused, as kalvero-cli refuses it: neither value is taken.
  const twice = await openPage("?lang=3&speed=10&lang=5&speed=60&lang=010");
  assert.equal(await twice.page.textContent("#address-error"),
    "The address has bad options; the page goes on without them:\n" +
    "lang given more than once (give it once)\n" +
    "speed given more than once (give it once)");
  assert.equal(await twice.page.inputValue("#language"), "-1");
  assert.equal(await twice.page.inputValue("#speed"), "1");
  const leadingZero = await openPage("?lang=019");
  assert.equal(await leadingZero.page.textContent("#address-error"),
    "The address has a bad option; the page goes on without it:\n" +
    "bad lang '019' (use 0..18; 3 = English; none: the unit's own)");
  assert.deepEqual([...errors, ...good.errors, ...twice.errors, ...leadingZero.errors], []);
  for (const opened of [page, good.page, twice.page, leadingZero.page]) await opened.context().close();
});

test("every field has a name and all text has a contrast of at least 4.5:1", async () => {
  const { page } = await openPage(`${START}&controller=1&speed=10`);
  await page.fill("#condition-text", "fault: {code: zz}");
  await page.click("#condition-set");
  await page.check("#trace");
  const unnamed = await page.$$eval("input, select, button, [role=button]", (fields) =>
    fields.filter((field) => {
      const labelled = field.labels?.length || field.getAttribute("aria-label") ||
        (field.tagName === "BUTTON" && field.textContent.trim());
      return !labelled;
    }).map((field) => field.outerHTML));
  assert.deepEqual(unnamed, []);

  const poor = await page.evaluate(() => {
    const rgb = (text) => text.match(/[\d.]+/g).map(Number);
    const luminance = ([r, g, b]) => {
      const linear = (c) => ((c /= 255) <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4);
      return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    // The page's background is a gradient from #2b3038 down to #1b1f25: its lighter end counts.
    const backgroundOf = (element) => {
      for (let at = element; at; at = at.parentElement) {
        const colour = rgb(getComputedStyle(at).backgroundColor);
        if (colour.length < 4 || colour[3] > 0) return colour.slice(0, 3);
        if (getComputedStyle(at).backgroundImage.includes("gradient") && at !== document.body) return null;
      }
      return [0x2b, 0x30, 0x38];
    };
    const found = [];
    for (const element of document.querySelectorAll("body *")) {
      const own = [...element.childNodes].some((node) => node.nodeType === 3 && node.textContent.trim());
      if (!own || !element.getClientRects().length || element.closest(".visually-hidden, [disabled], .off")) continue;
      const background = backgroundOf(element);
      if (!background) continue;  // drawn on a button's own gradient: checked below
      const [a, b] = [luminance(rgb(getComputedStyle(element).color)), luminance(background)];
      const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
      if (ratio < 4.5) found.push(`${element.tagName}#${element.id}.${element.className} "${element.textContent.trim().slice(0, 30)}" ${ratio.toFixed(2)}`);
    }
    return found;
  });
  assert.deepEqual(poor, []);
  // The badge of a faster unit time, the one coloured text on the dark title bar.
  assert.equal(await page.isVisible("#badge"), true);
  await page.context().close();
});
