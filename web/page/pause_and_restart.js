// Pausing the unit and starting it afresh with the page's settings.
import { clockSetting } from "./address_options.js";
import { showBadge } from "./badge.js";
import { resendConditions, showConditionError } from "./conditions.js";
import { $ } from "./dom.js";
import { unit, wakeUnit } from "./unit_calls.js";

export let paused = false;
export function setPaused(on) {
  if (on === paused) {
    // The desktop's words for the same misuse of F4 and F5.
    $("status").textContent = on ? "Application paused already ..." : "Application is not stopped...";
    return;
  }
  $("status").textContent = "";
  paused = on;
  unit._web_set_paused(on ? 1 : 0);
  $("pause").textContent = on ? "Resume" : "Pause";
  if (!on) wakeUnit();
  showBadge();
}

export function configure() {
  unit._web_configure(clockSetting(), +$("language").value, $("controller").checked ? 1 : 0);
}

// As on the desktop, a restart also ends a pause.
export function restartFresh() {
  showConditionError("");
  if (paused) setPaused(false);
  configure();
  unit._web_restart();
  wakeUnit();
  resendConditions();
}
