// The PC keyboard: the device's keys as on the desktop, and the desktop's
// shortcuts.
import { restartFresh, setPaused } from "./pause_and_restart.js";
import { key } from "./hardkeys.js";
import { toggleRecording } from "./recording.js";
import { copyDisplay, screenshot } from "./screenshot.js";

// The PC keyboard as on the desktop.
const KEYBOARD = {
  ArrowUp: 1, ArrowDown: 5, ArrowLeft: 2, ArrowRight: 4, Enter: 3, NumpadEnter: 3,
  Backspace: 0, Escape: 0, F1: 6, Home: 7, KeyM: 7,
};
const keyboardHeld = new Set();
// Controls that take the keyboard's keys themselves: fields take them all,
// buttons and links their Enter and Space.
const FIELDS = "select, input, textarea, [contenteditable]";
const ACTIVATED = "button, a[href], summary, .key";

function keyboard(event, pressed) {
  const target = event.target.closest ? event.target : document.body;
  if (target.closest(FIELDS)) return;
  if (target.closest(ACTIVATED) && ["Enter", "NumpadEnter", "Space"].includes(event.code)) return;
  if (event.ctrlKey || event.altKey || event.metaKey) {
    if (pressed && event.ctrlKey && event.code === "KeyS") { event.preventDefault(); screenshot(); }
    if (pressed && event.ctrlKey && event.code === "KeyC" && !getSelection().toString()) { event.preventDefault(); copyDisplay(); }
    return;
  }
  const shortcuts = { F3: restartFresh, F4: () => setPaused(true), F5: () => setPaused(false), F6: toggleRecording };
  if (pressed && shortcuts[event.code]) { event.preventDefault(); shortcuts[event.code](); return; }
  const hardkey = KEYBOARD[event.code];
  if (hardkey === undefined) return;
  event.preventDefault();
  if (pressed === keyboardHeld.has(event.code)) return;  // the keyboard's own repeat
  if (pressed) keyboardHeld.add(event.code); else keyboardHeld.delete(event.code);
  key(hardkey, pressed);
}

export function setUpKeyboard() {
  window.addEventListener("keydown", (event) => keyboard(event, true));
  window.addEventListener("keyup", (event) => keyboard(event, false));
  window.addEventListener("blur", () => {
    for (const code of keyboardHeld) key(KEYBOARD[code], false);
    keyboardHeld.clear();
  });
}
