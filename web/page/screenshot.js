// The display as a picture: saved as PNG (Screenshot, Ctrl+S) or put on the
// clipboard (Ctrl+C).
import { $ } from "./dom.js";
import { LCD_HEIGHT, LCD_WIDTH, panelRgba } from "./display.js";
import { saveFile } from "./files.js";
import { recordScreenshot, recording } from "./recording.js";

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
export async function copyDisplay() {
  const png = await displayPng();
  if (!png) return;
  try {
    await navigator.clipboard.write([new ClipboardItem({ "image/png": png })]);
    $("status").textContent = "The display is on the clipboard.";
  } catch (error) {
    $("status").textContent = `The browser keeps the clipboard closed (${error.message}); use Screenshot.`;
  }
}

export async function screenshot() {
  const png = displayPng();
  if (!png) return;
  let name;
  if (recording) {
    name = recordScreenshot();
  } else {
    name = `kalvero-${new Date().toISOString().replace(/[-:]/g, "").slice(0, 15)}.png`;
  }
  saveFile(await png, name);
}
