// Playing a scenario file with the pictures it compares with: read by the
// YAML reader in a worker, taken over by the unit, its outcome shown.
import { CONDITION_DEFAULTS, showControllerState } from "./conditions.js";
import { $ } from "./dom.js";
import { readFile } from "./files.js";
import { configure, paused, setPaused } from "./pause_and_restart.js";
import { recording, toggleRecording } from "./recording.js";
import { unit, wakeUnit, withText } from "./unit_calls.js";

function showScenarioResult(text, outcome) {
  const result = $("scenario-result");
  result.hidden = !text;
  result.textContent = text;
  result.className = outcome ?? "";
}

// A picture as the page sees its pixels, without colour management, so that
// it compares as kalvero-cli compares the file.
async function pictureRgba(file) {
  const bitmap = await createImageBitmap(file, { colorSpaceConversion: "none", premultiplyAlpha: "none" });
  const canvas = document.createElement("canvas");
  canvas.width = bitmap.width;
  canvas.height = bitmap.height;
  const context = canvas.getContext("2d");
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  return context.getImageData(0, 0, canvas.width, canvas.height);
}

// The scenario runs from power-on as on the command line, paced by the unit
// time chosen; its outcome shows below, with kalvero-cli's words.
export async function playScenario(files) {
  showScenarioResult("");
  const scenarios = [...files].filter((file) => /\.ya?ml$/i.test(file.name));
  if (scenarios.length !== 1) {
    showScenarioResult("Choose one scenario file (.yaml), with the pictures it compares with.", "failed");
    return;
  }
  // A picture the browser cannot read fails the step that compares with it, as on the command line.
  for (const file of files) {
    if (!/\.png$/i.test(file.name)) continue;
    const picture = await pictureRgba(file).catch(() => null);
    const at = picture ? unit._malloc(picture.data.length) : 0;
    if (picture) unit.HEAPU8.set(picture.data, at);
    withText(file.name, (name) => unit._web_scenario_picture(name, picture?.width ?? 0, picture?.height ?? 0, at));
    if (at) unit._free(at);
  }
  if (recording) toggleRecording();
  if (paused) setPaused(false);
  configure();
  // The file's bytes as they are, NUL bytes too, read by the YAML reader in
  // a worker: a big file keeps the page responsive meanwhile.
  const file = scenarios[0];
  showScenarioResult(`Reading ${file.name} (${sizeText(file.size)})…`);
  const bytes = await readFile(file);
  let parsed = await parseInWorker(bytes.slice());
  // A worker's stack is smaller than the page's: a deeply nested (and so
  // small) file the worker could not follow is read on the page's thread.
  if (parsed?.error?.message === KalveroYAML.STACK_EXHAUSTED) parsed = null;
  const error = await handOver(file, bytes, parsed);
  if (error) {
    showScenarioResult(error, error.startsWith("SKIPPED ") ? "" : "failed");
    return;
  }
  $("controller").checked = unit._web_controller_on() !== 0;
  for (const element of document.querySelectorAll("[data-condition]")) {
    const value = CONDITION_DEFAULTS[element.dataset.condition];
    if (element.type === "checkbox") element.checked = value === "on"; else element.value = value;
  }
  showControllerState();
  scenarioPlaying = true;
  showScenarioResult(`Playing ${scenarios[0].name}…`);
  wakeUnit();
}

// The unit takes the file over on its own stack, in slices with the page's
// event loop running between them (a big file's steps take seconds), and
// shows how far it has come; empty when the scenario plays, else why not.
function handOver(file, bytes, parsed) {
  return new Promise((done) => {
    unit.onScenarioProgress = (progress) =>
      showScenarioResult(`Taking over ${file.name} (${sizeText(file.size)}): ${Math.floor(100 * progress)} %…`);
    unit.onScenarioTaken = (error) => {
      unit.onScenarioProgress = unit.onScenarioTaken = null;
      unit.parsedYaml = null;
      done(error);
    };
    const at = unit._malloc(Math.max(1, bytes.length));
    unit.HEAPU8.set(bytes, at);
    unit.parsedYaml = parsed ? { size: bytes.length, result: parsed } : null;
    withText(file.name, (name) => unit._web_scenario_play(name, at, bytes.length));
    unit._free(at);
    wakeUnit();
  });
}

function sizeText(bytes) {
  return bytes < 1e6 ? `${Math.ceil(bytes / 1e3)} kB` : `${(bytes / 1e6).toFixed(1)} MB`;
}

// The reader's node list for a scenario's bytes, from a worker; null where
// the browser has no workers (the unit then reads the file itself).
function parseInWorker(bytes) {
  if (typeof Worker !== "function") return Promise.resolve(null);
  return new Promise((done) => {
    const worker = new Worker("yaml_worker.js");
    const finish = (result) => {
      worker.terminate();
      done(result);
    };
    worker.onmessage = (event) => finish(event.data);
    worker.onerror = (event) => {
      event.preventDefault();
      finish({ error: { message: event.message || "the YAML reader failed", line: 1, col: 1 } });
    };
    worker.postMessage(bytes, [bytes.buffer]);
  });
}

export let scenarioPlaying = false;
export function scenarioEnded(passed, report) {
  scenarioPlaying = false;
  // However it ended (a Restart too), the keys are the user's again.
  if ($("status").textContent.startsWith("A scenario is playing")) $("status").textContent = "";
  showScenarioResult(report, passed ? "passed" : "failed");
}
