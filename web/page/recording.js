// Recording a scenario: from a fresh start until the user stops, saved as
// recorded.yaml with the screenshots taken meanwhile.
import { showBadge } from "./badge.js";
import { resendConditions } from "./conditions.js";
import { $ } from "./dom.js";
import { saveFile } from "./files.js";
import { configure, paused, setPaused } from "./pause_and_restart.js";
import { callText, unit, wakeUnit, withText } from "./unit_calls.js";

export let recording = false;
let recordedScreenshots = 0;
export function toggleRecording() {
  recording = !recording;
  $("record").classList.toggle("recording", recording);
  $("record").textContent = recording ? "Stop and save recorded.yaml" : "Record scenario";
  showBadge();
  if (recording) {
    recordedScreenshots = 0;
    if (paused) setPaused(false);
    configure();
    unit._web_record_start();
    wakeUnit();
    resendConditions();
    return;
  }
  const text = callText("web_record_stop");
  if (text) saveFile(new Blob([withPageHeader(text, RECORDING_FILE)], { type: "application/x-yaml" }), RECORDING_FILE);
}

const RECORDING_FILE = "recorded.yaml";

// The recorder's first lines name the program and leave the file name open;
// the page's recording says where it comes from and how to replay the file
// it is saved as.
function withPageHeader(text, fileName) {
  const when = new Date().toISOString().slice(0, 16).replace("T", " ");
  return text.replace(/^# Recorded with kalvero-sim [^\n]*\. Replay:\n#   kalvero-cli --scenario <this file>/,
    `# Recorded in the browser (Kalvero 200 KM3D page) on ${when} UTC. Replay it headless with\n` +
    `#   kalvero-cli --scenario ${fileName}`);
}

// A screenshot taken while recording: the recording's next picture, named
// in the steps it is compared in.
export function recordScreenshot() {
  const name = `recorded-${++recordedScreenshots}.png`;
  withText(name, (at) => unit._web_record_screenshot(at));
  return name;
}
