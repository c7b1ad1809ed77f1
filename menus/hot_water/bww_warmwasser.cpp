// Hot-water set-point, within the limits the controller reports. When the
// controller does not let this unit set it, the dialog only shows it.
#include "data/data_fields.h"
#include "menus/framework/menu_edit_dialog.h"
#include "menus/framework/menu_states.h"
#include "menus/framework/menu_temperature.h"
#include "menus/hot_water/hot_water_states.h"

namespace {

constexpr TextId kTitle = 289;  // "Warmwassertemperatur"
constexpr uint8_t kHotWaterSetpointCommand = 208;
constexpr uint8_t kHotWaterHelp = 21;

void drawTitle() { Menu_DrawTitle(kTitle); }
bool notAdjustable() { return DAT_Flag(df::HotWaterAdjustable) == 0; }

// Limits of a domestic hot-water storage: reported limits outside them are
// no limits, and a maximum below the minimum leaves only the minimum.
constexpr int kLowestHotWater = 10;
constexpr int kHighestHotWater = 95;

int plausible(uint32_t celsius) {
  const auto value = static_cast<int>(celsius);
  return value < kLowestHotWater ? kLowestHotWater : value > kHighestHotWater ? kHighestHotWater : value;
}

void limits(int16_t* minimum, int16_t* maximum) {
  const int low = plausible(DAT_Get(df::HotWaterMinimum));
  const int high = plausible(DAT_Get(df::HotWaterMaximum));
  Menu_ShownLimits(low, high < low ? low : high, minimum, maximum);
}

const EditDialogDef kDialog{
    .drawTitle = &drawTitle,
    .read = &Menu_ReadShown<df::HotWaterSetTemperature>,
    .write = &Menu_StoreShown<df::HotWaterSetTemperature, kHotWaterSetpointCommand>,
    .step = 1,
    .minimum = 0,
    .maximum = 0,
    .drawValue = &Menu_DrawShownTemperature,
    .valueRect = kSetpointValueRect,
    .acceleration = kAccelTemperature,
    .ownedElsewhere = &notAdjustable,
    .container = &BWW_Warmwasser,
    .dialog = &BWW_TemperaturDialog,
    .feedback = &BWW_Feedback,
    .readOnly = &BWW_Fernbedienung,
    .limits = &limits,
    .help = kHotWaterHelp,
    .arrowsLeaveReadOnly = true,
};

}  // namespace

StateResult BWW_Warmwasser(Hsm* me, const Event* e) {
  HSM_TraceState("BWW_Warmwasser", e->sig);
  return EditDialog_Container(me, e, &kDialog) ? nullptr : &BMM_Menuemonitor;
}

StateResult BWW_TemperaturDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BWW_TemperaturDialog", e->sig);
  return EditDialog_Dialog(me, e, &kDialog) ? nullptr : &BWW_Warmwasser;
}

StateResult BWW_Fernbedienung(Hsm* me, const Event* e) {
  HSM_TraceState("BWW_Fernbedienung", e->sig);
  return EditDialog_ReadOnly(me, e, &kDialog) ? nullptr : &BWW_Warmwasser;
}

StateResult BWW_Feedback(Hsm* me, const Event* e) {
  HSM_TraceState("BWW_Feedback", e->sig);
  return EditDialog_Feedback(me, e, &kDialog) ? nullptr : &BWW_Warmwasser;
}
