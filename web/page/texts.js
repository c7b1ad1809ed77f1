// The translator's texts: a PO file chosen here or dropped on the page takes
// the place of its language's texts in the running unit, without a build.
// The same check as the build's reports below the chooser; choose the file
// again after editing it.
import { $ } from "./dom.js";
import { figures } from "./figures.js";
import { readFile } from "./files.js";
import { restartFresh } from "./pause_and_restart.js";
import { unit, wakeUnit, withText } from "./unit_calls.js";

function showTextsReport(text, failed) {
  const report = $("texts-report");
  report.textContent = text;
  report.classList.toggle("error", failed);
  report.hidden = false;
}

async function useTexts(file) {
  if (!unit || figures.unitStarts === 0) {
    showTextsReport("The unit is still starting; choose the file again in a moment.", true);
    return;
  }
  const bytes = await readFile(file);
  const at = unit._malloc(Math.max(1, bytes.length));
  unit.HEAPU8.set(bytes, at);
  let answer;
  try {
    answer = withText(file.name, (name) => unit.UTF8ToString(unit._web_set_texts(name, at, bytes.length)));
  } finally {
    unit._free(at);
  }
  const [first, ...lines] = answer.split("\n");
  const language = Number(first);
  showTextsReport(lines.join("\n"), language < 0);
  if (language < 0) return;
  // The unit shows the file's language: it starts again in it when it shows another.
  if ($("language").value !== String(language)) {
    $("language").value = String(language);
    restartFresh();
  } else {
    wakeUnit();
  }
}

export function setUpTexts() {
  $("texts").addEventListener("change", (event) => {
    const [file] = event.target.files;
    event.target.value = "";  // the same file, saved again, is read again
    if (file) useTexts(file);
  });
  window.addEventListener("dragover", (event) => {
    if ([...event.dataTransfer.items].some((item) => item.kind === "file")) event.preventDefault();
  });
  // A dropped file never replaces the page.
  window.addEventListener("drop", (event) => {
    const files = [...event.dataTransfer.files];
    if (files.length === 0) return;
    event.preventDefault();
    const file = files.find((f) => f.name.toLowerCase().endsWith(".po"));
    if (file) useTexts(file);
    else showTextsReport("Only a translation file (.po) can be dropped on the page.", true);
  });
}
