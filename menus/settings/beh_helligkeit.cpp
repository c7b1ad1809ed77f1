// The two backlight levels: while operating and while the screen saver
// runs. The backlight follows each step (preview) and returns to the
// operating level when the dialog is left.
#include "data/unit_settings.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_states.h"
#include "menus/settings/bar_setting.h"
#include "menus/settings/settings_states.h"

namespace {

constexpr TextId kTitle = 128;  // "Helligkeit"

// Each template instance is bound to one level, so the def's plain function pointers reach the
// right level without needing a parameter.
template <Brightness Which>
int minimum() {
  return DAT_BrightnessMinimum(Which);
}
template <Brightness Which>
int maximum() {
  return DAT_BrightnessMaximum(Which);
}
template <Brightness Which>
int read() {
  return DAT_GetBrightness(Which);
}
template <Brightness Which>
void store(int value) {
  DAT_StoreBrightness(Which, static_cast<uint8_t>(value));
}

// Posts each step to the backlight object, so the light changes while the bar moves.
void preview(int value) { AO_Post(AO_BEL, SIG_BEL_SET_LEVEL, static_cast<uint32_t>(value)); }
// Runs on entry and puts the backlight object into its set mode before any level arrives.
void startPreview() { AO_Post(AO_BEL, SIG_BEL_MODE_SET, 0); }
// Runs on every exit, Back included. Back restores nothing itself here because backOut is nullptr.
void endPreview() {
  AO_Post(AO_BEL, SIG_BEL_SET_LEVEL2, 0);
  AO_Post(AO_BEL, SIG_BEL_MODE_IDLE, 0);
}

// There is one definition per level, and the two differ only in their subtitle and their
// accessors.
template <Brightness Which>
constexpr BarSettingDef kLevel{
    .title = kTitle,
    .subtitle = Which == Brightness::Operating ? TextId{32} : TextId{70},
    .minimum = &minimum<Which>,
    .maximum = &maximum<Which>,
    .read = &read<Which>,
    .preview = &preview,
    .store = &store<Which>,
    .backOut = nullptr,
    .onEntry = &startPreview,
    .onExit = &endPreview,
    .leaveTo = &BHM_HelligkeitMenue,
    .followsContrastKeys = false,
};

}  // namespace

StateResult BEH_HelligkeitBedienung(Hsm* me, const Event* e) {
  HSM_TraceState("BEH_HelligkeitBedienung", e->sig);
  // Any event the bar handler does not take goes on to the menu monitor.
  return BarSetting_Handle(me, e, &kLevel<Brightness::Operating>) ? nullptr : &BMM_Menuemonitor;
}

StateResult BEH_HelligkeitRuheanimation(Hsm* me, const Event* e) {
  HSM_TraceState("BEH_HelligkeitRuheanimation", e->sig);
  return BarSetting_Handle(me, e, &kLevel<Brightness::ScreenSaver>) ? nullptr : &BMM_Menuemonitor;
}
