// Display memory commands of the quality check: 0x31 writes bytes into the
// display memory, 0x32 reads them back. The station sees the memory of the
// panel's controller, where a set bit is a dark pixel; the driver's byte
// access counts lit pixels, so every byte is inverted on its way through.
// A write and a read of the same range therefore round-trip, and a pattern
// the station writes is what a screenshot shows.
#include "gui/core/lcd.h"
#include "menus/factory/bhq_session.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr uint16_t kDisplayBytes = LCD_XSIZE * LCD_YSIZE / 8;  // 4800
constexpr uint8_t kMaxCount = 60;

// The whole range must lie in the display memory.
bool rangeServed(const BhqSession& s) {
  return s.count <= kMaxCount && s.address < kDisplayBytes && s.address + s.count <= kDisplayBytes;
}

uint8_t displayByte(uint16_t i) {
  return static_cast<uint8_t>(~LCD_ReadDisplayByte(static_cast<uint16_t>(BHQ_Session().address + i)));
}

void acknowledge(Hsm* me, const BhqSession& s) {
  BHQ_SetSingleAnswer(s.refused ? kBhqRefused : kBhqDone);
  HSM_Tran(me, &BHQ_HardwareQualityCheck, &BHQ_WriteLCDCacheAcknowledge);
}

void takeWriteByte(Hsm* me, uint8_t byte) {
  BhqSession& s = BHQ_Session();
  if (s.index < kBhqHeaderBytes) {
    if (!BHQ_TakeHeaderByte(byte)) return;
    s.refused = !rangeServed(s);
    if (s.count == 0) acknowledge(me, s);
    return;
  }
  const uint16_t offset = static_cast<uint16_t>(s.index - kBhqHeaderBytes);
  ++s.index;
  if (!s.refused)
    LCD_WriteDisplayByte(static_cast<uint16_t>(s.address + offset), static_cast<uint8_t>(~byte));
  if (offset + 1u < s.count) return;
  if (!s.refused) LCD_Refresh();
  acknowledge(me, s);
}

void takeReadByte(Hsm* me, uint8_t byte) {
  if (!BHQ_TakeHeaderByte(byte)) return;
  const BhqSession& s = BHQ_Session();
  if (!rangeServed(s)) {
    BHQ_SetSingleAnswer(kBhqRefused);
  } else if (s.count == 0) {
    BHQ_BackToWaiting(me);
    return;
  } else {
    BHQ_SetAnswer(s.count, &displayByte);
  }
  HSM_Tran(me, &BHQ_HardwareQualityCheck, &BHQ_InvokeReadLCDCache);
}

}  // namespace

StateResult BHQ_WriteLCDCache(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_WriteLCDCache", e->sig);
  return BHQ_HandleRequestState(me, e, &takeWriteByte);
}

StateResult BHQ_WriteLCDCacheAcknowledge(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_WriteLCDCacheAcknowledge", e->sig);
  if (BHQ_HandleAnswerState(me, e, &BHQ_BackToWaiting)) return nullptr;
  return &BHQ_HardwareQualityCheck;
}

StateResult BHQ_ReadLCDCache(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_ReadLCDCache", e->sig);
  return BHQ_HandleRequestState(me, e, &takeReadByte);
}

StateResult BHQ_InvokeReadLCDCache(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_InvokeReadLCDCache", e->sig);
  if (BHQ_HandleAnswerState(me, e, &BHQ_BackToWaiting)) return nullptr;
  return &BHQ_HardwareQualityCheck;
}
