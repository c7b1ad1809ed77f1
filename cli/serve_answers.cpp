/*
 * Builds the JSON answers to the drive protocol's queries: the panel's text runs, a base64 PNG of
 * the panel, and controller values by name. Asked-for names are checked against the controller's
 * readable set, and a misspelling gets a nearest-name hint. When no names are given, the answer
 * holds every plain name that plainNames derives from the readable list.
 */
#include "cli/serve_answers.h"

#include <algorithm>

#include "sim/controller/controller_keys.h"
#include "sim/nearest_name.h"
#include "sim/panel_image.h"
#include "sim/screen_text.h"

namespace {

// "fault, room-setpoint[-hc1|-hc2], coding{level,group,address}" to the
// names that can be read as they are: a circuit's keys with their ending,
// keys with a selector left out.
std::vector<std::string> plainNames(const std::string& list) {
  std::vector<std::string> names;
  for (const std::string& entry : simctl::CTL_SplitNames(list)) {
    // Each entry is cut at its first colon or space, keeping only the key. Keys with a {selector},
    // and empty keys, are dropped.
    std::string key = entry.substr(0, entry.find_first_of(": "));
    if (key.find('{') != std::string::npos || key.empty()) continue;
    if (const size_t circuit = key.find("[-hc1|-hc2]"); circuit != std::string::npos) {
      // For example, "room-setpoint[-hc1|-hc2]" becomes "room-setpoint-hc1" and
      // "room-setpoint-hc2".
      key.erase(circuit);
      names.push_back(key + "-hc1");
      names.push_back(key + "-hc2");
      continue;
    }
    names.push_back(key);
  }
  return names;
}

}  // namespace

nlohmann::json CLI_TextRunsJson(const PanelMemory& panel) {
  nlohmann::json runs = nlohmann::json::array();
  for (const screen_text::Run& run : screen_text::runs(panel))
    runs.push_back({{"text", run.text},
                    {"x", run.x0},
                    {"y", run.y0},
                    {"x1", run.x1},
                    {"y1", run.y1},
                    {"inverted", run.inverted}});
  return runs;
}

std::string CLI_Base64(const std::vector<uint8_t>& bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  // Four digits are written per started group of three bytes: 4 bytes reserve (4+2)/3*4 = 8
  // characters.
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - i);
    uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
    if (count > 1) group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (count > 2) group |= bytes[i + 2];
    // The test digit <= count writes count+1 digits and pads the rest with '='. The single byte
    // 0x4D gives group 0x4D0000, which yields "TQ==".
    for (size_t digit = 0; digit < 4; ++digit)
      text += digit <= count ? kDigits[(group >> (18 - 6 * digit)) & 0x3F] : '=';
  }
  return text;
}

std::string CLI_PanelPngBase64(const PanelMemory& panel, int zoom) {
  return CLI_Base64(panel_image::encodePng(panel_image::render(panel, zoom)));
}

bool CLI_ControllerValuesJson(const simctl::SimController& controller, const std::vector<std::string>& names,
                              nlohmann::json* values, std::string* error) {
  const std::vector<std::string> plain = plainNames(simctl::SimController::readableNames());
  *values = nlohmann::json::object();
  // Without names, the plain list is walked and any name the controller cannot read directly is
  // skipped. With names given, one unreadable name fails the whole answer.
  for (const std::string& name : names.empty() ? plain : names) {
    // Values given by a map of fields (a time program's day) are read by their own names only.
    if (names.empty() && !simctl::SimController::isReadable(name)) continue;
    if (!simctl::SimController::isReadable(name)) {
      // The hint is drawn from the plain names. Without a hint, the error lists the controller's
      // full readable set.
      const std::string hint = SIM_DidYouMean(name, plain);
      *error = "unknown controller value '" + name + "'" +
               (hint.empty() ? " (use " + simctl::SimController::readableNames() + ")" : hint);
      return false;
    }
    simctl::Reading reading;
    controller.read(name, &reading);
    // Each reading becomes a JSON number or a JSON string, according to its numeric flag.
    if (reading.numeric)
      (*values)[name] = reading.number;
    else
      (*values)[name] = reading.text;
  }
  return true;
}
