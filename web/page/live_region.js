// The screen's texts for assistive technology: a visually hidden live
// region with the text runs the unit drew, top to bottom, the inverted
// (selected) ones marked in the language the unit shows, which is also the
// region's language; updated when they change, at most twice a second.
import { $ } from "./dom.js";
import { LANGUAGES } from "./languages.js";
import { callText, unit } from "./unit_calls.js";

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

export function screenTextChanged() {
  // The first change after a pause at once; while the display keeps
  // changing (the screen saver, say), its texts are read twice a second.
  const wait = Math.max(0, screenTextReadAt + SCREEN_TEXT_PAUSE_MS - performance.now());
  if (!screenTextTimer) screenTextTimer = setTimeout(updateScreenText, wait);
}
