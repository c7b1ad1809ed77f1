// The chimney sweep's flue gas check ("Prüfbetrieb"): a start query, then
// the boiler temperature and the burner's flame while the controller runs
// the burner at full output. The check goes on in the controller when the
// screen is left; the basic display brings the screen back while it lasts.
#include <cstdio>

#include "data/data_fields.h"
#include "data/dis_write.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_pictures.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_format.h"
#include "menus/messages/message_common.h"
#include "menus/service/service_states.h"

namespace {

constexpr uint8_t kFunctionFlueGasCheck = 1;
constexpr uint8_t kFunctionOn = 0xFF;
constexpr uint8_t kFunctionOff = 0;
constexpr TextId kTitle = 201;       // "Prüfbetrieb"
constexpr TextId kQuestion = 5;      // "Abgasprüfung"
constexpr TextId kTextBoiler = 150;  // "Kesseltemperatur"
constexpr GUI_Rect kBoilerRow{1, 29, 238, 52};
constexpr GUI_Rect kFlameBox{189, 100, 239, 131};
constexpr int kFlameX = 200;
constexpr int kFlameY = 104;

bool AnswerOn;

void sendFunction(uint8_t state) { DIS_SendServiceFunction(kFunctionFlueGasCheck, state); }

void toBasicDisplay(Hsm* me, uint32_t par) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BGA_Grundanzeige, par); }

// --- Start query ---------------------------------------------------------

// Big as the other answers; a translation too wide for that in the normal font.
void drawFitted(TextId text, const GUI_Rect& box) { MSG_DrawMessageText(text, box, true); }

constexpr AnswerToggle kStartToggle{.texts = AnswerTexts::OnOff, .drawText = &drawFitted};

// --- Measurement ---------------------------------------------------------

void drawValues() {
  GUI_ClearAreaRect(&kBoilerRow);
  Menu_DrawText(kTextBoiler, kBoilerRow, kAlignLeft);
  char value[24];
  Info_FormatMeasured(static_cast<int>(DAT_Get(df::BoilerTemperature)), DAT_Flag(df::BoilerSensorFault) != 0,
                      value, sizeof value);
  Menu_DrawString(value, kBoilerRow, kAlignRight);
  GUI_ClearAreaRect(&kFlameBox);
  if (MF_BurnerOn()) MenuPic_Draw(MenuPicture::BurnerOn, kFlameX, kFlameY);
}

}  // namespace

StateResult BAP_Abgaspruefung(Hsm* me, const Event* e) {
  HSM_TraceState("BAP_Abgaspruefung", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      AnswerOn = false;
      HSM_InitTran(me, DAT_Flag(df::FlueGasCheck) != 0 ? &BAP_Abgasmessung : &BAP_Startabfrage, kInitFresh);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_DATA_STATUS:
      // The basic display would choose its screen again and drop the query.
      return nullptr;
    default:
      return &BGA_Grundanzeige;
  }
}

StateResult BAP_Startabfrage(Hsm* me, const Event* e) {
  HSM_TraceState("BAP_Startabfrage", e->sig);
  if (Query_HandleToggle(e, kStartToggle, &AnswerOn)) return nullptr;
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      MSG_DrawDialogTitle(kTitle);
      Query_DrawQuestion(kStartToggle, kQuestion, AnswerOn, true, kHintSelectUpDown);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY1_PRESS:
      if (!AnswerOn) {
        toBasicDisplay(me, kInitFresh);
        return nullptr;
      }
      sendFunction(kFunctionOn);
      DAT_Set(df::FlueGasCheck, 1);
      HSM_Tran(me, &BAP_Abgaspruefung, &BAP_Abgasmessung, kInitFresh);
      return nullptr;
    case SIG_KEY3_PRESS:
      toBasicDisplay(me, kInitFresh);
      return nullptr;
    default:
      return &BAP_Abgaspruefung;
  }
}

StateResult BAP_Abgasmessung(Hsm* me, const Event* e) {
  HSM_TraceState("BAP_Abgasmessung", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      MSG_DrawDialogTitle(kTitle);
      drawValues();
      Menu_ShowHint(kHintFinishOk);
      LCD_Refresh();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_DATA_STATUS:
      drawValues();
      LCD_Refresh();
      return nullptr;
    case SIG_KEY1_PRESS:
      sendFunction(kFunctionOff);
      DAT_Set(df::FlueGasCheck, 0);
      toBasicDisplay(me, kInitReturn);
      return nullptr;
    case SIG_MENU_TICK:
      // The basic display chooses again: this screen stays while the
      // controller keeps the check on and goes when it ends it.
      toBasicDisplay(me, kInitReturn);
      return nullptr;
    case SIG_TIMER_B_TIMEOUT:
      HSM_Send(me, SIG_KEY_ANY);
      return nullptr;
    default:
      return &BAP_Abgaspruefung;
  }
}
