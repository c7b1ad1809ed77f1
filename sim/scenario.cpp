/*
 * Reads scenario YAML into Scenario and ScenarioStep values, checking each field as it is read and
 * throwing a ParseError that carries the line of the node at fault. parseStep matches a step's
 * single key against kStepKeywords, then readStep dispatches on the kind to small readers for
 * durations, keys, bytes, text steps, controller conditions and expected controller values; these
 * throw rather than return failure. The public entry points run the work inside reportingErrors,
 * which catches both ParseError and yaml-cpp exceptions and turns them into "source:line:
 * message". ScenarioStep::describe turns a parsed step back into a short line for reports.
 */
#include "sim/scenario.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "sim/controller/actuator_keys.h"
#include "sim/controller/controller_keys.h"
#include "sim/controller/key_table.h"
#include "sim/controller/sim_controller.h"
#include "sim/controller/time_programs.h"
#include "sim/duration.h"
#include "sim/nearest_name.h"

namespace {

// Pairs a step's keyword as written with its kind; parseStep and SIM_StepKeywords both read
// kStepKeywords, so a new kind needs an entry here as well as a case in readStep and describe.
struct StepKeyword {
  const char* keyword;
  StepKind kind;
};
constexpr StepKeyword kStepKeywords[] = {
    {"delay", StepKind::Delay},
    {"press", StepKind::Press},
    {"hold", StepKind::Hold},
    {"release", StepKind::Release},
    {"wait-trace", StepKind::WaitTrace},
    {"expect-trace", StepKind::ExpectTrace},
    {"fail-trace", StepKind::FailTrace},
    {"write-serial", StepKind::WriteSerial},
    {"wait-serial", StepKind::WaitSerial},
    {"take-screenshot", StepKind::TakeScreenshot},
    {"expect-text", StepKind::ExpectText},
    {"expect-no-text", StepKind::ExpectNoText},
    {"wait-text", StepKind::WaitText},
    {"controller", StepKind::Controller},
    {"expect-controller", StepKind::ExpectController},
};

// Reports a problem with the position of the node it concerns.
class ParseError {
 public:
  // yaml-cpp marks count lines from 0, so one is added here; the int constructor takes a line that
  // is already 1-based.
  ParseError(const YAML::Node& node, std::string message)
      : line(node.Mark().line + 1), text(std::move(message)) {}
  ParseError(int l, std::string message) : line(l), text(std::move(message)) {}
  int line;
  std::string text;
};

// Lists, maps and other nodes that are not scalars are refused, with `what` naming the field in
// the message.
std::string scalarOf(const YAML::Node& node, const char* what) {
  if (!node.IsScalar()) throw ParseError(node, std::string(what) + " must be a plain value");
  return node.Scalar();
}

uint64_t durationOf(const YAML::Node& node, const char* what) {
  const std::string text = scalarOf(node, what);
  const auto ms = SIM_ParseDurationMs(text);
  // An empty result means the text is no duration; the length limit below is reported in whole
  // days of 86400000 ms, rounded down by the integer division.
  if (!ms)
    throw ParseError(node,
                     "bad duration '" + text + "' for " + what + " (use a number with ms, s, min or h)");
  // A slip such as 1000000h would tie the unit up for good in virtual time.
  if (*ms > kLongestStepMs)
    throw ParseError(node, "duration '" + text + "' for " + what + " is longer than " +
                               std::to_string(kLongestStepMs / 86400000) + " days");
  return *ms;
}

// The key name is decided by SIM_ParseKey alone; kNames only feeds the suggestion. With a
// non-empty hint, its last character is cut off and the key list follows after "; ", closed by the
// final ")"; without a hint, the list stands in its own " (use ...)".
uint8_t keyOf(const YAML::Node& node) {
  const std::string name = scalarOf(node, "key");
  uint8_t hardkey = 0;
  static const std::string kNames[] = {"back", "up",    "left",    "ok",      "right",     "down",   "help",
                                       "menu", "ok+up", "ok+down", "menu+ok", "menu+down", "ok+back"};
  if (!SIM_ParseKey(name, &hardkey)) {
    const std::string hint = SIM_DidYouMean(name, kNames);
    throw ParseError(node, "unknown key '" + name + "'" +
                               (hint.empty() ? std::string() : hint.substr(0, hint.size() - 1) + "; ") +
                               (hint.empty() ? " (use " : "use ") +
                               "back, up, left, ok, right, down, help, menu, ok+up, ok+down, menu+ok, "
                               "menu+down, ok+back or a hardkey number 0..33)");
  }
  return hardkey;
}

// The first key not in `allowed` throws at that key's position, with a suggestion drawn from the
// allowed names; an empty map passes.
void rejectUnknownFields(const YAML::Node& map, std::initializer_list<const char*> allowed,
                         const std::string& step) {
  for (const auto& field : map) {
    const std::string name = field.first.as<std::string>();
    const std::vector<std::string> names(allowed.begin(), allowed.end());
    if (std::find(names.begin(), names.end(), name) == names.end())
      throw ParseError(field.first, "unknown field '" + name + "' in " + step + SIM_DidYouMean(name, names));
  }
}

// A missing field has no position of its own, so the error points at the map that should hold it.
const YAML::Node required(const YAML::Node& map, const char* field, const std::string& step) {
  const YAML::Node node = map[field];
  if (!node) throw ParseError(map, step + " needs '" + field + "'");
  return node;
}

// Each item must parse as an integer in 0..255, decimal or 0x, so [0x05, 12] gives {5, 12}, while
// 256 fails at that item; a scalar or an empty list is refused.
std::vector<uint8_t> bytesOf(const YAML::Node& node) {
  if (!node.IsSequence() || node.size() == 0)
    throw ParseError(node, "bytes must be a non-empty list such as [0x05]");
  std::vector<uint8_t> bytes;
  for (const auto& item : node) {
    const std::string text = scalarOf(item, "byte");
    int64_t value = 0;
    if (!simctl::KEY_ParseInteger(text, 0, 255, &value))
      throw ParseError(item, "bad byte '" + text + "' (0..255, decimal or 0x..)");
    bytes.push_back(static_cast<uint8_t>(value));
  }
  return bytes;
}

// `expect-trace: "x"` or `expect-trace: {text: "x", timeout: 2s}`; also `inverted` for screen text.
void readTextStep(const YAML::Node& value, ScenarioStep* step, bool withTimeout, bool withInverted) {
  // The plain form sets only the text, so the timeout keeps whatever readStep preset
  // (kDefaultWaitTimeoutMs for waits, 0 otherwise) and requireInverted stays false.
  if (value.IsScalar()) {
    step->text = value.Scalar();
    return;
  }
  if (!value.IsMap()) throw ParseError(value, step->keyword + " takes a text or {text: ...}");
  // All three fields are allowed for every text step here; whether timeout or inverted applies is
  // checked below, so the message says the step has no such field instead of calling it unknown.
  std::initializer_list<const char*> fields = {"text", "timeout", "inverted"};
  rejectUnknownFields(value, fields, step->keyword);
  step->text = scalarOf(required(value, "text", step->keyword), "text");
  if (value["timeout"]) {
    if (!withTimeout) throw ParseError(value["timeout"], step->keyword + " has no timeout");
    step->durationMs = durationOf(value["timeout"], "timeout");
  }
  if (value["inverted"]) {
    if (!withInverted) throw ParseError(value["inverted"], step->keyword + " has no 'inverted'");
    // as<bool> throws a yaml-cpp exception on a value that is not a boolean, which reportingErrors
    // reports with that node's line.
    step->requireInverted = value["inverted"].as<bool>();
  }
}

// A key whose value is a map, `time-program: {circuit: 1, program: heating,
// day: tue, phases: "06:00-22:00"}`, or a list of such maps: one name and
// value per map.
bool readMapKeys(const std::string& key, const YAML::Node& value, bool expected,
                 std::vector<std::pair<std::string, std::string>>* out) {
  // Returns false for any other key, so the caller falls back to its general handling; true means
  // `out` has received the pairs. An actuator map must hold exactly name and state, and the name
  // goes through simctl::ACT_ReadingName before it is stored.
  if (key == "actuator") {
    // `actuator: {name: internal-pump, state: on}`
    if (!value.IsMap() || !value["name"] || !value["state"] || value.size() != 2)
      throw ParseError(value, "actuator takes a map such as {name: internal-pump, state: on}");
    out->emplace_back(simctl::ACT_ReadingName(scalarOf(value["name"], "name")),
                      scalarOf(value["state"], "state"));
    return true;
  }
  if (key != "time-program") return false;
  // Each field becomes a (name, scalar text) pair, and TP_KeyFromFields forms one key name and
  // text from them; `expected` is false for a controller step and true for expect-controller, and
  // its error text becomes the message.
  const auto readOne = [&](const YAML::Node& map) {
    if (!map.IsMap())
      throw ParseError(map, key + " takes a map such as {program: heating, day: mon, phases: \"\"}");
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& field : map)
      fields.emplace_back(field.first.as<std::string>(), scalarOf(field.second, "value"));
    std::string name, text, error;
    if (!simctl::TP_KeyFromFields(fields, expected, &name, &text, &error)) throw ParseError(map, error);
    out->emplace_back(name, text);
  };
  // A list gives one pair per map, in the order written.
  if (value.IsSequence()) {
    for (const auto& map : value) readOne(map);
  } else {
    readOne(value);
  }
  return true;
}

// Conditions with a structure (a fault record, a list of them) travel as
// YAML text in flow style.
std::string conditionText(const YAML::Node& node) {
  // Scalars pass unchanged; any other node is emitted in flow style, so a map {code: 5} becomes
  // the text "{code: 5}".
  if (node.IsScalar()) return node.Scalar();
  YAML::Emitter out;
  out << YAML::Flow << node;
  return out.c_str();
}

// A field of a controller step: `name: value`, or a value among several,
// `coding: {level: 1, group: 1, address: 0x07, value: 2}`, whose other
// fields say which one is meant; it becomes the name
// "coding{level=1,group=1,address=0x07}" and the value 2.
std::string selectedName(const std::pair<YAML::Node, YAML::Node>& field, const char* what,
                         std::string* value) {
  // A plain value is returned under the field's own name. For a map, the parts other than `value`
  // join the selector in the order written, so {group: 1, level: 1, value: 2} names a different
  // key than {level: 1, group: 1, value: 2}; texts stay as written, 0x07 included.
  const std::string name = field.first.as<std::string>();
  if (!field.second.IsMap()) {
    *value = scalarOf(field.second, what);
    return name;
  }
  std::string selector;
  bool hasValue = false;
  for (const auto& part : field.second) {
    const std::string key = part.first.as<std::string>();
    const std::string text = scalarOf(part.second, key.c_str());
    if (key == "value") {
      *value = text;
      hasValue = true;
      continue;
    }
    selector += (selector.empty() ? "" : ",") + key + "=" + text;
  }
  if (!hasValue) throw ParseError(field.second, name + " needs a value: {..., value: ...}");
  return name + "{" + selector + "}";
}

// The names in a list such as "fault, room-setpoint[-hc1|-hc2], coding{level,group,address}",
// a circuit's key also with each ending.
std::vector<std::string> controllerNames(const std::string& list) {
  // Each entry is cut at its first ':' or '{', so "coding{level,group,address}" gives "coding".
  // "room-setpoint[-hc1|-hc2]" gives "room-setpoint-hc1", "room-setpoint-hc2" and then
  // "room-setpoint" itself. The names only serve suggestions.
  std::vector<std::string> names;
  for (const std::string& entry : simctl::CTL_SplitNames(list)) {
    std::string name = entry.substr(0, entry.find_first_of(":{"));
    if (const size_t circuit = name.find("[-hc1|-hc2]"); circuit != std::string::npos) {
      name.erase(circuit);
      names.push_back(name + "-hc1");
      names.push_back(name + "-hc2");
    }
    names.push_back(name);
  }
  return names;
}

// An unknown condition's message names the one meant, where one is near.
std::string conditionError(const std::string& name, const std::string& error) {
  // Other errors, such as a bad value for a known condition, pass unchanged; "silent" joins the
  // names from CTL_ConditionNames as a candidate, and with no near name the original error stays.
  if (!error.starts_with("unknown controller condition")) return error;
  const std::string hint = SIM_DidYouMean(name, controllerNames("silent, " + simctl::CTL_ConditionNames()));
  return hint.empty() ? error : "unknown controller condition '" + name + "'" + hint;
}

// `controller: {fault: on, circuits: 2}`
void readControllerConditions(const YAML::Node& value, ScenarioStep* step) {
  // The step needs a non-empty map; each condition is checked and stored in the order written.
  if (!value.IsMap() || value.size() == 0)
    throw ParseError(value, "controller takes a map such as {fault: on}");
  for (const auto& field : value) {
    const std::string key = field.first.as<std::string>();
    std::vector<std::pair<std::string, std::string>> mapped;
    // actuator and time-program keys expand to one or more pairs, each checked on its own, with
    // errors pointing at the value.
    if (readMapKeys(key, field.second, false, &mapped)) {
      for (const auto& [name, text] : mapped) {
        std::string error;
        if (!simctl::SimController::checkCondition(name, text, &error))
          throw ParseError(field.second, conditionError(name, error));
        step->controllerFields.emplace_back(name, text);
      }
      continue;
    }
    // A map with a `value` selects one of several values; other maps (a
    // fault record) are the condition's own structure.
    std::string name = key, text;
    // A `value` field decides between a selection and a structured condition: {level: 1, value: 2}
    // under coding becomes "coding{level=1}" with text "2", while a fault record stays under its
    // key as flow text.
    if (field.second.IsMap() && field.second["value"])
      name = selectedName(field, "condition", &text);
    else
      text = conditionText(field.second);
    std::string error;
    if (!simctl::SimController::checkCondition(name, text, &error))
      throw ParseError(field.first, conditionError(name, error));
    step->controllerFields.emplace_back(name, text);
  }
}

// One value of an expect-controller step: a name the controller can read
// and a value of the form it has.
void expectControllerValue(const YAML::Node& key, const YAML::Node& value, const std::string& name,
                           const std::string& expected, ScenarioStep* step) {
  // An unreadable name fails at the key with a suggestion, or with the full list of readable names
  // when none is near; then CTL_CheckExpected checks the value's form, and its error points at the
  // value.
  if (!simctl::SimController::isReadable(name)) {
    const std::string names = simctl::SimController::readableNames();
    const std::string hint = SIM_DidYouMean(name, controllerNames(names));
    throw ParseError(
        key, "unknown controller value '" + name + "'" + (hint.empty() ? " (use " + names + ")" : hint));
  }
  std::string error;
  if (!simctl::CTL_CheckExpected(name, expected, &error)) throw ParseError(value, error);
  step->controllerFields.emplace_back(name, expected);
}

// `expect-controller: {room-setpoint-hc1: 21, party-hc1: on}`
void readControllerValues(const YAML::Node& value, ScenarioStep* step) {
  if (!value.IsMap() || value.size() == 0)
    throw ParseError(value, "expect-controller takes a map such as {room-setpoint-hc1: 21}");
  for (const auto& field : value) {
    std::vector<std::pair<std::string, std::string>> mapped;
    // expect-controller passes true, so readMapKeys and TP_KeyFromFields treat the maps as values
    // to compare.
    if (readMapKeys(field.first.as<std::string>(), field.second, true, &mapped)) {
      for (const auto& [key, expected] : mapped) {
        std::string error;
        if (!simctl::CTL_CheckExpected(key, expected, &error)) throw ParseError(field.second, error);
        step->controllerFields.emplace_back(key, expected);
      }
      continue;
    }
    // A map without `value` lists several values of one key:
    // `max-blower-speed: {stage1: 40, stage2: 90}` checks
    // "max-blower-speed.stage1" and "max-blower-speed.stage2".
    const std::string key = field.first.as<std::string>();
    // Only the first part decides: if key.part is readable, every part is taken as one, and a
    // later unreadable part fails in expectControllerValue. Otherwise the map falls through to
    // selectedName, which then needs a `value` field.
    if (field.second.IsMap() && field.second.size() > 0 && !field.second["value"] &&
        simctl::SimController::isReadable(key + "." + field.second.begin()->first.as<std::string>())) {
      for (const auto& part : field.second)
        expectControllerValue(part.first, part.second, key + "." + part.first.as<std::string>(),
                              scalarOf(part.second, "value"), step);
      continue;
    }
    std::string expected;
    const std::string name = selectedName(field, "value", &expected);
    expectControllerValue(field.first, field.second, name, expected, step);
  }
}

// Fills the step's fields for its kind; `keyword` is the step's key as written and names it in
// messages.
void readStep(const std::string& keyword, const YAML::Node& value, ScenarioStep* step) {
  switch (step->kind) {
    case StepKind::Delay:
      step->durationMs = durationOf(value, "delay");
      return;
    case StepKind::Press:
    case StepKind::Release:
      step->hardkey = keyOf(value);
      // A press lasts kPressDurationMs (100 ms); a release has no duration.
      step->durationMs = step->kind == StepKind::Press ? kPressDurationMs : 0;
      return;
    case StepKind::Hold:
      // A bare key, or a map without `for`, holds until a later release; a map with `for` holds
      // for that long.
      if (value.IsScalar()) {
        step->hardkey = keyOf(value);
        step->holdUntilRelease = true;
        return;
      }
      if (!value.IsMap()) throw ParseError(value, "hold takes a key or {key: ok, for: 4s}");
      rejectUnknownFields(value, {"key", "for"}, keyword);
      step->hardkey = keyOf(required(value, "key", keyword));
      if (value["for"]) {
        step->durationMs = durationOf(value["for"], "hold");
      } else {
        step->holdUntilRelease = true;
      }
      return;
    case StepKind::WaitTrace:
    case StepKind::WaitText:
      // The 10000 ms default is set before reading, so the plain form or a map without timeout
      // keeps it; only wait-text accepts `inverted`.
      step->durationMs = kDefaultWaitTimeoutMs;
      readTextStep(value, step, true, step->kind == StepKind::WaitText);
      return;
    case StepKind::ExpectTrace:
    case StepKind::FailTrace:
      // expect-trace and fail-trace take neither a timeout nor `inverted`.
      readTextStep(value, step, false, false);
      return;
    case StepKind::ExpectText:
    case StepKind::ExpectNoText:
      readTextStep(value, step, false, true);
      return;
    case StepKind::WriteSerial:
      step->bytes = bytesOf(value);
      return;
    case StepKind::WaitSerial:
      // As with the text waits, the default timeout stands unless the map gives one.
      step->durationMs = kDefaultWaitTimeoutMs;
      if (value.IsSequence()) {
        step->bytes = bytesOf(value);
        return;
      }
      if (!value.IsMap()) throw ParseError(value, "wait-serial takes [bytes] or {bytes: [...], timeout: 2s}");
      rejectUnknownFields(value, {"bytes", "timeout"}, keyword);
      step->bytes = bytesOf(required(value, "bytes", keyword));
      if (value["timeout"]) step->durationMs = durationOf(value["timeout"], "timeout");
      return;
    case StepKind::TakeScreenshot:
      // The plain form only saves; the map form needs at least one of save-to and compare-with.
      if (value.IsScalar()) {
        step->saveTo = value.Scalar();
        return;
      }
      if (!value.IsMap())
        throw ParseError(value, "take-screenshot takes a file or {save-to: a.png, compare-with: b.png}");
      rejectUnknownFields(value, {"save-to", "compare-with"}, keyword);
      if (value["save-to"]) step->saveTo = scalarOf(value["save-to"], "save-to");
      if (value["compare-with"]) step->compareWith = scalarOf(value["compare-with"], "compare-with");
      if (step->saveTo.empty() && step->compareWith.empty())
        throw ParseError(value, "take-screenshot needs save-to or compare-with");
      return;
    case StepKind::Controller:
      readControllerConditions(value, step);
      return;
    case StepKind::ExpectController:
      readControllerValues(value, step);
      return;
  }
}

// `options: {controller: true, lang: 0, clock: 2026-12-10T08:00}`
ScenarioOptions readOptions(const YAML::Node& value) {
  // An option that is absent stays empty, so the value from the command line stands for this run.
  if (!value.IsMap()) throw ParseError(value, "options takes a map such as {controller: true, lang: 0}");
  rejectUnknownFields(value, {"controller", "lang", "clock"}, "options");
  ScenarioOptions options;
  if (const YAML::Node controller = value["controller"]) {
    bool on = false;
    // A non-scalar or non-boolean value is refused with its own message instead of a yaml-cpp one.
    if (!controller.IsScalar() || !YAML::convert<bool>::decode(controller, on))
      throw ParseError(controller, "controller takes true or false");
    options.controller = on;
  }
  if (const YAML::Node lang = value["lang"]) {
    const std::string text = scalarOf(lang, "lang");
    int64_t language = -1;
    if (!simctl::KEY_ParseInteger(text, 0, 18, &language))
      throw ParseError(lang, "bad lang '" + text + "' (a language 0..18)");
    options.language = static_cast<int>(language);
  }
  if (const YAML::Node clock = value["clock"]) {
    const std::string text = scalarOf(clock, "clock");
    // An empty result from SIM_ParseLocalClock means the text was not a valid clock.
    options.startLocalSeconds = SIM_ParseLocalClock(text);
    if (!options.startLocalSeconds)
      throw ParseError(clock, "bad clock '" + text + "' (use YYYY-MM-DDTHH:MM[:SS], 1970..2099)");
  }
  return options;
}

ScenarioStep parseStep(const YAML::Node& item) {
  // A step must be a map with exactly one key, so two keys on one list item are refused.
  if (!item.IsMap() || item.size() != 1)
    throw ParseError(item, "a step is one key with its value, for example '- delay: 5s'");
  const auto entry = item.begin();
  ScenarioStep step;
  // The line is that of the step's key, counted from 1; SIM_ParseSteps shifts it by its first line
  // later.
  step.line = entry->first.Mark().line + 1;
  step.keyword = entry->first.as<std::string>();
  bool known = false;
  for (const StepKeyword& k : kStepKeywords) {
    if (step.keyword != k.keyword) continue;
    step.kind = k.kind;
    known = true;
  }
  if (!known) {
    // The suggestions come from the same table, through SIM_StepKeywords.
    const std::vector<std::string> keywords = SIM_StepKeywords();
    const std::string hint = SIM_DidYouMean(step.keyword, keywords);
    throw ParseError(entry->first, "unknown step '" + step.keyword + "'" + hint);
  }
  readStep(step.keyword, entry->second, &step);
  // `written` holds the value re-emitted in flow style, so `hold: {key: ok, for: 4s}` is kept as
  // "{key: ok, for: 4s}" for describe.
  step.written = conditionText(entry->second);
  return step;
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

}  // namespace

// Keywords come back in table order.
std::vector<std::string> SIM_StepKeywords() {
  std::vector<std::string> keywords;
  for (const StepKeyword& k : kStepKeywords) keywords.emplace_back(k.keyword);
  return keywords;
}

namespace {

// Runs `parse`, turning its errors into "source:line: message".
template <typename Parse>
bool reportingErrors(const std::string& source, std::string* error, Parse parse, int firstLine = 1) {
  // ParseError lines are 1-based, hence firstLine - 1, while yaml-cpp marks are 0-based, hence
  // firstLine; with firstLine 40, a fault on the text's third line reads 42 either way.
  try {
    parse();
  } catch (const ParseError& e) {
    *error = source + ":" + std::to_string(e.line + firstLine - 1) + ": " + e.text;
    return false;
  } catch (const YAML::Exception& e) {
    *error = source + ":" + std::to_string(e.mark.line + firstLine) + ": " + e.msg;
    return false;
  }
  return true;
}

}  // namespace

bool SIM_ParseScenario(const std::string& yamlText, const std::string& fileName, Scenario* scenario,
                       std::string* error) {
  // On failure, the scenario may keep the name and steps read before the error.
  scenario->file = fileName;
  scenario->steps.clear();
  return reportingErrors(fileName, error, [&] {
    const YAML::Node root = YAML::Load(yamlText);
    if (!root.IsMap()) throw ParseError(root, "a scenario is a map with 'name' and 'steps'");
    // Top-level keys are checked before any is read, so an unknown field is reported first.
    for (const auto& field : root) {
      const std::string key = field.first.as<std::string>();
      if (key != "name" && key != "steps" && key != "description" && key != "options" && key != "skip")
        throw ParseError(field.first, "unknown field '" + key +
                                          "' (a scenario has name, description, options, skip and steps)");
    }
    // Without a name, the file name stands in its place.
    scenario->name = root["name"] ? scalarOf(root["name"], "name") : fileName;
    scenario->options = root["options"] ? readOptions(root["options"]) : ScenarioOptions{};
    scenario->skipReason = root["skip"] ? scalarOf(root["skip"], "skip") : std::string();
    const YAML::Node steps = root["steps"];
    if (!steps) throw ParseError(root, "the scenario has no 'steps'");
    if (!steps.IsSequence()) throw ParseError(steps, "'steps' must be a list");
    // Steps are read in order, and the first bad one stops the parse.
    for (const auto& item : steps) scenario->steps.push_back(parseStep(item));
  });
}

bool SIM_ParseSteps(const std::string& yamlText, const std::string& source, int firstLine,
                    std::vector<ScenarioStep>* steps, std::string* error) {
  steps->clear();
  // Steps are read into a local list, so `steps`, cleared above, stays empty on failure.
  std::vector<ScenarioStep> read;
  const bool ok = reportingErrors(
      source, error,
      [&] {
        const YAML::Node root = YAML::Load(yamlText);
        // A single map is taken as one step, so "{delay: 5s}" works on its own; parseStep still
        // requires one key.
        if (root.IsMap()) {
          read.push_back(parseStep(root));
        } else if (root.IsSequence()) {
          for (const auto& item : root) read.push_back(parseStep(item));
        } else {
          throw ParseError(root, "steps are a list of steps, or one step such as {delay: 5s}");
        }
      },
      firstLine);
  if (!ok) return false;
  for (ScenarioStep& step : read) step.line += firstLine - 1;
  *steps = std::move(read);
  return true;
}

bool SIM_ParseControllerConditions(const std::string& yamlText, const std::string& source,
                                   std::vector<std::pair<std::string, std::string>>* conditions,
                                   std::string* error) {
  // A scratch step lets readControllerConditions be reused; `conditions` is written only once all
  // of them have passed.
  return reportingErrors(source, error, [&] {
    ScenarioStep step;
    readControllerConditions(YAML::Load(yamlText), &step);
    *conditions = std::move(step.controllerFields);
  });
}

bool SIM_LoadScenario(const std::string& path, Scenario* scenario, std::string* error) {
  // The whole file is read byte for byte into a string, and errors name `path` as the source.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = path + ": cannot read the scenario file";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return SIM_ParseScenario(text.str(), path, scenario, error);
}

std::string ScenarioStep::describe() const {
  switch (kind) {
    case StepKind::WaitTrace:
    case StepKind::ExpectTrace:
    case StepKind::FailTrace:
    case StepKind::ExpectText:
    case StepKind::ExpectNoText:
    case StepKind::WaitText:
      // Text steps show their text in quotes, marked when inverted text is required.
      return keyword + ": " + quoted(text) + (requireInverted ? " (inverted)" : "");
    case StepKind::WriteSerial:
    case StepKind::WaitSerial: {
      std::string list;
      char hex[8];
      for (uint8_t b : bytes) {
        // Each byte is written as two upper-case hex digits, comma-separated, so {5, 26} reads
        // "[0x05, 0x1A]"; ", 0xFF" and its terminator fit the 8-byte buffer.
        std::snprintf(hex, sizeof hex, "%s0x%02X", list.empty() ? "" : ", ", b);
        list += hex;
      }
      return keyword + ": [" + list + "]";
    }
    case StepKind::TakeScreenshot:
      // The save-to file is shown when set, otherwise the file compared with.
      return keyword + ": " + (saveTo.empty() ? compareWith : saveTo);
    case StepKind::Press:
    case StepKind::Release:
    case StepKind::Hold:
    case StepKind::Delay:
      // Key and delay steps show their value as written, kept in `written`.
      return keyword + ": " + written;
    case StepKind::Controller:
    case StepKind::ExpectController: {
      std::string list;
      for (const auto& [name, value] : controllerFields)
        list += (list.empty() ? "" : ", ") + name + ": " + value;
      return keyword + ": {" + list + "}";
    }
  }
  // Reached only for a kind outside the enumerators, which shows just the keyword.
  return keyword;
}
