// The page in headless Chromium: keys clicked on the device picture give
// the same display as kalvero-cli after the same keys, and what the page
// records replays headless.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { choose, click, deviceKey, openBrowser, until } from "./browser.mjs";

const run = promisify(execFile);
const repository = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const cli = process.env.KALVERO_CLI ?? join(repository, "build", "default", "cli", "kalvero-cli");
const [BACK, UP, , OK, , DOWN, , MENU] = [0, 1, 2, 3, 4, 5, 6, 7];
// A fixed clock, so that the display and the replay do not depend on the day.
const START = "?clock=2026-12-10T08:00&lang=0&controller=1";

let session;
let work;

before(async () => {
  session = await openBrowser();
  work = mkdtempSync(join(tmpdir(), "kalvero-web-"));
});

after(async () => {
  await session?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

async function openPage() {
  const context = await session.browser.newContext({ acceptDownloads: true, viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(session.base + START);
  await until(page, () => window.kalveroPage?.figures.loadMs !== null);
  return { page, errors };
}

async function download(page, action, directory) {
  const [file] = await Promise.all([page.waitForEvent("download"), action()]);
  const path = join(directory, file.suggestedFilename());
  await file.saveAs(path);
  return path;
}

// The display's pixels as the page shows them, at the panel's own size (the
// canvas shows each of them as a block of device pixels).
const canvasPixels = (page) => page.evaluate(() => window.kalveroPage.shownPanel());

// A PNG file's pixels, decoded by the browser.
const pngPixels = (page, path) =>
  page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    return Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data);
  }, readFileSync(path).toString("base64"));

function differingPixels(a, b) {
  assert.equal(a.length, b.length, "the pictures differ in size");
  let count = 0;
  for (let i = 0; i < a.length; i += 4) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  return count;
}

// The replay command the recording names in its first lines.
function replayArguments(yamlPath) {
  const text = readFileSync(yamlPath, "utf8");
  assert.match(text, /^# Recorded in the browser \(Kalvero 200 KM3D page\) on \d{4}-\d\d-\d\d \d\d:\d\d UTC\./);
  const line = text.split("\n").find((l) => l.includes("kalvero-cli --scenario recorded.yaml"));
  assert.ok(line, "the recording says how to replay it, under the name it is saved as");
  return line.replace(/^#\s*kalvero-cli --scenario recorded\.yaml/, "").trim().split(/\s+/).filter(Boolean);
}

test("keys clicked on the device picture: the recording replays in kalvero-cli to the same pixels", async () => {
  const { page, errors } = await openPage();
  await page.click("#record");
  await until(page, () => window.kalveroPage.figures.unitStarts >= 2);
  // Unit time 60x through the start-up screens, then the keys at 1x.
  await choose(page, "#speed", "60");
  await until(page, () => window.kalveroPage.texts().includes('inv "Heizung"'));
  await choose(page, "#speed", "1");
  await choose(page, '[data-condition="unit"]', "fahrenheit");

  for (const key of [DOWN, MENU, DOWN, DOWN, OK, DOWN, BACK, UP]) {
    const before = await page.evaluate(() => window.kalveroPage.texts());
    await click(page, deviceKey(key));
    await until(page, (text) => window.kalveroPage.texts() !== text, before, 5000).catch(() => {});
    await page.waitForTimeout(300);
  }
  const screenshot = await download(page, () => page.click("#screenshot"), work);
  await page.waitForTimeout(500);
  await page.click("#pause");
  await page.waitForTimeout(300);
  const shown = await canvasPixels(page);
  const yaml = await download(page, () => page.click("#record"), work);

  assert.equal(differingPixels(shown, await pngPixels(page, screenshot)), 0, "the screenshot shows the canvas");
  const final = join(work, "final.png");
  const replay = await run(cli, ["--scenario", yaml, ...replayArguments(yaml), "--screenshot", final]).catch(
    (failure) => assert.fail(`the replay failed:\n${failure.stdout}${failure.stderr}\n${readFileSync(yaml, "utf8")}`));
  assert.match(replay.stdout, /PASSED/);
  const text = readFileSync(yaml, "utf8");
  assert.match(text, /controller: \{"unit": "fahrenheit"\}/);
  assert.match(text, /take-screenshot: \{compare-with: "?recorded-1\.png"?\}/);
  assert.equal(differingPixels(shown, await pngPixels(page, final)), 0, "kalvero-cli ends on the page's pixels");
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("a combination held from the panel and the keyboard's keys reach the unit", async () => {
  const { page, errors } = await openPage();
  await choose(page, "#speed", "60");
  await until(page, () => window.kalveroPage.texts().includes('inv "Heizung"'));
  await choose(page, "#speed", "1");
  await page.keyboard.press("Home");  // Menu
  await until(page, () => window.kalveroPage.texts().includes("Menü"), undefined, 5000);
  await page.keyboard.press("Escape");  // Back
  await until(page, () => window.kalveroPage.texts().includes('"Kesseltemperatur"'), undefined, 5000);
  // Menu + OK held 4 s opens the service menu: the combination stays held
  // while the pointer is down. A hold across a refresh of the basic display
  // can go unseen by the unit (headless too, at 2 of 100 start times), so a
  // second and third hold are allowed.
  const combination = await page.locator('#combinations button[data-hardkey="10"]').boundingBox();
  await page.mouse.move(combination.x + combination.width / 2, combination.y + combination.height / 2);
  for (let attempt = 1; ; ++attempt) {
    await page.mouse.down();
    const opened = await until(page, () => window.kalveroPage.texts().includes('inv "Diagnose"'), undefined, 9000)
      .then(() => true, (error) => (attempt < 3 ? false : Promise.reject(error)));
    await page.mouse.up();
    if (opened) break;
    await page.waitForTimeout(500);
  }
  await page.keyboard.press("ArrowDown");
  await until(page, () => window.kalveroPage.texts().includes('inv "Aktorentest"'), undefined, 5000);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("device pictures the reader refuses are named with its reason and the pictures in use stay", async () => {
  const { page } = await openPage();
  await page.setInputFiles("#pictures", [
    { name: "Device.bmp", mimeType: "image/bmp", buffer: Buffer.from("BM not a bitmap") },
    { name: "Device1.bmp", mimeType: "image/bmp", buffer: Buffer.alloc(0) },
  ]);
  await until(page, () => !document.getElementById("picture-error").hidden, undefined, 5000);
  const message = await page.textContent("#picture-error");
  assert.match(message, /^Device\.bmp: .+\nDevice1\.bmp: .+\nThe pictures in use stay\.$/);
  assert.equal(await page.locator(".key").count(), 8);
  await page.context().close();
});
