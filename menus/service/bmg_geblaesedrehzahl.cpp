// The blower's maximum speed for burner stages 1 and 2: the question
// whether to change them and the dialog with both values on one 0..100 %
// scale, stage 1 in the upper half of the bar with its pointer above it,
// stage 2 in the lower half with its pointer below. The stage being edited
// has the filled pointer.
#include "data/service_fields.h"
#include "gui/core/gui.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/pictures/pictures.h"
#include "menus/service/function_query.h"
#include "menus/service/output_dialog.h"
#include "menus/service/service_states.h"

namespace {

constexpr uint8_t kBlowerSpeedCommand = 250;
constexpr TextId kTextTitle = 162;  // "Maximale Gebläsedrehzahl"
constexpr TextId kTextChange = 19;  // "Ändern?"
constexpr TextId kTextStage[] = {
    74,  // "Drehzahl Stufe 1"
    75,  // "Drehzahl Stufe 2"
};
constexpr GUI_Rect kBarFrame{19, 49, 218, 64};
constexpr int kStage1Bottom = 56;
constexpr int kEndMarkTop = 44;
// The scale's labels keep clear of the end marks below them.
constexpr GUI_Rect kZeroLabel{23, 33, 103, 52};
constexpr GUI_Rect kHundredLabel{134, 33, 214, 52};
constexpr int kPointerHalfWidth = 5;
constexpr int kPointerHeight = 8;
constexpr GUI_Rect kStageRows[] = {{1, 80, 238, 103}, {1, 104, 238, 127}};

void drawTitle() { Menu_DrawTitle(kTextTitle); }

void drawStage(uint8_t stage) {
  const OutputEdit& edit = OD_Edit();
  const int end = OD_BarEnd(edit.value[stage], 0, 100);
  const bool edited = !edit.stored && edit.selected == stage;
  if (stage == 0) {
    GUI_FillArea(kBarFrame.x0, kBarFrame.y0, end, kStage1Bottom);
    GUI_DrawIcon(edited ? &SYM_ZeigerStufe1Aktiv11x8 : &SYM_ZeigerStufe1_11x8, end - kPointerHalfWidth,
                 kBarFrame.y0 - kPointerHeight);
  } else {
    GUI_FillArea(kBarFrame.x0, kStage1Bottom + 1, end, kBarFrame.y1);
    GUI_DrawIcon(edited ? &SYM_ZeigerStufe2Aktiv11x8 : &SYM_ZeigerStufe2_11x8, end - kPointerHalfWidth,
                 kBarFrame.y1 + 1);
  }
  char value[12];
  OD_FormatPercent(edit.value[stage], value, sizeof value);
  Menu_DrawText(kTextStage[stage], kStageRows[stage], kAlignLeft);
  Menu_DrawString(value, kStageRows[stage], kAlignRight);
}

void drawBars() {
  char label[12];
  OD_FormatPercent(0, label, sizeof label);
  Menu_DrawString(label, kZeroLabel, kAlignLeft);
  OD_FormatPercent(100, label, sizeof label);
  Menu_DrawString(label, kHundredLabel, kAlignRight);
  GUI_DrawVertical(kBarFrame.x0, kEndMarkTop, kBarFrame.y0);
  GUI_DrawVertical(kBarFrame.x1, kEndMarkTop, kBarFrame.y0);
  GUI_DrawFrame(kBarFrame.x0, kBarFrame.y0, kBarFrame.x1, kBarFrame.y1);
  drawStage(0);
  drawStage(1);
}

constexpr OutputValue kValues[] = {
    {.current = df::MaxBlowerSpeed1,
     .minimum = df::MaxBlowerSpeed1Minimum,
     .maximum = df::MaxBlowerSpeed1Maximum,
     .hint = kHintChangeUpDown,
     .changedHint = kHintContinueOk},
    {.current = df::MaxBlowerSpeed2,
     .minimum = df::MaxBlowerSpeed2Minimum,
     .maximum = df::MaxBlowerSpeed2Maximum,
     .hint = kHintChangeLeftRight,
     .changedHint = kHintTakeOverOk},
};

constexpr OutputDialogDef kDialog{.command = kBlowerSpeedCommand,
                                  .staged = true,
                                  .count = 2,
                                  .values = kValues,
                                  .drawTitle = &drawTitle,
                                  .drawValues = &drawBars};

void openDialog(Hsm* me) { HSM_Tran(me, &BMM_Menuemonitor, &BMG_GeblaesedrehzahlDialog, kInitFresh); }

constexpr FunctionQuery kQuery{
    .drawTitle = &drawTitle, .question = kTextChange, .onYes = &openDialog, .parent = &BMM_Menuemonitor};

}  // namespace

StateResult BMG_Startabfrage(Hsm* me, const Event* e) {
  HSM_TraceState("BMG_Startabfrage", e->sig);
  return FQ_Handle(me, e, kQuery);
}

StateResult BMG_GeblaesedrehzahlDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BMG_GeblaesedrehzahlDialog", e->sig);
  return OD_Dialog(me, e, kDialog);
}
