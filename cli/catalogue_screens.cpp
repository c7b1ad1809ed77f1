#include "cli/catalogue_screens.h"

#include "platform/key_port.h"

namespace {

// The basic display menu is up 10.25 s after the start.
constexpr uint64_t kReady = 11000;
constexpr uint64_t kGap = 400;

CatalogueStep key(uint64_t atMs, int hardkey) { return {atMs, hardkey, 0, false}; }

// Presses `keys` one after another from `startMs`.
std::vector<CatalogueStep> presses(uint64_t startMs, std::initializer_list<int> keys) {
  std::vector<CatalogueStep> steps;
  uint64_t at = startMs;
  for (int k : keys) {
    steps.push_back(key(at, k));
    at += kGap;
  }
  return steps;
}

uint64_t after(uint64_t startMs, size_t keys) { return startMs + keys * kGap + 500; }

// Fault and maintenance messages: the controller reports the condition
// from the start, so the message shows where the basic display would.
void appendMessageScreens(std::vector<CatalogueScreen>& s) {
  const int ok = kHardkeyOk, down = kHardkeyDown, help = kHardkeyHelp, menu = kHardkeyMenu;
  const std::pair<std::string, std::string> fault{"fault", "{code: 0x2A, source: 2, category: 2}"};
  const std::pair<std::string, std::string> maintenance{"maintenance",
                                                        "{burner-hours: 1500, interval-months: 24}"};
  const uint64_t shown = kReady + 800;  // the blinking symbol is up
  const uint64_t list = kReady + 6000;  // the fault list has come
  s.push_back({"message_fault", "Message: fault", {}, shown, {fault}});
  s.push_back({"message_fault_waiting",
               "Fault dialog: waiting for the controller's list",
               presses(kReady, {ok}),
               kReady + 400,
               {fault}});
  s.push_back({"message_fault_list", "Fault dialog: current faults", presses(kReady, {ok}), list, {fault}});
  std::vector<CatalogueStep> page = presses(kReady, {ok});
  page.push_back(key(list, help));
  s.push_back({"message_fault_page", "Fault dialog: help page of a fault", page, after(list, 1), {fault}});
  std::vector<CatalogueStep> query = presses(kReady, {ok});
  for (const CatalogueStep& step : presses(list, {ok, down})) query.push_back(step);
  s.push_back({"message_fault_query", "Fault dialog: acknowledge?", query, after(list, 2), {fault}});
  query.push_back(key(after(list, 2), ok));
  s.push_back({"message_fault_taken", "Fault dialog: acknowledged", query, after(list, 3) + 500, {fault}});
  s.push_back({"message_no_fault",
               "Fault dialog: no fault listed",
               presses(kReady, {ok}),
               list,
               {{"fault-alarm", "on"}}});
  s.push_back({"message_maintenance", "Message: maintenance", {}, shown, {maintenance}});
  s.push_back({"message_maintenance_list",
               "Maintenance dialog: burner hours and interval",
               presses(kReady, {ok}),
               after(kReady, 1),
               {maintenance}});
  s.push_back({"message_maintenance_query",
               "Maintenance dialog: acknowledge?",
               presses(kReady, {ok, ok, down}),
               after(kReady, 3),
               {maintenance}});
  s.push_back({"message_maintenance_taken",
               "Maintenance dialog: acknowledged",
               presses(kReady, {ok, ok, down, ok}),
               after(kReady, 4),
               {maintenance}});
  const struct {
    const char* name;
    const char* description;
    const char* condition;
  } conditions[] = {
      {"message_lockout", "Message: burner control unit locked out", "lockout"},
      {"message_calibration", "Message: calibration", "calibration"},
      {"message_parametrisation", "Message: parametrisation of the burner control unit", "parametrisation"},
      {"message_filling", "Message: filling", "filling"},
      {"message_venting", "Message: venting", "venting"},
      {"message_clock", "Message: set the clock", "clock-not-set"},
  };
  for (const auto& c : conditions) s.push_back({c.name, c.description, {}, kReady, {{c.condition, "on"}}});
  s.push_back({"operation_locked",
               "Operation locked",
               presses(kReady, {menu}),
               after(kReady, 1),
               {{"operation-locked", "on"}}});
}

}  // namespace

const std::vector<CatalogueScreen>& CLI_CatalogueScreens() {
  static const std::vector<CatalogueScreen> screens = [] {
    const int down = kHardkeyDown, ok = kHardkeyOk, help = kHardkeyHelp;
    const int menu = kHardkeyMenu, right = kHardkeyRight;
    std::vector<CatalogueScreen> s;
    s.push_back({"startup_progress", "Start-up: progress bar", {}, 2000});
    s.push_back({"startup_version", "Start-up: Help shows the version", presses(1000, {help}), 1600});
    s.push_back({"basic_display", "Basic display menu", {}, kReady});
    s.push_back({"basic_display_end", "Basic display menu, last line",
                 presses(kReady, {down, down, down, down, down}), after(kReady, 5)});
    s.push_back({"heating_menu", "Heating menu: room set-point", presses(kReady, {ok}), after(kReady, 1)});
    s.push_back({"heating_menu_program", "Heating menu: operating program", presses(kReady, {ok, down}),
                 after(kReady, 2)});
    s.push_back({"heating_menu_party", "Heating menu: party mode", presses(kReady, {ok, down, down}),
                 after(kReady, 3)});
    s.push_back({"circuit_feedback", "Circuit feedback", presses(kReady, {ok, right}), after(kReady, 2)});
    s.push_back({"main_menu", "Main menu", presses(kReady, {menu}), after(kReady, 1)});
    s.push_back({"main_menu_end", "Main menu, last line", presses(kReady, {menu, down, down, down, down}),
                 after(kReady, 5)});
    s.push_back({"help_heating", "Help: Heizung (scrolls)", presses(kReady, {help}), after(kReady, 1)});
    s.push_back({"help_heating_scrolled", "Help: Heizung, scrolled", presses(kReady, {help, down}),
                 after(kReady, 2)});
    s.push_back({"help_information", "Help: Information", presses(kReady, {down, down, down, help}),
                 after(kReady, 4)});
    s.push_back({"help_keys", "Help: key overview", presses(kReady, {down, down, down, down, down, ok}),
                 after(kReady, 6)});
    const int up = kHardkeyUp;
    // Heating and hot-water menus of the main menu, their dialogs.
    s.push_back({"heating_circuit_menu", "Heating menu of the main menu", presses(kReady, {menu, ok}),
                 after(kReady, 2)});
    s.push_back({"room_setpoint", "Room set-point", presses(kReady, {menu, ok, ok}), after(kReady, 3)});
    s.push_back({"room_setpoint_taken", "Room set-point taken over", presses(kReady, {menu, ok, ok, up, ok}),
                 after(kReady, 5)});
    s.push_back({"room_setpoint_remote",
                 "Room set-point owned by a remote control",
                 presses(kReady, {menu, ok, ok}),
                 after(kReady, 3),
                 {{"remote-control-hc1", "on"}}});
    s.push_back({"reduced_setpoint", "Reduced room set-point", presses(kReady, {menu, ok, down, ok}),
                 after(kReady, 4)});
    s.push_back({"operating_program", "Operating program", presses(kReady, {menu, ok, down, down, ok}),
                 after(kReady, 5)});
    s.push_back({"operating_program_taken", "Operating program taken over",
                 presses(kReady, {menu, ok, down, down, ok, down, ok}), after(kReady, 7)});
    s.push_back({"external_hook_up",
                 "Operating program: external hook-up",
                 presses(kReady, {menu, ok, down, down, ok}),
                 after(kReady, 5),
                 {{"external-hook-up-hc1", "on"}}});
    s.push_back({"external_program",
                 "Operating program: external program",
                 presses(kReady, {menu, ok, down, down, ok}),
                 after(kReady, 5),
                 {{"external-program-hc1", "on"}}});
    s.push_back({"hot_water_menu", "Hot-water menu", presses(kReady, {menu, down, ok}), after(kReady, 3)});
    s.push_back({"hot_water_setpoint", "Hot-water set-point", presses(kReady, {menu, down, ok, ok}),
                 after(kReady, 4)});
    s.push_back({"hot_water_setpoint_fixed",
                 "Hot-water set-point not adjustable here",
                 presses(kReady, {menu, down, ok, ok}),
                 after(kReady, 4),
                 {{"hot-water-adjustable", "off"}}});
    CatalogueScreen saver{"screen_saver", "Screen saver", {}, kReady + 1500};
    saver.steps.push_back({kReady, -1, 0, true});
    s.push_back(saver);
    CatalogueScreen service{"main_menu_service", "Main menu in service mode", {}, 0};
    service.steps.push_back({kReady, kHardkeyMenuOk, 4500, false});
    for (const CatalogueStep& step : presses(kReady + 5000, {menu, down, down, down, down}))
      service.steps.push_back(step);
    service.snapshotMs = after(kReady + 5000, 5);
    s.push_back(service);
    appendMessageScreens(s);
    return s;
  }();
  return screens;
}
