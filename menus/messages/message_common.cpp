/*
 * Helpers the message dialogs share. Leaving and opening help are transitions from the outermost
 * menu state. It also draws a dialog title, draws message text in the large font only when every
 * word fits, and returns the entry states of other menu modules.
 */
#include "menus/messages/message_common.h"

#include "gui/core/gui.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"
#include "menus/service/service_states.h"
#include "menus/settings/settings_states.h"

void MSG_Leave(Hsm* me, StateHandler target, uint32_t par) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, target != nullptr ? target : &BGA_Grundanzeige, par);
}

void MSG_DrawDialogTitle(TextId title) {
  GUI_ClearScreen();
  Menu_DrawTitle(title);
  Menu_DrawTitleLine();
}

namespace {

// Whether every word of `text` fits `width` in the current font.
bool wordsFit(const char* text, int width) {
  // Words longer than 63 characters are cut to 63 before they are measured.
  char word[64];
  int length = 0;
  for (const char* c = text;; ++c) {
    if (*c != ' ' && *c != '\n' && *c != '\0') {
      if (length < static_cast<int>(sizeof word) - 1) word[length++] = *c;
      continue;
    }
    word[length] = '\0';
    if (length > 0 && GUI_GetTextWidth(word) > width) return false;
    length = 0;
    if (*c == '\0') return true;
  }
}

}  // namespace

void MSG_DrawMessageText(TextId text, const GUI_Rect& r, bool large) {
  const char* string = TXT_Text(text);
  // TXT_UseFontLarge gives back the font it replaced, and that font is restored after drawing. If
  // some word is wider than the box (for r from x 0 to 239 the width is 240), the old font is
  // restored at once and previous is cleared, so it is not restored twice.
  const GUI_Font* previous = large ? TXT_UseFontLarge() : nullptr;
  if (large && !wordsFit(string, r.x1 - r.x0 + 1)) {
    GUI_SelectFont(previous);
    previous = nullptr;
  }
  GUI_DrawTextWrapped(string, &r, kAlignCentred, GUI_WRAPMODE_WORD);
  if (previous != nullptr) GUI_SelectFont(previous);
}

void MSG_OpenHelp(Hsm* me, uint32_t topic) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BHA_Hilfeanzeige, topic);
}

StateHandler MSG_ClockDialog() { return &BUD_UhrzeitDialog; }
StateHandler MSG_CommissioningMenu() { return &BIF_InbetriebnahmeMenue; }
StateHandler MSG_ServiceMenu() { return &BSVM_Servicemenue; }
