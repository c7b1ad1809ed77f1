/*
 * Registers the catalogue screens of the information list, the solar chart, the main menu's
 * extended information and the service-mode diagnosis, each as a named key sequence with a
 * snapshot time. Screens reached from the basic display go through CLI_KeyScreen, starting at
 * kCatalogueReadyMs. Diagnosis screens go through CLI_InServiceMode, which first holds Menu+OK and
 * then replays the keys from kCatalogueServiceReadyMs. Many screens share a key prefix and differ
 * only in extra presses or in the controller conditions passed as the last argument. The screens
 * are appended to the caller's vector in the order written.
 */
#include "cli/catalogue_information.h"

#include <initializer_list>

#include "cli/catalogue_keys.h"
#include "platform/key_port.h"

namespace {

// Short aliases for the platform hardkey codes keep the long key lists readable. An unscoped enum
// with an int base converts implicitly to the int elements that the key lists hold.
enum Key : int {
  up = kHardkeyUp,
  down = kHardkeyDown,
  left = kHardkeyLeft,
  ok = kHardkeyOk,
  menu = kHardkeyMenu,
};

}  // namespace

// Appends to s without clearing it, so screens added earlier keep their positions. Each
// CLI_KeyScreen call spaces its presses 400 ms apart from kCatalogueReadyMs. Four keys, for
// example, land at 11000, 11400, 11800 and 12200 ms, with the snapshot at 13100 ms.
void CLI_AddInformationScreens(std::vector<CatalogueScreen>& s) {
  // Basic display: information list, its circuit screen, the solar chart.
  s.push_back(CLI_KeyScreen("information", "Information list", kCatalogueReadyMs, {down, down, down, ok}));
  // The sixteen keys run to 17000 ms, so the snapshot is at 17500 ms, against 13100 ms for the
  // plain information list.
  s.push_back(CLI_KeyScreen(
      "information_end", "Information list, last lines", kCatalogueReadyMs,
      {down, down, down, ok, down, down, down, down, down, down, down, down, down, down, down, down}));
  s.push_back(CLI_KeyScreen("information_circuit", "Information: heating circuit", kCatalogueReadyMs,
                            {down, down, down, ok, down, down, down, ok}));
  // Uses the same keys as the information list; only the controller condition differs, so the
  // snapshot shows the list with the outdoor sensor reported faulty.
  s.push_back(CLI_KeyScreen("information_invalid", "Information: a faulty sensor", kCatalogueReadyMs,
                            {down, down, down, ok}, {{"outdoor-sensor-fault", "on"}}));
  s.push_back(CLI_KeyScreen("solar_energy", "Solar energy chart", kCatalogueReadyMs, {down, down, ok}));
  // Adds two Left presses after opening the chart, which puts the snapshot at 13500 ms, 800 ms
  // later than solar_energy's.
  s.push_back(CLI_KeyScreen("solar_energy_day", "Solar energy chart, an older day", kCatalogueReadyMs,
                            {down, down, ok, left, left}));
  // Extended information of the main menu.
  const std::initializer_list<int> expert = {menu, down, down, ok};
  // An initializer_list binds to the const std::vector<int>& parameter by building a temporary
  // vector for the call.
  s.push_back(CLI_KeyScreen("expert_info", "Extended information", kCatalogueReadyMs, expert));
  s.push_back(CLI_KeyScreen("expert_general", "Extended information: general", kCatalogueReadyMs,
                            {menu, down, down, ok, ok}));
  s.push_back(CLI_KeyScreen("expert_general_end", "Extended information: general, last lines",
                            kCatalogueReadyMs,
                            {menu, down, down, ok,   ok,   down, down, down, down, down, down,
                             down, down, down, down, down, down, down, down, down, down}));
  s.push_back(CLI_KeyScreen(
      "expert_extension", "Extended information: external extension", kCatalogueReadyMs,
      {menu, down, down, ok, ok, down, down, down, down, down, down, down, down, down, down, down, ok}));
  s.push_back(CLI_KeyScreen("expert_circuit", "Extended information: heating circuit 2", kCatalogueReadyMs,
                            {menu, down, down, ok, down, down, ok}));
  s.push_back(CLI_KeyScreen("expert_circuit_end", "Extended information: heating circuit 2, last lines",
                            kCatalogueReadyMs, {menu, down, down, ok,   down, down, ok,   down, down, down,
                                                down, down, down, down, down, down, down, down, down, down}));
  s.push_back(CLI_KeyScreen("expert_program", "Extended information: operating program", kCatalogueReadyMs,
                            {menu, down, down, ok, down, ok, ok}));
  s.push_back(CLI_KeyScreen("expert_time_program", "Extended information: time program", kCatalogueReadyMs,
                            {menu, down, down, ok, down, ok, down, down, ok}));
  s.push_back(CLI_KeyScreen("expert_holiday", "Extended information: holiday program", kCatalogueReadyMs,
                            {menu, down, down, ok,   down, down, ok,   down, down, down, down,
                             down, down, down, down, down, down, down, down, down, ok}));
  s.push_back(CLI_KeyScreen("expert_hot_water", "Extended information: hot water", kCatalogueReadyMs,
                            {menu, down, down, ok, down, down, down, ok}));
  s.push_back(CLI_KeyScreen("expert_hot_water_program", "Extended information: hot-water time program",
                            kCatalogueReadyMs, {menu, down, down, ok, down, down, down, ok, ok}));
  s.push_back(CLI_KeyScreen("expert_solar", "Extended information: solar", kCatalogueReadyMs,
                            {menu, down, down, ok, down, down, down, down, ok}));
  s.push_back(CLI_KeyScreen("expert_reset", "Extended information: reset data", kCatalogueReadyMs,
                            {menu, down, down, ok, down, down, down, down, down, ok}));
  s.push_back(CLI_KeyScreen("expert_reset_query", "Extended information: reset query", kCatalogueReadyMs,
                            {menu, down, down, ok, down, down, down, down, down, ok, down, ok}));
  // Extends the reset query's twelve keys with Up and OK, which moves the snapshot from 16300 to
  // 17100 ms.
  s.push_back(CLI_KeyScreen("expert_reset_taken", "Extended information: reset taken over", kCatalogueReadyMs,
                            {menu, down, down, ok, down, down, down, down, down, ok, down, ok, up, ok}));
  // Uses the same keys as expert_reset; only the burner-stages condition changes what the
  // controller reports.
  s.push_back(CLI_KeyScreen("expert_reset_two_stage", "Extended information: reset data, two-stage burner",
                            kCatalogueReadyMs, {menu, down, down, ok, down, down, down, down, down, ok},
                            {{"burner-stages", "2"}}));
  // Diagnosis: the main menu's "Service" in service mode, then the service
  // menu's first line.
  const auto diagnosis = [](std::initializer_list<int> more) {
    // Every diagnosis path starts with these seven presses, and the screen-specific keys are
    // appended after them. All of them come after service mode is on, because CLI_InServiceMode
    // replays them from kCatalogueServiceReadyMs.
    std::vector<int> keys{menu, down, down, down, down, ok, ok};
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  // Wraps CLI_InServiceMode so each diagnosis screen lists only the keys after the prefix. The
  // controller conditions default to none and are moved into the screen.
  const auto add = [&](const char* name, const char* description, std::initializer_list<int> more,
                       CatalogueConditions controller = {}) {
    s.push_back(CLI_InServiceMode(name, description, diagnosis(more), std::move(controller)));
  };
  // With no extra keys, the snapshot follows the seven-key prefix alone. Menu+OK is held from
  // 11000 ms, the presses run from 16000 to 18400 ms, and the snapshot comes at 16000 + 7 × 400 +
  // 500 = 19300 ms.
  add("diagnosis", "Diagnosis", {});
  add("diagnosis_general", "Diagnosis: general", {ok});
  add("diagnosis_outdoor", "Diagnosis: outdoor temperature", {ok, ok});
  add("diagnosis_general_end", "Diagnosis: general, last lines",
      {ok,   down, down, down, down, down, down, down, down, down,
       down, down, down, down, down, down, down, down, down, down});
  add("diagnosis_circuit", "Diagnosis: heating circuit 2", {down, down, ok});
  add("diagnosis_flow", "Diagnosis: flow temperature of circuit 2",
      {down, down, ok, down, down, down, down, down, down, down, down, down, down, down, ok});
  add("diagnosis_hot_water", "Diagnosis: hot water", {down, down, down, ok});
  add("diagnosis_hot_water_temperature", "Diagnosis: hot-water temperatures",
      {down, down, down, ok, down, ok});
  add("diagnosis_solar", "Diagnosis: solar", {down, down, down, down, ok});
  add("diagnosis_solar_end", "Diagnosis: solar, last lines",
      {down, down, down, down, ok, down, down, down, down, down, down, down, down, down, down});
  add("short_query", "Diagnosis: short query", {down, down, down, down, down, ok});
  add("diagnosis_reset", "Diagnosis: reset data", {down, down, down, down, down, down, ok});
  add("diagnosis_reset_end", "Diagnosis: reset data, last lines",
      {down, down, down, down, down, down, ok, down, down, down, down, down, down, down, down, down, down,
       down, down});
  add("diagnosis_reset_query", "Diagnosis: reset query", {down, down, down, down, down, down, ok, ok});
}
