// The unit (firmware, paced virtual-time host, simulated controller,
// recorder: the module of kalvero.js) and how the page calls it.

export let unit = null;  // the module, once it has started

export function useUnit(module) {
  unit = module;
}

// The unit's functions are called directly: ccall would take the unit,
// which always waits in a delay between calls, for busy and return a promise.
export function withText(text, use) {
  const size = unit.lengthBytesUTF8(text) + 1;
  const at = unit._malloc(size);
  unit.stringToUTF8(text, at, size);
  try {
    return use(at);
  } finally {
    unit._free(at);
  }
}

export function callText(name, ...texts) {
  const call = (pointers) => unit.UTF8ToString(unit[`_${name}`](...pointers));
  const pass = (rest, pointers) =>
    rest.length === 0 ? call(pointers) : withText(rest[0], (at) => pass(rest.slice(1), [...pointers, at]));
  return pass(texts, []);
}

export function wakeUnit() {
  const wake = unit.wakeUnit;
  if (wake) queueMicrotask(wake);
}
