// The device and its display placed in the space the page has.
import { $ } from "./dom.js";
import { pressedPicture } from "./device_keys.js";
import { pictureHeight, pictureWidth } from "./device_picture.js";
import { LCD_HEIGHT, LCD_WIDTH, LCD_X, LCD_Y, lcd, showPanel } from "./display.js";
import { unit } from "./unit_calls.js";

let scale = 1;  // CSS pixels per picture pixel

// Touch targets: a key's box is at least this large (CSS pixels) each way,
// centred on the key; where boxes overlap, a touch goes to the nearest key.
const TOUCH_TARGET = 44;
// Room kept under the device for the status line, in CSS pixels.
const STATUS_ROOM = 32;

// The device as large as its space allows (any scale: the picture is
// smoothed, the display drawn at device pixels); in a narrow window it takes
// the width, kept within the window's height, and the panel follows below.
export function layout() {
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
