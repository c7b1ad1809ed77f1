// Room set-point for reduced operation of the active circuit; it always
// returns to the heating menu.
#include "data/data_fields.h"
#include "menus/framework/menu_edit_dialog.h"
#include "menus/framework/menu_states.h"
#include "menus/framework/menu_temperature.h"
#include "menus/heating/heating_states.h"

namespace {

constexpr TextId kTitle = 214;  // "Red. Raum-Solltemp."
constexpr uint8_t kReducedSetpointCommand = 206;

void drawTitle() { Menu_DrawTitleWithLabel(kTitle); }

// One definition drives all three states: the container, the dialog and the feedback each pass
// kDialog to the shared edit dialog code, which reads and stores the reduced room set-point with
// kReducedSetpointCommand. Minimum and maximum stand at 0 here, and the bounds
// kRoomMinimumCelsius..kRoomMaximumCelsius come in through .limits.
const EditDialogDef kDialog{
    .drawTitle = &drawTitle,
    .read = &Menu_ReadShown<df::RoomSetTemperatureReduced>,
    .write = &Menu_StoreShown<df::RoomSetTemperatureReduced, kReducedSetpointCommand>,
    .step = 1,
    .minimum = 0,
    .maximum = 0,
    .drawValue = &Menu_DrawShownTemperature,
    .valueRect = kSetpointValueRect,
    .acceleration = kAccelTemperature,
    .ownedElsewhere = nullptr,
    .container = &BRN_RaumtemperaturNacht,
    .dialog = &BRN_TemperaturDialog,
    .feedback = &BRN_Feedback,
    .readOnly = nullptr,
    .limits = &Menu_FixedLimits<kRoomMinimumCelsius, kRoomMaximumCelsius>,
    .leaveTo = &BHKM_HKMenue,
};

}  // namespace

// Each handler returns nullptr when the shared code took the event, and otherwise its parent:
// BMM_Menuemonitor for the container, and the container for the dialog and the feedback.
StateResult BRN_RaumtemperaturNacht(Hsm* me, const Event* e) {
  HSM_TraceState("BRN_RaumtemperaturNacht", e->sig);
  return EditDialog_Container(me, e, &kDialog) ? nullptr : &BMM_Menuemonitor;
}

StateResult BRN_TemperaturDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BRN_TemperaturDialog", e->sig);
  return EditDialog_Dialog(me, e, &kDialog) ? nullptr : &BRN_RaumtemperaturNacht;
}

StateResult BRN_Feedback(Hsm* me, const Event* e) {
  HSM_TraceState("BRN_Feedback", e->sig);
  return EditDialog_Feedback(me, e, &kDialog) ? nullptr : &BRN_RaumtemperaturNacht;
}
