// Measures the page's figures in headless Chromium (after scripts/web.sh --build):
// bundle size, load time to the start-up screen, key latency (key down to
// changed pixels on the canvas) and CPU while the screen saver runs.
//   node web/test/figures.mjs
import { readdirSync, readFileSync, statSync } from "node:fs";
import { loadavg } from "node:os";
import { join } from "node:path";
import { choose, click, deviceKey, openBrowser, site, until } from "./browser.mjs";

const UP = 1;
const DOWN = 5;
const MENU = 7;

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)];
}

// CPU seconds (user + system) of every process this one started (the
// browser's), from /proc.
function browserCpuSeconds(rootPid = process.pid) {
  const ticksPerSecond = 100;
  const children = new Map();
  for (const entry of readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      children.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  const queue = [rootPid];
  while (queue.length) {
    const pid = queue.pop();
    if (pid !== rootPid) total += children.get(pid)?.ticks ?? 0;
    for (const [child, info] of children) if (info.parent === pid) queue.push(child);
  }
  return total / ticksPerSecond;
}

async function toBasicDisplay(page) {
  await choose(page, "#speed", "60");
  await until(page, () => window.kalveroPage.texts().includes('inv "Heizung"'));
  await choose(page, "#speed", "1");
}

const session = await openBrowser();
try {
  const sizeOf = (path) => (statSync(path).isDirectory()
    ? readdirSync(path).reduce((sum, entry) => sum + sizeOf(join(path, entry)), 0) : statSync(path).size);
  const bytes = sizeOf(site);
  console.log(`bundle            ${(bytes / 1048576).toFixed(2)} MB (${readdirSync(site).join(", ")}); goal <= 3 MB`);

  const loads = [];
  for (let i = 0; i < 5; ++i) {
    const context = await session.browser.newContext();
    const page = await context.newPage();
    await page.goto(`${session.base}?lang=0`);
    await until(page, () => window.kalveroPage?.figures.loadMs !== null);
    loads.push(await page.evaluate(() => window.kalveroPage.figures.loadMs));
    await context.close();
  }
  console.log(`load              ${loads.map((ms) => ms.toFixed(0)).join(", ")} ms to the start-up screen ` +
    `(median ${percentile(loads, 50).toFixed(0)} ms, fresh profile each); goal <= 1000 ms`);

  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await page.goto(`${session.base}?lang=0&clock=2026-12-10T08:00`);
  await until(page, () => window.kalveroPage?.figures.loadMs !== null);
  await toBasicDisplay(page);
  await click(page, deviceKey(MENU));
  await page.waitForTimeout(500);
  await page.evaluate(() => { window.kalveroPage.figures.latenciesMs.length = 0; });
  const presses = 40;
  for (let i = 0; i < presses; ++i) {
    await click(page, deviceKey(i % 2 === 0 ? DOWN : UP), 60);
    await page.waitForTimeout(250 + Math.random() * 150);
  }
  const latencies = await page.evaluate(() => window.kalveroPage.figures.latenciesMs);
  console.log(`key latency       p50 ${percentile(latencies, 50).toFixed(0)} ms, p95 ${percentile(latencies, 95).toFixed(0)} ms, ` +
    `max ${Math.max(...latencies).toFixed(0)} ms (${latencies.length} of ${presses} presses changed the display); goal p95 <= 130 ms`);

  // Back to the basic display and five minutes without a key (at 60x): the screen saver.
  await page.evaluate(() => window.kalveroPage.setTrace(true));
  await page.keyboard.press("Escape");
  await choose(page, "#speed", "60");
  let trace = "";
  for (let waited = 0; !trace.includes(" BRA_RuheAnimation Init") && waited < 30000; waited += 200) {
    trace += await page.evaluate(() => window.kalveroPage.takeTrace());
    await page.waitForTimeout(200);
  }
  await page.evaluate(() => window.kalveroPage.setTrace(false));
  await choose(page, "#speed", "1");
  await page.waitForTimeout(3000);
  const cdp = await context.newCDPSession(page);
  await cdp.send("Performance.enable");
  const taskSeconds = async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
  const onLinux = process.platform === "linux";
  // Five runs of 20 s each; the medians are the figures.
  const seconds = 20;
  const pageShares = [];
  const browserShares = [];
  const machineLoads = [];
  for (let run = 0; run < 5; ++run) {
    const [task0, cpu0, wall0] = [await taskSeconds(), onLinux ? browserCpuSeconds() : 0, performance.now()];
    await page.waitForTimeout(seconds * 1000);
    const [task1, cpu1, wall1] = [await taskSeconds(), onLinux ? browserCpuSeconds() : 0, performance.now()];
    const wall = (wall1 - wall0) / 1000;
    pageShares.push((100 * (task1 - task0)) / wall);
    browserShares.push((100 * (cpu1 - cpu0)) / wall);
    machineLoads.push(loadavg()[0]);
  }
  const list = (values) => values.map((v) => v.toFixed(1)).join(", ");
  console.log(`idle CPU          screen saver ${trace.includes(" BRA_RuheAnimation Init") ? "running" : "NOT reached"}, ` +
    `5 runs of ${seconds} s: page ${list(pageShares)} % of a core (median ${percentile(pageShares, 50).toFixed(1)} %)` +
    (onLinux ? `; all Chromium processes ${list(browserShares)} % (median ${percentile(browserShares, 50).toFixed(1)} %)` : "") +
    `; load average ${list(machineLoads)}; goal <= 3 %`);
  await context.close();
} finally {
  await session.close();
}
