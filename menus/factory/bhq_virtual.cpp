// Virtual address commands of the quality check: 0xF4 writes an item of
// the parameter store, 0xF7 reads an item (store fields, identification,
// check word, key ring). Requests are bounded by the item they address.
#include "menus/factory/bhq_session.h"
#include "menus/factory/bhq_virtual_items.h"
#include "menus/framework/menu_states.h"

namespace {

uint8_t bufferByte(uint16_t i) { return BHQ_Session().buffer[i]; }

void acknowledge(Hsm* me, const BhqSession& s) {
  BHQ_SetSingleAnswer(s.refused ? kBhqRefused : kBhqDone);
  HSM_Tran(me, &BHQ_HardwareQualityCheck, &BHQ_WriteVirtualAcknowledge);
}

void takeWriteByte(Hsm* me, uint8_t byte) {
  BhqSession& s = BHQ_Session();
  if (s.index < kBhqHeaderBytes) {
    if (!BHQ_TakeHeaderByte(byte)) return;
    const uint8_t size = BHQ_VirtualWriteSize(s.address);
    s.refused = size == 0 || s.count > size;
    if (s.count == 0) acknowledge(me, s);
    return;
  }
  // A refused write takes its data too, so that none of it reads as a command.
  const uint16_t offset = static_cast<uint16_t>(s.index - kBhqHeaderBytes);
  ++s.index;
  if (!s.refused) s.buffer[offset] = byte;
  if (offset + 1u < s.count) return;
  if (!s.refused) BHQ_WriteVirtualItem(s.address, s.buffer, s.count);
  acknowledge(me, s);
}

void takeReadByte(Hsm* me, uint8_t byte) {
  if (!BHQ_TakeHeaderByte(byte)) return;
  BhqSession& s = BHQ_Session();
  const uint8_t size = BHQ_VirtualReadSize(s.address);
  if (size == 0 || s.count > size) {
    BHQ_SetSingleAnswer(kBhqRefused);
  } else if (s.count == 0) {
    BHQ_BackToWaiting(me);
    return;
  } else {
    BHQ_ReadVirtualItem(s.address, s.buffer);
    BHQ_SetAnswer(s.count, &bufferByte);
  }
  HSM_Tran(me, &BHQ_HardwareQualityCheck, &BHQ_InvokeReadVirtual);
}

}  // namespace

StateResult BHQ_WriteVirtual(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_WriteVirtual", e->sig);
  return BHQ_HandleRequestState(me, e, &takeWriteByte);
}

StateResult BHQ_WriteVirtualAcknowledge(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_WriteVirtualAcknowledge", e->sig);
  if (BHQ_HandleAnswerState(me, e, &BHQ_BackToWaiting)) return nullptr;
  return &BHQ_HardwareQualityCheck;
}

StateResult BHQ_ReadVirtual(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_ReadVirtual", e->sig);
  return BHQ_HandleRequestState(me, e, &takeReadByte);
}

StateResult BHQ_InvokeReadVirtual(Hsm* me, const Event* e) {
  HSM_TraceState("BHQ_InvokeReadVirtual", e->sig);
  if (BHQ_HandleAnswerState(me, e, &BHQ_BackToWaiting)) return nullptr;
  return &BHQ_HardwareQualityCheck;
}
