// The page offline, in headless Chromium: the first visit caches the whole
// site; with the server stopped a reload and a new tab still show the unit,
// and it runs. A new build takes over as a whole, never mixed with the old.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { click, deviceKey, openBrowser, site, until } from "./browser.mjs";

const writer = join(dirname(fileURLToPath(import.meta.url)), "..", "offline", "write_service_worker.mjs");
const START = "?clock=2026-12-10T08:00&lang=0";
const MENU = 7;

async function visit(page, url) {
  await page.goto(url);
  await until(page, () => window.kalveroPage?.figures.loadMs !== null);
}

// The service worker controls the page and has cached the site.
const offlineReady = (page) =>
  until(page, () => Boolean(navigator.serviceWorker.controller), undefined, 20000);

async function unitRuns(page) {
  await page.selectOption("#speed", "60");
  await page.locator("#speed").blur();
  await until(page, () => window.kalveroPage.texts().includes('inv "Heizung"'));
  await click(page, deviceKey(MENU));
  await until(page, () => window.kalveroPage.texts().includes("Menü"), undefined, 5000);
}

test("after the first visit the page loads and runs with the server stopped", async () => {
  const session = await openBrowser();
  try {
    const context = await session.browser.newContext();
    const page = await context.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(String(error)));
    await visit(page, session.base + START);
    await offlineReady(page);
    const cached = await page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith("kalvero-")));
    assert.equal(cached.length, 1);

    await session.stopServer();
    await page.reload();
    await until(page, () => window.kalveroPage?.figures.loadMs !== null);
    await unitRuns(page);
    // A new tab, with other options.
    const another = await context.newPage();
    await visit(another, `${session.base}?lang=0&controller=1`);
    await unitRuns(another);
    assert.deepEqual(errors, []);
  } finally {
    await session.close();
  }
});

test("a new build replaces the cache as a whole once the page loads it", async () => {
  const copy = mkdtempSync(join(tmpdir(), "kalvero-site-"));
  cpSync(site, copy, { recursive: true });
  const session = await openBrowser(copy);
  try {
    const context = await session.browser.newContext();
    const page = await context.newPage();
    await visit(page, session.base + START);
    await offlineReady(page);
    const [oldCache] = await page.evaluate(() => caches.keys());

    // The next build: one file changed, the service worker written anew.
    appendFileSync(join(copy, "app.js"), "\nwindow.kalveroNextBuild = true;\n");
    execFileSync(process.execPath, [writer, copy]);
    assert.notEqual(readFileSync(join(copy, "sw.js"), "utf8").match(/const BUILD = "(\w+)"/)[1], oldCache.slice(8));
    await page.reload();
    await until(page, () => window.kalveroPage?.figures.loadMs !== null);
    await until(page, () => !document.getElementById("update-notice").hidden, undefined, 20000);
    assert.equal(await page.evaluate(() => window.kalveroNextBuild), undefined, "the old build runs on, whole");

    await Promise.all([page.waitForEvent("load", { timeout: 20000 }), page.click("#update-load")]);
    await until(page, () => window.kalveroNextBuild === true && window.kalveroPage?.figures.loadMs !== null,
      undefined, 20000);
    const caches = await page.evaluate(() => caches.keys());
    assert.equal(caches.length, 1);
    assert.notEqual(caches[0], oldCache);
  } finally {
    await session.close();
    rmSync(copy, { recursive: true, force: true });
  }
});
