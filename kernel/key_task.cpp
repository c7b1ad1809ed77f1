/*
 * Turns the key port into menu key events. TAS_KeyScan runs every 20 ms and alternates port
 * samples; when both samples agree and decode to a new code, it posts SIG_TAS_DOWN or SIG_TAS_UP
 * to the key task. The task then moves from Idle to Pressed, and then, by the key table's
 * behaviour, either through RepeatDelay, Repeat and FastRepeat or into LongDelay. Each of these
 * steps is timed by timer K of AO_DTM. Every sub-state leaves DOWN, UP, FLUSH and ACCEL to
 * TAS_Task, so a release ends any of them.
 */
#include "kernel/key_task.h"

#include "kernel/active_object.h"
#include "kernel/key_codes.h"
#include "platform/interrupt.h"
#include "platform/key_port.h"

namespace {

constexpr uint16_t kRepeatDelayTicks = 80;  // 800 ms until the first repeat
constexpr uint16_t kLongPressTicks = 400;   // 4 s
constexpr uint16_t kRepeatTicks = 40;       // 400 ms between repeats
constexpr uint16_t kFastRepeatTicks = 10;   // 100 ms
constexpr uint8_t kAliveReload = 10;
constexpr uint8_t kScanRowSelect = 1;

// Scan state, owned by the 20 ms routine.
uint8_t samples[2];
uint8_t phase;
uint8_t row;
uint8_t scannedKey = KEY_CODE_NONE;
uint8_t aliveDivider;
// The first scan after a reset reads the port with the select it finds;
// every later one with the row select the scan before wrote.
bool rowSelected;

// Task state, owned by the key task.
uint8_t currentKey = KEY_CODE_NONE;
uint16_t repeatCount;
uint8_t repeatFactor = 255;
uint8_t acceleration;
// The menu screen left by a pending conditional drop; nullptr for none.
StateHandler screenLeft = nullptr;
constexpr uint32_t kDropUnlessStill = 1;

void setKeyTimer(uint16_t ticks) { AO_Post(AO_DTM, SIG_TIMER_K_SET, ticks); }

// The menus receive the generic SIG_KEY_ANY before the key's own press signal, both carrying the
// repeat count.
void pressStep() {
  AO_Post(AO_BED, SIG_KEY_ANY, repeatCount);
  AO_Post(AO_BED, kKeyTable[currentKey].press, repeatCount);
}

void behaviourStep(Hsm* me) {
  switch (kKeyTable[currentKey].behaviour) {
    case KEY_REPEAT:
      HSM_Tran(me, &TAS_Task, &TAS_RepeatDelay);
      break;
    case KEY_LONG:
      HSM_Tran(me, &TAS_Task, &TAS_LongDelay);
      break;
    default:
      break;
  }
}

// Each interval shrinks by repeatFactor/255. With repeatFactor 200 (ACCEL parameter 55), the
// intervals run 31, 24, 19, 15, 11 ticks, and then 9, which is raised to 10. At the default of 255
// the interval stays at 40 forever.
uint16_t nextRepeatInterval() {
  const auto product = static_cast<uint16_t>(repeatFactor * acceleration);
  acceleration = static_cast<uint8_t>(product / 255);
  const uint32_t t = uint32_t{product} * kRepeatTicks / 65025u;
  return t < kFastRepeatTicks ? kFastRepeatTicks : static_cast<uint16_t>(t);
}

void resetTask() {
  phase = 0;
  row = 0;
  currentKey = KEY_CODE_NONE;
  scannedKey = KEY_CODE_NONE;
  acceleration = 255;
  repeatFactor = 255;
  repeatCount = 0;
  aliveDivider = kAliveReload;
  screenLeft = nullptr;
}

// Any kind other than kDropUnlessStill purges unconditionally. A conditional drop clears
// screenLeft so that the next TAS_DropKeysUnlessStill counts again.
void dropKeys(uint32_t kind) {
  const bool conditional = kind == kDropUnlessStill;
  if (!conditional || AO_GetState(AO_BED) != screenLeft)
    AO_PurgeRange(AO_BED, SIG_KEY_FIRST_FLUSHED, SIG_KEY_LAST_FLUSHED);
  if (conditional) screenLeft = nullptr;
}

}  // namespace

StateResult TAS_Task(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      resetTask();
      KEY_Init();
      return nullptr;
    case SIG_INIT:
      HSM_InitTran(me, &TAS_Idle);
      return nullptr;
    case SIG_EXIT:
    case SIG_TAS_8:
      return nullptr;
    case SIG_TAS_ACCEL:
      repeatFactor = static_cast<uint8_t>(255 - (e->par & 0xFF));
      return nullptr;
    case SIG_TAS_FLUSH:
      dropKeys(e->par);
      return nullptr;
    // A DOWN while a key is already held re-enters Pressed with the new key. The scan sends one
    // when a single key turns into a combination, without an UP in between.
    case SIG_TAS_DOWN:
      currentKey = static_cast<uint8_t>(e->par);
      HSM_Tran(me, &TAS_Task, &TAS_Pressed);
      return nullptr;
    case SIG_TAS_UP:
      setKeyTimer(0);
      repeatCount = 0;
      AO_Post(AO_BED, SIG_KEY_RELEASE_ANY, 0);
      // The release event for the key itself is posted only for a valid code. The generic release
      // is always posted.
      if (e->par < KEY_CODE_COUNT) AO_Post(AO_BED, kKeyTable[e->par].release, 0);
      currentKey = KEY_CODE_NONE;
      HSM_Tran(me, &TAS_Task, &TAS_Idle);
      return nullptr;
    default:
      return &HSM_Top;
  }
}

StateResult TAS_Idle(Hsm* /*me*/, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
    case SIG_INIT:
    case SIG_EXIT:
      return nullptr;
    default:
      return &TAS_Task;
  }
}

StateResult TAS_Pressed(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
    case SIG_EXIT:
      return nullptr;
    case SIG_INIT:
      // A key code outside the table stays in Pressed and posts nothing. A zero press delay acts
      // at once; otherwise the time-out does.
      if (currentKey >= KEY_CODE_COUNT) return nullptr;
      if (kKeyTable[currentKey].pressDelay == 0) {
        pressStep();
        behaviourStep(me);
      } else {
        setKeyTimer(kKeyTable[currentKey].pressDelay);
      }
      return nullptr;
    case SIG_TIMER_K_TIMEOUT:
      pressStep();
      behaviourStep(me);
      return nullptr;
    default:
      return &TAS_Task;
  }
}

StateResult TAS_RepeatDelay(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      setKeyTimer(kRepeatDelayTicks);
      return nullptr;
    case SIG_INIT:
    case SIG_EXIT:
      return nullptr;
    case SIG_TIMER_K_TIMEOUT:
      ++repeatCount;
      pressStep();
      HSM_Tran(me, &TAS_Task, &TAS_Repeat);
      return nullptr;
    default:
      return &TAS_Task;
  }
}

StateResult TAS_LongDelay(Hsm* /*me*/, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      setKeyTimer(kLongPressTicks);
      return nullptr;
    case SIG_INIT:
    case SIG_EXIT:
      return nullptr;
    // No new timer is set here, so one hold reports its long press once.
    case SIG_TIMER_K_TIMEOUT:
      ++repeatCount;
      AO_Post(AO_BED, kKeyTable[currentKey].longPress, repeatCount);
      return nullptr;
    default:
      return &TAS_Task;
  }
}

StateResult TAS_Repeat(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      // Acceleration restarts at 255 on each entry, so every hold begins its repeats at 40 ticks.
      acceleration = 255;
      setKeyTimer(kRepeatTicks);
      return nullptr;
    case SIG_INIT:
    case SIG_EXIT:
      return nullptr;
    case SIG_TIMER_K_TIMEOUT: {
      ++repeatCount;
      pressStep();
      const uint16_t t = nextRepeatInterval();
      setKeyTimer(t);
      if (t == kFastRepeatTicks) HSM_Tran(me, &TAS_Task, &TAS_FastRepeat);
      return nullptr;
    }
    default:
      return &TAS_Task;
  }
}

StateResult TAS_FastRepeat(Hsm* /*me*/, const Event* e) {
  switch (e->sig) {
    case SIG_ENTRY:
      AO_Post(AO_BED, SIG_KEY_FAST, 10);
      return nullptr;
    case SIG_INIT:
    case SIG_EXIT:
      return nullptr;
    case SIG_TIMER_K_TIMEOUT:
      ++repeatCount;
      pressStep();
      setKeyTimer(kFastRepeatTicks);
      return nullptr;
    default:
      return &TAS_Task;
  }
}

void TAS_KeyScan() {
  __enable_interrupt();
  samples[phase] = KEY_ReadPort();
  row = 0;  // one row only: the row counter wraps at once
  phase ^= 1;
  if (samples[0] == samples[1]) {
    const uint8_t code = TAS_DecodePort(samples[0]);
    // Changes are reported only while a combination is not held. From a combination, only the
    // return to no key is posted.
    if (code != KEY_CODE_INVALID && code != scannedKey) {
      if (code == KEY_CODE_NONE) {
        AO_Post(AO_TAS, SIG_TAS_UP, scannedKey);
        scannedKey = KEY_CODE_NONE;
      } else if (scannedKey < KEY_CODE_FIRST_COMBINATION || scannedKey > KEY_CODE_LAST_COMBINATION) {
        AO_Post(AO_TAS, SIG_TAS_DOWN, code);
        scannedKey = code;
      }
    }
  }
  KEY_WriteSelect(kScanRowSelect);
  rowSelected = true;
  if (--aliveDivider == 0) {
    aliveDivider = kAliveReload;
    AO_Post(AO_BED, SIG_ALIVE_20MS, 0);
  }
  __disable_interrupt();
}

uint32_t TAS_QuietScans() {
  // Returns 0 before the first real scan after a reset, when either sample differs from the port,
  // or when a scan would post. The last scan before the alive post must really run, hence
  // aliveDivider-1.
  if (!rowSelected) return 0;
  const uint8_t port = KEY_ReadPort();
  if (samples[0] != port || samples[1] != port) return 0;
  const uint8_t code = TAS_DecodePort(port);
  const bool combinationHeld =
      scannedKey >= KEY_CODE_FIRST_COMBINATION && scannedKey <= KEY_CODE_LAST_COMBINATION;
  const bool posts =
      code != KEY_CODE_INVALID && code != scannedKey && (code == KEY_CODE_NONE || !combinationHeld);
  if (posts) return 0;
  return aliveDivider - 1u;  // the scan that empties the divider posts its alive signal
}

void TAS_SkipQuietScans(uint32_t scans) {
  // With a divider of 10, skipping 9 flips the phase once and leaves 1, so the next real scan
  // posts the alive signal.
  phase = static_cast<uint8_t>(phase ^ (scans & 1u));
  row = 0;
  aliveDivider = static_cast<uint8_t>(aliveDivider - scans);
}

void TAS_ProcessReset() {
  rowSelected = false;
  samples[0] = samples[1] = 0;
  resetTask();
}

void TAS_DropKeysUnlessStill(StateHandler shown) {
  // While a conditional drop is pending, later calls are ignored. If the post fails, screenLeft is
  // cleared so that it cannot block later calls.
  if (screenLeft != nullptr) return;
  screenLeft = shown;
  if (!AO_Post(AO_TAS, SIG_TAS_FLUSH, kDropUnlessStill)) screenLeft = nullptr;
}
