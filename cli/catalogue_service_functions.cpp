/*
 * Builds the catalogue screens of the service functions as timed key steps in virtual time.
 * reach() enters service mode by holding Menu+OK, walks four lines down to the functions and
 * confirms. It then presses the given keys, leaving time for the controller's answers between
 * them, and sets the picture's time after the last step. Each screen also carries the controller
 * conditions it runs under.
 */
#include "cli/catalogue_service_functions.h"

#include "platform/key_port.h"

namespace {

// In service mode (Menu+OK held once the basic display has settled with
// the controller), through the service menu's "Servicefunktionen" line;
// then `keys` with time for the controller's answers between them.
constexpr uint64_t kSettled = 14500;
// This is the spacing of the five presses that open the functions menu.
constexpr uint64_t kGap = 400;
constexpr uint64_t kAnswerGap = 1500;

CatalogueScreen reach(const char* name, const char* description, std::initializer_list<int> keys,
                      uint64_t lastWait, std::vector<std::pair<std::string, std::string>> controller) {
  CatalogueScreen screen{name, description, {}, 0, std::move(controller)};
  screen.steps.push_back({kSettled, kHardkeyMenuOk, 4500, false});
  // Menu+OK is held from 14500 ms for 4500 ms and released at 19000 ms. Starting the walk at 19500
  // ms leaves 500 ms after the release.
  uint64_t at = kSettled + 5000;
  for (int k : {kHardkeyDown, kHardkeyDown, kHardkeyDown, kHardkeyDown, kHardkeyOk}) {
    screen.steps.push_back({at, k, 0, false});
    at += kGap;
  }
  // The fixed presses fall at 19500, 19900, 20300, 20700 and 21100 ms, which leaves at = 21500.
  // With keys {ok}, the OK falls at 23000 ms.
  for (int k : keys) {
    at += kAnswerGap;
    screen.steps.push_back({at, k, 0, false});
  }
  // lastWait decides which side of the controller's answer the picture falls on. filling_waiting
  // uses 60 ms, giving 23060 ms, while the other screens use kAnswerGap, giving 24500 ms for a
  // single key.
  screen.snapshotMs = at + lastWait;
  return screen;
}

}  // namespace

void CLI_AddServiceFunctionScreens(std::vector<CatalogueScreen>& s) {
  const int ok = kHardkeyOk, up = kHardkeyUp, down = kHardkeyDown;
  const std::vector<std::pair<std::string, std::string>> selectable = {{"heat-output-selectable", "on"}};
  // A controller that answers: filling takes 40 s from 0.8 bar.
  const std::vector<std::pair<std::string, std::string>> water = {{"water-pressure", "0.8"}};
  // With no keys, the picture is taken at 21500 + 1500 = 23000 ms, on the menu just opened.
  s.push_back(reach("service_functions",
                    "Commissioning menu (Servicefunktionen) with heat output and blower speed", {},
                    kAnswerGap, selectable));
  // The controller answers within a few tenths of a second.
  s.push_back(reach("filling_waiting", "Filling: waiting for the controller", {ok}, 60, water));
  s.push_back(reach("filling_query", "Filling: activate?", {ok}, kAnswerGap, water));
  s.push_back(reach("filling_active", "Filling active", {ok, up, ok}, kAnswerGap, water));
  s.push_back(reach("venting_query", "Venting: activate?", {down, ok}, kAnswerGap, water));
  s.push_back(reach("venting_active", "Venting active", {down, ok, up, ok}, kAnswerGap, water));
  s.push_back(
      reach("heat_output_query", "Maximum heat output: change?", {down, down, ok}, kAnswerGap, selectable));
  s.push_back(reach("heat_output_dialog", "Maximum heat output, tried one step up",
                    {down, down, ok, up, ok, up}, kAnswerGap, selectable));
  s.push_back(reach("heat_output_taken", "Maximum heat output taken over", {down, down, ok, up, ok, up, ok},
                    kAnswerGap, selectable));
  s.push_back(reach("blower_speed_query", "Maximum blower speed: change?", {down, down, down, ok}, kAnswerGap,
                    selectable));
  s.push_back(reach("blower_speed_stage1", "Maximum blower speed, stage 1 tried one step up",
                    {down, down, down, ok, up, ok, up}, kAnswerGap, selectable));
  s.push_back(reach("blower_speed_stage2", "Maximum blower speed, stage 2 tried one step down",
                    {down, down, down, ok, up, ok, up, ok, down}, kAnswerGap, selectable));
  s.push_back(reach("blower_speed_taken", "Maximum blower speed taken over",
                    {down, down, down, ok, up, ok, up, ok, down, ok}, kAnswerGap, selectable));
}
