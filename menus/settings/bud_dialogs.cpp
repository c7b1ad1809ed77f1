// The time and date dialogs and their feedback. The same two dialogs serve
// the settings menu, the commissioning assistant and the clock message; the
// flow decides where OK and Back lead.
#include "data/data_fields.h"
#include "data/dis_write.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "kernel/timer_task.h"
#include "menus/framework/menu_edit_dialog.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/settings/bud_clock.h"
#include "menus/settings/settings_states.h"

namespace {

constexpr TextId kTitle = 273;     // "Uhrzeit / Datum"
constexpr TextId kTextTime = 272;  // "Uhrzeit"
constexpr TextId kTextDate = 65;   // "Datum"
constexpr GUI_Rect kTimeRect{1, 29, 238, 52};
constexpr GUI_Rect kDateRect{1, 55, 238, 78};
constexpr uint8_t kTimeCommand = 212;
constexpr uint8_t kDateCommand = 213;
// Steps once the key task repeats at its fastest rate.
constexpr uint8_t kFastMinutes = 2;
constexpr uint8_t kFastDays = 4;

// The clock under edit, shared by both dialogs; a fresh init reloads it from the running clock
// with seconds zeroed, while kInitReturn keeps it as it was left.
DateTime Edit;
// Set by every step and cleared only on a fresh init; confirm uses it to choose between
// BUD_Feedback and going straight on.
bool Changed;
// One step in minutes or days; it is reset to 1 on entry and on any key release, so a new press
// always starts slow.
uint8_t Step = 1;
bool LeftDate;  // the feedback was reached from the date dialog

void drawClock(int inverted) {  // 0 time, 1 date, -1 none
  char text[24];
  BUD_FormatTime(Edit, text, sizeof text);
  BUD_DrawClockLine(kTextTime, text, kTimeRect, inverted == 0);
  BUD_FormatDate(Edit, text, sizeof text);
  BUD_DrawClockLine(kTextDate, text, kDateRect, inverted == 1);
}

void drawScreen(int inverted, uint8_t hint) {
  GUI_ClearScreen();
  Menu_DrawTitle(kTitle);
  Menu_DrawTitleLine();
  drawClock(inverted);
  Menu_ShowHint(hint);
  LCD_Refresh();
}

void toList(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BUD_UhrzeitDatumMenue, kInitReturn); }

// Carries the current flow into the next dialog, whose SIG_INIT reads it back with
// BUD_TakeFlowFrom. The settings flow never gets here, because goOn and goBack leave for the list
// first.
uint32_t flowParameter() {
  return BUD_Flow() == ClockFlow::Commissioning ? kInitCommissioning : kInitClockMessage;
}

// Where an unchanged OK (and the feedback after a changed one) leads.
void goOn(Hsm* me, bool fromDate) {
  // Outside the settings flow the dialogs chain. OK on time opens the date dialog. OK on date ends
  // the flow, through BUD_ToCommissioning in commissioning or at BGA_Grundanzeige for the clock
  // message.
  if (BUD_Flow() == ClockFlow::Settings) return toList(me);
  if (!fromDate) {
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BUD_DatumDialog, flowParameter());
  } else if (BUD_Flow() == ClockFlow::Commissioning) {
    BUD_ToCommissioning(me, 7);
  } else {
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BGA_Grundanzeige, kInitFresh);
  }
}

// The mirror of goOn: Back on date returns to the time dialog, and Back on time leaves the flow.
void goBack(Hsm* me, bool fromDate) {
  if (BUD_Flow() == ClockFlow::Settings) return toList(me);
  if (fromDate) {
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BUD_UhrzeitDialog, flowParameter());
  } else if (BUD_Flow() == ClockFlow::Commissioning) {
    BUD_ToCommissioning(me, 8);
  } else {
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BGA_Grundanzeige, kInitFresh);
  }
}

// Today's date with the edited time, or the edited date with the time of day now.
uint32_t clockToSend(bool date) {
  // Starts from the running clock so the half not being edited is current; only the time path
  // zeroes the seconds.
  DateTime value{};
  DTM_GetDateTime(&value);
  if (date) {
    value.year = Edit.year;
    value.month = Edit.month;
    value.day = Edit.day;
  } else {
    value.hour = Edit.hour;
    value.minute = Edit.minute;
    value.second = 0;
  }
  return CAL_RecordToSeconds(&value);
}

// A down key after SIG_KEY_FAST on the time moves -1 × 2, two minutes back. Only the edited line
// is sent, with the take-over hint. Timer C later restores the change hint.
void step(bool date, int direction) {
  if (date) {
    CAL_ShiftDate(&Edit, direction * Step);
  } else {
    CAL_ShiftTime(&Edit.hour, &Edit.minute, direction * Step);
  }
  Changed = true;
  drawClock(date ? 1 : 0);
  LCD_RefreshArea(date ? &kDateRect : &kTimeRect);
  Menu_ShowHint(kHintTakeOverOk);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  Menu_FlushHint();
}

// The clock is sent and the not-set flag cleared even when nothing changed. Only a changed value
// passes through BUD_Feedback, which reads LeftDate to know where to lead on.
void confirm(Hsm* me, bool date) {
  DIS_SendClock(date ? kDateCommand : kTimeCommand, clockToSend(date));
  DAT_Set(df::ClockNotSet, 0);
  if (Changed) {
    LeftDate = date;
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BUD_Feedback, 0);
  } else {
    goOn(me, date);
  }
}

bool handleDialog(Hsm* me, const Event* e, bool date) {
  switch (e->sig) {
    case SIG_ENTRY:
      AO_Post(AO_TAS, SIG_TAS_ACCEL, kAccelTime);
      Step = 1;
      return true;
    case SIG_INIT:
      BUD_TakeFlowFrom(e->par);
      // Only kInitReturn keeps the pending edit and its Changed flag.
      if (e->par != kInitReturn) {
        DTM_GetDateTime(&Edit);
        Edit.second = 0;
        Changed = false;
      }
      drawScreen(date ? 1 : 0, kHintChangeUpDown);
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      step(date, 1);
      return true;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      step(date, -1);
      return true;
    case SIG_KEY_RELEASE_ANY:
      AO_Post(AO_TAS, SIG_TAS_FLUSH, 0);
      Step = 1;
      return true;
    case SIG_KEY_FAST:
      Step = date ? kFastDays : kFastMinutes;
      return true;
    case SIG_KEY1_PRESS:
      confirm(me, date);
      return true;
    case SIG_KEY3_PRESS:
      goBack(me, date);
      return true;
    case SIG_KEY4_PRESS:
      // Key 4 is kept only in commissioning; in the other flows it reaches BMM_Menuemonitor.
      return BUD_Flow() == ClockFlow::Commissioning;
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(kHintChangeUpDown);
      Menu_FlushHint();
      return true;
    default:
      return false;
  }
}

}  // namespace

StateResult BUD_UhrzeitDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BUD_UhrzeitDialog", e->sig);
  return handleDialog(me, e, false) ? nullptr : &BMM_Menuemonitor;
}

StateResult BUD_DatumDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BUD_DatumDialog", e->sig);
  return handleDialog(me, e, true) ? nullptr : &BMM_Menuemonitor;
}

// Shown after a changed OK: both lines plain with the taken hint, and timer C armed. Timeout, OK
// or a step key lead on as an unchanged OK from the dialog in LeftDate would.
StateResult BUD_Feedback(Hsm* me, const Event* e) {
  HSM_TraceState("BUD_Feedback", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      drawScreen(-1, kHintTaken);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY0_PRESS:
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      goOn(me, LeftDate);
      return nullptr;
    case SIG_KEY3_PRESS:
      // In the clock-message flow Back reopens the dialog that was confirmed, with
      // kInitClockMessage; the other flows go back as that dialog's Back would.
      if (BUD_Flow() == ClockFlow::ClockMessage) {
        HSM_Tran(me, &BKE_Kontrasteinstellung, LeftDate ? &BUD_DatumDialog : &BUD_UhrzeitDialog,
                 kInitClockMessage);
      } else {
        goBack(me, LeftDate);
      }
      return nullptr;
    case SIG_KEY4_PRESS:
      return BUD_Flow() == ClockFlow::Commissioning ? nullptr : &BMM_Menuemonitor;
    default:
      return &BMM_Menuemonitor;
  }
}
