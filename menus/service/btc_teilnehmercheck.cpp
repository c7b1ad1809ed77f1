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
#include "gui/core/lcd.h"
#include "menus/framework/menu_list.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/messages/busy_animation.h"
#include "menus/messages/message_common.h"
#include "menus/service/network_text_fit.h"
#include "menus/service/participant_commands.h"
#include "menus/service/participant_table.h"
#include "menus/service/service_states.h"

namespace {

constexpr TextId kTitle = 265;
constexpr TextId kTextParticipant = 264;
constexpr TextId kTextCheck = 56;
constexpr TextId kTextOk = 194;
constexpr TextId kTextNotOk = 188;
constexpr TextId kTextDeleteList = 158;
constexpr TextId kTextPleaseWait = 49;
constexpr TextId kTextNoParticipant = 145;
constexpr TextId kTextListDeleted = 157;

// Each list update (job 16) and each check reply (job 15) arrives with its job's signal.
constexpr Signal kListUpdate = 172;
constexpr Signal kCheckReplyArrived = 181;
constexpr uint8_t kCheckReplyJob = 15;
constexpr uint8_t kCheckAttempts = 10;

uint8_t Selected;  // slot of the participant being checked
uint8_t Attempts;

void toCommissioningMenu(Hsm* me) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BIF_InbetriebnahmeMenue, kInitReturn);
}
void toCheckMenu(Hsm* me, uint32_t par) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BTC_TeilnehmerCheckMenue, par);
}

TextId resultText(CheckResult result) { return result == CheckResult::Ok ? kTextOk : kTextNotOk; }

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
void deleteList() { PC_Send(ParticipantCommand::DeleteList, 0); }

template <uint8_t Row>
bool rowShown() {
  return Row < PT_Rows();
}

template <uint8_t Row>
constexpr ListMenuLine participantLine() {
  return {.text = kTextParticipant,
          .target = &BTC_Teilnehmercheck,
          .help = 0,
          .visible = &rowShown<Row>,
          .okParameter = kInitFresh,
          .beforeOk = &selectParticipant};
}

template <std::size_t... Rows>
constexpr std::array<ListMenuLine, kParticipantRows + 1> makeLines(std::index_sequence<Rows...>) {
  return {{participantLine<Rows>()...,
           {.text = kTextDeleteList,
            .target = &BTC_FeedbackLoeschen,
            .help = 0,
            .visible = nullptr,
            .okParameter = kInitFresh,
            .beforeOk = &deleteList}}};
}

constexpr std::array<ListMenuLine, kParticipantRows + 1> kLines =
    makeLines(std::make_index_sequence<kParticipantRows>());
static_assert(kLines.size() <= kListMaxLines);

void drawRow(const GUI_Rect* r, uint8_t line) {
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

void endBuild(Hsm* me) {
  if (PT_Count() > 0) {
    toCheckMenu(me, kInitFresh);
  } else {
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BTC_FeedbackListeLeer, kInitFresh);
  }
}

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

// --- Checking one participant ---------------------------------------------

void askForReply() {
  PC_Send(ParticipantCommand::Check, PT_Index(Selected));
  DIS_Request(kCheckReplyJob);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
}

void drawCheckScreen() {
  MSG_DrawDialogTitle(kTitle);
  drawParticipant({0, 29, 239, 52}, Selected);
}

void showResult(Hsm* me, CheckResult result) {
  PT_SetResult(Selected, result);
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BTC_TeilnehmercheckFeedback, kInitFresh);
}

void takeReply(Hsm* me) {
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
}

// --- Notices: a big text under the title for 4 s ---------------------------

void showNotice(TextId text) {
  MSG_DrawDialogTitle(kTitle);
  MSG_DrawMessageText(text, kContentRect, true);
  Menu_ShowHint(kHintContinueOk);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  LCD_Refresh();
}

StateResult notice(Hsm* me, const Event* e, TextId text) {
  switch (e->sig) {
    case SIG_ENTRY:
      showNotice(text);
      return nullptr;
    case SIG_INIT:
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      toCommissioningMenu(me);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

}  // namespace

StateResult BTC_AufbauTeilnehmerListe(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_AufbauTeilnehmerListe", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      PT_Clear();
      PC_Send(ParticipantCommand::BuildList, 0);
      MSG_DrawDialogTitle(kTitle);
      MSG_DrawMessageText(kTextPleaseWait, kContentRect, true);
      Menu_ShowHint(kHintFinishOk);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      LCD_Refresh();
      return nullptr;
    case SIG_INIT:
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case kListUpdate:
      takeListUpdate(me);
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      endBuild(me);
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
      toCommissioningMenu(me);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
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
  switch (e->sig) {
    case SIG_ENTRY:
      Attempts = 1;
      askForReply();
      drawCheckScreen();
      Busy_Start();
      Menu_ShowHint(kHintFinishOk);
      LCD_Refresh();
      return nullptr;
    case SIG_INIT:
      return nullptr;
    case SIG_EXIT:
      Busy_Stop();
      Menu_CommonExit();
      return nullptr;
    case SIG_TIMER_A_TIMEOUT:
      Busy_Step();
      return nullptr;
    case kCheckReplyArrived:
      takeReply(me);
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      showResult(me, CheckResult::NotOk);
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
      PT_SetResult(Selected, CheckResult::Unchecked);
      toCheckMenu(me, kInitReturn);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

StateResult BTC_TeilnehmercheckFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_TeilnehmercheckFeedback", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      drawCheckScreen();
      MSG_DrawMessageText(resultText(PT_Result(Selected)), kParticipantNoticeRect, true);
      Menu_ShowHint(kHintContinueOk);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      LCD_Refresh();
      return nullptr;
    case SIG_INIT:
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY1_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      toCheckMenu(me, kInitReturn);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

StateResult BTC_FeedbackListeLeer(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_FeedbackListeLeer", e->sig);
  return notice(me, e, kTextNoParticipant);
}

StateResult BTC_FeedbackLoeschen(Hsm* me, const Event* e) {
  HSM_TraceState("BTC_FeedbackLoeschen", e->sig);
  if (e->sig == SIG_ENTRY) PT_Clear();
  return notice(me, e, kTextListDeleted);
}
