// Holiday program: the container opens the list of the stored program when
// a holiday is set, otherwise the date list straight away.
#include "data/holiday_dates.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/holiday_party_economy/holiday_party_economy_states.h"
#include "menus/holiday_party_economy/holiday_program.h"

namespace {

// Job 0 answered: the circuit was selected again and its dates converted.
constexpr Signal kSigCircuitDataReceived = 178;

constexpr TextId kDepartureLabel = 8;  // "Abreisetag"
constexpr TextId kReturnLabel = 220;   // "Rückreisetag"
constexpr GUI_Rect kDepartureRow{1, 29, 238, 52};
constexpr GUI_Rect kReturnRow{1, 55, 238, 78};
// Both date rows together, so new circuit data refreshes only them.
constexpr GUI_Rect kDatesArea{0, 29, 239, 78};

constexpr ListMenuLine kLines[] = {
    {.text = 200, .target = &BFP_FerienLoeschen, .help = 46},          // "Programm löschen"
    {.text = 199, .target = &BFP_AbreiseRueckreiseMenue, .help = 46},  // "Programm ändern"
};

// The row is cleared first so that a shorter new date leaves nothing of the old one behind.
void drawDateRow(TextId label, uint16_t day, const GUI_Rect& row) {
  GUI_ClearAreaRect(&row);
  Menu_DrawText(label, row, kAlignLeft);
  char date[16];
  HP_FormatDate(day, date, sizeof date);
  Menu_DrawString(date, row, kAlignRight);
}

void drawDates() {
  drawDateRow(kDepartureLabel, HP_Days().departure, kDepartureRow);
  drawDateRow(kReturnLabel, HP_Days().back, kReturnRow);
}

// The program's dates stand between the title and the list.
void drawTitleAndDates() {
  HP_DrawTitle();
  drawDates();
}

// Cursor and top line of the program list.
ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 2,
                            .layout = {0, 239, 81, 24, 2, 2},
                            .drawTitle = &drawTitleAndDates,
                            .memory = &Memory};

}  // namespace

// Container of the holiday screens. Events its children leave unhandled go on to the menu monitor.
StateResult BFP_FerienProgramm(Hsm* me, const Event* e) {
  HSM_TraceState("BFP_FerienProgramm", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
    case SIG_EXIT:
      return nullptr;
    case SIG_INIT:
      // The field width must be measured before a date dialog asks for HP_FieldWidth.
      HP_MeasureField();
      // With a holiday set, the program list gets the caller's init parameter. Without one, the
      // date list is always opened fresh, so it loads today and tomorrow.
      if (DAT_HolidaySet()) return HSM_InitTran(me, &BFP_FerienProgrammMenue, e->par);
      return HSM_InitTran(me, &BFP_AbreiseRueckreiseMenue, kInitFresh);
    default:
      return &BMM_Menuemonitor;
  }
}

StateResult BFP_FerienProgrammMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BFP_FerienProgrammMenue", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kMenu);
      return nullptr;
    case SIG_INIT:
      // Only a fresh entry reloads the days from the data image.
      if (e->par == kInitFresh) HP_LoadDays();
      ListMenu_Init(&kMenu, e->par);
      return nullptr;
    case SIG_EXIT:
      ListMenu_Exit(&kMenu);
      return nullptr;
    case SIG_KEY3_PRESS:
      // Back leads to the heating menu through the common ancestor BKE_Kontrasteinstellung.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BHKM_HKMenue, kInitReturn);
      return nullptr;
    case kSigCircuitDataReceived:
      // The dates are redrawn only when the stored days are valid and differ from the shown ones.
      // Then only the dates area is refreshed, not the whole screen.
      if (HP_TakeOverStored()) {
        drawDates();
        LCD_RefreshArea(&kDatesArea);
      }
      return nullptr;
    default:
      break;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BFP_FerienProgramm;
}
