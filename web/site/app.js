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
const LANGUAGES = ["Deutsch", "Česky", "Dansk", "English", "Español", "Estnisch", "Français", "Hrvatski",
  "Italiano", "Lettisch", "Litauisch", "magyar", "Nederlands", "Polski", "Русский", "Română", "Slovensko",
  "Svenska", "Türkçe"];
// The controller's start data: a condition at another value is sent again after each fresh start.
const CONDITION_DEFAULTS = { fault: "off", maintenance: "off", silent: "off", circuits: "2", unit: "celsius" };

const $ = (id) => document.getElementById(id);
const params = new URLSearchParams(location.search);

let unit = null;  // the module
let scale = 1;    // CSS pixels per picture pixel
let pressedPicture = null;
const figures = { loadMs: null, latenciesMs: [], unitStarts: 0 };
// For tests and measurements from outside (headless Chromium).
window.kalveroPage = {
  figures,
  texts: () => callText("web_panel_texts"),
  unitMs: () => unit._web_unit_ms(),
  setTrace: (on) => unit._web_set_trace(on ? 1 : 0),
  takeTrace: () => callText("web_take_trace"),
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

// "2026-12-10T08:00[:SS]" as kalvero-cli --clock takes it (1970..2099); 0 (the
// browser's clock) for anything else.
function clockSetting() {
  const m = /^(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d)(?::(\d\d))?$/.exec(params.get("clock") ?? "");
  if (!m) return 0;
  const [year, month, day, hour, minute, second] = m.slice(1).map((part) => Number(part ?? 0));
  const seconds = Date.UTC(year, month - 1, day, hour, minute, second) / 1000;
  const back = new Date(seconds * 1000);
  const exact = back.getUTCFullYear() === year && back.getUTCMonth() === month - 1 && back.getUTCDate() === day &&
    back.getUTCHours() === hour && back.getUTCMinutes() === minute && back.getUTCSeconds() === second;
  return exact && year >= 1970 && year <= 2099 ? seconds : 0;
}

function configure() {
  unit._web_configure(clockSetting(), +$("language").value, $("controller").checked ? 1 : 0);
}

// As on the desktop, a restart also ends a pause.
function restartFresh() {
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
const lcdImage = lcdContext.createImageData(LCD_WIDTH, LCD_HEIGHT);
let lastPixels = new Uint8Array(LCD_WIDTH * LCD_HEIGHT);
let drawPending = false;
let latencyStart = null;

function panelRgba(target) {
  const at = unit._web_panel_pixels();
  if (!at) return false;
  const pixels = unit.HEAPU8.subarray(at, at + LCD_WIDTH * LCD_HEIGHT);
  const shades = [unit._web_panel_dark() >>> 0, unit._web_panel_light() >>> 0];
  for (let i = 0; i < pixels.length; ++i) {
    const rgb = shades[pixels[i] !== 0 ? 1 : 0];
    target[4 * i] = rgb >>> 16;
    target[4 * i + 1] = (rgb >>> 8) & 0xff;
    target[4 * i + 2] = rgb & 0xff;
    target[4 * i + 3] = 0xff;
  }
  return pixels;
}

function drawPanel() {
  drawPending = false;
  const pixels = panelRgba(lcdImage.data);
  if (!pixels) return;
  lcdContext.putImageData(lcdImage, 0, 0);
  let changed = false;
  for (let i = 0; i < pixels.length; ++i) {
    if (pixels[i] !== lastPixels[i]) { changed = true; break; }
  }
  if (!changed) return;
  lastPixels = pixels.slice();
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
    if (latencyStart === null) latencyStart = performance.now();
    wakeUnit();
  }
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
// found in it by the desktop's scan.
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
    element.setAttribute("role", "button");
    element.setAttribute("aria-label", element.title);
    holdable(element, number, (down) => element.classList.toggle("pressed", down));
    keys.appendChild(element);
  }
  layout();
}

// Crisp integer steps: each picture pixel becomes a whole number of device pixels.
function layout() {
  const stage = $("stage");
  const ratio = window.devicePixelRatio || 1;
  const style = getComputedStyle(stage);
  const width = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
  const narrow = matchMedia("(max-width: 760px)").matches;
  const height = narrow ? Infinity : stage.clientHeight - 60;
  const steps = Math.max(1, Math.floor(Math.min(width * ratio / pictureWidth, height * ratio / pictureHeight)));
  scale = steps / ratio;
  const device = $("device");
  device.style.width = `${pictureWidth * scale}px`;
  device.style.height = `${pictureHeight * scale}px`;
  Object.assign(lcd.style, {
    left: `${LCD_X * scale}px`, top: `${LCD_Y * scale}px`,
    width: `${LCD_WIDTH * scale}px`, height: `${LCD_HEIGHT * scale}px`,
  });
  for (const element of document.querySelectorAll(".key")) {
    const [x, y, w, h] = element.dataset.rect.split(",").map(Number);
    Object.assign(element.style, {
      left: `${x * scale}px`, top: `${y * scale}px`, width: `${w * scale}px`, height: `${h * scale}px`,
      backgroundImage: `url(${pressedPicture})`,
      backgroundSize: `${pictureWidth * scale}px ${pictureHeight * scale}px`,
      backgroundPosition: `${-x * scale}px ${-y * scale}px`,
    });
  }
}

const keyboardHeld = new Set();
function keyboard(event, pressed) {
  if (event.target.closest && event.target.closest("select, input")) return;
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

function setCondition(name, value) {
  const error = callText("web_condition", name, value);
  $("condition-error").hidden = !error;
  $("condition-error").textContent = error;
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
  if (text) savePng(new Blob([text], { type: "application/x-yaml" }), "recorded.yaml");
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
  // The file's bytes as they are, NUL bytes too.
  const bytes = await readFile(scenarios[0]);
  const at = unit._malloc(Math.max(1, bytes.length));
  unit.HEAPU8.set(bytes, at);
  const error = withText(scenarios[0].name, (name) => unit.UTF8ToString(unit._web_scenario_play(name, at, bytes.length)));
  unit._free(at);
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

let scenarioPlaying = false;
function scenarioEnded(passed, report) {
  scenarioPlaying = false;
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
  const error = callText("web_conditions", $("condition-text").value);
  $("condition-error").hidden = !error;
  $("condition-error").textContent = error;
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
  LANGUAGES.forEach((name, index) => language.add(new Option(`${index} ${name}`, String(index))));
  const lang = params.get("lang");
  language.value = /^(1[0-8]|[0-9])$/.test(lang ?? "") ? lang : "-1";
  $("controller").checked = params.get("controller") === "1";
  $("speed").value = ["1", "10", "60"].includes(params.get("speed")) ? params.get("speed") : "1";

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
    unit._web_set_controller($("controller").checked ? 1 : 0);
    showControllerState();
    resendConditions();
  });
  for (const element of document.querySelectorAll("[data-condition]"))
    element.addEventListener("change", () => setCondition(element.dataset.condition, conditionValue(element)));
  $("record").addEventListener("click", toggleRecording);
  $("trace").addEventListener("change", () => setTrace($("trace").checked));
  $("pictures").addEventListener("change", (event) => loadPictures(event.target.files));
  $("play").addEventListener("change", (event) => {
    const files = [...event.target.files];
    event.target.value = "";  // the same file again plays again
    playScenario(files);
  });
  $("condition-form").addEventListener("submit", setConditions);
  window.addEventListener("keydown", (event) => keyboard(event, true));
  window.addEventListener("keyup", (event) => keyboard(event, false));
  window.addEventListener("blur", () => {
    for (const code of keyboardHeld) key(KEYBOARD[code], false);
    keyboardHeld.clear();
  });
  // After a choice in the panel the keyboard drives the device again.
  $("panel").addEventListener("change", (event) => {
    if (event.target.matches("select, input[type=checkbox]")) event.target.blur();
  });
  window.addEventListener("resize", layout);
  showControllerState();
  showBadge();
}

async function start() {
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
