// Headless Chromium from Debian on the built page, served from 127.0.0.1.
import { chromium } from "playwright-core";
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { serve } from "../serve.mjs";

const repository = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const site = process.env.KALVERO_WEB_SITE ?? join(repository, "build", "web", "site");
export const chromiumPath = process.env.KALVERO_CHROMIUM ?? "/usr/bin/chromium";

// Nothing of the browser's own goes to the network, and every run starts
// with a fresh profile (Playwright makes one per launch).
const FLAGS = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", "--disable-dev-shm-usage", "--disable-features=Translate,MediaRouter"];

export async function openBrowser(directory = site) {
  if (!existsSync(join(directory, "kalvero.wasm"))) throw new Error(`no built page in ${site} (scripts/web.sh --build)`);
  const server = await serve(directory, 0);
  const browser = await chromium.launch({ executablePath: chromiumPath, headless: true, args: FLAGS });
  const base = `http://127.0.0.1:${server.address().port}/`;
  let serving = true;
  const stopServer = async () => {
    if (!serving) return;
    serving = false;
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
  };
  return {
    base,
    browser,
    stopServer,
    async close() {
      await browser.close();
      await stopServer();
    },
  };
}

// Waits in the page until `predicate` (run in the page) holds.
// A time-out names what the display showed, to tell a slow run from a wrong screen.
export async function until(page, predicate, arg, timeout = 20000) {
  try {
    await page.waitForFunction(predicate, arg, { timeout, polling: 50 });
  } catch (error) {
    const shown = await page.evaluate(() => window.kalveroPage?.texts()).catch(() => "(no page)");
    error.message += `\nThe display showed:\n${shown}`;
    throw error;
  }
}

// A real pointer press on a key of the device picture (or any element).
export async function click(page, selector, holdMs = 80) {
  const box = await page.locator(selector).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.waitForTimeout(holdMs);
  await page.mouse.up();
}

export const deviceKey = (number) => `.key[data-hardkey="${number}"]`;

// Chooses in a select as a pointer would: the keyboard drives the device again.
export async function choose(page, selector, value) {
  await page.selectOption(selector, value);
  await page.locator(selector).blur();
}

// The page's unit up to the basic display (unit time 60x through the start-up screens).
export async function toBasicDisplay(page) {
  await choose(page, "#speed", "60");
  await until(page, () => window.kalveroPage.texts().includes('inv "Heizung"'));
  await choose(page, "#speed", "1");
}
