// The fault history of the service menu: show it (rows numbered by their
// slot) or delete it.
#include <utility>

#include "data/dis_write.h"
#include "gui/core/gui.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/fault_dialog.h"
#include "menus/messages/fault_rows.h"
#include "menus/messages/message_common.h"
#include "menus/messages/message_query.h"
#include "menus/messages/messages_states.h"

namespace {

// Command number sent with no payload to delete the history, only after the user answers yes.
constexpr uint8_t kDeleteCommand = 239;
// Help topic passed to every history row. kDeleteHelp is the help topic of the delete question.
constexpr uint8_t kHistoryPageHelp = 130;
constexpr uint32_t kDeleteHelp = 140;
constexpr TextId kTextListDeleted = 157;  // "Liste gelöscht"

// Receives the answer of the delete question through kDeleteQuery.yes.
uint8_t DeleteAnswer;
// Each list has its own memory, so the choice menu and the history list keep their positions
// apart.
ListMenuMemory ChoiceMemory;
ListMenuMemory HistoryMemory;

void drawTitle() { Menu_DrawTitle(kTextFaultHistory); }

// --- Choice -------------------------------------------------------------

constexpr ListMenuLine kChoices[] = {
    {.text = 22, .target = &BFH_FehlerhistorieDialog, .help = 16},  // "Anzeigen?"
    {.text = 161, .target = &BFH_LoeschenAbfrage, .help = 16},      // "Löschen?"
};
constexpr ListMenuDef kChoiceMenu{.lines = kChoices,
                                  .count = 2,
                                  .layout = kMessageListLayout,
                                  .drawTitle = &drawTitle,
                                  .drawLine = nullptr,
                                  .memory = &ChoiceMemory,
                                  .strictRestore = false,
                                  .visibilityOnInit = false,
                                  .okParameterForAll = 0};

// Every exit path of the dialog, the question and the feedback (back, limit, no, after feedback)
// comes back here with kInitReturn.
void toChoice(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BFH_Wahlmenue, kInitReturn); }

// --- History list -------------------------------------------------------

void drawRow(const GUI_Rect* r, uint8_t row) { FaultRow_Draw(FaultList::History, r, row, true); }

// Built at compile time as ten rows, one for each index 0 to 9 from the index sequence. The menu's
// count of 10 must match the sequence length.
constexpr auto kRows =
    FaultRow_Lines<FaultList::History>(kHistoryPageHelp, &BHA_Hilfeanzeige, std::make_index_sequence<10>{});
constexpr ListMenuDef kHistoryMenu{.lines = kRows.data(),
                                   .count = 10,
                                   .layout = kMessageListLayout,
                                   .drawTitle = &drawTitle,
                                   .drawLine = &drawRow,
                                   .memory = &HistoryMemory,
                                   .strictRestore = false,
                                   .visibilityOnInit = true,
                                   .okParameterForAll = 0};

// Passed to the wait screen as its request, to ask for the history list.
void requestHistory() { FLT_Request(FaultList::History); }

// Ties the four history states to the shared fault dialog code. Unlike the current fault dialog,
// it always waits for data and records no return state, because every exit leads back to the
// choice menu.
constexpr FaultDialog kDialog{.list = FaultList::History,
                              .wait = {.title = kTextFaultHistory,
                                       .request = &requestHistory,
                                       .onBack = &toChoice,
                                       .onLimit = &toChoice},
                              .dataSignal = 194,
                              .dialog = &BFH_FehlerhistorieDialog,
                              .waiting = &BFH_AufFehlerdatenWarten,
                              .menu = &BFH_FehlerdatenMenue,
                              .none = &BFH_KeineFehlerdaten,
                              .menuDef = &kHistoryMenu,
                              .alwaysWait = true,
                              .recordReturn = nullptr};

// With more than one enabled line the hint offers up/down selection. With a single entry,
// ListEnabledCount is 1, so it shows "continue with OK".
uint8_t historyHint() { return BMM_ListEnabledCount() > 1 ? kHintSelectUpDown : kHintContinueOk; }

// --- Delete ---------------------------------------------------------------

void sendDelete() { DIS_SendCommand(kDeleteCommand, nullptr, 0); }

constexpr MessageQuery kDeleteQuery{.title = kTextFaultHistory,
                                    .question = 161,  // "Löschen?"
                                    .yes = &DeleteAnswer,
                                    .send = &sendDelete,
                                    .feedback = &BFH_LoeschenFeedback,
                                    .onNo = &toChoice,
                                    .onBack = &toChoice,
                                    .help = kDeleteHelp,
                                    .afterFeedback = &toChoice};

constexpr WaitScreen kDeleted{.title = kTextFaultHistory,
                              .text = kTextListDeleted,
                              .busy = false,
                              .hint = kHintContinueOk,
                              .limitTicks = kHintTimeout,
                              .onBack = &toChoice,
                              .onLimit = &toChoice};

}  // namespace

// Key 3 leaves the fault history for the service menu. The list menu gets the remaining events,
// and anything left over falls to BMM_Menuemonitor.
StateResult BFH_Wahlmenue(Hsm* me, const Event* e) {
  HSM_TraceState("BFH_Wahlmenue", e->sig);
  if (ListMenu_HandleLifecycle(&kChoiceMenu, e)) return nullptr;
  if (e->sig == SIG_KEY3_PRESS) {
    MSG_Leave(me, MSG_ServiceMenu(), kInitReturn);
    return nullptr;
  }
  if (ListMenu_Handle(me, e, &kChoiceMenu)) return nullptr;
  return &BMM_Menuemonitor;
}

// All entry, init and data handling is delegated to FD_Dialog, which chooses between waiting, the
// list and the empty screen through kDialog.
StateResult BFH_FehlerhistorieDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BFH_FehlerhistorieDialog", e->sig);
  return FD_Dialog(me, e, kDialog);
}

// Traced under a different name on exit, so the trace separates leaving the request from waiting.
StateResult BFH_AufFehlerdatenWarten(Hsm* me, const Event* e) {
  HSM_TraceState(e->sig == SIG_EXIT ? "BFH_ExitFehlerdatenAnfordern" : "BFH_AufFehlerdatenWarten", e->sig);
  return FD_Waiting(me, e, kDialog);
}

// The shared fault-menu handling runs first with the hint computed for this event, then the list
// menu. Unhandled events fall to the dialog state as parent.
StateResult BFH_FehlerdatenMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BFH_FehlerdatenMenue", e->sig);
  if (FD_MenuCommon(me, e, kDialog, historyHint())) return nullptr;
  if (ListMenu_Handle(me, e, &kHistoryMenu)) return nullptr;
  return &BFH_FehlerhistorieDialog;
}

StateResult BFH_KeineFehlerdaten(Hsm* me, const Event* e) {
  HSM_TraceState("BFH_KeineFehlerdaten", e->sig);
  return FD_None(me, e, kDialog);
}

// The question sends the delete command only on yes. No and back both return to the choice menu.
StateResult BFH_LoeschenAbfrage(Hsm* me, const Event* e) {
  HSM_TraceState("BFH_LoeschenAbfrage", e->sig);
  if (MQ_Question(me, e, kDeleteQuery)) return nullptr;
  return &BMM_Menuemonitor;
}

// Shows "Liste gelöscht" without the busy mark until OK, back or kHintTimeout leads back to the
// choice menu.
StateResult BFH_LoeschenFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BFH_LoeschenFeedback", e->sig);
  return WS_State(me, e, kDeleted);
}
