#include "cli/catalogue_actuator.h"

#include "platform/key_port.h"

namespace {

// The basic display menu is up 10.25 s after the start; with the controller
// it redraws on every status record and drops the keys queued then, so the
// keys leave time for its answers.
constexpr uint64_t kSettled = 14500;
constexpr uint64_t kGap = 1500;

using Conditions = std::vector<std::pair<std::string, std::string>>;

CatalogueScreen reached(const char* name, const char* description, bool serviceMode,
                        std::initializer_list<int> keys, Conditions conditions) {
  CatalogueScreen screen{name, description, {}, 0, std::move(conditions)};
  uint64_t at = kSettled;
  if (serviceMode) {
    screen.steps.push_back({at, kHardkeyMenuOk, 4500, false});
    at += 5000;
  }
  for (int k : keys) {
    screen.steps.push_back({at, k, 0, false});
    at += kGap;
  }
  screen.snapshotMs = at + kGap;
  return screen;
}

}  // namespace

void CLI_AddActuatorScreens(std::vector<CatalogueScreen>& s) {
  const int down = kHardkeyDown, ok = kHardkeyOk, up = kHardkeyUp;
  // Every actuator row of the table, so that each one's texts are seen.
  const Conditions all = {{"actuator-list",
                           "[0x02, 0xC2, 0x03, 0xC3, 0x04, 0x05, 0x06, 0x07, 0x28, 0x29, 0x2A, 0x0B, 0x0C, "
                           "0x0D, 0x0E, 0x0F, 0xC4, 0xC5, 0xC6]"}};
  // Without the controller nobody answers: the test waits for its list.
  s.push_back(
      reached("actuator_test_waiting", "Actuator test: waiting for the actuator list", true, {down, ok}, {}));
  s.push_back(reached("actuator_test_list", "Actuator test: the actuators", true, {down, ok}, all));
  s.push_back(reached("actuator_test_running", "Actuator test: an actuator running", true,
                      {down, ok, down, down, down, ok}, all));
  CatalogueScreen end =
      reached("actuator_test_list_end", "Actuator test: the actuators, last page", true, {down, ok}, all);
  end.steps.push_back({end.snapshotMs, down, 8000, false});
  end.snapshotMs += 9000;
  s.push_back(end);
  s.push_back(reached("flue_gas_check_query", "Flue gas check: start query", false,
                      {down, down, down, down, ok}, {}));
  s.push_back(reached("flue_gas_check_query_on", "Flue gas check: start query, \"Ein\"", false,
                      {down, down, down, down, ok, up}, {}));
  s.push_back(reached("flue_gas_check_measurement", "Flue gas check: measurement", false,
                      {down, down, down, down, ok, up, ok}, {}));
}
