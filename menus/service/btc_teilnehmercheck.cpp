// The participant check of the commissioning menu: the controller builds
// its list of the network's participants entry by entry, the list shows
// them, and each can be checked for a reply; the list can be deleted.
#include <array>
#include <cstdio>
#include <utility>

#include "data/data_fields.h"
#include "data/dis_jobs.h"
#include "data/network_fields.h"
#include "gui/core/gui.h"
#include "menus/framework/menu_list.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/message_common.h"
#include "menus/messages/wait_screen.h"
#include "menus/service/network_text_fit.h"
#include "menus/service/participant_commands.h"
#include "menus/service/participant_table.h"
#include "menus/service/service_states.h"

namespace {

constexpr TextId kTitle = 265;              // "Teilnehmer-Check"
constexpr TextId kTextParticipant = 264;    // "Teilnehmer"
constexpr TextId kTextCheck = 56;           // "Check"
constexpr TextId kTextOk = 194;             // "OK"
constexpr TextId kTextNotOk = 188;          // "Nicht OK"
constexpr TextId kTextDeleteList = 158;     // "Liste löschen?"
constexpr TextId kTextPleaseWait = 49;      // "Bitte warten"
constexpr TextId kTextNoParticipant = 145;  // "Kein Teilnehmer"
constexpr TextId kTextListDeleted = 157;    // "Liste gelöscht"

// Each list update (job 16) and each check reply (job 15) arrives with its job's signal.
constexpr Signal kListUpdate = 172;
// Handled by BTC_Teilnehmercheck ahead of the wait screen; the reply value read with it decides
// between a result and another attempt.
constexpr Signal kCheckReplyArrived = 181;
constexpr uint8_t kCheckReplyJob = 15;
// Attempts starts at 1 on entry, and a failing reply sends another request while Attempts is below
// 10, so the failing reply that finds 10 ends the check as NotOk after nine repeats.
constexpr uint8_t kCheckAttempts = 10;

// Set from the list cursor just before OK on a participant line opens the check.
uint8_t Selected;  // slot of the participant being checked
uint8_t Attempts;

void toCommissioningMenu(Hsm* me) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BIF_InbetriebnahmeMenue, kInitReturn);
}
void toCheckMenu(Hsm* me, uint32_t par) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BTC_TeilnehmerCheckMenue, par);
}

// Anything but Ok, Unchecked included, gives the "Nicht OK" text; drawParticipant asks only for
// slots that have a result.
TextId resultText(CheckResult result) { return result == CheckResult::Ok ? kTextOk : kTextNotOk; }

// Turns a row-relative part into screen coordinates: x stays and y is offset by the row's top, so
// row top 29 and the label part {1, 0, 140, 23} give {1, 29, 140, 52}.
GUI_Rect within(const GUI_Rect& row, const GUI_Rect& part) {
  return {part.x0, static_cast<int16_t>(row.y0 + part.y0), part.x1, static_cast<int16_t>(row.y0 + part.y1)};
}

// "Teilnehmer 12" and "Check", or its result once checked, in the row `r`.
void drawParticipant(const GUI_Rect& r, uint8_t slot) {
  char label[48];
  std::snprintf(label, sizeof label, "%s %u", TXT_Text(kTextParticipant), PT_Number(slot));
  Menu_DrawString(label, within(r, kParticipantLabelRect), kAlignLeft);
  const CheckResult result = PT_Result(slot);
  const TextId state = result == CheckResult::Unchecked ? kTextCheck : resultText(result);
  Menu_DrawText(state, within(r, kParticipantStateRect), kAlignRight);
}

// --- The list of participants -------------------------------------------

void selectParticipant() { Selected = BMM_ListCursor(); }
// Sent before the notice state is entered, whose entry then clears the local table.
void deleteList() { PC_Send(ParticipantCommand::DeleteList, 0); }

// A participant line shows only while its row is below PT_Rows, so the list grows with the table.
template <uint8_t Row>
bool rowShown() {
  return Row < PT_Rows();
}

// Every participant line has the same text and target; only its visibility test differs by row.
template <uint8_t Row>
constexpr ListMenuLine participantLine() {
  return {.text = kTextParticipant,
          .target = &BTC_Teilnehmercheck,
          .visible = &rowShown<Row>,
          .beforeOk = &selectParticipant};
}

// Expands one participant line for each row from 0 to kParticipantRows - 1 and puts the
// delete-list line last, at index kParticipantRows.
template <std::size_t... Rows>
constexpr std::array<ListMenuLine, kParticipantRows + 1> makeLines(std::index_sequence<Rows...>) {
  return {{participantLine<Rows>()...,
           {.text = kTextDeleteList, .target = &BTC_FeedbackLoeschen, .beforeOk = &deleteList}}};
}

constexpr std::array<ListMenuLine, kParticipantRows + 1> kLines =
    makeLines(std::make_index_sequence<kParticipantRows>());
static_assert(kLines.size() <= kListMaxLines);

void drawRow(const GUI_Rect* r, uint8_t line) {
  // Line numbers below kParticipantRows are participant slots, drawn with their number and state;
  // the last line draws its text the usual way.
  if (line < kParticipantRows) {
    drawParticipant(*r, line);
  } else {
    ListMenu_DrawLineText(r, line);
  }
}

void drawTitle() { Menu_DrawTitle(kTitle); }

ListMenuMemory Memory;
const ListMenuDef kMenu{.lines = kLines.data(),
                        .count = static_cast<uint8_t>(kLines.size()),
                        .layout = kMessageListLayout,
                        .drawTitle = &drawTitle,
                        .drawLine = &drawRow,
                        .memory = &Memory,
                        .strictRestore = false,
                        .visibilityOnInit = true,
                        .okParameterForAll = 0};

// --- Building the list ---------------------------------------------------

void buildList() {
  // The local table is cleared before the build request, so entries from an earlier build are not
  // kept.
  PT_Clear();
  PC_Send(ParticipantCommand::BuildList, 0);
}

// Reached when PT_Add reports the end of the build or when the wait runs out; an empty table leads
// to the "Kein Teilnehmer" notice instead of the list.
void endBuild(Hsm* me) {
  if (PT_Count() > 0) {
    toCheckMenu(me, kInitFresh);
  } else {
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BTC_FeedbackListeLeer, kInitFresh);
  }
}

// Each update adds the participant number and index that the controller listed. Unless that ends
// the build, the controller is asked for an entry with the index just received, and the wait is
// restarted so that the limit counts from the latest update.
void takeListUpdate(Hsm* me) {
  const auto number = static_cast<uint8_t>(DAT_Get(df::ListedParticipantNumber));
  const auto index = static_cast<uint8_t>(DAT_Get(df::ListedParticipantIndex));
  if (PT_Add(number, index) == ListUpdate::BuildEnds) {
    endBuild(me);
    return;
  }
  PC_Send(ParticipantCommand::FetchEntry, index);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
}

// Back leaves the build for the commissioning menu, and reaching the limit ends it with what has
// been gathered so far.
constexpr WaitScreen kBuildWait{.title = kTitle,
                                .text = kTextPleaseWait,
                                .busy = false,
                                .hint = kHintFinishOk,
                                .request = &buildList,
                                .pollTicks = 0,
                                .limitTicks = kHintTimeout,
                                .onBack = &toCommissioningMenu,
                                .onLimit = &endBuild};

// --- Checking one participant ---------------------------------------------

void askForReply() {
  // The controller is given the table index of the selected slot, then job 15 is requested; its
  // reply arrives as kCheckReplyArrived.
  PC_Send(ParticipantCommand::Check, PT_Index(Selected));
  DIS_Request(kCheckReplyJob);
}

void drawSelected() { drawParticipant({0, 29, 239, 52}, Selected); }

void showResult(Hsm* me, CheckResult result) {
  PT_SetResult(Selected, result);
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BTC_TeilnehmercheckFeedback, kInitFresh);
}

void takeReply(Hsm* me) {
  // A reply value below df::kNoCheckReply counts as an answer. Otherwise the slot is marked NotOk
  // at once and the request repeats, with the wait rearmed for each attempt.
  if (DAT_Get(df::ParticipantCheckReply) < df::kNoCheckReply) {
    showResult(me, CheckResult::Ok);
    return;
  }
  PT_SetResult(Selected, CheckResult::NotOk);
  if (Attempts >= kCheckAttempts) {
    showResult(me, CheckResult::NotOk);
    return;
  }
  ++Attempts;
  askForReply();
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
}

// The wait ran out without a good reply.
void giveUp(Hsm* me) { showResult(me, CheckResult::NotOk); }

// Back resets the slot so its row shows "Check" again, then returns to the list with kInitReturn.
void cancelCheck(Hsm* me) {
  PT_SetResult(Selected, CheckResult::Unchecked);
  toCheckMenu(me, kInitReturn);
}

// Each attempt waits 4 s for its reply.
constexpr WaitScreen kCheckWait{.title = kTitle,
                                .drawBody = &drawSelected,
                                .hint = kHintFinishOk,
                                .request = &askForReply,
                                .pollTicks = 0,
                                .limitTicks = kHintTimeout,
                                .onBack = &cancelCheck,
                                .onLimit = &giveUp};

void backToCheckMenu(Hsm* me) { toCheckMenu(me, kInitReturn); }

void drawResult() {
  drawSelected();
  MSG_DrawMessageText(resultText(PT_Result(Selected)), kParticipantNoticeRect, true);
}

// Back and the time-out both return to the list without a fresh start.
constexpr WaitScreen kResultNotice{.title = kTitle,
                                   .drawBody = &drawResult,
                                   .busy = false,
                                   .hint = kHintContinueOk,
                                   .limitTicks = kHintTimeout,
                                   .onBack = &backToCheckMenu,
                                   .onLimit = &backToCheckMenu};

// --- Notices: a big text under the title for 4 s ---------------------------

constexpr WaitScreen notice(TextId text) {
  return {.title = kTitle,
          .text = text,
          .busy = false,
          .hint = kHintContinueOk,
          .limitTicks = kHintTimeout,
          .onBack = &toCommissioningMenu,
          .onLimit = &toCommissioningMenu};
}

constexpr WaitScreen kListEmpty = notice(kTextNoParticipant);
constexpr WaitScreen kListDeleted = notice(kTextListDeleted);

}  // namespace

StateResult BTC_AufbauTeilnehmerListe(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_AufbauTeilnehmerListe", e->sig);
  // List updates are taken before the wait screen, which never sees them.
  if (e->sig == kListUpdate) {
    takeListUpdate(me);
    return nullptr;
  }
  return WS_State(me, e, kBuildWait);
}

StateResult BTC_TeilnehmerCheckMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_TeilnehmerCheckMenue", e->sig);
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  if (e->sig == SIG_KEY3_PRESS) {
    toCommissioningMenu(me);
    return nullptr;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}

StateResult BTC_Teilnehmercheck(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_Teilnehmercheck", e->sig);
  // Reset on each entry, so every check starts from its first attempt.
  if (e->sig == SIG_ENTRY) Attempts = 1;
  if (e->sig == kCheckReplyArrived) {
    takeReply(me);
    return nullptr;
  }
  return WS_State(me, e, kCheckWait);
}

StateResult BTC_TeilnehmercheckFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_TeilnehmercheckFeedback", e->sig);
  return WS_State(me, e, kResultNotice);
}

StateResult BTC_FeedbackListeLeer(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_FeedbackListeLeer", e->sig);
  return WS_State(me, e, kListEmpty);
}

StateResult BTC_FeedbackLoeschen(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_FeedbackLoeschen", e->sig);
  // Clears the local table; deleteList told the controller to delete its list before this state
  // was entered.
  if (e->sig == SIG_ENTRY) PT_Clear();
  return WS_State(me, e, kListDeleted);
}
