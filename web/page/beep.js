// The platform's beep: a short tone, where the browser lets the page sound one.
let audio = null;
export function beep() {
  try {
    audio ??= new AudioContext();
    const tone = audio.createOscillator();
    const level = audio.createGain();
    level.gain.value = 0.1;
    tone.frequency.value = 2000;
    tone.connect(level).connect(audio.destination);
    tone.start();
    tone.stop(audio.currentTime + 0.1);
  } catch (error) {
    // No audio here: the trace still has the beep.
  }
}
