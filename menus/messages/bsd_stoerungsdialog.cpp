// The fault dialog: the controller's current faults with source and code,
// and their acknowledgement.
#include <cstdio>
#include <utility>

#include "data/dis_write.h"
#include "data/message_fields.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/fault_dialog.h"
#include "menus/messages/fault_rows.h"
#include "menus/messages/message_common.h"
#include "menus/messages/message_query.h"
#include "menus/messages/messages_states.h"

namespace {

// Acknowledgement command number and the value sent with it.
constexpr uint8_t kAcknowledgeCommand = 235;
constexpr uint8_t kAcknowledge = 0x55;
constexpr uint8_t kFaultPageHelp = 119;
constexpr uint32_t kAcknowledgeHelp = 129;

// The state to leave to. It is recorded through kDialog.recordReturn, or replaced by a token in
// SIG_MENU_INTERNAL_6.
StateHandler ReturnState;
uint8_t AcknowledgeAnswer;
ListMenuMemory Memory;

// Decides both the hint shown under the list and whether key 1 opens the acknowledgement question.
bool acknowledgeable() { return DAT_Flag(df::FaultAcknowledgeable) != 0; }

void drawRow(const GUI_Rect* r, uint8_t row) { FaultRow_Draw(FaultList::Current, r, row, false); }
void drawTitle() { Menu_DrawTitle(kTextFault); }

// The rows of the current faults have no help target, unlike the history rows.
constexpr auto kRows =
    FaultRow_Lines<FaultList::Current>(kFaultPageHelp, nullptr, std::make_index_sequence<10>{});
constexpr ListMenuDef kMenu{.lines = kRows.data(),
                            .count = 10,
                            .layout = kMessageListLayout,
                            .drawTitle = &drawTitle,
                            .drawLine = &drawRow,
                            .memory = &Memory,
                            .strictRestore = false,
                            .visibilityOnInit = true,
                            .okParameterForAll = 0};

void leave(Hsm* me) { MSG_Leave(me, ReturnState, kInitFresh); }
void recordReturn() { ReturnState = MEN_LastBelowMonitor(); }

void requestFaults() { FLT_Request(FaultList::Current); }

// Unlike the history, this dialog does not always wait. It records its return state so that
// leaving goes back where the user came from.
constexpr FaultDialog kDialog{
    .list = FaultList::Current,
    .wait = {.title = kTextFault, .request = &requestFaults, .onBack = &leave, .onLimit = &leave},
    .dataSignal = 193,
    .dialog = &BSD_Stoerungsdialog,
    .waiting = &BSD_AufStoerungsdatenWarten,
    .menu = &BSD_StoerungsdatenMenue,
    .none = &BSD_KeineStoerung,
    .menuDef = &kMenu,
    .alwaysWait = false,
    .recordReturn = &recordReturn};

// Clears the local fault indication before the command is sent.
void sendAcknowledge() {
  DAT_ClearFaultIndication();
  DIS_SendCommandValue(kAcknowledgeCommand, kAcknowledge);
}

// Back on the question returns to the fault list, while No leaves the dialog entirely.
void backToList(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BSD_Stoerungsdialog, kInitReturn); }

constexpr MessageQuery kQuery{.title = kTextFault,
                              .question = 206,  // "Quittieren?"
                              .yes = &AcknowledgeAnswer,
                              .send = &sendAcknowledge,
                              .feedback = &BSD_QuittierungsFeedback,
                              .onNo = &leave,
                              .onBack = &backToList,
                              .help = kAcknowledgeHelp,
                              .afterFeedback = &leave};

}  // namespace

StateResult BSD_Stoerungsdialog(Hsm* me, const Event* e) {
  HSM_TraceState("BSD_Stoerungsdialog", e->sig);
  // Handled before FD_Dialog so that a token from the caller can overwrite the recorded return
  // state.
  if (e->sig == SIG_MENU_INTERNAL_6) {
    ReturnState = MEN_StateFromToken(e->par);
    return nullptr;
  }
  return FD_Dialog(me, e, kDialog);
}

StateResult BSD_AufStoerungsdatenWarten(Hsm* me, const Event* e) {
  HSM_TraceState(e->sig == SIG_EXIT ? "BSD_ExitStoerungsdatenAnfordern" : "BSD_AufStoerungsdatenWarten",
                 e->sig);
  return FD_Waiting(me, e, kDialog);
}

StateResult BSD_StoerungsdatenMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BSD_StoerungsdatenMenue", e->sig);
  if (FD_MenuCommon(me, e, kDialog, acknowledgeable() ? kHintAcknowledgeOk : kHintBackWith)) return nullptr;
  // When no fault can be acknowledged, key 1 is passed to the dialog state as parent.
  if (e->sig == SIG_KEY1_PRESS) {
    if (!acknowledgeable()) return &BSD_Stoerungsdialog;
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BSD_QuittierungsAbfrage, kInitFresh);
    return nullptr;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BSD_Stoerungsdialog;
}

StateResult BSD_KeineStoerung(Hsm* me, const Event* e) {
  HSM_TraceState("BSD_KeineStoerung", e->sig);
  return FD_None(me, e, kDialog);
}

StateResult BSD_QuittierungsAbfrage(Hsm* me, const Event* e) {
  HSM_TraceState("BSD_QuittierungsAbfrage", e->sig);
  // Yes sends the acknowledgement and goes to the feedback state; after the feedback the dialog
  // leaves to ReturnState.
  if (MQ_Question(me, e, kQuery)) return nullptr;
  return &BMM_Menuemonitor;
}

StateResult BSD_QuittierungsFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BSD_QuittierungsFeedback", e->sig);
  if (MQ_Feedback(me, e, kQuery)) return nullptr;
  return &BMM_Menuemonitor;
}
