#include "menus/messages/message_common.h"

#include "gui/core/gui.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"

// Provided by the settings and service modules when they are built in.
[[gnu::weak]] StateResult BUD_UhrzeitDialog(Hsm* me, const Event* e);
[[gnu::weak]] StateResult BIF_InbetriebnahmeMenue(Hsm* me, const Event* e);
[[gnu::weak]] StateResult BSVM_Servicemenue(Hsm* me, const Event* e);

void MSG_Leave(Hsm* me, StateHandler target, uint32_t par) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, target != nullptr ? target : &BGA_Grundanzeige, par);
}

void MSG_DrawDialogTitle(TextId title) {
  GUI_ClearScreen();
  Menu_DrawTitle(title);
  Menu_DrawTitleLine();
}

void MSG_OpenHelp(Hsm* me, uint32_t topic) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, topic);
}

StateHandler MSG_ClockDialog() { return &BUD_UhrzeitDialog; }
StateHandler MSG_CommissioningMenu() { return &BIF_InbetriebnahmeMenue; }
StateHandler MSG_ServiceMenu() { return &BSVM_Servicemenue; }
