// Virtual address commands of the quality check: 0xF4 writes an item of
// the parameter store, 0xF7 reads an item (store fields, identification,
// check word, key ring). Both go through the 40-byte buffer: a read sends
// the item and zeros after it, a write takes every byte it announces and
// keeps the first 40.
#include "menus/factory/bhq_session.h"
#include "menus/factory/bhq_virtual_items.h"
#include "menus/framework/menu_states.h"

namespace {

uint8_t bufferByte(uint16_t i) { return BHQ_Session().buffer[i]; }

// Read only and unknown addresses take the write and keep nothing.
void acknowledge(Hsm* me) {
  BHQ_SetSingleAnswer(kBhqDone);
  HSM_Tran(me, &BHQ_HardwareQualityCheck, &BHQ_WriteVirtualAcknowledge);
}

void takeWriteByte(Hsm* me, uint8_t byte) {
  const BhqSession& s = BHQ_Session();
  if (s.index < kBhqHeaderBytes) {
    if (BHQ_TakeHeaderByte(byte) && s.count == 0) acknowledge(me);
    return;
  }
  uint16_t offset = 0;
  if (!BHQ_TakeDataByte(byte, &offset)) return;
  const uint8_t size = BHQ_VirtualWriteSize(s.address);
  BHQ_WriteVirtualItem(s.address, s.buffer, s.count < size ? s.count : size);
  acknowledge(me);
}

void takeReadByte(Hsm* me, uint8_t byte) {
  if (!BHQ_TakeHeaderByte(byte)) return;
  BhqSession& s = BHQ_Session();
  if (s.count == 0) {
    BHQ_BackToWaiting(me);
    return;
  }
  BHQ_ReadVirtualItem(s.address, s.buffer);
  BHQ_SetAnswer(s.count < kBhqBufferSize ? s.count : kBhqBufferSize, &bufferByte);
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
