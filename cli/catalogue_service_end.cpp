#include "cli/catalogue_service_end.h"

#include <initializer_list>

#include "platform/key_port.h"

namespace {

constexpr uint64_t kReady = 11000;
constexpr uint64_t kGap = 400;
// Menu+OK held opens the service menu; its last line ends service mode.
constexpr uint32_t kServiceHold = 4500;
constexpr uint64_t kServiceReady = kReady + 5000;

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

CatalogueScreen inService(const char* name, const char* description, std::initializer_list<int> keys) {
  CatalogueScreen s = screen(name, description, kServiceReady, keys);
  s.steps.insert(s.steps.begin(), {kReady, kHardkeyMenuOk, kServiceHold, false});
  return s;
}

}  // namespace

void CLI_AddServiceEndScreens(std::vector<CatalogueScreen>& s) {
  const int down = kHardkeyDown, up = kHardkeyUp, ok = kHardkeyOk;
  s.push_back(inService("service_end_query", "End of service: query", {down, down, down, down, down, ok}));
  s.push_back(inService("service_end_yes", "End of service: Ja", {down, down, down, down, down, ok, up}));
  s.push_back(inService("service_end_feedback", "End of service: taken over",
                        {down, down, down, down, down, ok, up, ok}));
  // The controller asks for commissioning from the start: the assistant
  // opens the language list, whose OK and feedback lead to the clock step.
  const Conditions requested = {{"commissioning", "requested"}};
  s.push_back(screen("commissioning_language", "Commissioning: language", kReady, {}, requested));
  s.push_back(
      screen("commissioning_clock_step", "Commissioning: time and date step", kReady, {ok, ok}, requested));
  s.push_back(
      screen("commissioning_finished", "Commissioning: finished", kReady, {ok, ok, ok, ok, ok}, requested));
}
