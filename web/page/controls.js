// The panel's controls and the key combinations, wired to what they do.
import { address, showAddressProblems } from "./address_options.js";
import { showBadge } from "./badge.js";
import {
  conditionValue, resendConditions, setCondition, setConditions, showConditionError, showControllerState,
} from "./conditions.js";
import { setUpDevicePointer } from "./device_keys.js";
import { loadPictures } from "./device_picture.js";
import { $ } from "./dom.js";
import { holdable } from "./hardkeys.js";
import { setUpKeyboard } from "./keyboard.js";
import { LANGUAGES } from "./languages.js";
import { layout } from "./layout.js";
import { paused, restartFresh, setPaused } from "./pause_and_restart.js";
import { toggleRecording } from "./recording.js";
import { playScenario } from "./scenarios.js";
import { screenshot } from "./screenshot.js";
import { setTrace } from "./trace.js";
import { unit, wakeUnit } from "./unit_calls.js";

const COMBINATIONS = [
  { hardkey: 8, label: "OK + Up" },
  { hardkey: 9, label: "OK + Down" },
  { hardkey: 10, label: "Menu + OK", tip: "hold 4 s" },
  { hardkey: 11, label: "Menu + Down", tip: "hold 2 s" },
  { hardkey: 12, label: "OK + Back", tip: "hold 2 s" },
];

export function setUpControls() {
  const language = $("language");
  language.add(new Option("The unit's own", "-1"));
  LANGUAGES.forEach(({ name }, index) => language.add(new Option(`${index} ${name}`, String(index))));
  language.value = address.options.lang ?? "-1";
  $("controller").checked = address.options.controller === "1";
  $("speed").value = address.options.speed ?? "1";
  showAddressProblems();

  for (const combination of COMBINATIONS) {
    const button = document.createElement("button");
    button.textContent = combination.label;
    button.title = `Hardkey ${combination.hardkey}${combination.tip ? ": " + combination.tip : ""}`;
    button.dataset.hardkey = combination.hardkey;
    holdable(button, combination.hardkey, (down) => button.classList.toggle("held", down));
    $("combinations").appendChild(button);
  }
  $("pause").addEventListener("click", () => setPaused(!paused));
  $("restart").addEventListener("click", restartFresh);
  $("screenshot").addEventListener("click", screenshot);
  $("speed").addEventListener("change", () => {
    unit._web_set_speed(+$("speed").value);
    wakeUnit();
    showBadge();
  });
  language.addEventListener("change", restartFresh);
  $("controller").addEventListener("change", () => {
    showConditionError("");
    unit._web_set_controller($("controller").checked ? 1 : 0);
    showControllerState();
    resendConditions();
  });
  for (const element of document.querySelectorAll("[data-condition]"))
    element.addEventListener("change", () => setCondition(element.dataset.condition, conditionValue(element)));
  $("record").addEventListener("click", toggleRecording);
  $("trace").addEventListener("change", () => setTrace($("trace").checked));
  $("pictures").addEventListener("change", (event) => loadPictures(event.target.files));
  $("play").addEventListener("change", async (event) => {
    const files = [...event.target.files];
    event.target.value = "";  // the same file again plays again
    // One file at a time: the chooser waits while one is read and taken over.
    event.target.disabled = true;
    try {
      await playScenario(files);
    } finally {
      event.target.disabled = false;
    }
  });
  $("condition-form").addEventListener("submit", setConditions);
  // An error belongs to the text that caused it: editing the text ends it.
  $("condition-text").addEventListener("input", () => showConditionError(""));
  setUpKeyboard();
  // After a choice made with the pointer the keyboard drives the device
  // again; a choice made with the keyboard keeps the focus where it is.
  let pointerChose = false;
  window.addEventListener("pointerdown", () => { pointerChose = true; }, true);
  window.addEventListener("keydown", () => { pointerChose = false; }, true);
  $("panel").addEventListener("change", (event) => {
    if (pointerChose && event.target.matches("select, input[type=checkbox]")) event.target.blur();
  });
  new ResizeObserver(() => layout()).observe($("stage"));
  setUpDevicePointer();
  showControllerState();
  showBadge();
}
