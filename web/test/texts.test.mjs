// A translator's PO file on the page, without a build: chosen in the page or
// dropped on it, its texts show on the running unit; the check reports with
// the text id, and a broken file names its line and keeps the texts shown.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { openBrowser, until } from "./browser.mjs";

const repository = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const english = readFileSync(join(repository, "lang", "gb.po"), "utf8");
const french = readFileSync(join(repository, "lang", "fr.po"), "utf8");

// The file with text 126 (the basic display's "Heizung" line) as given.
function withHeating(po, heating) {
  const entry = /msgctxt "126"\nmsgid "Heizung"\nmsgstr "[^"]*"/;
  assert.match(po, entry);
  return po.replace(entry, `msgctxt "126"\nmsgid "Heizung"\nmsgstr "${heating}"`);
}

let session;

before(async () => {
  session = await openBrowser();
});

after(async () => {
  await session?.close();
});

const shows = (page, text) => until(page, (t) => window.kalveroPage.texts().includes(t), text);
const report = (page) => page.locator("#texts-report").textContent();
const choose = (page, name, content) =>
  page.setInputFiles("#texts", { name, mimeType: "text/x-gettext-translation", buffer: Buffer.from(content) });

test("a chosen or dropped PO file shows on the unit, with the check's report", async () => {
  const page = await session.browser.newPage({ viewport: { width: 1280, height: 800 } });
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(session.base + "?clock=2026-12-10T08:00&lang=3");
  await shows(page, "Heating");

  await choose(page, "gb.po", withHeating(english, "Warmth"));
  await shows(page, "Warmth");
  assert.match(await report(page), /^gb\.po: the texts of GB \(3\), nothing to report from the check$/);

  // A character the font lacks: reported with its id, the unit goes on.
  await choose(page, "gb.po", withHeating(english, "Warmth ☃"));
  await until(page, () => document.getElementById("texts-report").textContent.includes("text 126: characters"));
  assert.match(await report(page), /gb\.po: text 126: characters not in FontNormal: U\+2603/);

  // A quote left open: the line is named, the texts shown stay.
  const broken = withHeating(english, "Heat").replace('msgstr "Heat"', 'msgstr "Heat');
  const line = broken.split("\n").indexOf('msgstr "Heat') + 1;
  await choose(page, "broken.po", broken);
  await until(page, () => document.getElementById("texts-report").textContent.includes("broken.po:"));
  assert.equal(await report(page), `broken.po:${line}: missing closing quote\nThe texts shown stay.`);
  assert.ok(await page.locator("#texts-report.error").isVisible());
  assert.ok((await page.evaluate(() => window.kalveroPage.texts())).includes("Warmth"));

  // French dropped on the page: the unit starts again in French.
  const dataTransfer = await page.evaluateHandle((content) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([content], "fr.po"));
    return transfer;
  }, withHeating(french, "Chauffer"));
  await page.dispatchEvent("#device", "drop", { dataTransfer });
  await shows(page, "Chauffer");
  assert.equal(await page.locator("#language").inputValue(), "6");

  // Any other file dropped leaves the page and the unit as they are.
  const other = await page.evaluateHandle(() => {
    const transfer = new DataTransfer();
    transfer.items.add(new File(["steps: []"], "notes.yaml"));
    return transfer;
  });
  await page.dispatchEvent("#device", "drop", { dataTransfer: other });
  assert.equal(await report(page), "Only a translation file (.po) can be dropped on the page.");
  assert.ok((await page.evaluate(() => window.kalveroPage.texts())).includes("Chauffer"));
  assert.deepEqual(errors, []);
  await page.close();
});
