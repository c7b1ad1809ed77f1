// The date list of the holiday program (departure and return, each with
// its weekday) and the feedback that shows it after a change was taken.
#include "data/holiday_dates.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/holiday_party_economy/holiday_party_economy_states.h"
#include "menus/holiday_party_economy/holiday_program.h"

namespace {

// Index of the return day in kLines. drawLine and leaveFeedback test against it.
constexpr uint8_t kReturnLine = 1;
// A line is 50 pixels: its label over the weekday and the date.
constexpr int kLabelHeight = 24;
// The date row starts two pixels below the 24-pixel label and runs to the bottom of the line.
constexpr int kDateOffset = 26;

constexpr ListMenuLine kLines[] = {
    {.text = 9, .target = &BFP_EditVon, .help = 59},    // "Abreisetag:"
    {.text = 221, .target = &BFP_EditBis, .help = 60},  // "Rückreisetag:"
};

void drawLine(const GUI_Rect* r, uint8_t line) {
  const GUI_Rect label{r->x0, r->y0, r->x1, static_cast<int16_t>(r->y0 + kLabelHeight - 1)};
  const GUI_Rect dateRow{r->x0, static_cast<int16_t>(r->y0 + kDateOffset), r->x1, r->y1};
  ListMenu_DrawLineText(&label, line);
  const uint16_t day = line == kReturnLine ? HP_Days().back : HP_Days().departure;
  Menu_DrawText(HP_WeekdayName(day), dateRow, kAlignLeft);
  char date[16];
  HP_FormatDate(day, date, sizeof date);
  Menu_DrawString(date, dateRow, kAlignRight);
}

// Cursor, top line and hint of the list, kept across visits. The feedback reads and sets it
// directly.
ListMenuMemory Memory;
constexpr ListMenuDef kDateList{.lines = kLines,
                                .count = 2,
                                .layout = {0, 239, 29, 50, 2, 2},
                                .drawTitle = &HP_DrawTitle,
                                .drawLine = &drawLine,
                                .memory = &Memory};

// When the cursor is not on the return line, the cursor is moved there and the date list is
// reopened. When it already is on the return line, the user goes back to the heating menu.
void leaveFeedback(Hsm* me) {
  if (Memory.cursor != kReturnLine) {
    Memory.top = 0;
    Memory.cursor = kReturnLine;
    HSM_Tran(me, &BFP_FerienProgramm, &BFP_AbreiseRueckreiseMenue, kInitReturn);
    return;
  }
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BHKM_HKMenue, kInitReturn);
}

// Redraws the list at the remembered position without a cursor and with the taken hint. It then
// arms timer C, whose timeout leaves just as OK or Back do.
void showFeedback() {
  BMM_ListRestore(Memory.top, Memory.cursor);
  BMM_ListShowCursor(false);
  Memory.hint = kHintTaken;
  ListMenu_DrawScreen(&kDateList);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
}

}  // namespace

StateResult BFP_AbreiseRueckreiseMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BFP_AbreiseRueckreiseMenue", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kDateList);
      return nullptr;
    case SIG_INIT:
      // Stored days are loaded only on a fresh entry, so a return from a date dialog keeps HP_Days
      // as it was left.
      if (e->par == kInitFresh) HP_LoadDays();
      ListMenu_Init(&kDateList, e->par);
      return nullptr;
    case SIG_EXIT:
      ListMenu_Exit(&kDateList);
      return nullptr;
    case SIG_KEY3_PRESS:
      // The stored program's list is opened only while a holiday is set.
      if (DAT_HolidaySet()) {
        HSM_Tran(me, &BFP_FerienProgramm, &BFP_FerienProgrammMenue, kInitReturn);
      } else {
        HSM_Tran(me, &BKE_Kontrasteinstellung, &BHKM_HKMenue, kInitReturn);
      }
      return nullptr;
    default:
      break;
  }
  if (ListMenu_Handle(me, e, &kDateList)) return nullptr;
  return &BFP_FerienProgramm;
}

StateResult BFP_FerienFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BFP_FerienFeedback", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kDateList);
      return nullptr;
    case SIG_INIT:
      showFeedback();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY3_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      leaveFeedback(me);
      return nullptr;
    default:
      // Every other event goes to the holiday container.
      return &BFP_FerienProgramm;
  }
}
