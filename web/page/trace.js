// The trace pane: the unit's trace, shown while the Trace box is ticked.
import { $ } from "./dom.js";
import { callText, unit } from "./unit_calls.js";

let traceTimer = 0;
export function setTrace(on) {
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
