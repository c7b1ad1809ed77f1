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

// The coding levels, in service mode and with the controller that answers
// their requests: Menu+OK, then (level 2) OK+Back or the main menu's last
// line, then `keys` with time for the controller's answers between them.
void addCodingScreens(std::vector<CatalogueScreen>& s) {
  constexpr uint64_t kCodingGap = 1500;
  const int down = kHardkeyDown, ok = kHardkeyOk, up = kHardkeyUp, right = kHardkeyRight;
  const int menu = kHardkeyMenu;
  const std::vector<std::pair<std::string, std::string>> answering = {{"coding-level-2", "locked"}};
  auto add = [&](const char* name, const char* description, bool level2, std::initializer_list<int> keys,
                 std::vector<std::pair<std::string, std::string>> conditions) {
    // With the controller the basic display redraws on every status record
    // (once a second) and drops the keys queued then: the keys fall between.
    constexpr uint64_t kSettled = kReady + 3500;
    CatalogueScreen screen{name, description, {}, 0, std::move(conditions)};
    screen.steps.push_back({kSettled, kHardkeyMenuOk, 4500, false});
    uint64_t at = kSettled + 5000;
    if (level2) {
      screen.steps.push_back({at, kHardkeyOkBack, 2500, false});
      at += 3000;
    } else {
      for (int k : {menu, down, down, down, down, ok}) {
        screen.steps.push_back(key(at, k));
        at += kGap;
      }
    }
    for (int k : keys) {
      at += kCodingGap;
      screen.steps.push_back(key(at, k));
    }
    screen.snapshotMs = at + kCodingGap;
    s.push_back(screen);
  };
  add("coding_level1", "Coding level 1: groups", false, {}, answering);
  add("coding_level1_browse", "Coding level 1: browsing", false, {down, ok}, answering);
  add("coding_level1_edit", "Coding level 1: editing a value", false, {down, ok, ok, up}, answering);
  add("coding_level1_taken", "Coding level 1: value taken over", false, {down, ok, ok, up, ok}, answering);
  add("coding_basic_settings", "Coding: reset to the basic settings?", false,
      {down, down, down, down, down, down, ok, right}, answering);
  add("coding_basic_settings_taken", "Coding: reset to the basic settings taken over", false,
      {down, down, down, down, down, down, ok, right, ok}, answering);
  add("coding_level2", "Coding level 2: groups", true, {}, answering);
  add("coding_level2_browse", "Coding level 2: browsing", true, {down, ok}, answering);
  add("coding_level2_edit", "Coding level 2: editing a value", true, {down, ok, ok, up}, answering);
  add("coding_level2_parametrisation", "Coding level 2 while the burner control is parametrised", true,
      {down, ok}, {{"parametrisation", "on"}});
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
    // Holiday program, party and economy mode of the heating menu.
    const std::vector<std::pair<std::string, std::string>> holidaySet = {
        {"holiday-departure-hc1", "2026-12-20"}, {"holiday-return-hc1", "2027-01-03"}};
    s.push_back({"holiday_dates", "Holiday program: date list",
                 presses(kReady, {menu, ok, down, down, down, down, down, down, ok}), after(kReady, 9)});
    s.push_back({"holiday_departure", "Holiday program: departure",
                 presses(kReady, {menu, ok, down, down, down, down, down, down, ok, ok}), after(kReady, 10)});
    s.push_back({"holiday_return", "Holiday program: return",
                 presses(kReady, {menu, ok, down, down, down, down, down, down, ok, down, ok}),
                 after(kReady, 11)});
    s.push_back({"holiday_taken", "Holiday program: departure taken over",
                 presses(kReady, {menu, ok, down, down, down, down, down, down, ok, ok, up, ok}),
                 after(kReady, 12)});
    s.push_back({"holiday_program", "Holiday program set",
                 presses(kReady, {menu, ok, down, down, down, down, down, down, ok}), after(kReady, 9),
                 holidaySet});
    s.push_back({"holiday_delete", "Holiday program: delete?",
                 presses(kReady, {menu, ok, down, down, down, down, down, down, ok, ok, up}),
                 after(kReady, 11), holidaySet});
    s.push_back({"holiday_deleted", "Holiday program deleted",
                 presses(kReady, {menu, ok, down, down, down, down, down, down, ok, ok, up, ok}),
                 after(kReady, 12), holidaySet});
    s.push_back({"party_setpoint", "Party mode: room temperature",
                 presses(kReady, {menu, ok, down, down, down, ok}), after(kReady, 6)});
    s.push_back({"party_taken", "Party mode switched on",
                 presses(kReady, {menu, ok, down, down, down, ok, ok}), after(kReady, 7)});
    s.push_back({"party_off",
                 "Party mode switched off",
                 presses(kReady, {menu, ok, down, down, down, ok}),
                 after(kReady, 6),
                 {{"party-hc1", "on"}}});
    const std::initializer_list<int> economy = {menu, ok, down, down, down, down, ok};
    s.push_back({"economy_on", "Economy mode switched on", presses(kReady, economy), after(kReady, 7)});
    s.push_back({"economy_off",
                 "Economy mode switched off",
                 presses(kReady, economy),
                 after(kReady, 7),
                 {{"economy-hc1", "on"}}});
    s.push_back({"economy_refused",
                 "Economy mode refused in \"Nur Warmwasser\"",
                 presses(kReady, economy),
                 after(kReady, 7),
                 {{"operating-program-hc1", "hot-water-only"}}});
    CatalogueScreen saver{"screen_saver", "Screen saver", {}, kReady + 1500};
    saver.steps.push_back({kReady, -1, 0, true});
    s.push_back(saver);
    CatalogueScreen service{"main_menu_service", "Main menu in service mode", {}, 0};
    service.steps.push_back({kReady, kHardkeyMenuOk, 4500, false});
    for (const CatalogueStep& step : presses(kReady + 5000, {menu, down, down, down, down}))
      service.steps.push_back(step);
    service.snapshotMs = after(kReady + 5000, 5);
    s.push_back(service);
    addCodingScreens(s);
    return s;
  }();
  return screens;
}
