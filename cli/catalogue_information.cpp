#include "cli/catalogue_information.h"

#include <initializer_list>

#include "platform/key_port.h"

namespace {

constexpr uint64_t kReady = 11000;
constexpr uint64_t kGap = 400;
// Service mode: Menu+OK held, then the main menu's last line.
constexpr uint64_t kServiceHold = 4500;
constexpr uint64_t kServiceReady = kReady + 5000;

enum Key : int {
  up = kHardkeyUp,
  down = kHardkeyDown,
  left = kHardkeyLeft,
  ok = kHardkeyOk,
  menu = kHardkeyMenu,
};

using Conditions = std::vector<std::pair<std::string, std::string>>;

CatalogueScreen screen(const char* name, const char* description, uint64_t start,
                       std::initializer_list<int> keys, Conditions controller = {}) {
  CatalogueScreen s{name, description, {}, 0, std::move(controller)};
  uint64_t at = start;
  for (int k : keys) {
    s.steps.push_back({at, k, 0, false});
    at += kGap;
  }
  s.snapshotMs = at + 500;
  return s;
}

// The same keys after service mode has been switched on.
CatalogueScreen service(const char* name, const char* description, std::initializer_list<int> keys,
                        Conditions controller = {}) {
  CatalogueScreen s = screen(name, description, kServiceReady, keys, std::move(controller));
  s.steps.insert(s.steps.begin(), {kReady, kHardkeyMenuOk, kServiceHold, false});
  return s;
}

}  // namespace

void CLI_AddInformationScreens(std::vector<CatalogueScreen>& s) {
  // Basic display: information list, its circuit screen, the solar chart.
  s.push_back(screen("information", "Information list", kReady, {down, down, down, ok}));
  s.push_back(
      screen("information_end", "Information list, last lines", kReady,
             {down, down, down, ok, down, down, down, down, down, down, down, down, down, down, down, down}));
  s.push_back(screen("information_circuit", "Information: heating circuit", kReady,
                     {down, down, down, ok, down, down, down, ok}));
  s.push_back(screen("information_invalid", "Information: a faulty sensor", kReady, {down, down, down, ok},
                     {{"outdoor-sensor-fault", "on"}}));
  s.push_back(screen("solar_energy", "Solar energy chart", kReady, {down, down, ok}));
  s.push_back(
      screen("solar_energy_day", "Solar energy chart, an older day", kReady, {down, down, ok, left, left}));
  // Extended information of the main menu.
  const std::initializer_list<int> expert = {menu, down, down, ok};
  s.push_back(screen("expert_info", "Extended information", kReady, expert));
  s.push_back(screen("expert_general", "Extended information: general", kReady, {menu, down, down, ok, ok}));
  s.push_back(screen("expert_general_end", "Extended information: general, last lines", kReady,
                     {menu, down, down, ok,   ok,   down, down, down, down, down, down,
                      down, down, down, down, down, down, down, down, down, down}));
  s.push_back(screen(
      "expert_extension", "Extended information: external extension", kReady,
      {menu, down, down, ok, ok, down, down, down, down, down, down, down, down, down, down, down, ok}));
  s.push_back(screen("expert_circuit", "Extended information: heating circuit 2", kReady,
                     {menu, down, down, ok, down, down, ok}));
  s.push_back(screen("expert_circuit_end", "Extended information: heating circuit 2, last lines", kReady,
                     {menu, down, down, ok,   down, down, ok,   down, down, down,
                      down, down, down, down, down, down, down, down, down, down}));
  s.push_back(screen("expert_program", "Extended information: operating program", kReady,
                     {menu, down, down, ok, down, ok, ok}));
  s.push_back(screen("expert_time_program", "Extended information: time program", kReady,
                     {menu, down, down, ok, down, ok, down, down, ok}));
  s.push_back(screen("expert_holiday", "Extended information: holiday program", kReady,
                     {menu, down, down, ok,   down, down, ok,   down, down, down, down,
                      down, down, down, down, down, down, down, down, down, ok}));
  s.push_back(screen("expert_hot_water", "Extended information: hot water", kReady,
                     {menu, down, down, ok, down, down, down, ok}));
  s.push_back(screen("expert_hot_water_program", "Extended information: hot-water time program", kReady,
                     {menu, down, down, ok, down, down, down, ok, ok}));
  s.push_back(screen("expert_solar", "Extended information: solar", kReady,
                     {menu, down, down, ok, down, down, down, down, ok}));
  s.push_back(screen("expert_reset", "Extended information: reset data", kReady,
                     {menu, down, down, ok, down, down, down, down, down, ok}));
  s.push_back(screen("expert_reset_query", "Extended information: reset query", kReady,
                     {menu, down, down, ok, down, down, down, down, down, ok, down, ok}));
  s.push_back(screen("expert_reset_taken", "Extended information: reset taken over", kReady,
                     {menu, down, down, ok, down, down, down, down, down, ok, down, ok, up, ok}));
  s.push_back(screen("expert_reset_two_stage", "Extended information: reset data, two-stage burner", kReady,
                     {menu, down, down, ok, down, down, down, down, down, ok}, {{"burner-stages", "2"}}));
  // Diagnosis, reached through the main menu in service mode.
  const auto diagnosis = [](std::initializer_list<int> more) {
    std::vector<int> keys{menu, down, down, down, down, ok};
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
  };
  const auto add = [&](const char* name, const char* description, std::initializer_list<int> more,
                       Conditions controller = {}) {
    const std::vector<int> keys = diagnosis(more);
    CatalogueScreen c = service(name, description, {}, std::move(controller));
    uint64_t at = kServiceReady;
    for (int k : keys) {
      c.steps.push_back({at, k, 0, false});
      at += kGap;
    }
    c.snapshotMs = at + 500;
    s.push_back(c);
  };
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
      {down, down, down, ok, down, down, ok});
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
