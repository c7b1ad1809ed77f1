/*
 * Reads and sets the controller's coding table from scenarios. A name such as
 * coding{level=1,group=1,address=0x07} is parsed into a Selector, looked up in model.coding, and
 * then read as a count or set to a 16-bit value. The separate key coding-level-2 flips only the
 * level-2 unlock flag. Names outside the coding prefix answer NotMine so another family can take
 * them, while a malformed coding name is refused with a hint.
 */
#include "sim/controller/key_families.h"

namespace simctl {

namespace {

struct Selector {
  // -1 marks a field not given. The final range check rejects any field still at -1, so all three
  // are required.
  int level = -1;
  int group = -1;
  int address = -1;
};

bool parseInt(const std::string& text, int* value) {
  int64_t v = 0;
  // The range is wide enough for negative coding values and 16-bit numbers. Selector fields are
  // narrowed later by parseSelector.
  if (!KEY_ParseInteger(text, -32768, 65535, &v)) return false;
  *value = static_cast<int>(v);
  return true;
}

// "coding{level=1,group=1,address=0x07}"
bool parseSelector(const std::string& name, Selector* s) {
  const std::string prefix = "coding{";
  if (name.compare(0, prefix.size(), prefix) != 0 || name.back() != '}') return false;
  const std::string body = name.substr(prefix.size(), name.size() - prefix.size() - 1);
  size_t at = 0;
  // The body is split at commas, and every piece must be key=value with a known key. An empty body
  // or a trailing comma gives a piece without '=' and fails. A key given twice keeps its last
  // value.
  while (at <= body.size()) {
    const size_t comma = body.find(',', at);
    const std::string field = body.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    const size_t eq = field.find('=');
    if (eq == std::string::npos) return false;
    const std::string key = field.substr(0, eq);
    int value = 0;
    if (!parseInt(field.substr(eq + 1), &value)) return false;
    int* slot = key == "level"     ? &s->level
                : key == "group"   ? &s->group
                : key == "address" ? &s->address
                                   : nullptr;
    if (slot == nullptr) return false;
    *slot = value;
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  // These limits keep the uint8_t casts in entryOf and setCoding lossless.
  return (s->level == 1 || s->level == 2) && s->group >= 0 && s->group <= 15 && s->address >= 0 &&
         s->address <= 255;
}

// The entry a selector names; a readable name that names no address reads
// as "none", so a misspelt address shows in the failure.
const CodingEntry* entryOf(const PlantModel& m, const Selector& s) {
  return m.coding.find(static_cast<uint8_t>(s.level), static_cast<uint8_t>(s.group),
                       static_cast<uint8_t>(s.address));
}

KeyAnswer readCoding(const PlantModel& model, const std::string& name, Reading* out) {
  Selector s;
  if (!parseSelector(name, &s)) return KeyAnswer::NotMine;
  const CodingEntry* e = entryOf(model, s);
  *out = e == nullptr ? KEY_Word("none") : KEY_Count(e->value);
  return KeyAnswer::Done;
}

KeyAnswer setCoding(PlantModel& model, const std::string& name, const std::string& value,
                    std::string* error) {
  if (name == "coding-level-2") {
    if (value != "unlocked" && value != "locked")
      return *error = name + " takes unlocked or locked", KeyAnswer::Refused;
    model.coding.level2Unlocked = value == "unlocked";
    return KeyAnswer::Done;
  }
  Selector s;
  if (!parseSelector(name, &s)) {
    // Seven is the length of "coding{": such a name belongs here even when malformed, so it is
    // refused with the expected form.
    if (name.compare(0, 7, "coding{") != 0) return KeyAnswer::NotMine;
    return *error = "coding takes {level: 1 or 2, group, address, value}", KeyAnswer::Refused;
  }
  int number = 0;
  // parseInt allows up to 65535, so values above 32767 are refused here to fit int16_t. For
  // example, 40000 is refused, while -5 is stored as it is.
  if (!parseInt(value, &number) || number > 32767)
    return *error = "coding value is a number", KeyAnswer::Refused;
  CodingEntry* e = model.coding.find(static_cast<uint8_t>(s.level), static_cast<uint8_t>(s.group),
                                     static_cast<uint8_t>(s.address));
  // Only entries already in the table can be set; the table is never extended.
  if (e == nullptr) return *error = "the coding table has no such address", KeyAnswer::Refused;
  // Set as it stands, limits or not: to see how the unit copes.
  e->value = static_cast<int16_t>(number);
  return KeyAnswer::Done;
}

}  // namespace

// `expect-controller:` and `controller:` take `coding: {level: 1, group: 1,
// address: 0x07, value: 2}` (the runner passes it as the name
// "coding{level=1,group=1,address=0x07}" and the value 2); `controller:`
// also takes `coding-level-2: unlocked`.
const KeyFamily kCodingKeys{
    .read = &readCoding,
    .set = &setCoding,
    .readableNames = [] { return std::string("coding{level,group,address}"); },
    .conditionNames = [] { return std::string("coding-level-2, coding{level,group,address}"); },
};

}  // namespace simctl
