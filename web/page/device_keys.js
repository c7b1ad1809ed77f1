// The device's keys: found in the pressed-keys picture, each a focusable
// button over the picture, held with the keyboard or the pointer.
import { $ } from "./dom.js";
import { showPictureError, withoutTransparent } from "./device_picture.js";
import { key, keyboardHoldable } from "./hardkeys.js";
import { layout } from "./layout.js";
import { unit } from "./unit_calls.js";

const KEY_NAMES = ["Back", "Up", "Left", "OK", "Right", "Down", "Help", "Menu"];
// The pressed-keys picture as a URL: the faces of the keys held.
export let pressedPicture = null;

// The pressed-keys picture for the look of a held key, and the hardkeys
// found in it by the desktop's scan. Each key is a focusable button whose
// box is its touch target and whose face shows the key's own pixels.
export function buildKeys(pressedData) {
  const keys = $("keys");
  keys.textContent = "";
  const bytes = unit._malloc(pressedData.data.length);
  unit.HEAPU8.set(pressedData.data, bytes);
  const count = unit._web_scan_hardkeys(bytes, pressedData.width, pressedData.height);
  unit._free(bytes);
  const scanError = unit.UTF8ToString(unit._web_scan_error());
  if (scanError) showPictureError(scanError);

  pressedPicture = withoutTransparent(pressedData);

  for (let number = 0; number < count; ++number) {
    const at = unit._web_hardkey_rect(number) >> 2;
    const [x0, y0, x1, y1] = unit.HEAP32.subarray(at, at + 4);
    if (x1 <= x0) continue;
    const element = document.createElement("div");
    element.className = "key";
    element.dataset.hardkey = number;
    element.dataset.rect = [x0, y0, x1 - x0 + 1, y1 - y0 + 1].join(",");
    element.title = KEY_NAMES[number] || `Hardkey ${number}`;
    element.tabIndex = 0;
    element.setAttribute("role", "button");
    element.setAttribute("aria-label", element.title);
    element.appendChild(Object.assign(document.createElement("span"), { className: "face" }));
    keyboardHoldable(element, number, (down) => showKeyHeld(element, down));
    keys.appendChild(element);
  }
  layout();
}

function showKeyHeld(element, down) {
  element.classList.toggle("pressed", down);
  element.setAttribute("aria-pressed", String(down));
}

function keyAt(clientX, clientY) {
  let best = null;
  let bestDistance = Infinity;
  for (const element of document.querySelectorAll(".key")) {
    const box = element.getBoundingClientRect();
    if (clientX < box.left || clientX > box.right || clientY < box.top || clientY > box.bottom) continue;
    const face = element.firstChild.getBoundingClientRect();
    const dx = Math.max(face.left - clientX, 0, clientX - face.right);
    const dy = Math.max(face.top - clientY, 0, clientY - face.bottom);
    const distance = Math.hypot(dx, dy);
    if (distance < bestDistance) {
      best = element;
      bestDistance = distance;
    }
  }
  return best;
}

// Device keys held with the pointer (mouse or fingers, several at once):
// pressed until released anywhere, as the desktop captures the mouse.
export function setUpDevicePointer() {
  const device = $("device");
  const held = new Map();  // pointer id -> key element
  const release = (event) => {
    const element = held.get(event.pointerId);
    if (!element) return;
    held.delete(event.pointerId);
    showKeyHeld(element, false);
    key(+element.dataset.hardkey, false);
  };
  device.addEventListener("pointerdown", (event) => {
    if (event.button !== 0) return;
    const element = keyAt(event.clientX, event.clientY);
    if (!element) return;
    event.preventDefault();
    device.setPointerCapture(event.pointerId);
    held.set(event.pointerId, element);
    showKeyHeld(element, true);
    key(+element.dataset.hardkey, true);
  });
  device.addEventListener("pointerup", release);
  device.addEventListener("pointercancel", release);
  device.addEventListener("lostpointercapture", release);
  device.addEventListener("contextmenu", (event) => event.preventDefault());
}
