// The user's names of heating circuits 1 and 2, which replace texts 116 and
// 117 while they were entered in the language shown.
#include <cstring>

#include "data/data_image.h"
#include "data/data_image_store.h"

namespace {

// A name arrives in two parts of equal length: part 1 fills the first half of units and part 2 the
// second half.
constexpr uint8_t kPartLength = kCircuitNameLength / 2;

// Circuits count from 1; circuit 0 or one above kNamedCircuitCount gives nullptr.
CircuitName* nameOf(uint8_t circuit) {
  return circuit >= 1 && circuit <= kNamedCircuitCount ? &DAT_Image().circuitNames[circuit - 1] : nullptr;
}

}  // namespace

const CircuitName* DAT_GetCircuitName(uint8_t circuit) { return nameOf(circuit); }

void DAT_SetCircuitName(uint8_t circuit, const uint16_t* units, uint8_t count, uint8_t language) {
  CircuitName* name = nameOf(circuit);
  if (name == nullptr) return;
  // Longer input is cut to the buffer, and zeroing first leaves no old characters behind a shorter
  // name.
  if (count > kCircuitNameLength) count = kCircuitNameLength;
  std::memset(name->units, 0, sizeof name->units);
  if (count > 0) std::memcpy(name->units, units, count * sizeof(uint16_t));
  name->language = language;
}

void DAT_StoreCircuitNamePart(uint8_t circuit, uint8_t part, const uint8_t* characters, uint8_t count,
                              uint8_t language) {
  CircuitName* shown = nameOf(circuit);
  if (shown == nullptr || part < 1 || part > 2) return;
  DataImage& image = DAT_Image();
  CircuitName& arriving = image.arrivingCircuitNames[circuit - 1];
  // One bit per circuit: circuit 1 gives 0x01, circuit 2 gives 0x02.
  const auto firstPart = static_cast<uint8_t>(1u << (circuit - 1));
  if (part == 1) {
    std::memset(arriving.units, 0, sizeof arriving.units);
    image.circuitNameFirstPartArrived |= firstPart;
  } else if ((image.circuitNameFirstPartArrived & firstPart) == 0) {
    arriving = *shown;  // a second part alone completes the name shown
  }
  if (count > kPartLength) count = kPartLength;
  uint16_t* target = arriving.units + (part - 1) * kPartLength;
  for (uint8_t i = 0; i < count; ++i) {
    // Characters arrive as byte pairs, low byte first: 0x41, 0x00 gives unit 0x0041.
    target[i] = static_cast<uint16_t>(characters[2 * i] | (characters[2 * i + 1] << 8));
  }
  // Part 1 only stages the name; the shown name changes when part 2 arrives. Clearing the bit
  // makes a later lone part 2 start again from the shown name.
  if (part == 1) return;
  arriving.language = language;
  *shown = arriving;
  image.circuitNameFirstPartArrived &= static_cast<uint8_t>(~firstPart);
}

const uint16_t* DAT_CircuitNameForText(uint16_t id) {
  if (id != kCircuitNameText1 && id != kCircuitNameText2) return nullptr;
  const CircuitName* name = nameOf(static_cast<uint8_t>(id - kCircuitNameText1 + 1));
  // An empty name, or one entered in another language, yields nullptr so the normal text is used.
  if (name->units[0] == 0 || name->language != DAT_GetLanguage()) return nullptr;
  return name->units;
}
