// The badge in the header: how the unit runs, where that differs from the usual.
import { $ } from "./dom.js";
import { paused } from "./pause_and_restart.js";
import { recording } from "./recording.js";

export function showBadge() {
  const speed = +$("speed").value;
  const words = [];
  if (paused) words.push("Paused");
  if (speed !== 1) words.push(`Unit time ${speed}x`);
  if (recording) words.push("Recording");
  $("badge").hidden = words.length === 0;
  $("badge").textContent = words.join(" · ");
}
