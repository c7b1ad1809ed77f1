// The device picture: the built-in pair or the user's Device.bmp and
// Device1.bmp, shaped by their transparent colour.
import { $ } from "./dom.js";
import { buildKeys } from "./device_keys.js";
import { LCD_HEIGHT, LCD_WIDTH, LCD_X, LCD_Y } from "./display.js";
import { readFile } from "./files.js";
import { unit } from "./unit_calls.js";

// The size of the device pictures in use (the built-in pair's until another is loaded).
export let pictureWidth = 450;
export let pictureHeight = 311;
const TRANSPARENT = [0x00, 0xff, 0x00];

export function pictureData(image) {
  const canvas = document.createElement("canvas");
  canvas.width = image.naturalWidth || image.width;
  canvas.height = image.naturalHeight || image.height;
  const context = canvas.getContext("2d");
  context.drawImage(image, 0, 0);
  return context.getImageData(0, 0, canvas.width, canvas.height);
}

// A picture with its transparent colour cleared, as a URL for the page.
export function withoutTransparent(data) {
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
export function showDevice(deviceData) {
  pictureWidth = deviceData.width;
  pictureHeight = deviceData.height;
  $("device-picture").src = withoutTransparent(deviceData);
}

export function showPictureError(text) {
  $("picture-error").textContent = text;
  $("picture-error").hidden = false;
}

// A picture pair of the user's: the same reader and the same refusals as on the desktop.
export async function loadPictures(files) {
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
