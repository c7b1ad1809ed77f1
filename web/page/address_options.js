// The page's address options (?lang=3&controller=1&speed=10&clock=...).
import { $ } from "./dom.js";

// Checked as kalvero-cli checks its options: a bad one is named with what it
// takes, and the page goes on without it.
const CLOCK_FORMAT = "YYYY-MM-DDTHH:MM[:SS], 1970..2099";
const ADDRESS_OPTIONS = {
  lang: { allowed: "0..18; 3 = English; none: the unit's own", valid: (v) => wholeNumberIn(v, 0, 18) !== null },
  controller: { allowed: "1 (on) or 0 (off)", valid: (v) => v === "0" || v === "1" },
  speed: { allowed: "1, 10 or 60", valid: (v) => ["1", "10", "60"].includes(v) },
  clock: { allowed: CLOCK_FORMAT, valid: (v) => clockSeconds(v) !== 0 },
};
// The language as the unit takes it: "03" is 3.
ADDRESS_OPTIONS.lang.value = (v) => String(wholeNumberIn(v, 0, 18));

// A whole number as kalvero-cli reads one (leading blanks, a sign and
// leading zeros allowed; always decimal: "03" is 3, "010" is 10), within
// lo..hi; null for anything else.
function wholeNumberIn(text, lo, hi) {
  if (!/^\s*[+-]?\d+$/.test(text)) return null;
  const value = Number(text.trim());
  return value >= lo && value <= hi ? Math.abs(value) : null;
}

// "2026-12-10T08:00[:SS]" as kalvero-cli --clock takes it (1970..2099) as
// local seconds since 1970; 0 for anything else.
function clockSeconds(text) {
  const m = /^(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d)(?::(\d\d))?$/.exec(text);
  if (!m) return 0;
  const [year, month, day, hour, minute, second] = m.slice(1).map((part) => Number(part ?? 0));
  const seconds = Date.UTC(year, month - 1, day, hour, minute, second) / 1000;
  const back = new Date(seconds * 1000);
  const exact = back.getUTCFullYear() === year && back.getUTCMonth() === month - 1 && back.getUTCDate() === day &&
    back.getUTCHours() === hour && back.getUTCMinutes() === minute && back.getUTCSeconds() === second;
  return exact && year >= 1970 && year <= 2099 ? seconds : 0;
}

// The options the page takes, the bad ones left out; problems lists why.
function addressOptions(search) {
  const options = {};
  const problems = [];
  const seen = new Set();
  const repeats = new Set();
  for (const [name, value] of new URLSearchParams(search)) {
    const option = ADDRESS_OPTIONS[name];
    const repeated = seen.has(name);
    seen.add(name);
    if (!option) {
      problems.push(`unknown option '${name}' (the page takes ${Object.keys(ADDRESS_OPTIONS).join(", ")})`);
    } else if (repeated) {
      // As kalvero-cli refuses an option given twice, neither value is taken.
      if (!repeats.has(name)) problems.push(`${name} given more than once (give it once)`);
      repeats.add(name);
      delete options[name];
    } else if (!option.valid(value)) {
      problems.push(`bad ${name} '${value}' (use ${option.allowed})`);
    } else {
      options[name] = option.value ? option.value(value) : value;
    }
  }
  return { options, problems };
}

export const address = addressOptions(location.search);

export function showAddressProblems() {
  const notice = $("address-error");
  notice.hidden = address.problems.length === 0;
  notice.textContent = address.problems.length
    ? `The address has ${address.problems.length === 1 ? "a bad option" : "bad options"}; the page goes on without ` +
      `${address.problems.length === 1 ? "it" : "them"}:\n` + address.problems.join("\n")
    : "";
}

export function clockSetting() {
  return address.options.clock ? clockSeconds(address.options.clock) : 0;
}
