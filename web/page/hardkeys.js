// The unit's hardkeys pressed from the page: by the keyboard, the pointer or
// a focused control held, one way for all.
import { $ } from "./dom.js";
import { startLatency } from "./display.js";
import { figures } from "./figures.js";
import { scenarioPlaying } from "./scenarios.js";
import { unit, wakeUnit } from "./unit_calls.js";

export function key(hardkey, pressed) {
  if (scenarioPlaying) {
    if (pressed) $("status").textContent = "A scenario is playing: its steps alone press keys (Restart ends it).";
    return;
  }
  unit._web_key(hardkey, pressed ? 1 : 0);
  if (pressed) {
    figures.pressed.push(hardkey);
    startLatency();
    wakeUnit();
  }
}

// Space or Enter holds a focused device key or key combination, as long as
// the keyboard key stays down.
export function keyboardHoldable(element, hardkey, onChange) {
  let heldBy = null;
  const release = () => {
    if (heldBy === null) return;
    heldBy = null;
    onChange(false);
    key(hardkey, false);
  };
  element.addEventListener("keydown", (event) => {
    if (event.code !== "Space" && event.code !== "Enter" && event.code !== "NumpadEnter") return;
    event.preventDefault();
    event.stopPropagation();
    if (heldBy !== null || event.ctrlKey || event.altKey || event.metaKey) return;
    heldBy = event.code;
    onChange(true);
    key(hardkey, true);
  });
  element.addEventListener("keyup", (event) => {
    if (event.code !== heldBy) return;
    event.preventDefault();
    event.stopPropagation();
    release();
  });
  element.addEventListener("blur", release);
}

// A control held with the pointer (mouse or touch): pressed until released
// anywhere, as the desktop captures the mouse.
export function holdable(element, hardkey, onChange = () => {}) {
  let held = false;
  const release = () => {
    if (!held) return;
    held = false;
    onChange(false);
    key(hardkey, false);
  };
  element.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || held) return;
    event.preventDefault();
    element.setPointerCapture(event.pointerId);
    held = true;
    onChange(true);
    key(hardkey, true);
  });
  element.addEventListener("pointerup", release);
  element.addEventListener("pointercancel", release);
  element.addEventListener("lostpointercapture", release);
  element.addEventListener("contextmenu", (event) => event.preventDefault());
  keyboardHoldable(element, hardkey, onChange);
}
