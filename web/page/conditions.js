// The simulated controller's conditions as the page sets them: the
// checkboxes and choosers, and conditions written as in a scenario.
import { $ } from "./dom.js";
import { callText } from "./unit_calls.js";

// The controller's start data: a condition at another value is sent again after each fresh start.
export const CONDITION_DEFAULTS = { fault: "off", maintenance: "off", silent: "off", circuits: "2", unit: "celsius" };

export function conditionValue(element) {
  return element.type === "checkbox" ? (element.checked ? "on" : "off") : element.value;
}

export function showConditionError(error) {
  $("condition-error").hidden = !error;
  $("condition-error").textContent = error;
}

export function setCondition(name, value) {
  showConditionError(callText("web_condition", name, value));
}

// Also the language: the controller reports its own at every start, and the
// unit takes it over the start language.
export function resendConditions() {
  if (!$("controller").checked) return;
  if (+$("language").value >= 0) setCondition("language", $("language").value);
  for (const element of document.querySelectorAll("[data-condition]")) {
    const value = conditionValue(element);
    if (value !== CONDITION_DEFAULTS[element.dataset.condition]) setCondition(element.dataset.condition, value);
  }
}

export function showControllerState() {
  const on = $("controller").checked;
  for (const row of document.querySelectorAll(".conditions")) row.classList.toggle("off", !on);
  for (const element of document.querySelectorAll("[data-condition], #condition-form > *")) element.disabled = !on;
}

// Conditions written as a scenario's controller: step has them.
export function setConditions(event) {
  event.preventDefault();
  showConditionError(callText("web_conditions", $("condition-text").value));
}
