// The language list: every language named in itself, so that a user who
// cannot read the current language still finds his own.
#include "data/unit_settings.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/settings/bud_clock.h"
#include "menus/settings/settings_states.h"

namespace {

constexpr TextId kTitle = 255;     // "Sprache"
constexpr TextId kTextCode = 393;  // "DE"
constexpr TextId kTextName = 394;  // "Deutsch"
constexpr uint8_t kHelpLanguage = 106;
// There is one line per language, with indices 0 to kLastLanguage, and kLines must have exactly
// this many entries.
constexpr uint8_t kLanguageCount = kLastLanguage + 1;
constexpr uint8_t kLinesPerPage = 4;
constexpr int kCodeRoom = 30;  // the code ends this far left of the line end, before the marker
constexpr char kMarkerOn[] = "\u2672";
constexpr char kMarkerOff[] = "\u2671";

// The lines carry no text of their own, because drawLine writes each one from the texts of its own
// language.
constexpr ListMenuLine line() { return {.text = TEXT_NONE, .help = kHelpLanguage, .okParameter = 0}; }
constexpr ListMenuLine kLines[kLanguageCount] = {line(), line(), line(), line(), line(), line(), line(),
                                                 line(), line(), line(), line(), line(), line(), line(),
                                                 line(), line(), line(), line(), line()};

// Set on a fresh init from the init parameter. It decides where leave goes and whether key 4 is
// swallowed.
bool Commissioning;

void drawLine(const GUI_Rect* r, uint8_t line) {
  char name[64];
  char code[16];
  // Switches the text language to this line's language just long enough to read its name and code,
  // then restores it before drawing, so each line is named in itself.
  const LanguageIndex shown = TXT_GetLanguage();
  TXT_SetLanguage(line);
  TXT_GetText(kTextName, name, sizeof name);
  TXT_GetText(kTextCode, code, sizeof code);
  TXT_SetLanguage(shown);
  Menu_DrawString(name, *r, kAlignLeft);
  const GUI_Rect codeRect{r->x0, r->y0, static_cast<int16_t>(r->x1 - kCodeRoom), r->y1};
  Menu_DrawString(code, codeRect, kAlignRight);
  // The marker is right-aligned in the full line, and the code ends kCodeRoom pixels further left
  // to leave room for it.
  Menu_DrawString(line == shown ? kMarkerOn : kMarkerOff, *r, kAlignRight);
}

void drawTitle() { Menu_DrawTitle(kTitle); }

ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = kLanguageCount,
                            .layout = {0, 239, 29, 24, 2, kLinesPerPage},
                            .drawTitle = &drawTitle,
                            .drawLine = &drawLine,
                            .memory = &Memory};

// Cursor on the current language, one line above it at the top.
void showCurrentLanguage() {
  const uint8_t current = TXT_GetLanguage();
  // Example with 19 languages: current 0 gives top 0, and current 5 gives top 4. Current 18 gives
  // top 17, which is cut to 15 so the last page stays full.
  const uint8_t top = current == 0 ? 0 : current - 1;
  Memory.top = top < kLanguageCount - kLinesPerPage ? top : kLanguageCount - kLinesPerPage;
  Memory.cursor = current;
  // Memory is filled first and then the list is initialised with kInitReturn, the same call the
  // return path below makes.
  ListMenu_Init(&kMenu, kInitReturn);
}

void leave(Hsm* me, bool done) {
  if (Commissioning) {
    // For the assistant, 7 means a language was chosen and 8 means the list was left.
    BUD_ToCommissioning(me, done ? 7 : 8);
  } else {
    HSM_Tran(me, &BKE_Kontrasteinstellung, &BEM_EinstellungenMenue, kInitReturn);
  }
}

bool commonKeys(Hsm* me, const Event* e) {
  switch (e->sig) {
    case SIG_KEY3_PRESS:
      leave(me, false);
      return true;
    case SIG_KEY4_PRESS:
      // Key 4 counts as handled only during commissioning. Otherwise it goes on to the list
      // handler.
      return Commissioning;
    default:
      return false;
  }
}

}  // namespace

StateResult BES_EinstellungSprache(Hsm* me, const Event* e) {
  HSM_TraceState("BES_EinstellungSprache", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kMenu);
      return nullptr;
    case SIG_INIT:
      if (e->par == kInitReturn) {
        ListMenu_Init(&kMenu, kInitReturn);
      } else {
        // Only a fresh init sets the flow and moves the cursor to the current language. A return
        // init keeps both the flow and the list position.
        Commissioning = e->par == kInitCommissioning;
        showCurrentLanguage();
      }
      return nullptr;
    case SIG_EXIT:
      ListMenu_Exit(&kMenu);
      return nullptr;
    case SIG_KEY1_PRESS:
      // The language under the cursor is chosen before the feedback state opens.
      DAT_ChooseLanguage(BMM_ListCursor());
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BES_EinstellungSpracheFeedback, 0);
      return nullptr;
    default:
      break;
  }
  if (commonKeys(me, e) || ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}

StateResult BES_EinstellungSpracheFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BES_EinstellungSpracheFeedback", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      ListMenu_Enter(&kMenu);
      return nullptr;
    case SIG_INIT:
      // The feedback shows the same list at the same position with the taken hint. On exit the
      // hint goes back to the select hint, so the list does not keep the taken hint.
      BMM_ListRestore(Memory.top, Memory.cursor);
      Memory.hint = kHintTaken;
      ListMenu_DrawScreen(&kMenu);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return nullptr;
    case SIG_EXIT:
      Memory.hint = kHintSelectUpDown;
      Menu_CommonExit();
      return nullptr;
    // Any arrow, OK or the hint timeout ends the feedback as done. Back still reaches commonKeys
    // and counts as leaving without a change.
    case SIG_KEY0_PRESS:
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      leave(me, true);
      return nullptr;
    default:
      break;
  }
  return commonKeys(me, e) ? nullptr : &BMM_Menuemonitor;
}
