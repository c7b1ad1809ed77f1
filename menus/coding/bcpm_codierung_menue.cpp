// The group menus of coding levels 1 and 2: one row per plant part and the
// reset to the basic settings.
#include "data/coding_fields.h"
#include "menus/coding/coding_screen.h"
#include "menus/coding/coding_states.h"
#include "menus/coding/coding_texts.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr TextId kTextLevel1 = 61;          // "Codierebene 1"
constexpr TextId kTextLevel2 = 62;          // "Codierebene 2"
constexpr TextId kTextCircuitLabel1 = 130;  // "HK1"
constexpr TextId kTextCircuitLabel2 = 131;  // "HK2"
constexpr uint8_t kHelpNone = 16;
// Rows of the group table that belong to the first and second circuit.
constexpr uint8_t kRowCircuit1 = 4;
constexpr uint8_t kRowCircuit2 = 5;

// Text and visibility come from the group table row; no target and no help, since OK is handled by
// open().
ListMenuLine line(uint8_t row) {
  return {kCodingGroupTable[row].text,    nullptr,    kHelpNone,
          kCodingGroupTable[row].visible, kInitFresh, nullptr};
}

// Both levels share these lines; only title, memory and the level passed on differ.
const ListMenuLine kLines[kCodingGroupRows] = {line(0), line(1), line(2), line(3), line(4), line(5), line(6)};

// With two circuits the circuit rows carry their label at the right.
void drawLine(const GUI_Rect* r, uint8_t row) {
  // With fewer than two circuits no label is drawn; otherwise only rows 4 and 5 get "HK1" or
  // "HK2".
  ListMenu_DrawLineText(r, row);
  if (MF_CircuitCount() < 2 || (row != kRowCircuit1 && row != kRowCircuit2)) return;
  Menu_DrawText(row == kRowCircuit1 ? kTextCircuitLabel1 : kTextCircuitLabel2, *r, kAlignRight);
}

void drawTitle1() { Menu_DrawTitle(kTextLevel1); }
void drawTitle2() { Menu_DrawTitle(kTextLevel2); }

// Each level has its own list memory, so the two menus do not share their state.
ListMenuMemory Memory1;
ListMenuMemory Memory2;
// Both levels use the same row geometry.
constexpr ListLayout kLayout{0, 239, 29, 24, 2, 4};
constexpr ListMenuDef kMenu1{.lines = kLines,
                             .count = kCodingGroupRows,
                             .layout = kLayout,
                             .drawTitle = &drawTitle1,
                             .drawLine = &drawLine,
                             .memory = &Memory1,
                             .strictRestore = true,
                             .visibilityOnInit = true};
constexpr ListMenuDef kMenu2{.lines = kLines,
                             .count = kCodingGroupRows,
                             .layout = kLayout,
                             .drawTitle = &drawTitle2,
                             .drawLine = &drawLine,
                             .memory = &Memory2,
                             .strictRestore = true,
                             .visibilityOnInit = true};

// OK keeps level and group in the data image for the requests that follow.
void open(Hsm* me, uint8_t level) {
  // A cursor beyond the table does nothing. The level is stored before either branch, so the basic
  // setting also sees it; the group is set only for the browse.
  const uint8_t row = BMM_ListCursor();
  if (row >= kCodingGroupRows) return;
  DAT_Set(df::CodingLevel, level);
  // The basic setting row leads to BCPM_Grundeinstellung instead of a browse.
  if (row == kCodingBasicSettingRow) {
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BCPM_Grundeinstellung, kInitFresh);
    return;
  }
  DAT_Set(df::CodingGroup, kCodingGroupTable[row].group);
  // A group opened from level 2 browses in BCP_Codierung_2, otherwise BCP_Codierung_1, always
  // starting afresh.
  HSM_Tran(me, &BKE_Kontrasteinstellung, level == 2 ? &BCP_Codierung_2 : &BCP_Codierung_1, kInitFresh);
}

// The list framework sees each event first. OK opens the row, key 3 returns to the service menu,
// each tick refreshes the list, and the rest goes to ListMenu_Handle; false sends the event on to
// BMM_Menuemonitor.
bool groupMenu(Hsm* me, const Event* e, const ListMenuDef* def, StateHandler self, uint8_t level) {
  if (ListMenu_HandleLifecycle(def, e)) return true;
  switch (e->sig) {
    case SIG_KEY1_PRESS:
      open(me, level);
      return true;
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, CP_ServiceMenu(), kInitReturn);
      return true;
    case SIG_MENU_TICK:
      ListMenu_Refresh(me, self, def);
      return true;
    default:
      return ListMenu_Handle(me, e, def);
  }
}

}  // namespace

// Level 1 menu: kMenu1 and the level number 1 go to the shared handler.
StateResult BCPM_Codierung_1_Menue(Hsm* me, const Event* e) {
  HSM_TraceState("BCPM_Codierung_1_Menue", e->sig);
  return groupMenu(me, e, &kMenu1, &BCPM_Codierung_1_Menue, 1) ? nullptr : &BMM_Menuemonitor;
}

// Level 2 menu, with its own memory and title.
StateResult BCPM_Codierung_2_Menue(Hsm* me, const Event* e) {
  HSM_TraceState("BCPM_Codierung_2_Menue", e->sig);
  return groupMenu(me, e, &kMenu2, &BCPM_Codierung_2_Menue, 2) ? nullptr : &BMM_Menuemonitor;
}
