// Slope and level of the active circuit's heating curve: the list, the two
// dialogs with the curve drawn as it changes, and their feedback.
#include <cstdio>

#include "data/data_fields.h"
#include "data/dis_write.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/circuit_settings/circuit_settings_states.h"
#include "menus/circuit_settings/heating_curve.h"
#include "menus/circuit_settings/heating_curve_chart.h"
#include "menus/framework/menu_edit_dialog.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"

namespace {

// Shown at the top of the list and of both dialogs, through drawTitle.
constexpr TextId kTitle = 115;       // "Heizkennlinie"
constexpr TextId kTextKelvin = 142;  // "K"
// kValueLine is the full-width row under the chart with the label at the left and the value at the
// right; kValueBox is its right part, inverted in the dialogs to mark the value being edited.
constexpr GUI_Rect kValueLine{0, 107, 239, 130};
constexpr GUI_Rect kValueBox{186, 107, 239, 130};
// Ticks of timer C for which the feedback screen stays before it returns to the list by itself.
constexpr uint32_t kFeedbackTicks = 40;

// The two values of the curve: where they live, their limits, their command.
struct CurveValue {
  TextId label;
  // Data image field read by stored() and written by confirm() with the low byte of the new value.
  DatField field;
  int minimum;
  int maximum;
  // Command code sent with the same byte that confirm() writes to the data image.
  uint8_t command;
  // Passed as the event parameter to BHA_Hilfeanzeige when the menu monitor asks for help.
  uint8_t help;
  StateHandler dialog;
  StateHandler feedback;
};

// Slope in tenths, so the limits 2..35 from heating_curve.h stand for 0,2..3,5.
const CurveValue kSlope{.label = 183,  // "Neigung"
                        .field = df::HeatingCurveSlope,
                        .minimum = kSlopeMinimum,
                        .maximum = kSlopeMaximum,
                        .command = 210,
                        .help = 61,
                        .dialog = &BHKH_NeigungDialog,
                        .feedback = &BHKH_FeedbackNeigung};
// Level in kelvin, may be negative, so stored() reads its byte as signed.
const CurveValue kLevel{.label = 190,  // "Niveau"
                        .field = df::HeatingCurveLevel,
                        .minimum = kLevelMinimum,
                        .maximum = kLevelMaximum,
                        .command = 211,
                        .help = 62,
                        .dialog = &BHKH_NiveauDialog,
                        .feedback = &BHKH_FeedbackNiveau};

// The data image holds one byte; only the level is sign-extended, so a raw 253 gives -3 for the
// level but stays 253 for the slope, which is then out of limits. The address comparison works
// because only kSlope and kLevel are ever passed.
int stored(const CurveValue& v) {
  const auto raw = static_cast<uint8_t>(DAT_Get(v.field));
  return &v == &kLevel ? static_cast<int8_t>(raw) : raw;
}
bool valid(const CurveValue& v, int value) { return value >= v.minimum && value <= v.maximum; }
// Limits a value to the range of v, for example a slope of 40 to 35 or a level of -20 to -13.
int clamped(const CurveValue& v, int value) {
  return value < v.minimum ? v.minimum : value > v.maximum ? v.maximum : value;
}

// "1,4" with the language's decimal separator, "-3 K"; "---" out of limits.
void format(const CurveValue& v, int value, char* out, int size) {
  // Both branches below write into out with snprintf, so a text longer than size is cut.
  const auto n = static_cast<size_t>(size);
  if (!valid(v, value)) {
    std::snprintf(out, n, "%s", TXT_Text(0));
  } else if (&v == &kSlope) {
    // Slope 14 gives "1", the separator and "4"; the minimum of 2 keeps the value positive, so /
    // and % need no sign handling.
    std::snprintf(out, n, "%d%c%d", value / 10, TXT_DecimalSeparator(), value % 10);
  } else {
    char unit[8];
    TXT_GetText(kTextKelvin, unit, sizeof unit);
    std::snprintf(out, n, "%d %s", value, unit);
  }
}

void drawTitle() { Menu_DrawTitleWithLabel(kTitle); }

// ---------------------------------------------------------------------------
// The list

constexpr ListMenuLine kLines[] = {
    {.text = 183, .target = &BHKH_NeigungDialog, .help = 61},  // "Neigung"
    {.text = 190, .target = &BHKH_NiveauDialog, .help = 62},   // "Niveau"
};

// The list shows the stored value unclamped, so an out-of-range byte appears as the out-of-limits
// text instead of a limit.
void drawLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  const CurveValue& v = line == 0 ? kSlope : kLevel;
  char text[16];
  format(v, stored(v), text, sizeof text);
  Menu_DrawString(text, *r, kAlignRight);
}

ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 2,
                            .layout = {0, 239, 29, 24, 2, 2},
                            .drawTitle = &drawTitle,
                            .drawLine = &drawLine,
                            .memory = &Memory};

// ---------------------------------------------------------------------------
// The dialogs

int Value;
// Value and Changed are shared by both dialogs and their feedback; only one is active at a time.
// They survive a trip to the help screen because SIG_INIT with kInitReturn leaves them as they
// are.
bool Changed;

// The value in the dialog comes from Value, the other one from the data image clamped to its
// limits, so the chart always gets values within limits.
int curveValue(const CurveValue& v, const CurveValue& shown) {
  return &v == &shown ? Value : clamped(v, stored(v));
}

// Clears the whole row first so a shorter text leaves no remains of the longer one before it.
void drawValueLine(const CurveValue& v, bool inverted) {
  GUI_ClearAreaRect(&kValueLine);
  Menu_DrawText(v.label, kValueLine, kAlignLeft);
  char text[16];
  format(v, Value, text, sizeof text);
  Menu_DrawString(text, kValueLine, kAlignRight);
  if (inverted) GUI_InvertArea(kValueBox.x0, kValueBox.y0, kValueBox.x1, kValueBox.y1);
}

// The curve is drawn around the room set temperature from the data image.
void drawChart(const CurveValue& v) {
  const int room = static_cast<int>(DAT_Get(df::RoomSetTemperature));
  HKL_DrawChart(room, static_cast<uint8_t>(curveValue(kSlope, v)), curveValue(kLevel, v));
}

// Full redraw with the value marked and the given hint; change() only refreshes the chart and
// value row areas.
void drawScreen(const CurveValue& v, uint8_t hint) {
  GUI_ClearScreen();
  drawTitle();
  Menu_DrawTitleLine();
  drawChart(v);
  drawValueLine(v, true);
  Menu_ShowHint(hint);
  LCD_Refresh();
}

// kInitReturn takes the list back to its entry state instead of starting afresh.
void toMenu(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BHKH_NeigungNiveauMenue, kInitReturn); }

// Clamping keeps the value at a limit, but Changed is still set, so OK at the limit sends the
// limit. Timer C later puts back the up/down hint.
void change(const CurveValue& v, int delta) {
  Value = clamped(v, Value + delta);
  Changed = true;
  drawChart(v);
  drawValueLine(v, true);
  LCD_RefreshArea(&kHeatingCurveChartRect);
  LCD_RefreshArea(&kValueLine);
  Menu_ShowHint(kHintTakeOverOk);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  Menu_FlushHint();
}

// Without a change OK only returns to the list and sends nothing. A level of -3 is sent as byte
// 253, which stored() reads back as -3; the data image is set before the transition so the list
// shows the new value at once.
void confirm(Hsm* me, const CurveValue& v) {
  if (!Changed) return toMenu(me);
  const auto byte = static_cast<uint8_t>(Value & 0xFF);
  DAT_Set(v.field, byte);
  DIS_SendCommandValue(v.command, byte);
  HSM_Tran(me, &BKE_Kontrasteinstellung, v.feedback, kInitFresh);
}

// Keys 0 and 6 step up, 2 and 5 down, 1 confirms, 3 leaves without sending. A fresh entry loads
// the stored value clamped; a return from help keeps the edit in progress.
bool handleDialog(Hsm* me, const Event* e, const CurveValue& v) {
  switch (e->sig) {
    case SIG_ENTRY:
      AO_Post(AO_TAS, SIG_TAS_ACCEL, kAccelTemperature);
      return true;
    case SIG_INIT:
      if (e->par != kInitReturn) {
        Value = clamped(v, stored(v));
        Changed = false;
      }
      drawScreen(v, kHintChangeUpDown);
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      change(v, 1);
      return true;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      change(v, -1);
      return true;
    case SIG_KEY1_PRESS:
      confirm(me, v);
      return true;
    case SIG_KEY3_PRESS:
      toMenu(me);
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, v.help);
      return true;
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(kHintChangeUpDown);
      Menu_FlushHint();
      return true;
    default:
      return false;
  }
}

// Any of the handled keys or the timeout return to the list; other events fall to BMM_Menuemonitor
// through the caller.
bool handleFeedback(Hsm* me, const Event* e, const CurveValue& v) {
  switch (e->sig) {
    case SIG_ENTRY:
      return true;
    case SIG_INIT:
      drawScreen(v, kHintTaken);
      Menu_ArmTimer(SIG_TIMER_C_SET, kFeedbackTicks);
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY0_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_KEY2_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      toMenu(me);
      return true;
    default:
      return false;
  }
}

}  // namespace

// The list framework sees each event first. Key 3 returns to BHKM_HKMenue, and each menu tick
// redraws the list so new stored values show; unhandled events go to BMM_Menuemonitor.
StateResult BHKH_NeigungNiveauMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BHKH_NeigungNiveauMenue", e->sig);
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  switch (e->sig) {
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BHKM_HKMenue, kInitReturn);
      return nullptr;
    case SIG_MENU_TICK:
      BMM_ListDraw();
      LCD_RefreshArea(&kContentRect);
      return nullptr;
    default:
      break;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}

// Slope dialog; the shared handler decides, BMM_Menuemonitor takes what it leaves.
StateResult BHKH_NeigungDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BHKH_NeigungDialog", e->sig);
  return handleDialog(me, e, kSlope) ? nullptr : &BMM_Menuemonitor;
}

StateResult BHKH_NiveauDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BHKH_NiveauDialog", e->sig);
  return handleDialog(me, e, kLevel) ? nullptr : &BMM_Menuemonitor;
}

// Feedback after a slope change was sent.
StateResult BHKH_FeedbackNeigung(Hsm* me, const Event* e) {
  HSM_TraceState("BHKH_FeedbackNeigung", e->sig);
  return handleFeedback(me, e, kSlope) ? nullptr : &BMM_Menuemonitor;
}

StateResult BHKH_FeedbackNiveau(Hsm* me, const Event* e) {
  HSM_TraceState("BHKH_FeedbackNiveau", e->sig);
  return handleFeedback(me, e, kLevel) ? nullptr : &BMM_Menuemonitor;
}
