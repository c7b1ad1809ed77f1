// Scenarios played in the page: one that passes in kalvero-cli passes in
// the page (screen texts, trace, structured controller conditions, a
// screenshot compared with the picture chosen with it), and a scenario
// kalvero-cli refuses or fails is refused or failed in the page with the
// same words.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import { copyFileSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";
import { openBrowser, until } from "./browser.mjs";

const run = promisify(execFile);
const repository = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const cli = process.env.KALVERO_CLI ?? join(repository, "build", "default", "cli", "kalvero-cli");
const OPTIONS = "options: {controller: true, lang: 0, clock: 2026-12-10T08:00}\n";

let session;
let work;

before(async () => {
  session = await openBrowser();
  work = mkdtempSync(join(tmpdir(), "kalvero-web-scenario-"));
});

after(async () => {
  await session?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

async function openPage() {
  const context = await session.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(`${session.base}?speed=60`);
  await until(page, () => window.kalveroPage?.figures.loadMs !== null);
  return { page, errors };
}

// kalvero-cli's output for a scenario file in the work folder, named as the page names it.
async function cliOutput(name) {
  const result = await run(cli, ["--scenario", name], { cwd: work }).catch((failure) => failure);
  return `${result.stdout}${result.stderr}`.trim();
}

// Plays files of the work folder in the page; what it reports when done.
async function play(page, names) {
  await page.evaluate(() => { document.getElementById("scenario-result").hidden = true; });
  await page.setInputFiles("#play", names.map((name) => join(work, name)));
  await until(page, () => {
    const result = document.getElementById("scenario-result");
    return !result.hidden && !/^(Playing|Reading|Taking over) /.test(result.textContent);
  }, undefined, 120000);
  return page.textContent("#scenario-result");
}

test("a scenario that passes in kalvero-cli passes in the page, its screenshot compared with the chosen picture", async () => {
  const steps = readFileSync(join(repository, "tests/menus/scenarios/messages/fault_history.yaml"), "utf8")
    .replace(/^name: .*\n/, "name: Fault history in the page\n" + OPTIONS);
  writeFileSync(join(work, "history.yaml"),
    `${steps.trimEnd()}\n  - take-screenshot: {save-to: history.png, compare-with: history.png}\n`);
  assert.match(await cliOutput("history.yaml"), /^PASSED Fault history in the page:/);

  const { page, errors } = await openPage();
  const report = await play(page, ["history.yaml", "history.png"]);
  assert.match(report, /^PASSED Fault history in the page: \d+ steps, [\d:.]+ of virtual time\.$/);
  assert.equal(await page.getAttribute("#scenario-result", "class"), "passed");

  // Without its picture, or with one the browser cannot read, the step fails in kalvero-cli's words.
  const missing = await play(page, ["history.yaml"]);
  assert.match(missing, /^FAILED .*\nhistory\.yaml:\d+: step \d+ \(take-screenshot: history\.png\) failed at .*: no such picture: history\.png/);
  mkdirSync(join(work, "junk"));
  writeFileSync(join(work, "junk", "history.png"), "not a picture");
  const unreadable = await play(page, ["history.yaml", "junk/history.png"]);
  assert.match(unreadable, /failed at .*: not a readable PNG picture: history\.png$/);
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("a scenario kalvero-cli refuses or fails gets the same words in the page", async () => {
  const cases = [
    { name: "unknown-step.yaml", text: "name: x\nsteps:\n  - pres: ok\n" },
    { name: "bad-condition.yaml", text: `name: x\n${OPTIONS}steps:\n  - controller: {fault: {code: zz}}\n` },
    { name: "bad-list.yaml", text: `name: x\n${OPTIONS}steps:\n  - controller: {history: [{code: 1, source: 1, category: 1}, 5]}\n` },
    { name: "not-a-map.yaml", text: "- press: ok\n" },
    { name: "fails.yaml", text: `name: Fails\n${OPTIONS}steps:\n  - delay: 2s\n  - expect-text: "Nirgends"\n` },
    { name: "empty.yaml", text: "" },
    { name: "skip.yaml", text: "name: Later\nskip: the controller cannot do it yet\nsteps: []\n" },
    // Nesting: the deepest yaml-cpp reads, and one level more.
    ...[496, 497].map((depth) => ({ name: `nested-${depth}.yaml`,
      text: `name: x\nsteps:\n  - delay: 1s\n  - controller: ${"[".repeat(depth)}${"]".repeat(depth)}\n` })),
    { name: "fault-count.yaml", text: `name: Count\n${OPTIONS}steps:\n  - controller: {fault: [{code: 0x11, source: 5, category: 1}, {code: 0x22, source: 9, category: 2}]}\n  - delay: 5s\n  - expect-controller: {fault-count: 2}\n` },
  ];
  // The quality check answers with the beep's trace line.
  const check = "tests/menus/scenarios/hardware_check_protocol.yaml";
  cases.push({ name: "check.yaml", text: readFileSync(join(repository, check), "utf8").replace(/^name: .*\n/, `$&${OPTIONS}`) });
  copyFileSync(join(repository, "tests/menus/scenarios/hardware_check_display_bytes.png"),
    join(work, "hardware_check_display_bytes.png"));
  const { page, errors } = await openPage();
  for (const { name, text } of cases) {
    writeFileSync(join(work, name), text);
    const expected = await cliOutput(name);
    const shown = await play(page, [name, "hardware_check_display_bytes.png"]);
    // A failed run's report ends with the screen's texts; they are compared up to there.
    // kalvero-cli adds the wall time it took.
    const upToScreen = (report) => report.replace(/; on screen:[\s\S]*$/, "").replace(/ in [\d.]+ s\.$/, ".");
    assert.equal(upToScreen(shown), upToScreen(expected), name);
  }
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("a scenario ended by a Restart gives the keys back and says so", async () => {
  writeFileSync(join(work, "long.yaml"), `name: Long\n${OPTIONS}steps:\n  - delay: 10h\n`);
  const { page, errors } = await openPage();
  await page.setInputFiles("#play", join(work, "long.yaml"));
  await until(page, () => document.getElementById("scenario-result").textContent === "Playing long.yaml…", undefined, 30000);
  await page.click(".key[data-hardkey]");
  assert.match(await page.textContent("#status"), /^A scenario is playing/);
  await page.click("#restart");
  await until(page, () => !/^Playing /.test(document.getElementById("scenario-result").textContent), undefined, 30000);
  assert.match(await page.textContent("#scenario-result"), /^FAILED Long\n[\s\S]*restarted before the scenario ended$/);
  assert.equal(await page.textContent("#status"), "");
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("a YAML syntax error is reported at its line, and structured conditions are taken from the panel", async () => {
  writeFileSync(join(work, "syntax.yaml"), "name: x\nsteps:\n  - press: ok\n   - press: down\n");
  const expected = await cliOutput("syntax.yaml");
  const { page, errors } = await openPage();
  const shown = await play(page, ["syntax.yaml"]);
  assert.equal(shown.split(":").slice(0, 2).join(":"), expected.split(":").slice(0, 2).join(":"));
  // A NUL byte is no YAML: the file is refused, not cut short at it.
  writeFileSync(join(work, "nul-byte.yaml"), "name: nul\nsteps:\n  - delay: 1s\n\0\n  - expect-text: \"Nirgends\"\n");
  assert.match(await cliOutput("nul-byte.yaml"), /^nul-byte\.yaml:\d+: /);
  assert.match(await play(page, ["nul-byte.yaml"]), /^nul-byte\.yaml:\d+: /);

  await page.check("#controller");
  await page.fill("#condition-text", "fault: {code: zz}");
  await page.click("#condition-set");
  assert.equal(await page.textContent("#condition-error"), "conditions:1: fault field 'code' takes a number");
  await page.fill("#condition-text", "fault: [{code: 0x11, source: 5, category: 1}], circuits: 1");
  await page.click("#condition-set");
  assert.equal(await page.isHidden("#condition-error"), true, await page.textContent("#condition-error"));
  assert.deepEqual(errors, []);
  await page.context().close();
});

test("a big scenario never holds the page's thread: read in a worker, taken over in slices with its progress shown", async () => {
  // About 6 MB of steps; the page once froze for seconds on such a file. The
  // steps have plain values, whose fields are never looked up.
  const step = "  - delay: 1s\n  - press: down\n";
  writeFileSync(join(work, "big.yaml"), `name: Big\n${OPTIONS}steps:\n${step.repeat(Math.ceil(6e6 / step.length))}`);
  const { page, errors } = await openPage();
  await page.evaluate(() => {
    window.longestTaskMs = 0;
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.longestTaskMs = Math.max(window.longestTaskMs, entry.duration);
    }).observe({ type: "longtask" });
    window.shownResults = new Set();
    const result = document.getElementById("scenario-result");
    new MutationObserver(() => window.shownResults.add(result.textContent.replace(/\d+ %/, "N %")))
      .observe(result, { childList: true, characterData: true, subtree: true });
  });
  await page.setInputFiles("#play", join(work, "big.yaml"));
  await until(page, () => document.getElementById("scenario-result").textContent === "Playing big.yaml…", undefined, 120000);
  const shown = await page.evaluate(() => [...window.shownResults]);
  assert.ok(shown.includes("Reading big.yaml (6.0 MB)…"), shown.join("\n"));
  assert.ok(shown.includes("Taking over big.yaml (6.0 MB): N %…"), shown.join("\n"));
  assert.ok(await page.evaluate(() => window.longestTaskMs) < 200, `a task of ${await page.evaluate(() => window.longestTaskMs)} ms`);
  assert.deepEqual(errors, []);
  await page.context().close();
});
