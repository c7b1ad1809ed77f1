// Screen steps of a scenario played in the page. The texts are read off the
// panel as on the command line; a screenshot compares with a picture the
// user chose together with the scenario (the page has no files beside it),
// and nothing is saved.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "sim/panel_image.h"
#include "sim/scenario_runner.h"

struct PanelMemory;

class WebScreenChecks : public ScreenChecks {
 public:
  // `pictures`: the chosen pictures by file name, as the page decoded them
  // (none where it could not).
  WebScreenChecks(const PanelMemory& panel,
                  std::map<std::string, std::optional<panel_image::Image>> pictures);

  bool screenshot(const ScenarioStep& step, std::string* message) override;
  bool hasText(const std::string& text, bool requireInverted) override;
  std::string describeScreen() override;

 private:
  const PanelMemory& panel_;
  std::map<std::string, std::optional<panel_image::Image>> pictures_;
};
