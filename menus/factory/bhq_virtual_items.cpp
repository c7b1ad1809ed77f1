#include "menus/factory/bhq_virtual_items.h"

#include "data/data_image.h"
#include "data/param_store.h"
#include "data/param_store_virtual.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "kernel/app.h"
#include "menus/factory/bhq_session.h"

namespace {

// The unit's own identification number (product data; the delivered
// parameter store starts its identification number with the same digits).
constexpr uint8_t kUnitIdent[] = {'3', '7', '2', '0', '6', '1', '5'};
// Software identification, as the display link reports it to the controller.
constexpr uint8_t kSoftwareIdent[] = {17, 0x21, 0, 3};
constexpr uint8_t kWordTableEntry = 4;

void readStore(uint16_t address, uint8_t* out) { PS_ReadVirtual(address, out, kBhqBufferSize); }

void readConstant(const uint8_t* bytes, uint8_t count, uint8_t* out) {
  for (uint8_t i = 0; i < count; ++i) out[i] = bytes[i];
}
void readUnitIdent(uint16_t, uint8_t* out) { readConstant(kUnitIdent, sizeof kUnitIdent, out); }
void readSoftwareIdent(uint16_t, uint8_t* out) { readConstant(kSoftwareIdent, sizeof kSoftwareIdent, out); }

// As it lies in the unit's (little-endian) memory: low byte first.
void readCheckWord(uint16_t, uint8_t* out) {
  const uint16_t word = SYS_GetStartMarker();
  out[0] = static_cast<uint8_t>(word & 0xFF);
  out[1] = static_cast<uint8_t>(word >> 8);
}

// The table holds little-endian words; the protocol sends high byte first.
void readWordTableEntry(uint16_t, uint8_t* out) {
  uint8_t table[kBhqBufferSize];
  PS_GetString(PsString::WordTable, table, sizeof table);
  out[0] = table[2 * kWordTableEntry + 1];
  out[1] = table[2 * kWordTableEntry];
}

void readKeyRing(uint16_t, uint8_t* out) {
  for (uint8_t i = 0; i < kBhqKeyRingSize; ++i) out[i] = BHQ_KeyRingNewestFirst(i);
}

void applyContrast() {
  uint8_t value = PS_GetWithFallback(PsByte::Contrast);
  if (value > kContrastMax) value = kContrastMax;
  DAT_Set(DAT_Byte(DatBlock::Local, kLocalContrast), value);
  LCD_SetContrast(value);
  LCD_Refresh();
}

void applyOperatingLevel() {
  DAT_Set(DAT_Byte(DatBlock::Local, kLocalBrightness2), PS_GetWithFallback(PsByte::OpBrightness));
  AO_Post(AO_BEL, SIG_BEL_SET_LEVEL2, 0);
}

void applySaverLevel() {
  DAT_Set(DAT_Byte(DatBlock::Local, kLocalBrightness1), PS_GetWithFallback(PsByte::SaverBrightness));
  AO_Post(AO_BEL, SIG_BEL_SET_LEVEL1, 0);
}

struct VirtualItem {
  uint16_t address;
  // 0: read only. The device byte and the bounds of the brightness ranges
  // are read only: a station setting one bound alone could leave a range
  // with its lowest level above its highest.
  uint8_t writeSize = 0;
  void (*read)(uint16_t address, uint8_t* out) = &readStore;
  void (*afterWrite)() = nullptr;
};

constexpr VirtualItem kItems[] = {
    {.address = 0x850, .writeSize = 7},
    {.address = 0x851, .writeSize = 7},
    {.address = 0x852, .writeSize = 7},
    {.address = 0x853},
    {.address = 0x854, .writeSize = 1, .afterWrite = &applyContrast},
    {.address = 0x855},
    {.address = 0x856},
    {.address = 0x857, .writeSize = 1, .afterWrite = &applyOperatingLevel},
    {.address = 0x858},
    {.address = 0x859},
    {.address = 0x85A, .writeSize = 1, .afterWrite = &applySaverLevel},
    {.address = 0x85B, .writeSize = 40},
    {.address = 0x85C, .writeSize = 1},
    {.address = 0x8E0, .read = &readUnitIdent},
    {.address = 0x8F0, .read = &readCheckWord},
    {.address = 0x8F8, .read = &readSoftwareIdent},
    {.address = 0x8F9, .read = &readWordTableEntry},
    {.address = 0x8FA, .read = &readKeyRing},
};

const VirtualItem* find(uint16_t address) {
  for (const VirtualItem& item : kItems)
    if (item.address == address) return &item;
  return nullptr;
}

}  // namespace

uint8_t BHQ_VirtualWriteSize(uint16_t address) {
  const VirtualItem* item = find(address);
  return item != nullptr ? item->writeSize : 0;
}

void BHQ_ReadVirtualItem(uint16_t address, uint8_t* out) {
  if (const VirtualItem* item = find(address)) item->read(address, out);
}

void BHQ_WriteVirtualItem(uint16_t address, const uint8_t* data, uint8_t count) {
  const VirtualItem* item = find(address);
  if (item == nullptr || count == 0 || count > item->writeSize) return;
  PS_WriteVirtual(address, data, count);
  if (item->afterWrite != nullptr) item->afterWrite();
}
