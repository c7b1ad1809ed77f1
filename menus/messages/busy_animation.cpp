/*
 * Draws a looping 17-frame busy icon in a fixed box. Busy_Start shows frame 0. Each Busy_Step,
 * which the owner calls on timer A, moves one frame on and pushes the box to the LCD. Busy_Stop
 * disarms timer A. Every drawn frame arms timer A again, so the loop runs until it is stopped.
 */
#include "menus/messages/busy_animation.h"

#include <cstdint>

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/pictures/pictures.h"

namespace {

constexpr uint8_t kFrames = 17;
constexpr uint32_t kFrameTicks = 3;
constexpr int kSize = 36;
// With kSize 36 the box spans x 101..136 and y 61..96, both ends inclusive.
constexpr GUI_Rect kBox{119 - kSize / 2, 79 - kSize / 2, 119 - kSize / 2 + kSize - 1,
                        79 - kSize / 2 + kSize - 1};

constexpr const GUI_Bitmap* kFrameBitmaps[kFrames] = {
    &SYM_Warten1_36,  &SYM_Warten2_36,  &SYM_Warten3_36,  &SYM_Warten4_36,  &SYM_Warten5_36,
    &SYM_Warten6_36,  &SYM_Warten7_36,  &SYM_Warten8_36,  &SYM_Warten9_36,  &SYM_Warten10_36,
    &SYM_Warten11_36, &SYM_Warten12_36, &SYM_Warten13_36, &SYM_Warten14_36, &SYM_Warten15_36,
    &SYM_Warten16_36, &SYM_Warten17_36,
};

// The index of the frame on screen, 0..16; the whole module shares it.
uint8_t Frame;

void drawFrame() {
  GUI_ClearAreaRect(&kBox);
  GUI_DrawIcon(kFrameBitmaps[Frame], kBox.x0, kBox.y0);
  Menu_ArmTimer(SIG_TIMER_A_SET, kFrameTicks);
}

}  // namespace

void Busy_Start() {
  Frame = 0;
  drawFrame();
}

void Busy_Step() {
  // Wraps after the last frame: (16 + 1) % 17 = 0.
  Frame = static_cast<uint8_t>((Frame + 1) % kFrames);
  drawFrame();
  LCD_RefreshArea(&kBox);
}

void Busy_Stop() { Menu_ArmTimer(SIG_TIMER_A_SET, 0); }
