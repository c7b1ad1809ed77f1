/*
 * Answers a scenario's screen steps in the page from the panel memory it was given. Texts are
 * searched or dumped through screen_text. A screenshot step renders the panel and compares it with
 * a picture looked up by bare file name among those chosen with the scenario. Each failing check
 * fills `message` and returns false; nothing is saved.
 */
#include "web/src/web_screen_checks.h"

#include "sim/screen_text.h"

namespace {

// "goldens/menu.png" is found as the chosen file "menu.png".
std::string fileNameOf(const std::string& path) {
  // Both separators count, so "goldens\\menu.png" also gives "menu.png"; a path without either is
  // returned whole.
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

WebScreenChecks::WebScreenChecks(const PanelMemory& panel,
                                 std::map<std::string, std::optional<panel_image::Image>> pictures)
    : panel_(panel), pictures_(std::move(pictures)) {}

bool WebScreenChecks::screenshot(const ScenarioStep& step, std::string* message) {
  // A step without a picture to compare passes without rendering.
  if (step.compareWith.empty()) return true;
  const std::string name = fileNameOf(step.compareWith);
  const auto golden = pictures_.find(name);
  // kalvero-cli's words, where the page has the same to say.
  if (golden == pictures_.end()) {
    *message = "no such picture: " + name + " (choose it together with the scenario)";
    return false;
  }
  // An empty optional means the file was chosen but could not be decoded, which is reported apart
  // from a file never chosen.
  if (!golden->second) {
    *message = "not a readable PNG picture: " + name;
    return false;
  }
  const panel_image::Image& expected = *golden->second;
  const panel_image::Image actual = panel_image::render(panel_);
  const long differing = panel_image::compare(expected, actual, nullptr);
  // A negative count is read as a size mismatch; otherwise it is the number of differing pixels.
  if (differing < 0) {
    *message = name + " is " + std::to_string(expected.width) + "x" + std::to_string(expected.height) +
               ", expected " + std::to_string(actual.width) + "x" + std::to_string(actual.height);
    return false;
  }
  if (differing == 0) return true;
  *message = std::to_string(differing) + " pixels differ from " + name;
  return false;
}

bool WebScreenChecks::hasText(const std::string& text, bool requireInverted) {
  return !screen_text::find(panel_, text, requireInverted).empty();
}

std::string WebScreenChecks::describeScreen() { return screen_text::dump(panel_); }
