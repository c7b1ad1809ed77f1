// What the page measures, for tests and measurements from outside (headless
// Chromium). pressed: the hardkeys the page pressed, in order.
export const figures = { loadMs: null, latenciesMs: [], unitStarts: 0, pressed: [] };
