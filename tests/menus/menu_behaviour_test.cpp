// Menu behaviour over time that needs a look into the unit: start-up
// timing, contrast keys, locked operation, lines that disappear while shown
// and the help page of a fault.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/data_fields.h"
#include "data/data_image.h"
#include "data/dis_write.h"
#include "gui/core/lcd.h"
#include "gui/core/text.h"
#include "kernel/active_object.h"
#include "kernel/app.h"
#include "menus/circuit_settings/circuit_settings_states.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/holiday_party_economy/holiday_party_economy_states.h"
#include "menus/settings/settings_states.h"
#include "platform/key_port.h"
#include "sim/panel_image.h"
#include "sim/screen_text.h"
#include "tests/support/test_host.h"

namespace {

constexpr uint64_t kBasicDisplayShown = 11000;  // start-up is over by then

// Records when each state's Entry or Init was first traced.
class MenuHost : public TestHost {
 public:
  MenuHost() {
    APP_SetStartHook([](StartKind) {
      TXT_SetLanguage(kLanguageGerman);
      DAT_SetLanguage(kLanguageGerman);
    });
  }
  ~MenuHost() override { APP_SetStartHook(nullptr); }

  void onTrace(uint64_t timeMs, const char* text) override {
    TestHost::onTrace(timeMs, text);
    firstSeen.emplace(text, timeMs);
  }

  void press(uint64_t ms, uint8_t hardkey) {
    at(ms, [this, hardkey] { host.setHardkey(hardkey, true); });
    at(ms + 100, [this, hardkey] { host.setHardkey(hardkey, false); });
  }

  bool shows(const std::string& text, bool inverted = false) {
    return !screen_text::find(*host.panel(), text, inverted).empty();
  }
  std::string screen() { return screen_text::dump(*host.panel()); }
  // Whether `text` shows at virtual time `ms` (read after the run).
  std::shared_ptr<bool> showsAt(uint64_t ms, const std::string& text, bool inverted = false) {
    auto seen = std::make_shared<bool>(false);
    at(ms, [this, seen, text, inverted] { *seen = shows(text, inverted); });
    return seen;
  }

  std::map<std::string, uint64_t> firstSeen;
};

TEST(StartUp, TestWindowOfThreeSecondsThenAtMostSevenSecondsForTheLink) {
  MenuHost slow;  // no link: the time-out ends the start-up
  slow.runUnitFor(kBasicDisplayShown);
  const uint64_t start = slow.firstSeen.at("\n BLA_PruefprogrammStart Entry");
  EXPECT_EQ(slow.firstSeen.at("\n BLA_KommunikationStart Entry") - start, 3000u);
  EXPECT_EQ(slow.firstSeen.at("\n BGA_Grundanzeige Init") - start, 10000u);

  MenuHost fast;  // the link reports its start earlier
  fast.at(5000, [] { AO_Post(AO_BED, SIG_DIS_STARTED, 0); });
  fast.runUnitFor(kBasicDisplayShown);
  EXPECT_LE(fast.firstSeen.at("\n BGA_Grundanzeige Init"), 5100u);
}

TEST(ContrastKeys, WrapAtBothEnds) {
  MenuHost test;
  test.at(kBasicDisplayShown, [] { LCD_SetContrast(99); });
  test.press(kBasicDisplayShown + 100, kHardkeyOkUp);
  test.runUnitFor(kBasicDisplayShown + 500);
  EXPECT_EQ(LCD_GetContrast(), 0);
  EXPECT_EQ(DAT_GetContrast(), 0);

  MenuHost down;
  down.at(kBasicDisplayShown, [] { LCD_SetContrast(0); });
  down.press(kBasicDisplayShown + 100, kHardkeyOkDown);
  down.runUnitFor(kBasicDisplayShown + 500);
  EXPECT_EQ(LCD_GetContrast(), 99);
  EXPECT_EQ(DAT_GetContrast(), 99);
}

TEST(LockedOperation, ShowsOnlyTheUnlockedLinesAndHelpHasNoTopic) {
  MenuHost test;
  test.at(1000, [] { DAT_Set(df::OperationLockField, df::kOperationLocked); });
  const auto checkFlueGas = test.showsAt(kBasicDisplayShown, "Prüfbetrieb", true);
  const auto checkHelp = test.showsAt(kBasicDisplayShown, "Hilfe");
  std::vector<std::shared_ptr<bool>> hidden;
  for (const char* line : {"Heizung", "Warmwasser", "Solarenergie", "Information"})
    hidden.push_back(test.showsAt(kBasicDisplayShown, line));
  // OK on "Hilfe" passes 3 as the topic, which falls back to "no help".
  test.press(kBasicDisplayShown + 200, kHardkeyDown);
  test.press(kBasicDisplayShown + 600, kHardkeyOk);
  test.runUnitFor(kBasicDisplayShown + 1200);
  EXPECT_NE(test.traces.find(" BGA_GrundanzeigeMenueGesperrt Init"), std::string::npos);
  EXPECT_TRUE(*checkFlueGas);
  EXPECT_TRUE(*checkHelp);
  for (const auto& shown : hidden) EXPECT_FALSE(*shown);
  EXPECT_TRUE(test.shows("Für diesen Dialog ist keine")) << test.screen();
}

TEST(LockedOperation, ServiceModeShowsTheNormalMenu) {
  MenuHost test;
  test.at(1000, [] { DAT_Set(df::OperationLockField, df::kOperationLocked); });
  test.at(kBasicDisplayShown, [&test] { test.host.setHardkey(kHardkeyMenuOk, true); });
  test.at(kBasicDisplayShown + 4500, [&test] { test.host.setHardkey(kHardkeyMenuOk, false); });
  // Service mode opens the service menu; Back twice leads to the basic display.
  test.press(kBasicDisplayShown + 5000, kHardkeyBack);
  test.press(kBasicDisplayShown + 5500, kHardkeyBack);
  test.runUnitFor(kBasicDisplayShown + 6500);
  EXPECT_NE(test.traces.find(" BGA_GrundanzeigeMenue Init"), std::string::npos);
  EXPECT_TRUE(test.shows("Solarenergie")) << test.screen();
}

TEST(MainMenu, AFaultThatDisappearsMovesTheCursorToTheNextLine) {
  MenuHost test;
  test.at(1000, [] { DAT_Set(df::FaultIndication, 1); });
  test.press(kBasicDisplayShown, kHardkeyMenu);
  const auto faultSelected = test.showsAt(kBasicDisplayShown + 500, "Störung", true);
  test.at(kBasicDisplayShown + 600, [] { DAT_Set(df::FaultIndication, 0); });
  test.runUnitFor(kBasicDisplayShown + 6000);  // the periodic refresh applies it
  EXPECT_TRUE(*faultSelected);
  EXPECT_FALSE(test.shows("Störung"));
  EXPECT_TRUE(test.shows("Heizung", true)) << test.screen();
}

TEST(Help, AFaultPageShowsCodeDateAndTimeAndFourBodyLines) {
  MenuHost test;
  test.at(kBasicDisplayShown, [] {
    HSM_Tran(AO_GetHsm(AO_BED), &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, 130);  // history entry 0
  });
  test.runUnitFor(kBasicDisplayShown + 300);
  EXPECT_TRUE(test.shows("Störung")) << test.screen();
  EXPECT_TRUE(test.shows("Code 25"));
  EXPECT_TRUE(test.shows("Uhr"));
  const auto body = screen_text::runs(*test.host.panel());
  int bodyLines = 0;
  for (const auto& run : body)
    if (run.y0 >= 50 && run.y1 <= 131) ++bodyLines;
  EXPECT_LE(bodyLines, 4);

  MenuHost empty;  // an empty slot has no time stamp
  empty.at(kBasicDisplayShown,
           [] { HSM_Tran(AO_GetHsm(AO_BED), &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, 128); });
  empty.runUnitFor(kBasicDisplayShown + 300);
  EXPECT_TRUE(empty.shows("--:-- Uhr")) << empty.screen();
  EXPECT_TRUE(empty.shows("Code 00"));
}

// A stored contrast that the full telegram queue cannot take is not
// confirmed; with room in the queue it is.
TEST(Feedback, AWriteTheQueueRefusedIsNotConfirmed) {
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full ? "full queue" : "room in the queue");
    MenuHost test;
    test.at(kBasicDisplayShown, [full] {
      // Without a controller nothing leaves the queue; acknowledgements are never merged.
      if (full)
        while (DIS_SendCommandValue(242, 0x55)) {
        }
      HSM_Tran(AO_GetHsm(AO_BED), &BKE_Kontrasteinstellung, &BEK_EinstellungKontrast, 3);
    });
    test.press(kBasicDisplayShown + 300, kHardkeyOk);
    test.runUnitFor(kBasicDisplayShown + 1000);
    EXPECT_EQ(test.shows("Nicht übernommen"), full) << test.screen();
    EXPECT_EQ(test.shows("Übernommen"), !full);
  }
}

TEST(CircuitChoice, TitleNamesWhatTheCircuitIsChosenFor) {
  struct Case {
    StateHandler target;
    const char* title;
  };
  const Case cases[] = {{&BRT_RaumtemperaturTag, "Raum-Solltemp."},
                        {&BBHK_BeschriftungDialog, "Heizkreisbeschriftung"},
                        {&BHKG_HKGrundeinstellung, "Grundeinstellung"},
                        {&BGM_Grundmenue, "Heizkreiswahl"}};
  for (const Case& c : cases) {
    MenuHost test;
    test.at(kBasicDisplayShown, [&c] {
      HSM_Tran(AO_GetHsm(AO_BED), &BKE_Kontrasteinstellung, &BHKW_HKWahl, kInitFresh);
      AO_Post(AO_BED, SIG_MENU_INTERNAL_7, MEN_StateToken(c.target));
    });
    test.runUnitFor(kBasicDisplayShown + 300);
    const auto title = screen_text::find(*test.host.panel(), c.title);
    ASSERT_FALSE(title.empty()) << test.screen();
    EXPECT_LT(title.front().y1, 27) << "in the title bar";
    EXPECT_TRUE(test.shows("Erdgeschoss", true)) << "the circuit list below it";
  }
}

// Every screen that redraws or re-checks itself (every 5.1 s, and the
// blinking messages on their symbol's beat) does it by leaving and entering
// its state; a key pressed just before must still act on it, not be dropped
// with the keys typed ahead for a screen really left. One sweep of the whole
// period, in 50 ms steps, over each such screen.
struct RedrawingScreen {
  const char* name;
  // Puts the unit on the screen; `shownAt` is when it shows for sure.
  std::function<void(MenuHost&)> open = [](MenuHost&) {};
  uint64_t shownAt = kBasicDisplayShown;
  uint8_t key = kHardkeyDown;
  // What the key leads to: a text (inverted or not) or a state's Init.
  const char* text = nullptr;
  bool inverted = false;
  const char* trace = nullptr;
};

void setAtStart(MenuHost& test, DatField field) {
  test.at(1000, [field] { DAT_Set(field, 1); });
}

uint64_t screenSaverShown() {
  MenuHost calibration;
  calibration.runUnitFor(kBasicDisplayShown + 6 * 60 * 1000);
  return calibration.firstSeen.at("\n BRA_RuheAnimation Init") + 1000;
}

TEST(MenuRedraw, AKeyPressedAroundAPeriodicRedrawOrRecheckIsNotLost) {
  const RedrawingScreen screens[] = {
      {.name = "basic display", .text = "Warmwasser", .inverted = true},
      {.name = "main menu",
       .open = [](MenuHost& t) { t.press(kBasicDisplayShown, kHardkeyMenu); },
       .shownAt = kBasicDisplayShown + 500,
       .text = "Warmwasser",
       .inverted = true},
      {.name = "screen saver", .shownAt = screenSaverShown(), .key = kHardkeyRight, .text = "Heizung"},
      {.name = "information values",
       .open =
           [](MenuHost& t) {
             t.press(kBasicDisplayShown, kHardkeyMenu);
             for (int i = 0; i < 2; ++i) t.press(kBasicDisplayShown + 300 * (i + 1), kHardkeyDown);
             t.press(kBasicDisplayShown + 1000, kHardkeyOk);
             t.press(kBasicDisplayShown + 1400, kHardkeyOk);
           },
       .shownAt = kBasicDisplayShown + 2000,
       .text = "Kesseltemperatur",
       .inverted = true},
      {.name = "filling message",
       .open = [](MenuHost& t) { setAtStart(t, df::FillingActive); },
       .key = kHardkeyOk,
       .text = "Heizung",
       .inverted = true},
      {.name = "venting message",
       .open = [](MenuHost& t) { setAtStart(t, df::VentingActive); },
       .key = kHardkeyOk,
       .text = "Heizung",
       .inverted = true},
      {.name = "flue gas check",
       .open = [](MenuHost& t) { setAtStart(t, df::FlueGasCheck); },
       .key = kHardkeyOk,
       .text = "Heizung",
       .inverted = true},
      {.name = "lock-out message",
       .open = [](MenuHost& t) { setAtStart(t, df::BurnerLockedOut); },
       .key = kHardkeyOk,
       .trace = "\n BSD_Stoerungsdialog Init"},
      {.name = "fault message",
       .open = [](MenuHost& t) { setAtStart(t, df::FaultMessage); },
       .key = kHardkeyOk,
       .trace = "\n BSD_Stoerungsdialog Init"},
      {.name = "maintenance message",
       .open = [](MenuHost& t) { setAtStart(t, df::MaintenanceMessage); },
       .key = kHardkeyOk,
       .trace = "\n BWD_WartungsDialog Init"},
      {.name = "service functions",
       .open =
           [](MenuHost& t) {
             t.at(kBasicDisplayShown, [&t] { t.host.setHardkey(kHardkeyMenuOk, true); });
             t.at(kBasicDisplayShown + 4500, [&t] { t.host.setHardkey(kHardkeyMenuOk, false); });
             for (int i = 0; i < 4; ++i) t.press(kBasicDisplayShown + 5000 + 300 * i, kHardkeyDown);
             t.press(kBasicDisplayShown + 6300, kHardkeyOk);
           },
       .shownAt = kBasicDisplayShown + 7000,
       .text = "Entlüftung",
       .inverted = true},
  };
  for (const RedrawingScreen& screen : screens) {
    for (uint64_t offset = 0; offset < 5100; offset += 50) {
      MenuHost test;
      screen.open(test);
      const uint64_t pressAt = screen.shownAt + offset;
      test.press(pressAt, screen.key);
      const auto shown = screen.text != nullptr ? test.showsAt(pressAt + 400, screen.text, screen.inverted)
                                                : std::make_shared<bool>(true);
      test.runUnitFor(pressAt + 500);
      const bool reached = screen.trace == nullptr || test.traces.find(screen.trace) != std::string::npos;
      ASSERT_TRUE(*shown && reached) << screen.name << ": key pressed " << offset << " ms after it showed\n"
                                     << test.screen();
    }
  }
}

// When the texts change under it (the translators' preview), the screen
// shown draws again exactly as it stood: the help's first line, the value or
// answer being edited, the cursor and the hint stay, and so does the state;
// then it shows the texts of now.
TEST(MenuRedraw, TheScreenShownDrawsAgainAsItStoodInTheTextsOfNow) {
  constexpr LanguageIndex kEnglish = 3;
  constexpr uint64_t kOpen = kBasicDisplayShown;
  const struct {
    const char* name;
    std::function<void(MenuHost&)> open;
  } screens[] = {
      {"basic display", [](MenuHost&) {}},
      {"main menu, cursor moved",
       [](MenuHost& t) {
         t.press(kOpen, kHardkeyMenu);
         t.press(kOpen + 300, kHardkeyDown);
       }},
      {"help, scrolled",
       [](MenuHost& t) {
         t.press(kOpen, kHardkeyHelp);
         t.press(kOpen + 300, kHardkeyDown);
       }},
      {"dialog, value changed",
       [](MenuHost& t) {
         t.at(kOpen,
              [] { HSM_Tran(AO_GetHsm(AO_BED), &BKE_Kontrasteinstellung, &BRT_RaumtemperaturTag, 3); });
         t.press(kOpen + 300, kHardkeyUp);
         t.press(kOpen + 600, kHardkeyUp);
       }},
      {"query, answer changed",
       [](MenuHost& t) {
         t.at(kOpen, [] { HSM_Tran(AO_GetHsm(AO_BED), &BKE_Kontrasteinstellung, &BFP_FerienLoeschen, 3); });
         t.press(kOpen + 300, kHardkeyUp);
       }},
  };
  constexpr uint64_t kRedraw = kOpen + 1000;
  for (const auto& screen : screens) {
    MenuHost test;
    screen.open(test);
    panel_image::Image before, redrawn;
    std::string textBefore, english;
    StateHandler stateBefore = nullptr, stateRedrawn = nullptr;
    test.at(kRedraw, [&] {
      before = panel_image::render(*test.host.panel());
      textBefore = test.screen();
      stateBefore = AO_GetState(AO_BED);
      AO_Post(AO_BED, SIG_MENU_REDRAW, 0);
    });
    test.at(kRedraw + 200, [&] {
      redrawn = panel_image::render(*test.host.panel());
      stateRedrawn = AO_GetState(AO_BED);
      TXT_SetLanguage(kEnglish);
      AO_Post(AO_BED, SIG_MENU_REDRAW, 0);
    });
    test.at(kRedraw + 400, [&] { english = test.screen(); });
    test.runUnitFor(kRedraw + 500);
    EXPECT_EQ(panel_image::compare(before, redrawn, nullptr), 0) << screen.name << "\n" << textBefore;
    EXPECT_EQ(stateRedrawn, stateBefore) << screen.name;
    EXPECT_NE(english, textBefore) << screen.name << "\n" << english;
  }
}

}  // namespace
