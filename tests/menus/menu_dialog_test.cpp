// The edit dialog and the yes/no query, driven by keys through test states
// built from the shared tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "gui/core/gui.h"
#include "gui/core/text.h"
#include "kernel/active_object.h"
#include "kernel/app.h"
#include "menus/framework/menu_edit_dialog.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"
#include "platform/key_port.h"
#include "sim/screen_text.h"
#include "tests/support/test_host.h"

namespace {

// Virtual time, after start-up, at which the cases open their states.
constexpr uint64_t kReady = 11000;

// Shared with the dialog callbacks, which are plain functions and cannot reach the fixture; the
// Dialogs constructor resets these before each test.
int16_t Stored;
int Writes;
bool Remote;
bool YesDone;

// Draws the value in angle brackets, centred in the dialog's rectangle, so tests can look for a
// text such as <23>.
void drawNumber(const GUI_Rect* r, int16_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "<%d>", value);
  GUI_DrawTextInRect(text, r, kAlignCentred);
}
int16_t readValue() { return 20; }
// Records the last stored value and counts writes, so a test can tell one write on OK from none in
// the read-only view.
void writeValue(int16_t value) {
  Stored = value;
  ++Writes;
}
// Read by the dialog to choose between editing and the read-only view.
bool remote() { return Remote; }
void title() { Menu_DrawTitle(166); }

// Declared ahead because kDialog names all four states, and each state passes kDialog back.
StateResult TestDialog(Hsm* me, const Event* e);
StateResult TestDialogEdit(Hsm* me, const Event* e);
StateResult TestDialogFeedback(Hsm* me, const Event* e);
StateResult TestDialogRemote(Hsm* me, const Event* e);

// A negative step counts as positive.
const EditDialogDef kDialog{&title,
                            &readValue,
                            &writeValue,
                            -2,
                            10,
                            23,
                            &drawNumber,
                            {60, 60, 180, 100},
                            kAccelTemperature,
                            &remote,
                            &TestDialog,
                            &TestDialogEdit,
                            &TestDialogFeedback,
                            &TestDialogRemote};

// A null result keeps the event here; otherwise it falls to BMM_Menuemonitor.
StateResult TestDialog(Hsm* me, const Event* e) {
  return EditDialog_Container(me, e, &kDialog) ? StateResult(nullptr) : StateResult(&BMM_Menuemonitor);
}
// The edit, feedback and read-only substates fall back to TestDialog, so keys they leave reach the
// container.
StateResult TestDialogEdit(Hsm* me, const Event* e) {
  return EditDialog_Dialog(me, e, &kDialog) ? StateResult(nullptr) : StateResult(&TestDialog);
}
StateResult TestDialogFeedback(Hsm* me, const Event* e) {
  return EditDialog_Feedback(me, e, &kDialog) ? StateResult(nullptr) : StateResult(&TestDialog);
}
StateResult TestDialogRemote(Hsm* me, const Event* e) {
  return EditDialog_ReadOnly(me, e, &kDialog) ? StateResult(nullptr) : StateResult(&TestDialog);
}

StateResult TestQuery(Hsm* me, const Event* e);
StateResult TestQueryFeedback(Hsm* me, const Event* e);
void yesAction() { YesDone = true; }
// yesAction runs only when Yes is confirmed; both query states fall back to BMM_Menuemonitor.
const QueryDef kQuery{&title, 158, &yesAction, &TestQuery, &TestQueryFeedback, nullptr};
StateResult TestQuery(Hsm* me, const Event* e) {
  return Query_Question(me, e, &kQuery) ? StateResult(nullptr) : StateResult(&BMM_Menuemonitor);
}
StateResult TestQueryFeedback(Hsm* me, const Event* e) {
  return Query_Feedback(me, e, &kQuery) ? StateResult(nullptr) : StateResult(&BMM_Menuemonitor);
}

class Dialogs : public ::testing::Test {
 protected:
  // Resets the shared globals and sets German at each unit start, since the expected texts are
  // German.
  Dialogs() {
    Stored = 0;
    Writes = 0;
    Remote = false;
    YesDone = false;
    APP_SetStartHook([](StartKind) { TXT_SetLanguage(kLanguageGerman); });
  }
  // Clears the hook so that it does not outlive this fixture.
  ~Dialogs() override { APP_SetStartHook(nullptr); }

  void open(uint64_t ms, StateHandler state) {
    test.at(ms, [state] { HSM_Tran(AO_GetHsm(AO_BED), &BKE_Kontrasteinstellung, state, 3); });
  }
  // Presses `hardkey` `times` times from `ms` on; returns the time after the last.
  uint64_t press(uint64_t ms, uint8_t hardkey, int times = 1) {
    // Each press holds the key for 100 ms, and presses start 300 ms apart. From 11300, three
    // presses start at 11300, 11600 and 11900, and 12200 is returned.
    for (int i = 0; i < times; ++i, ms += 300) {
      test.at(ms, [this, hardkey] { test.host.setHardkey(hardkey, true); });
      test.at(ms + 100, [this, hardkey] { test.host.setHardkey(hardkey, false); });
    }
    return ms;
  }
  // Samples the panel at `ms` during the run; `seen` points at a test local that is read after
  // runUnitFor.
  void expectScreenAt(uint64_t ms, const std::string& text, bool* seen) {
    test.at(ms, [this, text, seen] { *seen = !screen_text::find(*test.host.panel(), text).empty(); });
  }

  TestHost test;
};

// Three Up presses and then Right must show the maximum 23, and eight Down presses and then Left
// the minimum 10. OK then stores 10 once and shows the acknowledgement, which goes back to the
// menu by itself.
TEST_F(Dialogs, ValueStaysInItsRangeWithoutWrapAndIsStoredOnOk) {
  open(kReady, &TestDialog);
  bool atMax = false, atMin = false, taken = false, back = false;
  uint64_t t = press(kReady + 300, kHardkeyUp, 3);  // 20 + 2 + 2 would pass 23
  t = press(t, kHardkeyRight);
  expectScreenAt(t + 100, "<23>", &atMax);
  t = press(t + 200, kHardkeyDown, 8);
  t = press(t, kHardkeyLeft);
  expectScreenAt(t + 100, "<10>", &atMin);
  t = press(t + 200, kHardkeyOk);
  expectScreenAt(t + 200, "Übernommen", &taken);
  expectScreenAt(t + 4600, "Kesseltemperatur", &back);  // the feedback returns by itself
  test.runUnitFor(t + 5000);
  EXPECT_TRUE(atMax);
  EXPECT_TRUE(atMin);
  EXPECT_TRUE(taken);
  EXPECT_TRUE(back);
  // Only OK writes; the arrow keys change only the value that is shown.
  EXPECT_EQ(Writes, 1);
  EXPECT_EQ(Stored, 10);
}

TEST_F(Dialogs, ValueOwnedElsewhereIsShownReadOnly) {
  Remote = true;
  open(kReady, &TestDialog);
  bool readOnly = false;
  const uint64_t t = press(kReady + 300, kHardkeyUp);
  expectScreenAt(t, "Siehe Fernbedienung", &readOnly);
  test.runUnitFor(t + 200);
  EXPECT_TRUE(readOnly);
  EXPECT_EQ(Writes, 0);
}

// No is selected first; one Down moves to Yes, and OK runs yesAction and shows the
// acknowledgement.
TEST_F(Dialogs, QueryStartsOnNoAndActsOnlyOnYes) {
  open(kReady, &TestQuery);
  bool no = false, yes = false, taken = false;
  expectScreenAt(kReady + 200, "Nein", &no);
  uint64_t t = press(kReady + 300, kHardkeyDown);
  expectScreenAt(t, "Ja", &yes);
  t = press(t + 100, kHardkeyOk);
  expectScreenAt(t + 100, "Übernommen", &taken);
  test.runUnitFor(t + 300);
  EXPECT_TRUE(no);
  EXPECT_TRUE(yes);
  EXPECT_TRUE(taken);
  EXPECT_TRUE(YesDone);
}

// Which events the answer toggle takes, whether they flip the answer, and
// the hint each leaves on the panel.
TEST_F(Dialogs, AnswerToggleTakesItsArrowsAndTheHintTimeOut) {
  struct Case {
    ToggleKeys keys;
    Signal sig;
    bool handled;
    bool flipped;
    const char* hint;  // nullptr: not looked at
  };
  const Case cases[] = {
      {ToggleKeys::AllArrows, SIG_KEY0_PRESS, true, true, "Weiter mit OK"},
      {ToggleKeys::AllArrows, SIG_KEY5_PRESS, true, true, nullptr},
      {ToggleKeys::AllArrows, SIG_KEY6_PRESS, true, true, nullptr},
      {ToggleKeys::UpDown, SIG_KEY2_PRESS, true, true, nullptr},
      // Taken, so that the enclosing state does not act on them, but no flip.
      {ToggleKeys::UpDown, SIG_KEY5_PRESS, true, false, nullptr},
      {ToggleKeys::UpDown, SIG_KEY6_PRESS, true, false, nullptr},
      {ToggleKeys::AllArrows, SIG_TIMER_C_TIMEOUT, true, false, "Wählen mit"},
      {ToggleKeys::AllArrows, SIG_KEY1_PRESS, false, false, nullptr},
      {ToggleKeys::AllArrows, SIG_KEY3_PRESS, false, false, nullptr},
  };
  // Results are collected inside one scheduled action and compared after the run.
  constexpr size_t kCount = sizeof cases / sizeof cases[0];
  bool handled[kCount] = {};
  bool yes[kCount] = {};
  bool hintShown[kCount] = {};
  test.at(kReady, [&] {
    for (size_t i = 0; i < kCount; ++i) {
      // Each case gets a fresh toggle and its own answer starting at No, so a true yes[i] means
      // that event flipped it.
      const AnswerToggle toggle{.keys = cases[i].keys};
      const Event e{cases[i].sig, 0};
      // The hint is read at once, before the next case runs.
      handled[i] = Query_HandleToggle(&e, toggle, &yes[i]);
      hintShown[i] =
          cases[i].hint != nullptr && !screen_text::find(*test.host.panel(), cases[i].hint).empty();
    }
  });
  test.runUnitFor(kReady + 100);
  for (size_t i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(handled[i], cases[i].handled);
    EXPECT_EQ(yes[i], cases[i].flipped);
    EXPECT_EQ(hintShown[i], cases[i].hint != nullptr);
  }
}

}  // namespace
