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

constexpr uint32_t kDisplayBytes = LCD_XSIZE * LCD_YSIZE / 8;  // 4800
constexpr uint8_t kMaxCount = 60;

// Counted without wrapping: an address near 0xFFFF plus its offset stays
// beyond the memory instead of coming round to its start.
bool onDisplay(uint16_t offset) { return uint32_t{BHQ_Session().address} + offset < kDisplayBytes; }
uint16_t displayAddress(uint16_t offset) { return static_cast<uint16_t>(BHQ_Session().address + offset); }

uint8_t displayByte(uint16_t i) {
  if (!onDisplay(i)) return 0;
  return static_cast<uint8_t>(~LCD_ReadDisplayByte(displayAddress(i)));
}

void acknowledge(Hsm* me) {
  BHQ_SetSingleAnswer(kBhqDone);
  HSM_Tran(me, &BHQ_HardwareQualityCheck, &BHQ_WriteLCDCacheAcknowledge);
}

// Data bytes past the 60th are taken, so that none is read as a command,
// but written nowhere.
void takeWriteByte(Hsm* me, uint8_t byte) {
  const BhqSession& s = BHQ_Session();
  if (s.index < kBhqHeaderBytes) {
    if (BHQ_TakeHeaderByte(byte) && s.count == 0) acknowledge(me);
    return;
  }
  uint16_t offset = 0;
  const bool last = BHQ_TakeDataByte(byte, &offset);
  if (offset < kMaxCount && onDisplay(offset))
    LCD_WriteDisplayByte(displayAddress(offset), static_cast<uint8_t>(~byte));
  if (!last) return;
  LCD_Refresh();
  acknowledge(me);
}

void takeReadByte(Hsm* me, uint8_t byte) {
  if (!BHQ_TakeHeaderByte(byte)) return;
  const BhqSession& s = BHQ_Session();
  if (s.count == 0) {
    BHQ_BackToWaiting(me);
    return;
  }
  BHQ_SetAnswer(s.count < kMaxCount ? s.count : kMaxCount, &displayByte);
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
