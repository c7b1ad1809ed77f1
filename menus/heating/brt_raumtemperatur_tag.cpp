// Room set-point for normal operation of the active circuit. A remote
// control on the circuit owns the value: the dialog then only shows it.
#include "data/data_fields.h"
#include "menus/framework/menu_edit_dialog.h"
#include "menus/framework/menu_states.h"
#include "menus/framework/menu_temperature.h"
#include "menus/heating/heating_states.h"

namespace {

// Title shown above the value in all four screens of this dialog.
constexpr TextId kTitle = 210;  // "Raum-Solltemperatur"
constexpr uint8_t kRoomSetpointCommand = 205;

void drawTitle() { Menu_DrawTitleWithLabel(kTitle); }
// Any nonzero remote-control flag counts as the set-point being owned elsewhere.
bool remoteControl() { return DAT_Flag(df::RemoteControl) != 0; }

// One definition serves all four states below. Each state passes it to its framework handler, and
// it names those same states so the framework can move between them. The value is read and stored
// in its shown form of RoomSetTemperature, and the store also sends kRoomSetpointCommand.
const EditDialogDef kDialog{
    .drawTitle = &drawTitle,
    .read = &Menu_ReadShown<df::RoomSetTemperature>,
    .write = &Menu_StoreShown<df::RoomSetTemperature, kRoomSetpointCommand>,
    .step = 1,
    .minimum = 0,
    .maximum = 0,
    .drawValue = &Menu_DrawShownTemperature,
    .valueRect = kSetpointValueRect,
    .acceleration = kAccelTemperature,
    .ownedElsewhere = &remoteControl,
    .container = &BRT_RaumtemperaturTag,
    .dialog = &BRT_TemperaturDialog,
    .feedback = &BRT_Feedback,
    .readOnly = &BRT_Fernbedienung,
    .limits = &Menu_FixedLimits<kRoomMinimumCelsius, kRoomMaximumCelsius>,
};

}  // namespace

// When the framework leaves an event unhandled, it passes up to BMM_Menuemonitor as parent.
StateResult BRT_RaumtemperaturTag(Hsm* me, const Event* e) {
  HSM_TraceState("BRT_RaumtemperaturTag", e->sig);
  return EditDialog_Container(me, e, &kDialog) ? nullptr : &BMM_Menuemonitor;
}

// Dialog, read-only screen and feedback pass what they leave unhandled to the container.
StateResult BRT_TemperaturDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BRT_TemperaturDialog", e->sig);
  return EditDialog_Dialog(me, e, &kDialog) ? nullptr : &BRT_RaumtemperaturTag;
}

StateResult BRT_Fernbedienung(Hsm* me, const Event* e) {
  HSM_TraceState("BRT_Fernbedienung", e->sig);
  return EditDialog_ReadOnly(me, e, &kDialog) ? nullptr : &BRT_RaumtemperaturTag;
}

StateResult BRT_Feedback(Hsm* me, const Event* e) {
  HSM_TraceState("BRT_Feedback", e->sig);
  return EditDialog_Feedback(me, e, &kDialog) ? nullptr : &BRT_RaumtemperaturTag;
}
