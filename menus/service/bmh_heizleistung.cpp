// The burner's maximum heat output: the question whether to change it
// (the value in the title) and the dialog that shows it as a bar between
// the controller's limits.
#include "data/service_fields.h"
#include "gui/core/gui.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/service/function_query.h"
#include "menus/service/output_dialog.h"
#include "menus/service/service_states.h"

namespace {

// Command byte that the output dialog sends with every trial, store and end of this value, and
// whose job it requests for the read-back after storing.
constexpr uint8_t kHeatOutputCommand = 248;
constexpr TextId kTextTitle = 163;  // "Maximale Heizleistung"
constexpr TextId kTextChange = 19;  // "Ändern?"
constexpr GUI_Rect kBarFrame{19, 79, 218, 94};
// The two end marks run from here down to the bar's top edge, one at its left end and one at its
// right end.
constexpr int kEndMarkTop = 74;
constexpr GUI_Rect kMinimumLabel{24, 52, 104, 71};
constexpr GUI_Rect kMaximumLabel{133, 52, 213, 71};

void drawTitle() {
  Menu_DrawTitle(kTextTitle);
  char value[12];
  // The title shows the value being edited, which OD_Load has filled before the question or the
  // dialog draws.
  OD_FormatPercent(OD_Edit().value[0], value, sizeof value);
  Menu_DrawTitleString(value, kAlignRight);
}

void drawBar() {
  const OutputEdit& edit = OD_Edit();
  char label[12];
  OD_FormatPercent(edit.minimum[0], label, sizeof label);
  Menu_DrawString(label, kMinimumLabel, kAlignLeft);
  OD_FormatPercent(edit.maximum[0], label, sizeof label);
  Menu_DrawString(label, kMaximumLabel, kAlignRight);
  GUI_DrawVertical(kBarFrame.x0, kEndMarkTop, kBarFrame.y0);
  GUI_DrawVertical(kBarFrame.x1, kEndMarkTop, kBarFrame.y0);
  GUI_DrawFrame(kBarFrame.x0, kBarFrame.y0, kBarFrame.x1, kBarFrame.y1);
  // The fill runs from the left edge to OD_BarEnd: with limits 30 and 100 and the value 65 it ends
  // at 35 * 199 / 70 + 19 = 118, and with equal limits it fills to 218.
  GUI_FillArea(kBarFrame.x0, kBarFrame.y0, OD_BarEnd(edit.value[0], edit.minimum[0], edit.maximum[0]),
               kBarFrame.y1);
}

constexpr OutputValue kValues[] = {
    {.current = df::MaxHeatOutput,
     .minimum = df::MaxHeatOutputMinimum,
     .maximum = df::MaxHeatOutputMaximum,
     .hint = kHintChangeUpDown,
     .changedHint = kHintTakeOverOk},
};

// Not staged, so each send carries only the value and the mode; with a single value the first OK
// already stores.
constexpr OutputDialogDef kDialog{.command = kHeatOutputCommand,
                                  .staged = false,
                                  .count = 1,
                                  .values = kValues,
                                  .drawTitle = &drawTitle,
                                  .drawValues = &drawBar};

void openDialog(Hsm* me) { HSM_Tran(me, &BMM_Menuemonitor, &BMH_HeizleistungDialog, kInitFresh); }

constexpr FunctionQuery kQuery{
    .drawTitle = &drawTitle, .question = kTextChange, .onYes = &openDialog, .parent = &BMM_Menuemonitor};

}  // namespace

StateResult BMH_Startabfrage(Hsm* me, const Event* e) {
  HSM_TraceState("BMH_Startabfrage", e->sig);
  // Loading before FQ_Handle draws makes the question's title show the controller's current value,
  // clamped to its limits.
  if (e->sig == SIG_INIT) OD_Load(kDialog);
  return FQ_Handle(me, e, kQuery);
}

StateResult BMH_HeizleistungDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BMH_HeizleistungDialog", e->sig);
  return OD_Dialog(me, e, kDialog);
}
