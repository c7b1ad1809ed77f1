// The maintenance dialog: what the maintenance is due by, its
// acknowledgement, and the reset from the commissioning menu.
#include <cstdio>

#include "data/data_fields.h"
#include "data/dis_write.h"
#include "data/message_fields.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/message_common.h"
#include "menus/messages/message_query.h"
#include "menus/messages/messages_states.h"

namespace {

// Both answers go out as this command; only the value byte tells the acknowledgement
// (kAcknowledge) from the reset (kReset).
constexpr uint8_t kMaintenanceCommand = 242;
constexpr uint8_t kAcknowledge = 0x55;
constexpr uint8_t kReset = 0xAA;
constexpr TextId kTextHoursUnit = 113;   // "h"
constexpr TextId kTextMonthsUnit = 176;  // "Mon."

// Where leave() goes. A fresh Init records it from MEN_LastBelowMonitor, and SIG_MENU_INTERNAL_6
// replaces it. MSG_Leave falls back to the basic display when it is nullptr.
StateHandler ReturnState;
// MQ_Question sets it to 0 ("Nein") only at an Init with kInitFresh; at any other Init the last
// answer given to either query is shown again.
uint8_t Answer;  // shared by acknowledgement and reset
// Kept in static storage so that it outlives the list state between its entries; kMenu hands it to
// the list menu.
ListMenuMemory Memory;

bool acknowledgeable() { return DAT_Flag(df::MaintenanceAcknowledgeable) != 0; }
bool byBurnerHours() { return DAT_Flag(df::MaintenanceByBurnerHours) != 0; }
bool byInterval() { return DAT_Flag(df::MaintenanceByInterval) != 0; }

// Row 0 (the "Brenner" line) shows the burner hours and any other row the interval in months.
// ListMenu_DrawLineText draws the label, and the value goes right-aligned after it, e.g. 1500
// becomes "1500 h".
void drawRow(const GUI_Rect* r, uint8_t row) {
  ListMenu_DrawLineText(r, row);
  const bool hours = row == 0;
  const uint32_t value = DAT_Get(hours ? df::MaintenanceBurnerHours : df::MaintenanceIntervalMonths);
  char text[32];
  std::snprintf(text, sizeof text, "%lu %s", static_cast<unsigned long>(value),
                TXT_Text(hours ? kTextHoursUnit : kTextMonthsUnit));
  Menu_DrawString(text, *r, kAlignRight);
}

void drawTitle() { Menu_DrawTitle(kTextMaintenance); }

// Each row is shown only while its flag is set; visibilityOnInit has the flags read again at the
// list's Init.
constexpr ListMenuLine kRows[] = {
    {.text = 50, .help = 115, .visible = &byBurnerHours, .okParameter = 0},  // "Brenner"
    {.text = 301, .help = 116, .visible = &byInterval, .okParameter = 0},    // "Zeitintervall"
};
constexpr ListMenuDef kMenu{.lines = kRows,
                            .count = 2,
                            .layout = kMessageListLayout,
                            .drawTitle = &drawTitle,
                            .drawLine = &drawRow,
                            .memory = &Memory,
                            .strictRestore = false,
                            .visibilityOnInit = true,
                            .okParameterForAll = 0};

// While acknowledgement is allowed, the hint offers OK to acknowledge; otherwise it offers only
// Back.
uint8_t baseHint() { return acknowledgeable() ? kHintAcknowledgeOk : kHintBackWith; }

void leave(Hsm* me) { MSG_Leave(me, ReturnState, kInitFresh); }
// Back from the acknowledgement query goes out through the outermost state and returns to the list
// with kInitReturn, so the list is restored rather than started fresh.
void backToList(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BWD_WartungsdatenMenue, kInitReturn); }
void toCommissioningMenu(Hsm* me) { MSG_Leave(me, MSG_CommissioningMenu(), kInitReturn); }

void sendAcknowledge() {
  DAT_ClearMaintenanceIndication();
  DIS_SendCommandValue(kMaintenanceCommand, kAcknowledge);
}

// Unlike the acknowledgement, the reset also clears MaintenanceNotReset locally before the command
// is sent.
void sendReset() {
  DAT_ClearMaintenanceIndication();
  DAT_Set(df::MaintenanceNotReset, 0);
  DIS_SendCommandValue(kMaintenanceCommand, kReset);
}

// "Nein" leaves the dialog and Back returns to the list. afterFeedback is nullptr, so the
// feedback's keys and time-out fall through to BWD_WartungsDialog, which leaves.
constexpr MessageQuery kAcknowledgeQuery{.title = kTextMaintenance,
                                         .question = 206,  // "Quittieren?"
                                         .yes = &Answer,
                                         .send = &sendAcknowledge,
                                         .feedback = &BWD_QuittierungsFeedback,
                                         .onNo = &leave,
                                         .onBack = &backToList,
                                         .help = 117,
                                         .afterFeedback = nullptr};

// Every way out of this query and its feedback, whether "Nein", Back, OK or the time-out, goes to
// the commissioning menu.
constexpr MessageQuery kResetQuery{.title = kTextMaintenance,
                                   .question = 312,  // "Zurücksetzen?"
                                   .yes = &Answer,
                                   .send = &sendReset,
                                   .feedback = &BWD_ResetFeedback,
                                   .onNo = &toCommissioningMenu,
                                   .onBack = &toCommissioningMenu,
                                   .help = 16,
                                   .afterFeedback = &toCommissioningMenu};

}  // namespace

// Outer state of the dialog: it records the way back and leaves on any Back, OK or timer C
// time-out its children do not handle.
StateResult BWD_WartungsDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BWD_WartungsDialog", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      // Only a fresh start records the way back; a return Init keeps the recorded state.
      if (e->par == kInitFresh) ReturnState = MEN_LastBelowMonitor();
      HSM_InitTran(me, &BWD_WartungsdatenMenue, e->par);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    // Replaces the recorded way back with the state that MEN_StateFromToken decodes from the event
    // parameter.
    case SIG_MENU_INTERNAL_6:
      ReturnState = MEN_StateFromToken(e->par);
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      leave(me);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

StateResult BWD_WartungsdatenMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BWD_WartungsdatenMenue", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kMenu);
      return nullptr;
    case SIG_INIT:
      ListMenu_Init(&kMenu, e->par);
      ListMenu_ShowHint(&kMenu, baseHint());
      Menu_FlushHint();
      return nullptr;
    case SIG_EXIT:
      ListMenu_Exit(&kMenu);
      return nullptr;
    // Consumes timer C here, so a time-out in the list only restores the base hint instead of
    // reaching the parent, which would leave.
    case SIG_TIMER_C_TIMEOUT:
      ListMenu_ShowHint(&kMenu, baseHint());
      Menu_FlushHint();
      return nullptr;
    case SIG_KEY1_PRESS:
      // When acknowledgement is not allowed, OK is passed to the parent, which leaves the dialog.
      if (!acknowledgeable()) return &BWD_WartungsDialog;
      // A fresh start, so the query opens with "Nein" selected.
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BWD_QuittierungsAbfrage, kInitFresh);
      return nullptr;
    default:
      break;
  }
  // The list menu gets the remaining events; what it does not handle goes to the dialog.
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BWD_WartungsDialog;
}

StateResult BWD_QuittierungsAbfrage(Hsm* me, const Event* e) {
  HSM_TraceState("BWD_QuittierungsAbfrage", e->sig);
  if (MQ_Question(me, e, kAcknowledgeQuery)) return nullptr;
  return &BWD_WartungsDialog;
}

StateResult BWD_QuittierungsFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BWD_QuittierungsFeedback", e->sig);
  if (MQ_Feedback(me, e, kAcknowledgeQuery)) return nullptr;
  return &BWD_WartungsDialog;
}

// Its parent is the menu monitor, not BWD_WartungsDialog, so the dialog's leave on Back, OK and
// timer C does not apply to the reset.
StateResult BWD_WartungsReset(Hsm* me, const Event* e) {
  HSM_TraceState("BWD_WartungsReset", e->sig);
  if (MQ_Question(me, e, kResetQuery)) return nullptr;
  return &BMM_Menuemonitor;
}

StateResult BWD_ResetFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BWD_ResetFeedback", e->sig);
  if (MQ_Feedback(me, e, kResetQuery)) return nullptr;
  return &BMM_Menuemonitor;
}
