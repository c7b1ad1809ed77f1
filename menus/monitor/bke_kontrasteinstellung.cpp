// Outermost menu state: idle and service timers, contrast keys and the
// choice between the start-up screens and a warm start.
#include "data/data_image.h"
#include "data/unit_settings.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "kernel/app.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

// The contrast setting is a byte of the Local block.
constexpr DatField kContrastSetting = DAT_Byte(DatBlock::Local, kLocalContrast);

// Keeps the new value in the data image and posts it to AO_BED.
void applyContrast(int value) {
  DAT_Set(kContrastSetting, static_cast<uint32_t>(value));
  AO_Post(AO_BED, SIG_MENU_INTERNAL_96, static_cast<uint32_t>(value));
}

// Each key starts the idle timer B again; timer F is restarted only while the service mode flag is
// set.
void restartIdleTimers() {
  Menu_ArmTimer(SIG_TIMER_B_SET, MEN_IdleDuration());
  if (MEN_Flags().serviceMode != 0) Menu_ArmTimer(SIG_TIMER_F_SET, kServiceTimeout);
}

}  // namespace

StateResult BKE_Kontrasteinstellung(Hsm* me, const Event* e) {
  HSM_TraceState("BKE_Kontrasteinstellung", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
    case SIG_EXIT:
      return nullptr;
    case SIG_INIT:
      // The tick to AO_DTM is switched on at every Init, both warm and cold.
      AO_Post(AO_DTM, SIG_DTM_TICKS_ON, 0);
      // A warm start starts AO_DIS and goes to the menu monitor. Any other start clears the
      // screensaver request and angle and shows BLA_Laufbalkenanzeige with the same parameter.
      if (e->par == kStartWarm) {
        AO_Post(AO_DIS, SIG_DIS_START, 0);
        HSM_InitTran(me, &BMM_Menuemonitor, kStartWarm);
      } else {
        SYS_SetScreenSaverRequest(0);
        MEN_SetSaverAngle(0);
        HSM_InitTran(me, &BLA_Laufbalkenanzeige, e->par);
      }
      return nullptr;
    case SIG_KEY_ANY:
      restartIdleTimers();
      Menu_NoteKey();
      return nullptr;
    case SIG_KEY8_PRESS:
      applyContrast(LCD_ContrastUp());
      return nullptr;
    case SIG_KEY9_PRESS:
      applyContrast(LCD_ContrastDown());
      return nullptr;
    // The contrast menu's steps and its OK are also sent to the controller.
    case SIG_MENU_INTERNAL_94:
      applyContrast(LCD_ContrastUp());
      DAT_StoreContrast(static_cast<uint8_t>(LCD_GetContrast()));
      return nullptr;
    case SIG_MENU_INTERNAL_95:
      applyContrast(LCD_ContrastDown());
      DAT_StoreContrast(static_cast<uint8_t>(LCD_GetContrast()));
      return nullptr;
    // After setting the parameter, the value applied and stored is read back from the LCD rather
    // than taken from the parameter.
    case SIG_MENU_INTERNAL_97:
      LCD_SetContrast(static_cast<int>(e->par));
      LCD_Refresh();
      applyContrast(LCD_GetContrast());
      DAT_StoreContrast(static_cast<uint8_t>(LCD_GetContrast()));
      return nullptr;
    // When the idle time runs out, the menu goes to the basic display with a fresh start.
    case SIG_TIMER_B_TIMEOUT:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGA_Grundanzeige, kInitFresh);
      return nullptr;
    case SIG_MENU_TICK:
      LCD_Refresh();
      return nullptr;
    case SIG_MENU_REDRAW:
      Menu_RedrawAsRefresh();
      return nullptr;
    default:
      // All other events go to the system monitor.
      return &BSM_Systemmonitor;
  }
}
