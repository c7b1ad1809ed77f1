// The page around the unit: the device picture with its keys, the display,
// the keyboard, and the simulation's controls. The unit itself (firmware,
// paced virtual-time host, simulated controller, recorder) is kalvero.js,
// loaded before this module.
import { beep } from "./beep.js";
import { setUpControls } from "./controls.js";
import { resendConditions } from "./conditions.js";
import { pictureData, showDevice } from "./device_picture.js";
import { buildKeys } from "./device_keys.js";
import { panelChanged, shownPanel } from "./display.js";
import { $ } from "./dom.js";
import { figures } from "./figures.js";
import { layout } from "./layout.js";
import { configure } from "./pause_and_restart.js";
import { scenarioEnded } from "./scenarios.js";
import { setUpTexts } from "./texts.js";
import { setUpOffline } from "./update_offer.js";
import { callText, unit, useUnit } from "./unit_calls.js";

// For tests and measurements from outside (headless Chromium).
window.kalveroPage = {
  figures,
  // Nothing is shown before the unit has started.
  texts: () => (unit ? callText("web_panel_texts") : ""),
  unitMs: () => unit._web_unit_ms(),
  setTrace: (on) => unit._web_set_trace(on ? 1 : 0),
  takeTrace: () => callText("web_take_trace"),
  shownPanel,
};

async function start() {
  setUpOffline();
  setUpControls();
  layout();
  const pressed = new Image();
  pressed.src = "device_pressed.png";
  const device = $("device-picture");
  const [module] = await Promise.all([
    KalveroUnit({
      onPanelChanged: panelChanged,
      onUnitStarted: () => { figures.unitStarts += 1; },
      onScenarioEnded: scenarioEnded,
      onBeep: beep,
    }),
    pressed.decode(),
    device.decode(),
  ]);
  useUnit(module);
  configure();
  unit._web_set_speed(+$("speed").value);
  showDevice(pictureData(device));
  buildKeys(pictureData(pressed));
  unit.callMain([]);
  resendConditions();
}

start().catch((error) => {
  $("status").textContent = `The unit could not start: ${error}`;
  throw error;
});
setUpTexts();
