// The departure and return dialogs of the holiday program. Both show both
// days; each moves its own day by one per key, and the rules of the
// holiday days move the other one where they must.
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_edit_dialog.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/holiday_party_economy/holiday_party_economy_states.h"
#include "menus/holiday_party_economy/holiday_program.h"

namespace {

struct DateDialog {
  bool editsReturn;
  bool (*later)(HolidayDays* d);
  bool (*earlier)(HolidayDays* d);
  uint8_t help;
  // Where OK leaves to when nothing changed (the date list inside the
  // holiday program, or the heating menu), and the common ancestor.
  StateHandler unchangedTo;
  StateHandler unchangedVia;
};

constexpr DateDialog kDeparture{.editsReturn = false,
                                .later = &HD_DepartureLater,
                                .earlier = &HD_DepartureEarlier,
                                .help = 59,
                                .unchangedTo = &BFP_AbreiseRueckreiseMenue,
                                .unchangedVia = &BFP_FerienProgramm};
constexpr DateDialog kReturn{.editsReturn = true,
                             .later = &HD_ReturnLater,
                             .earlier = &HD_ReturnEarlier,
                             .help = 60,
                             .unchangedTo = &BHKM_HKMenue,
                             .unchangedVia = &BKE_Kontrasteinstellung};

constexpr TextId kDepartureLabel = 9;  // "Abreisetag:"
constexpr TextId kReturnLabel = 221;   // "Rückreisetag:"
constexpr TextId kDateLabel = 65;      // "Datum"
constexpr GUI_Rect kDepartureLabelRow{1, 29, 238, 52};
constexpr GUI_Rect kDepartureDateRow{1, 55, 238, 78};
constexpr GUI_Rect kReturnLabelRow{1, 81, 238, 104};
constexpr GUI_Rect kReturnDateRow{1, 107, 238, 130};
constexpr GUI_Rect kChangedArea{0, 29, 239, 159};

// "Datum" left and the day right-aligned in its field, inverted while edited.
void drawDateRow(const GUI_Rect& row, uint16_t day, bool edited) {
  GUI_ClearAreaRect(&row);
  Menu_DrawText(kDateLabel, row, kAlignLeft);
  const GUI_Rect field{static_cast<int16_t>(row.x1 - HP_FieldWidth()), row.y0, row.x1, row.y1};
  const GUI_Rect text{field.x0, field.y0, static_cast<int16_t>(field.x1 - 1), field.y1};
  char date[32];
  HP_FormatShortDate(day, date, sizeof date);
  Menu_DrawString(date, text, kAlignRight);
  if (edited) GUI_InvertArea(field.x0, field.y0, field.x1, field.y1);
}

void drawDays(const DateDialog& dialog) {
  drawDateRow(kDepartureDateRow, HP_Days().departure, !dialog.editsReturn);
  drawDateRow(kReturnDateRow, HP_Days().back, dialog.editsReturn);
}

void drawScreen(const DateDialog& dialog) {
  GUI_ClearScreen();
  HP_DrawTitle();
  Menu_DrawTitleLine();
  Menu_DrawText(kDepartureLabel, kDepartureLabelRow, kAlignLeft);
  Menu_DrawText(kReturnLabel, kReturnLabelRow, kAlignLeft);
  drawDays(dialog);
  Menu_ShowHint(kHintChangeUpDown);
  LCD_Refresh();
}

void step(const DateDialog& dialog, bool later) {
  (later ? dialog.later : dialog.earlier)(&HP_Days());
  drawDays(dialog);
  Menu_ShowHint(kHintTakeOverOk);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  LCD_RefreshArea(&kChangedArea);
}

void take(Hsm* me, const DateDialog& dialog) {
  const bool changed = HP_DaysChanged();
  HP_SendDays();
  if (changed) {
    HSM_Tran(me, &BFP_FerienProgramm, &BFP_FerienFeedback, 0);
  } else {
    HSM_Tran(me, dialog.unchangedVia, dialog.unchangedTo, kInitReturn);
  }
}

// Back drops the change: the date list shows the stored days again.
void cancel(Hsm* me) {
  HP_LoadDays();
  HSM_Tran(me, &BFP_FerienProgramm, &BFP_AbreiseRueckreiseMenue, kInitReturn);
}

bool handle(Hsm* me, const Event* e, const DateDialog& dialog) {
  switch (e->sig) {
    case SIG_ENTRY:
      AO_Post(AO_TAS, SIG_TAS_ACCEL, kAccelTime);
      return true;
    case SIG_INIT:
      if (e->par == kInitFresh) HP_LoadDays();
      drawScreen(dialog);
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      return true;
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      step(dialog, true);
      return true;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      step(dialog, false);
      return true;
    // A held key stops at once: what the key task queued is dropped.
    case SIG_KEY0_RELEASE:
    case SIG_KEY6_RELEASE:
    case SIG_KEY2_RELEASE:
    case SIG_KEY5_RELEASE:
      AO_Post(AO_TAS, SIG_TAS_FLUSH, 0);
      return true;
    case SIG_KEY1_PRESS:
      take(me, dialog);
      return true;
    case SIG_KEY3_PRESS:
      cancel(me);
      return true;
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(kHintChangeUpDown);
      Menu_FlushHint();
      return true;
    case SIG_MENU_MONITOR_REQUEST:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, dialog.help);
      return true;
    default:
      return false;
  }
}

}  // namespace

StateResult BFP_EditVon(Hsm* me, const Event* e) {
  HSM_TraceState("BFP_EditVon", e->sig);
  return handle(me, e, kDeparture) ? nullptr : &BFP_FerienProgramm;
}

StateResult BFP_EditBis(Hsm* me, const Event* e) {
  HSM_TraceState("BFP_EditBis", e->sig);
  return handle(me, e, kReturn) ? nullptr : &BFP_FerienProgramm;
}
