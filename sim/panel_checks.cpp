/*
 * Implements the scenario runner's screen checks against one panel memory. screenshot renders the
 * panel, optionally saves it and compares it with a golden PNG, handing back any failure as a
 * message. hasText and describeScreen defer to screen_text.
 */
#include "sim/panel_checks.h"

#include <filesystem>

#include "sim/panel_image.h"
#include "sim/screen_text.h"

namespace {
// Beside the saved picture; without one in the working directory, so that
// a failed comparison leaves nothing among the goldens.
std::string diffPathFor(const std::filesystem::path& saved, const ScenarioStep& step) {
  // For example, saved "shots/menu.png" gives "shots/menu.diff.png"; with nothing saved,
  // compare-with "golden/menu.png" gives "menu.diff.png".
  std::filesystem::path diff = saved.empty() ? std::filesystem::path(step.compareWith).filename() : saved;
  diff.replace_extension(".diff.png");
  return diff.string();
}
}  // namespace

PanelChecks::PanelChecks(const PanelMemory& panel, int zoom, std::string scenarioDirectory)
    : panel_(panel), zoom_(zoom), scenarioDirectory_(std::move(scenarioDirectory)) {}

bool PanelChecks::screenshot(const ScenarioStep& step, std::string* message) {
  // One render serves both the saved file and the comparison, so the two show the same frame.
  const panel_image::Image image = panel_image::render(panel_, zoom_);
  // An absolute path stays as it is.
  const std::filesystem::path saved =
      step.saveTo.empty() ? std::filesystem::path() : std::filesystem::path(scenarioDirectory_) / step.saveTo;
  if (!saved.empty()) {
    std::error_code ignored;
    // Folder creation errors are left to savePng, whose failure message then ends the step.
    if (saved.has_parent_path()) std::filesystem::create_directories(saved.parent_path(), ignored);
    if (const std::string error = panel_image::savePng(image, saved.string()); !error.empty()) {
      *message = error;
      return false;
    }
  }
  if (step.compareWith.empty()) return true;
  const std::filesystem::path golden = std::filesystem::path(scenarioDirectory_) / step.compareWith;
  const std::string diffPath = diffPathFor(saved, step);
  const panel_image::Comparison result = panel_image::compareWithPng(golden.string(), image, diffPath);
  if (!result.error.empty()) {
    *message = result.error;
    return false;
  }
  // Any differing pixel fails the step; compareWithPng has already written the diff picture.
  if (result.differing == 0) return true;
  *message = std::to_string(result.differing) + " pixels differ from " + golden.string() +
             " (diff picture: " + diffPath + ")";
  return false;
}

bool PanelChecks::hasText(const std::string& text, bool requireInverted) {
  return !screen_text::find(panel_, text, requireInverted).empty();
}

std::string PanelChecks::describeScreen() { return screen_text::dump(panel_); }
