/*
 * Prints the screen as text for --dump-screen and saves a PNG rendered at --zoom for --screenshot.
 * A failed save is reported and returns 2.
 */
#include "cli/screen_outputs.h"

#include <cstdio>

#include "sim/panel_image.h"
#include "sim/screen_text.h"

int CLI_FinishScreenOutputs(const CliOptions& options, const PanelMemory& panel) {
  if (options.dumpScreen) std::printf("%s", screen_text::dump(panel).c_str());
  if (options.screenshotFile.empty()) return 0;
  const std::string error =
      panel_image::savePng(panel_image::render(panel, options.zoom), options.screenshotFile);
  if (error.empty()) return 0;
  std::fprintf(stderr, "kalvero-cli: cannot save the screenshot: %s\n", error.c_str());
  return 2;
}
