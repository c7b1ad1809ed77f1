/*
 * Keeps each circuit's switching times for three programs (heating, hot water, circulation) over
 * seven days. Each day has four phases with a start and an end time, counted in 10-minute steps,
 * where 255 marks an unused time. TP_ApplyCommand writes these times from the unit's command 214
 * and sets job 1's automatic bits from commands 215, 216, 237 and 238. The scenario keys read,
 * check and set the same tables and bits by name, and TP_KeyFromFields builds such a name and
 * value from a field map. Text times are "HH:MM", while telegram times pack hours and tens of
 * minutes into one byte.
 */
#include "sim/controller/time_programs.h"

#include <cstdio>

#include "sim/controller/key_families.h"

namespace simctl {

namespace {

constexpr int kPrograms = 3;
constexpr int kDays = 7;
constexpr int kPhases = 4;
constexpr uint8_t kEmpty = 255;
// 144 ten-minute steps is 24:00, the latest time accepted anywhere here.
constexpr uint8_t kLastStep = 144;

// Start programs in 10-minute steps, phases 1..4 with on and off: heating
// 06:00-22:00, hot water and circulation 05:30-22:00.
constexpr uint8_t kStartDays[kPrograms][kPhases * 2] = {
    {36, 132, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
    {33, 132, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
    {33, 132, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty},
};

constexpr const char* kProgramNames[kPrograms] = {"heating", "hot-water", "circulation"};
constexpr const char* kDayNames[kDays] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// A range of days, Monday = 0.
struct DayRange {
  // Both ends are inclusive, within 0..6.
  int first;
  int last;
};

struct NamedGroup {
  const char* name;
  DayRange days;
};
// Day groups accepted in key names besides the single day names.
constexpr NamedGroup kGroupNames[] = {{"mon-sun", {0, 6}}, {"mon-fri", {0, 4}}, {"sat-sun", {5, 6}}};

// Telegram bytes of command 214.
enum : uint8_t { kEdgeAt = 4, kPhaseAt, kGroupAt, kProgramAt, kTimeAt };

// Command 214's group byte: 0 is the whole week, 0x15 Monday to Friday, 0x67 Saturday and Sunday,
// and 1..7 a single day with 1 as Monday; any other code is refused.
bool groupDays(uint8_t code, DayRange* days) {
  if (code == 0) return *days = {0, 6}, true;
  if (code == 0x15) return *days = {0, 4}, true;
  if (code == 0x67) return *days = {5, 6}, true;
  if (code >= 1 && code <= 7) return *days = {code - 1, code - 1}, true;
  return false;
}

bool decodeTime(uint8_t code, uint8_t* steps) {
  if (code == kEmpty) return *steps = kEmpty, true;
  // The upper bits count hours and the low three bits tens of minutes: code 49 gives 6 and 1, so
  // 6*6+1 = 37 steps, 06:10. Low bits of 6 or 7 and results past 24:00 are refused, while 255
  // passes as an empty time.
  const int value = (code >> 3) * 6 + (code & 7);
  if ((code & 7) >= 6 || value > kLastStep) return false;
  *steps = static_cast<uint8_t>(value);
  return true;
}

bool applySwitchingTime(PlantModel& model, int c, const Bytes& t) {
  DayRange days{};
  uint8_t steps = 0;
  const uint8_t edge = t[kEdgeAt];
  const uint8_t phase = t[kPhaseAt];
  const uint8_t program = t[kProgramAt];
  // Edge 0 is the phase's start and 1 its end; every field is checked before anything is written,
  // so a bad telegram leaves the program as it was.
  if (edge > 1 || phase >= kPhases || program >= kPrograms) return false;
  if (!groupDays(t[kGroupAt], &days) || !decodeTime(t[kTimeAt], &steps)) return false;
  // One telegram sets the same time on each day of the group; `c` must be a valid circuit index.
  for (int d = days.first; d <= days.last; ++d) model.circuits[c].times[program][d][phase][edge] = steps;
  return true;
}

void setWordBit(PlantModel& model, int c, uint8_t bit, bool on) {
  uint8_t& word = model.circuits[c].job1[place::kProgramWord];
  word = static_cast<uint8_t>(on ? word | bit : word & ~bit);
}

// ---------------------------------------------------------------------------
// Keys

constexpr char kTimeProgramKey[] = "time-program";

struct FlagKey {
  const char* name;
  uint8_t bit;
};
constexpr FlagKey kAutomaticKeys[] = {{"hot-water-automatic", place::kHotWaterAutomaticBit},
                                      {"circulation-automatic", place::kCirculationAutomaticBit}};
constexpr char kSharedKey[] = "hot-water-programs-shared";

// "hot-water-automatic-hc2" → key, circuit 1; without a suffix circuit -1.
const FlagKey* automaticKey(const std::string& name, int* circuit) {
  for (const FlagKey& key : kAutomaticKeys) {
    const std::string base = key.name;
    // Circuit -1 stands for the bare name: set applies it to every circuit, and read takes the
    // first.
    if (name == base) return *circuit = -1, &key;
    if (name == base + "-hc1") return *circuit = 0, &key;
    if (name == base + "-hc2") return *circuit = 1, &key;
  }
  return nullptr;
}

// The parts of a time-program name: "time-program/hc1/heating/mon-fri".
struct TimeProgramName {
  int circuit;
  int program;
  DayRange days;
};

int indexOf(const char* const* names, int count, const std::string& name) {
  for (int i = 0; i < count; ++i)
    if (name == names[i]) return i;
  return -1;
}

// A day name gives a one-day range, else one of the named groups; anything else is refused.
bool parseDays(const std::string& text, DayRange* days) {
  const int day = indexOf(kDayNames, kDays, text);
  if (day >= 0) return *days = {day, day}, true;
  for (const NamedGroup& g : kGroupNames)
    if (text == g.name) return *days = g.days, true;
  return false;
}

bool parseName(const std::string& name, TimeProgramName* out) {
  const std::string prefix = std::string(kTimeProgramKey) + "/hc";
  // The length check guarantees the digit, its slash and at least one character after them, so the
  // indexing below stays inside the string.
  if (name.compare(0, prefix.size(), prefix) != 0 || name.size() < prefix.size() + 3) return false;
  const char c = name[prefix.size()];
  if ((c != '1' && c != '2') || name[prefix.size() + 1] != '/') return false;
  const std::string rest = name.substr(prefix.size() + 2);
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) return false;
  // hc1 and hc2 become circuits 0 and 1; the program name runs up to the next slash and the rest
  // must be a day or a group, so a further slash fails.
  out->circuit = c - '1';
  out->program = indexOf(kProgramNames, kPrograms, rest.substr(0, slash));
  return out->program >= 0 && parseDays(rest.substr(slash + 1), &out->days);
}

std::string formatTime(uint8_t steps) {
  char text[8];
  // Six steps make an hour: 132 gives 22:00 and 144 gives 24:00.
  std::snprintf(text, sizeof text, "%02d:%02d", steps / 6, steps % 6 * 10);
  return text;
}

// The phases in use of one day: "06:00-08:00,17:00-22:00", "" for none.
std::string formatDay(const uint8_t (&day)[4][2]) {
  std::string text;
  for (const auto& phase : day) {
    // A phase with either time unset is left out and the rest are joined without gaps, so a day
    // whose phases 1 and 3 are set reads as two entries.
    if (phase[0] == kEmpty || phase[1] == kEmpty) continue;
    if (!text.empty()) text += ",";
    text += formatTime(phase[0]) + "-" + formatTime(phase[1]);
  }
  return text;
}

bool parseTime(const std::string& text, uint8_t* steps) {
  unsigned h = 0, m = 0;
  char end = 0;
  // Exactly two fields must match, because %c picks up any character after the minutes, so
  // "06:00x" is refused; minutes must be whole tens below 60.
  if (std::sscanf(text.c_str(), "%2u:%2u%c", &h, &m, &end) != 2 || m % 10 != 0 || m >= 60) return false;
  // 6*h + m/10: "06:30" gives 39, and "24:00" is taken while "24:10" goes past 144 and is refused.
  const unsigned value = h * 6 + m / 10;
  if (value > kLastStep) return false;
  *steps = static_cast<uint8_t>(value);
  return true;
}

std::string withoutBlanks(const std::string& text) {
  std::string out;
  // Only the space character is removed.
  for (char ch : text)
    if (ch != ' ') out += ch;
  return out;
}

// "06:00-08:00,17:00-22:00" → phases 1..n, the others empty. The times are
// taken as they are (a phase may end before it starts), so that scenarios
// can see how the unit copes with a program it could not have entered.
bool parsePhases(const std::string& text, uint8_t (*day)[2]) {
  // All four phases start empty, so phases not given are cleared and an empty text gives a day
  // with none.
  for (int k = 0; k < kPhases; ++k) day[k][0] = day[k][1] = kEmpty;
  const std::string s = withoutBlanks(text);
  size_t at = 0;
  for (int k = 0; at < s.size(); ++k) {
    // A fifth entry is refused.
    if (k >= kPhases) return false;
    size_t comma = s.find(',', at);
    if (comma == std::string::npos) comma = s.size();
    const std::string phase = s.substr(at, comma - at);
    at = comma + 1;
    // The empty entry still holds its place: ",17:00-22:00" fills phase 2 and leaves phase 1
    // empty, while a trailing comma adds nothing.
    if (phase.empty()) continue;  // a phase left empty before later ones
    const size_t dash = phase.find('-');
    // Each entry needs a dash between two times; on failure `day` may be partly filled, and the
    // callers here fill a local array and copy it only on success.
    if (dash == std::string::npos || !parseTime(phase.substr(0, dash), &day[k][0]) ||
        !parseTime(phase.substr(dash + 1), &day[k][1]))
      return false;
  }
  return true;
}

// Phases as the controller reports them: the empty ones left out.
std::string phasesInUse(const std::string& text) {
  // Empty entries are dropped so an expected value matches what read() reports: ",17:00-22:00,"
  // becomes "17:00-22:00".
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    size_t comma = text.find(',', at);
    if (comma == std::string::npos) comma = text.size();
    if (comma > at) out += (out.empty() ? "" : ",") + text.substr(at, comma - at);
    at = comma + 1;
  }
  return out;
}

}  // namespace

// Every day of each program gets the start day of that program, all four phases copied by
// position.
void TP_LoadStartPrograms(CircuitState* circuit) {
  for (int p = 0; p < kPrograms; ++p)
    for (int d = 0; d < kDays; ++d)
      for (int k = 0; k < kPhases; ++k)
        for (int e = 0; e < 2; ++e) circuit->times[p][d][k][e] = kStartDays[p][2 * k + e];
}

// 215 and 216 switch the hot-water and circulation automatic bits on, and 237 and 238 switch them
// off; `c` picks the circuit, and an unknown code is refused without a change.
bool TP_ApplyCommand(PlantModel& model, uint8_t code, int c, const Bytes& t) {
  switch (code) {
    case 214:
      return applySwitchingTime(model, c, t);
    case 215:
    case 237:
      setWordBit(model, c, place::kHotWaterAutomaticBit, code == 215);
      return true;
    case 216:
    case 238:
      setWordBit(model, c, place::kCirculationAutomaticBit, code == 216);
      return true;
    default:
      return false;
  }
}

namespace {

// Any name starting with "time-program" is claimed, so a misspelt time-program name is refused
// here instead of being answered NotMine.
bool handles(const std::string& name) {
  int circuit = 0;
  return name == kSharedKey || automaticKey(name, &circuit) != nullptr ||
         name.compare(0, sizeof kTimeProgramKey - 1, kTimeProgramKey) == 0;
}

bool read(const PlantModel& model, const std::string& name, Reading* out) {
  int circuit = 0;
  if (const FlagKey* key = automaticKey(name, &circuit)) {
    // The bare name reads the first circuit.
    const uint8_t word = model.circuits[circuit < 0 ? 0 : circuit].job1[place::kProgramWord];
    *out = KEY_Flag((word & key->bit) != 0);
    return true;
  }
  if (name == kSharedKey) {
    *out = KEY_Flag((model.config[place::kConfigByte24] & place::kHotWaterProgramsShared) != 0);
    return true;
  }
  TimeProgramName n{};
  if (!parseName(name, &n)) return false;
  const auto& days = model.circuits[n.circuit].times[n.program];
  const std::string first = formatDay(days[n.days.first]);
  std::string all;
  bool same = true;
  // Every day of the range is formatted; when the days differ, the reading lists each one, e.g.
  // mon "06:00-22:00"; sat "".
  for (int d = n.days.first; d <= n.days.last; ++d) {
    const std::string text = formatDay(days[d]);
    same = same && text == first;
    all += std::string(all.empty() ? "" : "; ") + kDayNames[d] + " \"" + text + "\"";
  }
  *out = {same ? first : "not the same on every day: " + all, false, 0};
  return true;
}

bool set(PlantModel& model, const std::string& name, const std::string& value, std::string* error) {
  int circuit = 0;
  bool on = false;
  if (const FlagKey* key = automaticKey(name, &circuit)) {
    if (!KEY_ParseOnOff(value, &on)) return *error = name + " takes on or off", false;
    // The bare name sets every circuit, and a suffixed name sets its own circuit only.
    for (int c = 0; c < kCircuits; ++c)
      if (circuit < 0 || circuit == c) setWordBit(model, c, key->bit, on);
    return true;
  }
  if (name == kSharedKey) {
    if (!KEY_ParseOnOff(value, &on)) return *error = name + " takes on or off", false;
    uint8_t& byte = model.config[place::kConfigByte24];
    byte = static_cast<uint8_t>(on ? byte | place::kHotWaterProgramsShared
                                   : byte & ~place::kHotWaterProgramsShared);
    return true;
  }
  TimeProgramName n{};
  uint8_t day[kPhases][2];
  if (!parseName(name, &n)) return *error = "time-program takes {circuit, program, day, phases}", false;
  if (!parsePhases(value, day))
    return *error =
               "time-program phases are \"HH:MM-HH:MM\" separated by commas (at most 4), not '" + value + "'",
           false;
  // The parsed day goes to each day of the range only after parsing succeeded, so a refused value
  // changes nothing.
  for (int d = n.days.first; d <= n.days.last; ++d)
    for (int k = 0; k < kPhases; ++k)
      for (int e = 0; e < 2; ++e) model.circuits[n.circuit].times[n.program][d][k][e] = day[k][e];
  return true;
}

bool check(const std::string& name, const std::string& expected, std::string* error) {
  int circuit = 0;
  bool on = false;
  // Only the expected value is checked; for time-program names the name itself is not parsed here.
  if (automaticKey(name, &circuit) != nullptr || name == kSharedKey) {
    if (KEY_ParseOnOff(expected, &on)) return true;
    return *error = name + " is on or off, not '" + expected + "'", false;
  }
  uint8_t day[kPhases][2];
  if (parsePhases(expected, day)) return true;
  *error = "time-program phases are \"HH:MM-HH:MM\" separated by commas, not '" + expected + "'";
  return false;
}

KeyAnswer answer(bool done) { return done ? KeyAnswer::Done : KeyAnswer::Refused; }

}  // namespace

bool TP_KeyFromFields(const std::vector<std::pair<std::string, std::string>>& fields, bool expected,
                      std::string* name, std::string* value, std::string* error) {
  // The circuit defaults to "1", but program and day have no default, and leaving one out makes
  // parseName refuse the name; a repeated field overrides the earlier one.
  std::string circuit = "1", program, days;
  bool havePhases = false;
  for (const auto& [key, text] : fields) {
    if (key == "circuit") {
      circuit = text;
    } else if (key == "program") {
      program = text;
    } else if (key == "day") {
      days = text;
    } else if (key == "phases") {
      *value = expected ? phasesInUse(withoutBlanks(text)) : withoutBlanks(text);
      havePhases = true;
    } else {
      return *error = "time-program has no field '" + key + "' (circuit, program, day, phases)", false;
    }
  }
  *name = std::string(kTimeProgramKey) + "/hc" + circuit + "/" + program + "/" + days;
  TimeProgramName n{};
  // Without phases, or with a name parseName refuses, the call fails, though `name` and perhaps
  // `value` have already been written.
  if (!havePhases || !parseName(*name, &n))
    return *error =
               "time-program takes {circuit: 1|2, program: heating|hot-water|circulation, day: "
               "mon..sun|mon-sun|"
               "mon-fri|sat-sun, phases: \"06:00-22:00\"}",
           false;
  return true;
}

std::string TP_Names() {
  return "time-program, hot-water-automatic[-hc1|-hc2], circulation-automatic[-hc1|-hc2], "
         "hot-water-programs-shared";
}

// Each lambda answers NotMine for names handles() does not claim, else Done or Refused from the
// helpers above.
const KeyFamily kTimeProgramKeys{
    .read = [](const PlantModel& m, const std::string& name,
               Reading* out) { return !handles(name) ? KeyAnswer::NotMine : answer(read(m, name, out)); },
    .check =
        [](const std::string& name, const std::string& expected, std::string* error) {
          return !handles(name) ? KeyAnswer::NotMine : answer(check(name, expected, error));
        },
    .set =
        [](PlantModel& m, const std::string& name, const std::string& value, std::string* error) {
          return !handles(name) ? KeyAnswer::NotMine : answer(set(m, name, value, error));
        },
    .readableNames = &TP_Names,
    .conditionNames = &TP_Names,
};

}  // namespace simctl
