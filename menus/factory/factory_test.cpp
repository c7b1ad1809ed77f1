/*
 * Ends a factory test through the reset screen, writes text into the framed field and has the
 * platform compute the check word. The test outputs have nothing to switch on the host.
 */
#include "menus/factory/factory_test.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "kernel/app.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"
#include "platform/rom_check.h"

void FAC_RestartUnit(Hsm* me) {
  AO_Post(AO_DTM, SIG_DTM_TICKS_OFF, 0);
  SYS_ClearResetMagic();
  HSM_Tran(me, &HSM_Top, &BSM_SystemReset);
}

void FAC_ShowInField(const GUI_Font* font, const char* text) {
  const GUI_Rect& f = kFactoryFieldFrame;
  // The frame's outermost pixels are left alone, so the frame stays drawn while its inside is
  // cleared.
  const GUI_Rect inside{static_cast<int16_t>(f.x0 + 1), static_cast<int16_t>(f.y0 + 1),
                        static_cast<int16_t>(f.x1 - 1), static_cast<int16_t>(f.y1 - 1)};
  GUI_ClearAreaRect(&inside);
  // The caller's font is restored after drawing, so the field's font does not leak into later
  // drawing.
  const GUI_Font* previous = GUI_SelectFont(font);
  Menu_DrawString(text, inside, kAlignCentred);
  GUI_SelectFont(previous);
  LCD_RefreshArea(&f);
}

uint16_t FAC_ComputeCheckWord() {
  const uint16_t word = rom_checkWord();
  // The start marker keeps the word, and virtual address 0x8F0 reads it back low byte first.
  SYS_SetStartMarker(word);
  return word;
}

void FAC_SetTestOutput(uint8_t /*output*/, bool /*on*/) {}
