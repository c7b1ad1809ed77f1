// The display contrast: each step is shown and stored at once by the
// outer state; Back returns to the contrast of the entry.
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_states.h"
#include "menus/settings/bar_setting.h"
#include "menus/settings/settings_states.h"

namespace {

int minimum() { return 0; }
int maximum() { return kContrastMax; }
int read() { return LCD_GetContrast(); }

// The outer state steps, stores and sends the contrast it holds.
void preview(int value) {
  AO_Post(AO_BED, value > LCD_GetContrast() ? SIG_MENU_INTERNAL_94 : SIG_MENU_INTERNAL_95, 0);
}

void store(int value) { AO_Post(AO_BED, SIG_MENU_INTERNAL_97, static_cast<uint32_t>(value)); }

// Back shows the contrast of the entry again and stores it too, so that the
// controller does not keep a contrast the user turned down.
void backOut(int entryValue) { store(entryValue); }

const BarSettingDef kContrast{
    .title = 154,  // "Kontrast"
    .subtitle = TEXT_NONE,
    .minimum = &minimum,
    .maximum = &maximum,
    .read = &read,
    .preview = &preview,
    .store = &store,
    .backOut = &backOut,
    .onEntry = nullptr,
    .onExit = nullptr,
    .leaveTo = &BEM_EinstellungenMenue,
    .followsContrastKeys = true,
};

}  // namespace

StateResult BEK_EinstellungKontrast(Hsm* me, const Event* e) {
  HSM_TraceState("BEK_EinstellungKontrast", e->sig);
  return BarSetting_Handle(me, e, &kContrast) ? nullptr : &BMM_Menuemonitor;
}
