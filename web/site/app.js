// The page around the unit: the device picture with its keys, the display,
// the keyboard, and the simulation's controls. The unit itself (firmware,
// paced virtual-time host, simulated controller, recorder) is kalvero.js.
"use strict";

// The size of the device pictures in use (the built-in pair's until another is loaded).
let pictureWidth = 450;
let pictureHeight = 311;
const LCD_X = 45;
const LCD_Y = 30;
const LCD_WIDTH = 240;
const LCD_HEIGHT = 160;
const TRANSPARENT = [0x00, 0xff, 0x00];

const KEY_NAMES = ["Back", "Up", "Left", "OK", "Right", "Down", "Help", "Menu"];
const COMBINATIONS = [
  { hardkey: 8, label: "OK + Up" },
  { hardkey: 9, label: "OK + Down" },
  { hardkey: 10, label: "Menu + OK", tip: "hold 4 s" },
  { hardkey: 11, label: "Menu + Down", tip: "hold 2 s" },
  { hardkey: 12, label: "OK + Back", tip: "hold 2 s" },
];
// The PC keyboard as on the desktop.
const KEYBOARD = {
  ArrowUp: 1, ArrowDown: 5, ArrowLeft: 2, ArrowRight: 4, Enter: 3, NumpadEnter: 3,
  Backspace: 0, Escape: 0, F1: 6, Home: 7, KeyM: 7,
};
// The unit's languages 0..18: the name the chooser shows, the tag the screen
// reader reads the unit's texts in, and the word the live region adds to
// the selected (inverted) text runs. The unit's own "Wurde gewählt" tells
// that a choice was confirmed, which a cursor line has not been.
const LANGUAGES = [
  { name: "Deutsch", tag: "de", selected: "ausgewählt" },
  { name: "Česky", tag: "cs", selected: "vybráno" },
  { name: "Dansk", tag: "da", selected: "valgt" },
  { name: "English", tag: "en", selected: "selected" },
  { name: "Español", tag: "es", selected: "seleccionado" },
  { name: "Estnisch", tag: "et", selected: "valitud" },
  { name: "Français", tag: "fr", selected: "sélectionné" },
  { name: "Hrvatski", tag: "hr", selected: "odabrano" },
  { name: "Italiano", tag: "it", selected: "selezionato" },
  { name: "Lettisch", tag: "lv", selected: "atlasīts" },
  { name: "Litauisch", tag: "lt", selected: "pasirinkta" },
  { name: "magyar", tag: "hu", selected: "kijelölve" },
  { name: "Nederlands", tag: "nl", selected: "geselecteerd" },
  { name: "Polski", tag: "pl", selected: "zaznaczone" },
  { name: "Русский", tag: "ru", selected: "выбрано" },
  { name: "Română", tag: "ro", selected: "selectat" },
  { name: "Slovensko", tag: "sl", selected: "izbrano" },
  { name: "Svenska", tag: "sv", selected: "markerad" },
  { name: "Türkçe", tag: "tr", selected: "seçili" },
];
// The controller's start data: a condition at another value is sent again after each fresh start.
const CONDITION_DEFAULTS = { fault: "off", maintenance: "off", silent: "off", circuits: "2", unit: "celsius" };

const $ = (id) => document.getElementById(id);

let unit = null;  // the module
let scale = 1;    // CSS pixels per picture pixel
let pressedPicture = null;
// pressed: the hardkeys the page pressed, in order.
const figures = { loadMs: null, latenciesMs: [], unitStarts: 0, pressed: [] };
// For tests and measurements from outside (headless Chromium).
window.kalveroPage = {
  figures,
  texts: () => callText("web_panel_texts"),
  unitMs: () => unit._web_unit_ms(),
  setTrace: (on) => unit._web_set_trace(on ? 1 : 0),
  takeTrace: () => callText("web_take_trace"),
  shownPanel: () => Array.from(panelContext.getImageData(0, 0, LCD_WIDTH, LCD_HEIGHT).data),
};

// ---- The unit ---------------------------------------------------------------

// The unit's functions are called directly: ccall would take the unit,
// which always waits in a delay between calls, for busy and return a promise.
function withText(text, use) {
  const size = unit.lengthBytesUTF8(text) + 1;
  const at = unit._malloc(size);
  unit.stringToUTF8(text, at, size);
  try {
    return use(at);
  } finally {
    unit._free(at);
  }
}

function callText(name, ...texts) {
  const call = (pointers) => unit.UTF8ToString(unit[`_${name}`](...pointers));
  const pass = (rest, pointers) =>
    rest.length === 0 ? call(pointers) : withText(rest[0], (at) => pass(rest.slice(1), [...pointers, at]));
  return pass(texts, []);
}

// ---- Address options ----------------------------------------------------------

// Checked as kalvero-cli checks its options: a bad one is named with what it
// takes, and the page goes on without it.
const CLOCK_FORMAT = "YYYY-MM-DDTHH:MM[:SS], 1970..2099";
const ADDRESS_OPTIONS = {
  lang: { allowed: "0..18; 3 = English; none: the unit's own", valid: (v) => wholeNumberIn(v, 0, 18) !== null },
  controller: { allowed: "1 (on) or 0 (off)", valid: (v) => v === "0" || v === "1" },
  speed: { allowed: "1, 10 or 60", valid: (v) => ["1", "10", "60"].includes(v) },
  clock: { allowed: CLOCK_FORMAT, valid: (v) => clockSeconds(v) !== 0 },
};
// The language as the unit takes it: "03" is 3.
ADDRESS_OPTIONS.lang.value = (v) => String(wholeNumberIn(v, 0, 18));

// A whole number as kalvero-cli reads one (leading blanks, a sign and
// leading zeros allowed; always decimal: "03" is 3, "010" is 10), within
// lo..hi; null for anything else.
function wholeNumberIn(text, lo, hi) {
  if (!/^\s*[+-]?\d+$/.test(text)) return null;
  const value = Number(text.trim());
  return value >= lo && value <= hi ? Math.abs(value) : null;
}

// "2026-12-10T08:00[:SS]" as kalvero-cli --clock takes it (1970..2099) as
// local seconds since 1970; 0 for anything else.
function clockSeconds(text) {
  const m = /^(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d)(?::(\d\d))?$/.exec(text);
  if (!m) return 0;
  const [year, month, day, hour, minute, second] = m.slice(1).map((part) => Number(part ?? 0));
  const seconds = Date.UTC(year, month - 1, day, hour, minute, second) / 1000;
  const back = new Date(seconds * 1000);
  const exact = back.getUTCFullYear() === year && back.getUTCMonth() === month - 1 && back.getUTCDate() === day &&
    back.getUTCHours() === hour && back.getUTCMinutes() === minute && back.getUTCSeconds() === second;
  return exact && year >= 1970 && year <= 2099 ? seconds : 0;
}

// The options the page takes, the bad ones left out; problems lists why.
function addressOptions(search) {
  const options = {};
  const problems = [];
  const seen = new Set();
  const repeats = new Set();
  for (const [name, value] of new URLSearchParams(search)) {
    const option = ADDRESS_OPTIONS[name];
    const repeated = seen.has(name);
    seen.add(name);
    if (!option) {
      problems.push(`unknown option '${name}' (the page takes ${Object.keys(ADDRESS_OPTIONS).join(", ")})`);
    } else if (repeated) {
      // As kalvero-cli refuses an option given twice, neither value is taken.
      if (!repeats.has(name)) problems.push(`${name} given more than once (give it once)`);
      repeats.add(name);
      delete options[name];
    } else if (!option.valid(value)) {
      problems.push(`bad ${name} '${value}' (use ${option.allowed})`);
    } else {
      options[name] = option.value ? option.value(value) : value;
    }
  }
  return { options, problems };
}

const address = addressOptions(location.search);

function showAddressProblems() {
  const notice = $("address-error");
  notice.hidden = address.problems.length === 0;
  notice.textContent = address.problems.length
    ? `The address has ${address.problems.length === 1 ? "a bad option" : "bad options"}; the page goes on without ` +
      `${address.problems.length === 1 ? "it" : "them"}:\n` + address.problems.join("\n")
    : "";
}

function clockSetting() {
  return address.options.clock ? clockSeconds(address.options.clock) : 0;
}

function configure() {
  unit._web_configure(clockSetting(), +$("language").value, $("controller").checked ? 1 : 0);
}

// As on the desktop, a restart also ends a pause.
function restartFresh() {
  showConditionError("");
  if (paused) setPaused(false);
  configure();
  unit._web_restart();
  wakeUnit();
  resendConditions();
}

function wakeUnit() {
  const wake = unit.wakeUnit;
  if (wake) queueMicrotask(wake);
}

// ---- The display --------------------------------------------------------------

const lcd = $("lcd");
const lcdContext = lcd.getContext("2d");
// The panel at its own size; the canvas shows it scaled to device pixels.
const panelCanvas = new OffscreenCanvas(LCD_WIDTH, LCD_HEIGHT);
const panelContext = panelCanvas.getContext("2d");
const lcdImage = panelContext.createImageData(LCD_WIDTH, LCD_HEIGHT);
let lastPixels = new Uint8Array(LCD_WIDTH * LCD_HEIGHT);
let lastShades = [-1, -1];
let drawPending = false;
let latencyStart = null;

function panelShades() {
  return [unit._web_panel_dark() >>> 0, unit._web_panel_light() >>> 0];
}

// The panel's rows y0..y1 (all by default) as RGBA into `target`.
function panelRgba(target, y0 = 0, y1 = LCD_HEIGHT - 1) {
  const at = unit._web_panel_pixels();
  if (!at) return false;
  const pixels = unit.HEAPU8.subarray(at, at + LCD_WIDTH * LCD_HEIGHT);
  const shades = panelShades();
  for (let i = y0 * LCD_WIDTH; i < (y1 + 1) * LCD_WIDTH; ++i) {
    const rgb = shades[pixels[i] !== 0 ? 1 : 0];
    target[4 * i] = rgb >>> 16;
    target[4 * i + 1] = (rgb >>> 8) & 0xff;
    target[4 * i + 2] = rgb & 0xff;
    target[4 * i + 3] = 0xff;
  }
  return pixels;
}

// The panel onto the canvas, whose pixels are the screen's device pixels:
// each panel pixel becomes a block of whole device pixels (blocks differ by
// at most one pixel where the size is not a whole multiple), so no row is
// blurred or lost; below one device pixel per panel pixel it is averaged.
// Only the area that changed (panel pixels x0..x1, y0..y1) is drawn, so the
// browser repaints no more than that.
function showPanel(area = { x0: 0, y0: 0, x1: LCD_WIDTH - 1, y1: LCD_HEIGHT - 1 }) {
  const across = lcd.width / LCD_WIDTH;
  const down = lcd.height / LCD_HEIGHT;
  const left = Math.max(0, Math.floor(area.x0 * across) - 1);
  const top = Math.max(0, Math.floor(area.y0 * down) - 1);
  const right = Math.min(lcd.width, Math.ceil((area.x1 + 1) * across) + 1);
  const bottom = Math.min(lcd.height, Math.ceil((area.y1 + 1) * down) + 1);
  lcdContext.save();
  lcdContext.beginPath();
  lcdContext.rect(left, top, right - left, bottom - top);
  lcdContext.clip();
  lcdContext.imageSmoothingEnabled = lcd.width < LCD_WIDTH;
  lcdContext.imageSmoothingQuality = "high";
  lcdContext.drawImage(panelCanvas, 0, 0, lcd.width, lcd.height);
  lcdContext.restore();
}

// The area of the panel whose pixels differ from the last drawn; null when none.
function changedArea(pixels) {
  let x0 = LCD_WIDTH, y0 = LCD_HEIGHT, x1 = -1, y1 = -1;
  for (let y = 0; y < LCD_HEIGHT; ++y) {
    const row = y * LCD_WIDTH;
    for (let x = 0; x < LCD_WIDTH; ++x) {
      if (pixels[row + x] === lastPixels[row + x]) continue;
      if (x < x0) x0 = x;
      if (x > x1) x1 = x;
      if (y0 === LCD_HEIGHT) y0 = y;
      y1 = y;
    }
  }
  return x1 < 0 ? null : { x0, y0, x1, y1 };
}

// Draws only when the panel's pixels or shades changed since the last drawing.
function drawPanel() {
  drawPending = false;
  const at = unit._web_panel_pixels();
  if (!at) return;
  const pixels = unit.HEAPU8.subarray(at, at + LCD_WIDTH * LCD_HEIGHT);
  const shades = panelShades();
  const everything = { x0: 0, y0: 0, x1: LCD_WIDTH - 1, y1: LCD_HEIGHT - 1 };
  const area = shades[0] !== lastShades[0] || shades[1] !== lastShades[1] ? everything : changedArea(pixels);
  if (!area) return;
  lastPixels.set(pixels);
  lastShades = shades;
  panelRgba(lcdImage.data, area.y0, area.y1);
  panelContext.putImageData(lcdImage, 0, 0, area.x0, area.y0, area.x1 - area.x0 + 1, area.y1 - area.y0 + 1);
  showPanel(area);
  screenTextChanged();
  const now = performance.now();
  if (figures.loadMs === null && pixels.some((p) => p !== 0)) {
    figures.loadMs = now;
    $("status").textContent = "";
  }
  if (latencyStart !== null) {
    figures.latenciesMs.push(now - latencyStart);
    latencyStart = null;
  }
}

function panelChanged() {
  if (drawPending) return;
  drawPending = true;
  requestAnimationFrame(drawPanel);
}

// The screen's texts for assistive technology: a visually hidden live
// region with the text runs the unit drew, top to bottom, the inverted
// (selected) ones marked in the language the unit shows, which is also the
// region's language; updated when they change, at most twice a second.
const SCREEN_TEXT_PAUSE_MS = 500;
let screenTextTimer = 0;
let lastScreenText = "";
let screenTextReadAt = -Infinity;

function shownLanguage() {
  return LANGUAGES[unit._web_shown_language()] ?? LANGUAGES[0];
}

function screenTexts(selected) {
  const lines = callText("web_panel_texts").split("\n");
  const texts = [];
  for (const line of lines) {
    const m = /^\[[^\]]*\] (inv|   ) "(.*)"$/.exec(line);
    if (!m) continue;
    const text = m[2].replace(/\\(.)/g, "$1").trim();
    if (text) texts.push(m[1] === "inv" ? `${text} (${selected})` : text);
  }
  return texts;
}

function updateScreenText() {
  screenTextTimer = 0;
  screenTextReadAt = performance.now();
  const language = shownLanguage();
  const texts = screenTexts(language.selected);
  const joined = texts.join("\n");
  if (joined === lastScreenText) return;
  lastScreenText = joined;
  const region = $("screen-text");
  region.lang = language.tag;
  region.replaceChildren(...texts.map((text) => Object.assign(document.createElement("p"), { textContent: text })));
}

function screenTextChanged() {
  // The first change after a pause at once; while the display keeps
  // changing (the screen saver, say), its texts are read twice a second.
  const wait = Math.max(0, screenTextReadAt + SCREEN_TEXT_PAUSE_MS - performance.now());
  if (!screenTextTimer) screenTextTimer = setTimeout(updateScreenText, wait);
}

function savePng(blob, name) {
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 10000);
}

// The display at zoom 1 as PNG, pixel for pixel as kalvero-cli --screenshot saves it.
function displayPng() {
  const canvas = document.createElement("canvas");
  canvas.width = LCD_WIDTH;
  canvas.height = LCD_HEIGHT;
  const context = canvas.getContext("2d");
  const image = context.createImageData(LCD_WIDTH, LCD_HEIGHT);
  if (!panelRgba(image.data)) return null;
  context.putImageData(image, 0, 0);
  return new Promise((done) => canvas.toBlob(done, "image/png"));
}

// Ctrl+C as on the desktop: the display on the clipboard.
async function copyDisplay() {
  const png = await displayPng();
  if (!png) return;
  try {
    await navigator.clipboard.write([new ClipboardItem({ "image/png": png })]);
    $("status").textContent = "The display is on the clipboard.";
  } catch (error) {
    $("status").textContent = `The browser keeps the clipboard closed (${error.message}); use Screenshot.`;
  }
}

async function screenshot() {
  const png = displayPng();
  if (!png) return;
  let name;
  if (recording) {
    name = `recorded-${++recordedScreenshots}.png`;
    withText(name, (at) => unit._web_record_screenshot(at));
  } else {
    name = `kalvero-${new Date().toISOString().replace(/[-:]/g, "").slice(0, 15)}.png`;
  }
  savePng(await png, name);
}

// ---- Keys -------------------------------------------------------------------

function key(hardkey, pressed) {
  if (scenarioPlaying) {
    if (pressed) $("status").textContent = "A scenario is playing: its steps alone press keys (Restart ends it).";
    return;
  }
  unit._web_key(hardkey, pressed ? 1 : 0);
  if (pressed) {
    figures.pressed.push(hardkey);
    if (latencyStart === null) latencyStart = performance.now();
    wakeUnit();
  }
}

// Space or Enter holds a focused device key or key combination, as long as
// the keyboard key stays down.
function keyboardHoldable(element, hardkey, onChange) {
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
function holdable(element, hardkey, onChange = () => {}) {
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

function pictureData(image) {
  const canvas = document.createElement("canvas");
  canvas.width = image.naturalWidth || image.width;
  canvas.height = image.naturalHeight || image.height;
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  return context.getImageData(0, 0, canvas.width, canvas.height);
}

// A picture with its transparent colour cleared, as a URL for the page.
function withoutTransparent(data) {
  const clear = new ImageData(new Uint8ClampedArray(data.data), data.width, data.height);
  for (let i = 0; i < clear.data.length; i += 4) {
    if (clear.data[i] === TRANSPARENT[0] && clear.data[i + 1] === TRANSPARENT[1] && clear.data[i + 2] === TRANSPARENT[2])
      clear.data[i + 3] = 0;
  }
  const canvas = document.createElement("canvas");
  canvas.width = clear.width;
  canvas.height = clear.height;
  canvas.getContext("2d").putImageData(clear, 0, 0);
  return canvas.toDataURL();
}

// The device picture shaped by its transparent colour, as the desktop shapes its window.
function showDevice(deviceData) {
  pictureWidth = deviceData.width;
  pictureHeight = deviceData.height;
  $("device-picture").src = withoutTransparent(deviceData);
}

// The pressed-keys picture for the look of a held key, and the hardkeys
// found in it by the desktop's scan. Each key is a focusable button whose
// box is its touch target and whose face shows the key's own pixels.
function buildKeys(pressedData) {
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

// Touch targets: a key's box is at least this large (CSS pixels) each way,
// centred on the key; where boxes overlap, a touch goes to the nearest key.
const TOUCH_TARGET = 44;
// Room kept under the device for the status line, in CSS pixels.
const STATUS_ROOM = 32;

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
function setUpDevicePointer() {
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

// The device as large as its space allows (any scale: the picture is
// smoothed, the display drawn at device pixels); in a narrow window it takes
// the width, kept within the window's height, and the panel follows below.
function layout() {
  const stage = $("stage");
  const ratio = window.devicePixelRatio || 1;
  const style = getComputedStyle(stage);
  const width = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const narrow = matchMedia("(max-width: 760px)").matches;
  const header = document.querySelector("header").getBoundingClientRect().height;
  const height = (narrow ? window.innerHeight - header : stage.clientHeight) -
    parseFloat(style.paddingTop) - parseFloat(style.paddingBottom) - STATUS_ROOM;
  scale = Math.max(0.1, Math.min(width / pictureWidth, height / pictureHeight));
  const device = $("device");
  const deviceWidth = pictureWidth * scale;
  const deviceHeight = pictureHeight * scale;
  device.style.width = `${deviceWidth}px`;
  device.style.height = `${deviceHeight}px`;
  placeDisplay(ratio);
  for (const element of document.querySelectorAll(".key")) {
    const [x, y, w, h] = element.dataset.rect.split(",").map(Number);
    const boxWidth = Math.min(deviceWidth, Math.max(w * scale, TOUCH_TARGET));
    const boxHeight = Math.min(deviceHeight, Math.max(h * scale, TOUCH_TARGET));
    const left = Math.min(Math.max((x + w / 2) * scale - boxWidth / 2, 0), deviceWidth - boxWidth);
    const top = Math.min(Math.max((y + h / 2) * scale - boxHeight / 2, 0), deviceHeight - boxHeight);
    Object.assign(element.style, {
      left: `${left}px`, top: `${top}px`, width: `${boxWidth}px`, height: `${boxHeight}px`,
    });
    Object.assign(element.firstChild.style, {
      left: `${x * scale - left}px`, top: `${y * scale - top}px`, width: `${w * scale}px`, height: `${h * scale}px`,
      backgroundImage: `url(${pressedPicture})`,
      backgroundSize: `${deviceWidth}px ${deviceHeight}px`,
      backgroundPosition: `${-x * scale}px ${-y * scale}px`,
    });
  }
}

// A display this much smaller than its place in the picture still takes
// whole device pixels per panel pixel (all blocks alike), centred on its
// dark place; for more the blocks differ by one device pixel.
const WHOLE_STEPS_LOSS = 0.15;

// The display's canvas covers whole device pixels, from a device pixel's
// edge, and has a pixel of its own for each: the browser shows them as they
// are, without resampling.
function placeDisplay(ratio) {
  const exact = scale * ratio;  // device pixels per panel pixel
  const whole = Math.floor(exact);
  const step = whole >= 1 && whole >= (1 - WHOLE_STEPS_LOSS) * exact ? whole : exact;
  const width = Math.max(1, Math.round(LCD_WIDTH * step));
  const height = Math.max(1, Math.round(LCD_HEIGHT * step));
  const left = LCD_X * scale + (LCD_WIDTH * scale - width / ratio) / 2;
  const top = LCD_Y * scale + (LCD_HEIGHT * scale - height / ratio) / 2;
  Object.assign(lcd.style, {
    left: `${left}px`, top: `${top}px`, width: `${width / ratio}px`, height: `${height / ratio}px`,
  });
  const box = lcd.getBoundingClientRect();
  const snap = (at) => Math.round(at * ratio) / ratio - at;
  lcd.style.left = `${left + snap(box.left)}px`;
  lcd.style.top = `${top + snap(box.top)}px`;
  if (width === lcd.width && height === lcd.height) return;
  lcd.width = width;
  lcd.height = height;
  if (unit) showPanel();
}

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

// ---- Controls -----------------------------------------------------------------

let paused = false;
function setPaused(on) {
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

function showBadge() {
  const speed = +$("speed").value;
  const words = [];
  if (paused) words.push("Paused");
  if (speed !== 1) words.push(`Unit time ${speed}x`);
  if (recording) words.push("Recording");
  $("badge").hidden = words.length === 0;
  $("badge").textContent = words.join(" · ");
}

function conditionValue(element) {
  return element.type === "checkbox" ? (element.checked ? "on" : "off") : element.value;
}

function showConditionError(error) {
  $("condition-error").hidden = !error;
  $("condition-error").textContent = error;
}

function setCondition(name, value) {
  showConditionError(callText("web_condition", name, value));
}

// Also the language: the controller reports its own at every start, and the
// unit takes it over the start language.
function resendConditions() {
  if (!$("controller").checked) return;
  if (+$("language").value >= 0) setCondition("language", $("language").value);
  for (const element of document.querySelectorAll("[data-condition]")) {
    const value = conditionValue(element);
    if (value !== CONDITION_DEFAULTS[element.dataset.condition]) setCondition(element.dataset.condition, value);
  }
}

function showControllerState() {
  const on = $("controller").checked;
  for (const row of document.querySelectorAll(".conditions")) row.classList.toggle("off", !on);
  for (const element of document.querySelectorAll("[data-condition], #condition-form > *")) element.disabled = !on;
}

let recording = false;
let recordedScreenshots = 0;
function toggleRecording() {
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
  if (text) savePng(new Blob([withPageHeader(text, RECORDING_FILE)], { type: "application/x-yaml" }), RECORDING_FILE);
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

// ---- Playing a scenario -------------------------------------------------------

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
async function playScenario(files) {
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

let scenarioPlaying = false;
function scenarioEnded(passed, report) {
  scenarioPlaying = false;
  // However it ended (a Restart too), the keys are the user's again.
  if ($("status").textContent.startsWith("A scenario is playing")) $("status").textContent = "";
  showScenarioResult(report, passed ? "passed" : "failed");
}

// The platform's beep: a short tone, where the browser lets the page sound one.
let audio = null;
function beep() {
  try {
    audio ??= new AudioContext();
    const tone = audio.createOscillator();
    const level = audio.createGain();
    level.gain.value = 0.1;
    tone.frequency.value = 2000;
    tone.connect(level).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  } catch (error) {
    // No audio here: the trace still has the beep.
  }
}

// Conditions written as a scenario's controller: step has them.
function setConditions(event) {
  event.preventDefault();
  showConditionError(callText("web_conditions", $("condition-text").value));
}

let traceTimer = 0;
function setTrace(on) {
  unit._web_set_trace(on ? 1 : 0);
  $("trace-pane").hidden = !on;
  clearInterval(traceTimer);
  if (!on) return;
  traceTimer = setInterval(() => {
    const text = callText("web_take_trace");
    if (!text) return;
    const pane = $("trace-pane");
    const atEnd = pane.scrollTop + pane.clientHeight >= pane.scrollHeight - 4;
    pane.textContent = (pane.textContent + text).slice(-200000);
    if (atEnd) pane.scrollTop = pane.scrollHeight;
  }, 250);
}

async function readFile(file) {
  return new Uint8Array(await file.arrayBuffer());
}

function showPictureError(text) {
  $("picture-error").textContent = text;
  $("picture-error").hidden = false;
}

// A picture pair of the user's: the same reader and the same refusals as on the desktop.
async function loadPictures(files) {
  $("picture-error").hidden = true;
  const byName = {};
  for (const file of files) byName[file.name.toLowerCase()] = file;
  const device = byName["device.bmp"];
  const pressed = byName["device1.bmp"];
  const problems = [];
  if (!device || !pressed) problems.push("Choose both Device.bmp (the device) and Device1.bmp (the keys pressed).");
  const decoded = [];
  for (const [name, file] of [["Device.bmp", device], ["Device1.bmp", pressed]]) {
    if (!file) continue;
    const bytes = await readFile(file);
    const at = unit._malloc(Math.max(1, bytes.length));
    unit.HEAPU8.set(bytes, at);
    const reason = unit.UTF8ToString(unit._web_decode_bmp(at, bytes.length));
    unit._free(at);
    if (reason) { problems.push(`${name}: ${reason}`); continue; }
    const width = unit._web_picture_width();
    const height = unit._web_picture_height();
    const rgba = unit._web_picture_rgba();
    decoded.push(new ImageData(new Uint8ClampedArray(unit.HEAPU8.subarray(rgba, rgba + width * height * 4)), width, height));
  }
  if (decoded.length === 2 && (decoded[0].width !== decoded[1].width || decoded[0].height !== decoded[1].height ||
      decoded[0].width < LCD_X + LCD_WIDTH || decoded[0].height < LCD_Y + LCD_HEIGHT))
    problems.push(`The two pictures must have the same size, with room for the display at (${LCD_X}, ${LCD_Y}).`);
  if (problems.length) {
    showPictureError(problems.join("\n") + "\nThe pictures in use stay.");
    return;
  }
  showDevice(decoded[0]);
  buildKeys(decoded[1]);
}

function setUpControls() {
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
  window.addEventListener("keydown", (event) => keyboard(event, true));
  window.addEventListener("keyup", (event) => keyboard(event, false));
  window.addEventListener("blur", () => {
    for (const code of keyboardHeld) key(KEYBOARD[code], false);
    keyboardHeld.clear();
  });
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

// Offline: the service worker (sw.js, written at build time) keeps the whole
// site of one build. A newer build waits until the page loads it.
function setUpOffline() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
  const workers = navigator.serviceWorker;
  let controlled = Boolean(workers.controller);
  const offer = (waiting) => {
    $("update-notice").hidden = false;
    $("update-load").onclick = () => waiting.postMessage("take-over");
  };
  workers.register("sw.js").then((registration) => {
    if (registration.waiting && controlled) offer(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const installing = registration.installing;
      installing?.addEventListener("statechange", () => {
        if (installing.state === "installed" && workers.controller) offer(installing);
      });
    });
  }).catch((error) => {
    figures.offlineError = String(error);
  });
  // The first visit's worker takes the page over without a reload; a new
  // build's, which the user asked for, reloads the page from its cache.
  let reloading = false;
  workers.addEventListener("controllerchange", () => {
    if (!controlled) {
      controlled = true;
      return;
    }
    if (reloading) return;
    reloading = true;
    location.reload();
  });
}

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
  unit = module;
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
