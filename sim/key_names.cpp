// The names scenarios give the hardkeys: the eight keys, the two-key
// combinations, and the numbers of the special keys.
#include <string>

#include "platform/key_port.h"
#include "sim/scenario.h"

namespace {

struct KeyName {
  const char* name;
  uint8_t hardkey;
};
// Named keys are matched first. SIM_KeyName searches this same table, so the first entry with a
// given hardkey supplies its name.
constexpr KeyName kKeyNames[] = {
    {"back", kHardkeyBack},      {"up", kHardkeyUp},          {"left", kHardkeyLeft},
    {"ok", kHardkeyOk},          {"right", kHardkeyRight},    {"down", kHardkeyDown},
    {"help", kHardkeyHelp},      {"menu", kHardkeyMenu},      {"ok+up", kHardkeyOkUp},
    {"ok+down", kHardkeyOkDown}, {"menu+ok", kHardkeyMenuOk}, {"menu+down", kHardkeyMenuDown},
    {"ok+back", kHardkeyOkBack},
};

}  // namespace

bool SIM_ParseKey(const std::string& name, uint8_t* hardkey) {
  for (const KeyName& k : kKeyNames) {
    if (name == k.name) {
      *hardkey = k.hardkey;
      return true;
    }
  }
  // Otherwise one or two decimal digits name a special key by number, e.g. "7" or "07"; the size
  // check keeps std::stoi far from overflow.
  if (name.empty() || name.size() > 2) return false;
  for (char c : name)
    if (c < '0' || c > '9') return false;
  const int number = std::stoi(name);
  if (number > kHardkeyLastSpecial) return false;
  *hardkey = static_cast<uint8_t>(number);
  return true;
}

std::string SIM_KeyName(uint8_t hardkey) {
  for (const KeyName& k : kKeyNames)
    if (k.hardkey == hardkey) return k.name;
  // A hardkey without a name comes back as its decimal number.
  return std::to_string(hardkey);
}
