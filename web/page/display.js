// The unit's display: the panel's pixels drawn onto the canvas over the
// device picture, only where they changed, and the time from a key to the
// drawing it caused.
import { $ } from "./dom.js";
import { figures } from "./figures.js";
import { screenTextChanged } from "./live_region.js";
import { unit } from "./unit_calls.js";

// The display's place in the device picture, and the panel's size.
export const LCD_X = 45;
export const LCD_Y = 30;
export const LCD_WIDTH = 240;
export const LCD_HEIGHT = 160;

export const lcd = $("lcd");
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
export function panelRgba(target, y0 = 0, y1 = LCD_HEIGHT - 1) {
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
export function showPanel(area = { x0: 0, y0: 0, x1: LCD_WIDTH - 1, y1: LCD_HEIGHT - 1 }) {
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

export function panelChanged() {
  if (drawPending) return;
  drawPending = true;
  requestAnimationFrame(drawPanel);
}

// The key pressed now starts a time that the next drawing ends.
export function startLatency() {
  if (latencyStart === null) latencyStart = performance.now();
}

// The panel as the page shows it, one RGBA pixel after the other.
export function shownPanel() {
  return Array.from(panelContext.getImageData(0, 0, LCD_WIDTH, LCD_HEIGHT).data);
}
