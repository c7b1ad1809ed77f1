/*
 * Builds the whole catalogue of screens once, as named entries that each carry timed steps and the
 * millisecond time at which the snapshot is taken. A step can be a short or held key press, a
 * screen-saver request or a serial byte, and optional controller conditions change what the unit
 * reports. Local helpers turn key lists into steps 400 ms apart and compute the matching snapshot
 * time with after. The basic screens are written inline in CLI_CatalogueScreens. Settings,
 * messages and coding levels come from helpers here, and the other families from the catalogue's
 * registration functions, all appended to one vector in a fixed order.
 */
#include "cli/catalogue_screens.h"

#include <string_view>

#include "cli/catalogue_actuator.h"
#include "cli/catalogue_information.h"
#include "cli/catalogue_network.h"
#include "cli/catalogue_service_end.h"
#include "cli/catalogue_service_functions.h"
#include "platform/key_port.h"

namespace {

// The basic display menu is up 10.25 s after the start.
constexpr uint64_t kReady = 11000;
// Spacing between consecutive short presses. after adds the same amount per key, so a snapshot
// computed with it falls 500 ms past the slot after the last press.
constexpr uint64_t kGap = 400;

// A short press, with no hold time and no screen-saver request.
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

// Gives the snapshot time for `keys` presses made with presses from startMs. The last press is at
// startMs + (keys − 1) × 400 and the snapshot 900 ms after it; for example, after(11000, 5) =
// 13500. keys is a count, so it must match the number of keys actually pressed.
uint64_t after(uint64_t startMs, size_t keys) { return startMs + keys * kGap + 500; }

// Settings of the unit and of a heating circuit, reached through the main
// menu ("Einstellungen" is its last line without service mode) and the
// heating menu ("Heizkennlinie" its eighth line).
void addSettingsScreens(std::vector<CatalogueScreen>& s) {
  const int d = kHardkeyDown, u = kHardkeyUp, ok = kHardkeyOk, r = kHardkeyRight;
  // Main-menu path to the settings list; every settings entry except the heating-curve ones starts
  // with these seven presses.
  const std::vector<int> settings = {kHardkeyMenu, d, d, d, d, d, ok};
  // Path through the main menu's heating menu to the heating curve, shared by the heating_curve
  // entries.
  const std::vector<int> curve = {kHardkeyMenu, ok, d, d, d, d, d, d, d, ok};
  struct Entry {
    const char* name;
    const char* description;
    // Refers to settings or curve, which outlive the entries array because both are locals of this
    // function declared before it.
    const std::vector<int>& from;
    std::vector<int> keys;
    std::vector<std::pair<std::string, std::string>> controller;
  };
  const Entry entries[] = {
      {"settings_menu", "Settings menu", settings, {}, {}},
      {"clock_list", "Time and date", settings, {ok}, {}},
      {"clock_time", "Time dialog", settings, {ok, ok}, {}},
      {"clock_time_changed", "Time dialog, changed", settings, {ok, ok, u}, {}},
      {"clock_date", "Date dialog", settings, {ok, d, ok}, {}},
      {"clock_feedback", "Time taken over", settings, {ok, ok, u, ok}, {}},
      {"language_list", "Language list", settings, {d, ok}, {}},
      {"language_feedback", "Language taken over", settings, {d, ok, ok}, {}},
      {"contrast", "Contrast", settings, {d, d, ok}, {}},
      {"contrast_changed", "Contrast, one step up", settings, {d, d, ok, u}, {}},
      {"brightness_menu", "Brightness", settings, {d, d, d, ok}, {}},
      {"brightness_operating", "Brightness while operating", settings, {d, d, d, ok, ok, u}, {}},
      {"brightness_saver", "Brightness of the screen saver (dim)", settings, {d, d, d, ok, d, ok, d}, {}},
      {"unit_list", "Temperature unit", settings, {d, d, d, d, ok}, {}},
      {"unit_feedback", "Temperature unit taken over", settings, {d, d, d, d, ok, d, ok}, {}},
      {"circuit_name_choice", "Circuit naming: circuit choice", settings, {d, d, d, d, d, ok}, {}},
      {"circuit_name", "Circuit name", settings, {d, d, d, d, d, ok, ok}, {}},
      {"circuit_name_changed",
       "Circuit name, a character changed",
       settings,
       {d, d, d, d, d, ok, ok, u, r},
       {}},
      {"circuit_name_feedback", "Circuit name taken over", settings, {d, d, d, d, d, ok, ok, u, ok}, {}},
      {"basic_setting", "Basic setting of a circuit", settings, {d, d, d, d, d, d, ok, ok}, {}},
      {"basic_setting_yes", "Basic setting, Ja", settings, {d, d, d, d, d, d, ok, ok, u}, {}},
      {"basic_setting_feedback", "Basic setting taken over", settings, {d, d, d, d, d, d, ok, ok, u, ok}, {}},
      {"heating_curve_menu", "Heating curve", curve, {}, {}},
      {"heating_curve_slope", "Heating curve: slope", curve, {ok, u}, {}},
      {"heating_curve_slope_feedback", "Heating curve: slope taken over", curve, {ok, u, ok}, {}},
      {"heating_curve_level", "Heating curve: level", curve, {d, ok, d}, {}},
      {"heating_curve_level_feedback", "Heating curve: level taken over", curve, {d, ok, d, ok}, {}},
      {"heating_curve_fahrenheit",
       "Heating curve in degrees Fahrenheit",
       curve,
       {ok},
       {{"unit", "fahrenheit"}}},
  };
  // Each entry's path is the shared prefix followed by its own keys, pressed from kReady. For
  // example, clock_time presses 9 keys from 11000 to 14200 ms and is captured at after(kReady, 9)
  // = 15100 ms.
  for (const Entry& e : entries) {
    std::vector<int> keys = e.from;
    keys.insert(keys.end(), e.keys.begin(), e.keys.end());
    std::vector<CatalogueStep> steps;
    uint64_t at = kReady;
    for (int k : keys) {
      steps.push_back(key(at, k));
      at += kGap;
    }
    s.push_back({e.name, e.description, steps, after(kReady, keys.size()), e.controller});
  }
}

// Fault and maintenance messages: the controller reports the condition
// from the start, so the message shows where the basic display would.
void appendMessageScreens(std::vector<CatalogueScreen>& s) {
  const int ok = kHardkeyOk, down = kHardkeyDown, help = kHardkeyHelp, menu = kHardkeyMenu;
  // The condition that makes the controller report a fault from the start; every fault screen
  // carries it.
  const std::pair<std::string, std::string> fault{"fault", "{code: 0x2A, source: 2, category: 2}"};
  const std::pair<std::string, std::string> maintenance{"maintenance",
                                                        "{burner-hours: 1500, interval-months: 24}"};
  const uint64_t shown = kReady + 800;  // the blinking symbol is up
  const uint64_t list = kReady + 6000;  // the fault list has come
  // Has no presses, so the snapshot at kReady + 800 ms catches the message where the basic display
  // would be.
  s.push_back({"message_fault", "Message: fault", {}, shown, {fault}});
  // OK is pressed at kReady and the snapshot taken 400 ms later, long before the list time, so the
  // dialog is captured while still waiting.
  s.push_back({"message_fault_waiting",
               "Fault dialog: waiting for the controller's list",
               presses(kReady, {ok}),
               kReady + 400,
               {fault}});
  s.push_back({"message_fault_list", "Fault dialog: current faults", presses(kReady, {ok}), list, {fault}});
  std::vector<CatalogueStep> page = presses(kReady, {ok});
  // Help is pressed only at list time, after the fault list has come, and after(list, 1) puts the
  // snapshot at 17900 ms.
  page.push_back(key(list, help));
  s.push_back({"message_fault_page", "Fault dialog: help page of a fault", page, after(list, 1), {fault}});
  std::vector<CatalogueStep> query = presses(kReady, {ok});
  // The first OK opens the dialog at kReady; OK and Down follow once the list has come, at 17000
  // and 17400 ms.
  for (const CatalogueStep& step : presses(list, {ok, down})) query.push_back(step);
  s.push_back({"message_fault_query", "Fault dialog: acknowledge?", query, after(list, 2), {fault}});
  // This OK is appended after query was copied into the acknowledge screen, so that screen keeps
  // three presses. This screen adds OK at after(list, 2) = 18300 ms, and its snapshot at
  // after(list, 3) + 500 = 19200 ms leaves 900 ms for the acknowledgement.
  query.push_back(key(after(list, 2), ok));
  s.push_back({"message_fault_taken", "Fault dialog: acknowledged", query, after(list, 3) + 500, {fault}});
  // Only the alarm condition is set, with no fault record, and the snapshot uses the same list
  // time as message_fault_list.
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
  // Unlike the fault dialog, these three presses start at kReady with no wait for a list, and the
  // snapshot is at after(kReady, 3) = 12700 ms.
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
  // Each condition gives a screen with no presses, captured exactly at kReady with that single
  // condition switched on.
  for (const auto& c : conditions) s.push_back({c.name, c.description, {}, kReady, {{c.condition, "on"}}});
  // The snapshot comes 900 ms after Menu, showing the screen's response to a key while the
  // operation-locked condition is on.
  s.push_back({"operation_locked",
               "Operation locked",
               presses(kReady, {menu}),
               after(kReady, 1),
               {{"operation-locked", "on"}}});
}

// The coding levels, in service mode and with the controller that answers
// their requests: Menu+OK, then (level 2) OK+Back or (level 1) the service
// menu's "Codierebene 1", then `keys` with time for the controller's
// answers between them.
void addCodingScreens(std::vector<CatalogueScreen>& s) {
  // The wait before each key once the service menu is reached is longer than kGap, leaving room
  // for the controller's answers. It also separates the last key from the snapshot.
  constexpr uint64_t kCodingGap = 1500;
  const int down = kHardkeyDown, ok = kHardkeyOk, up = kHardkeyUp, right = kHardkeyRight;
  const int menu = kHardkeyMenu;
  // Default conditions of the coding screens. add takes its conditions by value, so every screen
  // gets its own copy.
  const std::vector<std::pair<std::string, std::string>> answering = {{"coding-level-2", "locked"}};
  auto add = [&](const char* name, const char* description, bool level2, std::initializer_list<int> keys,
                 std::vector<std::pair<std::string, std::string>> conditions) {
    // With the controller the basic display redraws on every status record
    // (once a second) and drops the keys queued then: the keys fall between.
    constexpr uint64_t kSettled = kReady + 3500;
    CatalogueScreen screen{name, description, {}, 0, std::move(conditions)};
    // Menu+OK is held 4500 ms from 14500 ms to switch service mode on, and the next step follows
    // 5000 ms after the hold began.
    screen.steps.push_back({kSettled, kHardkeyMenuOk, 4500, false});
    uint64_t at = kSettled + 5000;
    if (level2) {
      // Level 2 is entered with OK+Back held 2500 ms, and the first listed key's gap starts 3000
      // ms after it.
      screen.steps.push_back({at, kHardkeyOkBack, 2500, false});
      at += 3000;
    } else {
      // The main menu's "Service", then the service menu's "Codierebene 1".
      for (int k : {menu, down, down, down, down, ok, down, down, ok}) {
        screen.steps.push_back(key(at, k));
        at += kGap;
      }
    }
    // Here the gap comes before each key, unlike in presses. For example, coding_level1_browse,
    // whose level-1 path ends at 23100 ms, presses Down at 24600 ms and OK at 26100 ms and is
    // captured at 27600 ms.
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
  // Reaches level 2 with the parametrisation condition in place of the answering one, so
  // coding-level-2 is not set to locked for this screen.
  add("coding_level2_parametrisation", "Coding level 2 while the burner control is parametrised", true,
      {down, ok}, {{"parametrisation", "on"}});
}

}  // namespace

const std::vector<CatalogueScreen>& CLI_CatalogueScreens() {
  // A function-local static is initialised by the lambda on the first call only, and C++ makes
  // that initialisation thread-safe. Every later call returns the same vector, so callers may keep
  // the reference.
  static const std::vector<CatalogueScreen> screens = [] {
    const int down = kHardkeyDown, ok = kHardkeyOk, help = kHardkeyHelp;
    const int menu = kHardkeyMenu, right = kHardkeyRight;
    std::vector<CatalogueScreen> s;
    // Has no steps; the snapshot at 2000 ms falls well before kReady, during start-up.
    s.push_back({"startup_progress", "Start-up: progress bar", {}, 2000});
    // Help is pressed at 1000 ms during start-up, and the snapshot is taken 600 ms later.
    s.push_back({"startup_version", "Start-up: Help shows the version", presses(1000, {help}), 1600});
    // Captured at kReady itself, with no keys.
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
    // Uses the same keys as room_setpoint; only the remote-control condition for circuit 1
    // differs.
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
    // The holiday paths share the prefix Menu, OK and six Downs, and each snapshot uses after with
    // the full key count. For example, holiday_dates has 9 keys and is captured at after(kReady,
    // 9) = 15100 ms.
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
    // Uses the same keys as holiday_dates, but the conditions set departure and return for circuit
    // 1; the delete screens reuse holidaySet.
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
    // Shared by the three economy screens, which differ only in their controller conditions.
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
    // Time programs of heating, hot water and circulation, every screen.
    const int left = kHardkeyLeft;
    // Holds the name, description and full key list of one time-program screen; keys is the whole
    // path from the basic display.
    struct TimePrograms {
      const char* name;
      const char* caption;
      std::initializer_list<int> keys;
    };
    const TimePrograms timePrograms[] = {
        {"heating_time_groups",
         "Heating time program: day groups",
         {menu, ok, down, down, down, down, down, ok}},
        {"heating_time_phases",
         "Heating time program: phases",
         {menu, ok, down, down, down, down, down, ok, ok}},
        {"heating_time_switch_on",
         "Heating time program: switch-on time",
         {menu, ok, down, down, down, down, down, ok, ok, ok, up}},
        {"heating_time_switch_off",
         "Heating time program: switch-off time",
         {menu, ok, down, down, down, down, down, ok, ok, ok, ok, left}},
        {"heating_time_taken",
         "Heating time program: phase taken over",
         {menu, ok, down, down, down, down, down, ok, ok, ok, up, ok, ok}},
        {"hot_water_time_choice",
         "Hot-water time program: Automatik or Individuell",
         {menu, down, ok, down, ok}},
        {"hot_water_time_choice_taken",
         "Hot-water time program: Automatik taken over",
         {menu, down, ok, down, ok, up, ok}},
        {"hot_water_time_groups", "Hot-water time program: day groups", {menu, down, ok, down, ok, ok}},
        {"hot_water_time_phases", "Hot-water time program: phases", {menu, down, ok, down, ok, ok, down, ok}},
        {"hot_water_time_switch_on",
         "Hot-water time program: switch-on time",
         {menu, down, ok, down, ok, ok, ok, ok, down}},
        {"hot_water_time_switch_off",
         "Hot-water time program: switch-off time",
         {menu, down, ok, down, ok, ok, ok, ok, ok, up}},
        {"hot_water_time_taken",
         "Hot-water time program: phase taken over",
         {menu, down, ok, down, ok, ok, ok, ok, ok, up, ok}},
        {"circulation_time_choice",
         "Circulation time program: Automatik or Individuell",
         {menu, down, ok, down, down, ok}},
        {"circulation_time_choice_taken",
         "Circulation time program: Automatik taken over",
         {menu, down, ok, down, down, ok, up, ok}},
        {"circulation_time_groups",
         "Circulation time program: day groups",
         {menu, down, ok, down, down, ok, ok}},
        {"circulation_time_phases",
         "Circulation time program: phases",
         {menu, down, ok, down, down, ok, ok, down, down, down, ok}},
        {"circulation_time_switch_on",
         "Circulation time program: switch-on time",
         {menu, down, ok, down, down, ok, ok, ok, ok, up}},
        {"circulation_time_switch_off",
         "Circulation time program: switch-off time",
         {menu, down, ok, down, down, ok, ok, ok, ok, ok, down}},
        {"circulation_time_taken",
         "Circulation time program: phase taken over",
         {menu, down, ok, down, down, ok, ok, ok, ok, ok, down, ok}},
    };
    // The demonstration data set has no circulation pump; the controller's plant has one.
    const std::vector<std::pair<std::string, std::string>> circulationPump = {{"circulation", "on"}};
    // Every time program is pressed from kReady and captured at after(kReady, key count). Only
    // names with the circulation_ prefix get the circulation condition; the others get none.
    for (const TimePrograms& t : timePrograms) {
      const bool circulation = std::string_view(t.name).starts_with("circulation_");
      s.push_back({t.name, t.caption, presses(kReady, t.keys), after(kReady, t.keys.size()),
                   circulation ? circulationPump : std::vector<std::pair<std::string, std::string>>{}});
    }
    CatalogueScreen saver{"screen_saver", "Screen saver", {}, kReady + 1500};
    // A single step at kReady carries -1 for the key and has requestSaver set; the snapshot is
    // taken 1500 ms later.
    saver.steps.push_back({kReady, -1, 0, true});
    s.push_back(saver);
    // Built by hand because the Menu+OK hold must precede the presses. It is held 4500 ms from
    // kReady, then five presses follow from 16000 ms, and the snapshot is at after(16000, 5) =
    // 18500 ms.
    CatalogueScreen service{"main_menu_service", "Main menu in service mode", {}, 0};
    service.steps.push_back({kReady, kHardkeyMenuOk, 4500, false});
    for (const CatalogueStep& step : presses(kReady + 5000, {menu, down, down, down, down}))
      service.steps.push_back(step);
    service.snapshotMs = after(kReady + 5000, 5);
    s.push_back(service);
    // Factory tests: the end test from Menu+Down in the start window, the
    // quality check from the byte 5 on the service port.
    const CatalogueStep endTest{500, kHardkeyMenuDown, 2100, false};
    // The first end-test key comes at 3200 ms, 600 ms after the hold is released.
    const uint64_t inEndTest = 3200;
    const auto factory = [&](const char* name, const char* description, std::initializer_list<int> keys) {
      // The end-test hold is the first step, and the listed presses follow from 3200 ms. For
      // example, factory_keyboard_test presses at 3200, 3600 and 4000 ms and is captured at 4900
      // ms.
      CatalogueScreen screen{name, description, {endTest}, after(inEndTest, keys.size())};
      for (const CatalogueStep& step : presses(inEndTest, keys)) screen.steps.push_back(step);
      s.push_back(screen);
    };
    factory("factory_display_test_1", "End test: display test 1", {});
    factory("factory_display_test_2", "End test: display test 2", {down});
    factory("factory_keyboard_test", "End test: key test after OK", {down, down, ok});
    factory("factory_check_word", "End test: check word", {down, down, down});
    CatalogueScreen check{"quality_check_checker", "Quality check: special function 19 (checker)", {}, 2200};
    // Sends three serial bytes with no key (-1), at 1000, 1400 and 1420 ms, and the snapshot at
    // 2200 ms follows them. The pair's int time is cast to the step's uint64_t field, and fields
    // not named in the designated initialiser are value-initialised.
    for (const auto& [at, byte] : {std::pair{1000, 0x05}, {1400, 0x3E}, {1420, 19}})
      check.steps.push_back({.atMs = static_cast<uint64_t>(at),
                             .hardkey = -1,
                             .holdMs = 0,
                             .requestSaver = false,
                             .serialByte = byte});
    s.push_back(check);
    CatalogueScreen queues{"event_queue_viewer", "Event queue viewer (OK held on the main menu)",
                           presses(kReady, {menu}), kReady + 6000};
    // OK is pressed one gap after Menu and held 4500 ms, until 15900 ms, and the snapshot is at
    // 17000 ms. It is appended after the Menu press so the steps stay in time order.
    queues.steps.push_back({kReady + kGap, ok, 4500, false});
    s.push_back(queues);
    // The other screen families are appended after the inline ones in this order, so each screen's
    // index in the vector depends on everything registered before it.
    addSettingsScreens(s);
    CLI_AddInformationScreens(s);
    appendMessageScreens(s);
    addCodingScreens(s);
    CLI_AddNetworkScreens(s);
    CLI_AddActuatorScreens(s);
    CLI_AddServiceFunctionScreens(s);
    CLI_AddServiceEndScreens(s);
    return s;
  }();
  return screens;
}
