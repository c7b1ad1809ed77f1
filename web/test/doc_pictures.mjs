// The pictures of the page in docs/web.md, taken in headless Chromium after
// a build: `node web/test/doc_pictures.mjs` (writes docs/web-desktop.png,
// web-phone.png, web-tablet.png and web-landscape.png). Each page has just
// played the same scenario.
import { mkdtempSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { openBrowser, until } from "./browser.mjs";

const docs = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "docs");
const SCENARIO = `name: Hot water temperature in English
options: {controller: true, lang: 3, clock: 2026-12-10T08:00}
steps:
  - controller: {language: 3}
  - wait-trace: {text: " BGA_GrundanzeigeMenue Init", timeout: 20s}
  - delay: 500ms
  - press: menu
  - delay: 500ms
  - press: down
  - delay: 300ms
  - press: ok
  - delay: 500ms
  - expect-text: "Hot water temperature"
`;

const work = mkdtempSync(join(tmpdir(), "kalvero-doc-pictures-"));
const session = await openBrowser();
try {
  const scenario = join(work, "hot-water.yaml");
  writeFileSync(scenario, SCENARIO);
  for (const { name, viewport, scale, touch } of [
    { name: "web-desktop.png", viewport: { width: 1366, height: 860 }, scale: 1 },
    { name: "web-phone.png", viewport: { width: 390, height: 844 }, scale: 3, touch: true },
    { name: "web-tablet.png", viewport: { width: 768, height: 1024 }, scale: 2, touch: true },
    { name: "web-landscape.png", viewport: { width: 844, height: 390 }, scale: 3, touch: true },
  ]) {
    const context = await session.browser.newContext({ viewport, deviceScaleFactor: scale, isMobile: touch,
      hasTouch: touch });
    const page = await context.newPage();
    await page.goto(`${session.base}?lang=3&controller=1&speed=10`);
    await until(page, () => window.kalveroPage?.figures.loadMs !== null);
    await page.fill("#condition-text", "fault: [{code: 0x11, source: 5, category: 1}]");
    await page.setInputFiles("#play", scenario);
    await until(page, () => document.getElementById("scenario-result").textContent.startsWith("PASSED"),
      undefined, 60000);
    await page.screenshot({ path: join(docs, name), scale: "css" });
    await context.close();
  }
} finally {
  await session.close();
  rmSync(work, { recursive: true, force: true });
}
