// The page on small and large screens in headless Chromium: the device fills
// the space it has, its keys are touch targets of at least 44 CSS px that a
// touch near a key reaches, the display covers whole device pixels, nothing
// is cut off, and the panel keeps a usable width.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { openBrowser, toBasicDisplay, until } from "./browser.mjs";

const START = "?clock=2026-12-10T08:00&lang=0";
const TARGET = 44;
const UP = 1;

let session;
before(async () => {
  session = await openBrowser();
});
after(async () => {
  await session?.close();
});

async function openAt(viewport, deviceScaleFactor, touch = false) {
  const context = await session.browser.newContext({ viewport, deviceScaleFactor, isMobile: touch, hasTouch: touch });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(session.base + START);
  await until(page, () => window.kalveroPage?.figures.loadMs !== null);
  return { page, errors };
}

// What the layout made of the page, measured in the page.
const measure = (page) =>
  page.evaluate(() => {
    const box = (element) => {
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const lcd = document.getElementById("lcd");
    const ratio = window.devicePixelRatio;
    return {
      ratio,
      viewport: { width: document.documentElement.clientWidth, height: window.innerHeight },
      scrollWidth: document.documentElement.scrollWidth,
      device: box(document.getElementById("device")),
      panel: box(document.getElementById("panel")),
      keys: [...document.querySelectorAll(".key")].map((key) => ({ number: +key.dataset.hardkey, ...box(key),
        face: box(key.firstChild) })),
      lcd: { ...box(lcd), pixelsWide: lcd.width, pixelsHigh: lcd.height },
      // Every visible element of the page that lies (partly) left or right of the window.
      cutOff: [...document.querySelectorAll("header *, #stage *, #panel *")]
        .filter((element) => element.getClientRects().length && !element.closest(".visually-hidden"))
        .map((element) => ({ name: `${element.tagName} ${element.id || element.className}`, ...box(element) }))
        .filter((element) => element.width > 0 && (element.left < -0.5 ||
          element.right > document.documentElement.clientWidth + 0.5)),
    };
  });

// The display shows its pixels as they are: its canvas has a pixel for
// each device pixel it covers (to the browser's layout unit of 1/64 px),
// starts on a device pixel's edge, and gives each panel row at least one
// whole device row wherever the screen has the pixels for it.
function assertCrispDisplay(layout) {
  const { lcd, ratio } = layout;
  assert.ok(Math.abs(lcd.width * ratio - lcd.pixelsWide) < 0.05, `canvas ${lcd.pixelsWide} px shown ${lcd.width * ratio}`);
  assert.ok(Math.abs(lcd.height * ratio - lcd.pixelsHigh) < 0.05, `canvas ${lcd.pixelsHigh} px shown ${lcd.height * ratio}`);
  for (const edge of [lcd.left, lcd.top])
    assert.ok(Math.abs(edge * ratio - Math.round(edge * ratio)) < 0.05, `the display starts at ${edge * ratio}`);
}

// The colours the page shows inside the display's box (its outermost CSS
// pixel aside, where the picture's bezel may show in the screenshot): only the panel's two
// shades when no pixel is blurred into another.
async function displayColours(page) {
  const png = await page.locator("#lcd").screenshot();
  return page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext("2d");
    context.drawImage(bitmap, 0, 0);
    const edge = Math.ceil(window.devicePixelRatio) + 1;
    const data = context.getImageData(edge, edge, bitmap.width - 2 * edge, bitmap.height - 2 * edge).data;
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4) colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return [...colours].sort();
  }, png.toString("base64"));
}

test("on a phone (390 x 844 at 3x, touch) the device takes the width and every key is a 44 px target", async () => {
  const { page, errors } = await openAt({ width: 390, height: 844 }, 3, true);
  const layout = await measure(page);
  assert.ok(layout.device.width >= 0.9 * 390, `the device is ${layout.device.width} px wide`);
  assert.equal(layout.keys.length, 8);
  for (const key of layout.keys)
    assert.ok(key.width >= TARGET && key.height >= TARGET, `key ${key.number} is ${key.width} x ${key.height}`);
  assertCrispDisplay(layout);
  assert.ok(layout.lcd.pixelsHigh >= 2 * 160, "each panel row gets two device rows or more");
  await toBasicDisplay(page);
  assert.equal((await displayColours(page)).length, 2, "the display shows its two shades and nothing between");
  assert.deepEqual(layout.cutOff, []);

  // A touch inside Up's target but beside its picture, nearer Up than any other key, is Up's.
  const up = layout.keys.find((key) => key.number === UP);
  assert.ok(up.left < up.face.left - 3);
  await page.evaluate(() => { window.kalveroPage.figures.pressed.length = 0; });
  await page.touchscreen.tap(up.face.left - 3, up.face.top + up.face.height / 2);
  await until(page, () => window.kalveroPage.figures.pressed.length > 0, undefined, 5000);
  assert.deepEqual(await page.evaluate(() => window.kalveroPage.figures.pressed), [UP]);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("at 320 px and a pixel ratio of 1 nothing is cut off and the display stays whole", async () => {
  const { page, errors } = await openAt({ width: 320, height: 640 }, 1);
  const layout = await measure(page);
  assert.ok(layout.scrollWidth <= 320, `the page is ${layout.scrollWidth} px wide`);
  assert.deepEqual(layout.cutOff, []);
  assert.ok(layout.device.left >= 0 && layout.device.right <= 320);
  assertCrispDisplay(layout);
  for (const key of layout.keys)
    assert.ok(key.width >= TARGET && key.height >= TARGET, `key ${key.number} is ${key.width} x ${key.height}`);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("at a pixel ratio of 1 the display is averaged below about 460 px of window, whole pixels above", async () => {
  for (const [width, averaged] of [[440, true], [480, false]]) {
    const { page, errors } = await openAt({ width, height: 800 }, 1);
    const layout = await measure(page);
    assert.equal(layout.lcd.pixelsWide < 240, averaged, `${width} px: the display has ${layout.lcd.pixelsWide} px`);
    assertCrispDisplay(layout);
    assert.deepEqual(errors, []);
    await page.context().close();
  }
});

test("phone landscape, a tablet and 200 % zoom: the whole device in view, the panel usable", async () => {
  for (const { viewport, ratio, touch } of [
    { viewport: { width: 844, height: 390 }, ratio: 3, touch: true },
    { viewport: { width: 768, height: 1024 }, ratio: 2, touch: true },
    { viewport: { width: 683, height: 384 }, ratio: 2 },  // 1366 x 768 at 200 %
    { viewport: { width: 1366, height: 768 }, ratio: 1 },
  ]) {
    const { page, errors } = await openAt(viewport, ratio, touch);
    const layout = await measure(page);
    const name = `${viewport.width} x ${viewport.height}`;
    assert.ok(layout.device.top >= 0 && layout.device.bottom <= viewport.height, `${name}: device ${JSON.stringify(layout.device)}`);
    assert.ok(layout.device.left >= 0 && layout.device.right <= viewport.width, name);
    assert.ok(layout.device.width >= 0.45 * Math.min(viewport.width, 900), `${name}: the device is ${layout.device.width} px wide`);
    assert.ok(layout.panel.width >= 300, `${name}: the panel is ${layout.panel.width} px wide`);
    assert.deepEqual(layout.cutOff, [], name);
    assertCrispDisplay(layout);
    assert.equal((await displayColours(page)).length, 2, `${name}: the display shows two shades and nothing between`);
    assert.deepEqual(errors, [], name);
    await page.context().close();
  }
});
