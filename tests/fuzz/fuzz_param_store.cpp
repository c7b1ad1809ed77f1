// Fuzz target for writes into the parameter store: the input is a short
// program of field and flash writes followed by the image they go into.
// Whatever the image says about where its device block lies, a write must
// stay inside the image, and a field written inside it reads back as written.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/flash.h"
#include "data/param_store.h"
#include "data/param_store_layout.h"
#include "data/param_store_virtual.h"

namespace {

namespace L = ps_layout;

constexpr size_t kOpSize = 4;
constexpr uint32_t kBlockExtent = L::kFactoryFlag + 1;

[[noreturn]] void fault(const char* what, uint32_t detail) {
  std::fprintf(stderr, "parameter store: %s (%u)\n", what, detail);
  std::abort();
}

// The device block lies wholly inside the image, so no field is cut short.
bool blockInside() { return uint64_t{PS_DeviceBlock()} + kBlockExtent <= FLASH_Size(); }

void fill(uint8_t* bytes, size_t n, uint8_t seed) {
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(seed + 37 * i);
}

void writeVirtual(const uint8_t* op) {
  const auto address = static_cast<uint16_t>(kPsVirtualFirst - 1 + op[1] % 16);
  uint8_t data[48], back[48];
  fill(data, sizeof data, op[2]);
  const uint16_t count = op[3] % sizeof data;
  const uint32_t block = PS_DeviceBlock();
  const uint16_t written = PS_WriteVirtual(address, data, count);
  if (written > count) fault("virtual write claims more than it was given", address);
  // A field that overlays the block's own offset moves the block: nothing to compare then.
  if (written == 0 || PS_DeviceBlock() != block || !blockInside()) return;
  if (PS_ReadVirtual(address, back, written) != written) fault("virtual field reads back shorter", address);
  if (address == kPsVirtualLast) {
    if (back[0] != (data[0] != 0 ? 1 : 0)) fault("flag reads back other than 0/1 as written", back[0]);
  } else if (std::memcmp(back, data, written) != 0) {
    fault("virtual field reads back other bytes", address);
  }
}

void writeString(const uint8_t* op) {
  const auto field = static_cast<PsString>(op[1] % 4);
  uint8_t data[64], back[64];
  fill(data, sizeof data, op[2]);
  const uint16_t length = op[3] % sizeof data;
  const uint32_t block = PS_DeviceBlock();
  PS_SetString(field, data, length);
  const uint16_t n = PS_GetString(field, back, length);
  if (n > PS_StringSize(field) || n > length) fault("string read beyond its field", n);
  if (PS_DeviceBlock() == block && blockInside() && std::memcmp(back, data, n) != 0)
    fault("string reads back other bytes", static_cast<uint32_t>(field));
}

// Raw flash access at any offset: never beyond the image, zeros past its end.
void accessFlash(const uint8_t* op) {
  const uint32_t size = FLASH_Size();
  const uint32_t offset = op[1] == 0xFF ? 0xFFFFFFF0u : size / 256 * op[1] + op[2];
  uint8_t data[256], back[256];
  fill(data, sizeof data, op[2]);
  const uint32_t count = op[3];
  const uint32_t written = FLASH_Write(data, offset, count);
  std::memset(back, 0xA5, sizeof back);
  const uint32_t read = FLASH_Read(offset, back, count);
  if (written != read || (offset < size ? written > size - offset : written != 0))
    fault("flash access outside the image", offset);
  if (std::memcmp(back, data, read) != 0) fault("flash reads back other bytes", offset);
  for (uint32_t i = read; i < count; ++i)
    if (back[i] != 0) fault("flash read past the image is not zero", offset);
  if (FLASH_Size() != size) fault("flash image changed its size", size);
}

void run(const uint8_t* op) {
  switch (op[0] % 4) {
    case 0:
      writeVirtual(op);
      break;
    case 1:
      writeString(op);
      break;
    case 2:
      PS_SetByte(static_cast<PsByte>(op[1] % (L::kFactoryFlag + 1)), op[2]);
      PS_GetWithFallback(static_cast<PsByte>(op[3] % (L::kFactoryFlag + 1)));
      break;
    default:
      accessFlash(op);
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t ops = std::min<size_t>(data[0] % 32, (size - 1) / kOpSize);
  const uint8_t* image = data + 1 + ops * kOpSize;
  const size_t imageSize = size - 1 - ops * kOpSize;
  FLASH_LoadImage(image, imageSize > kFlashCapacity ? kFlashCapacity : static_cast<uint32_t>(imageSize));
  for (size_t i = 0; i < ops; ++i) run(data + 1 + i * kOpSize);
  FLASH_ProcessReset();
  return 0;
}
