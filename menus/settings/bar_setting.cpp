/*
 * Runs one bar dialog for whatever BarSettingDef it is given. Entry reads the value. Each arrow
 * key steps it by one within minimum() and maximum() and passes it to preview(). The first OK
 * stores it and shows the taken hint, and a second OK or the hint timer then leaves to leaveTo.
 * Value, EntryValue and Taken are file state shared by every dialog using this handler, and a
 * return init keeps them instead of rereading.
 */
#include "menus/settings/bar_setting.h"

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_edit_dialog.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr GUI_Rect kSubtitleRect{1, 29, 238, 52};
constexpr GUI_Rect kBarArea{0, 71, 239, 94};
constexpr int kBarX0 = 20;
constexpr int kBarX1 = 219;
constexpr int kBarY0 = 71;
constexpr int kBarY1 = 86;
constexpr GUI_Rect kMinusRect{0, 71, 19, 86};
constexpr GUI_Rect kPlusRect{220, 71, 239, 86};
constexpr int kScaleTop = 87;
constexpr int kShortTickBottom = 90;
constexpr int kLongTickBottom = 94;
constexpr int kShortTicks[] = {20, 70, 169, 219};
constexpr int kLongTick = 120;

int Value;
int EntryValue;
bool Taken;  // "Übernommen" is shown

void drawBar(const BarSettingDef* def) {
  GUI_ClearAreaRect(&kBarArea);
  GUI_DrawFrame(kBarX0, kBarY0, kBarX1, kBarY1);
  GUI_FillArea(kBarX0, kBarY0, BarSetting_BarEnd(Value, def->minimum(), def->maximum()), kBarY1);
  Menu_DrawString("-", kMinusRect, kAlignCentred);
  Menu_DrawString("+", kPlusRect, kAlignCentred);
  for (int x : kShortTicks) GUI_DrawVertical(x, kScaleTop, kShortTickBottom);
  GUI_DrawVertical(kLongTick, kScaleTop, kLongTickBottom);
}

void drawScreen(const BarSettingDef* def) {
  GUI_ClearScreen();
  Menu_DrawTitle(def->title);
  Menu_DrawTitleLine();
  if (def->subtitle != TEXT_NONE) Menu_DrawText(def->subtitle, kSubtitleRect, kAlignLeft);
  drawBar(def);
  Menu_ShowHint(kHintChangeLeftRight);
  LCD_Refresh();
}

void showHint(uint8_t hint) {
  Menu_ShowHint(hint);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  Menu_FlushHint();
}

void change(const BarSettingDef* def, int delta) {
  const int next = Value + delta;
  // A step past a limit keeps the value and skips preview, but the bar is still redrawn and the
  // stored state is cleared.
  if (next >= def->minimum() && next <= def->maximum()) {
    Value = next;
    def->preview(Value);
  }
  drawBar(def);
  LCD_RefreshArea(&kBarArea);
  // After any step the stored value may differ, so the next OK stores again instead of leaving.
  Taken = false;
  showHint(kHintTakeOverOk);
}

void leave(Hsm* me, const BarSettingDef* def) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, def->leaveTo, kInitReturn);
}

}  // namespace

int BarSetting_BarEnd(int value, int minimum, int maximum) {
  // An empty or inverted range draws a full bar and avoids dividing by zero.
  if (maximum <= minimum) return kBarX1;
  // Maps minimum to 20 and maximum to 219. For 0 to 100 and value 50, the end is (9950 + 2000 − 0)
  // / 100 = 119.
  const int end = (value * 199 + maximum * 20 - minimum * 219) / (maximum - minimum);
  // A value outside the limits still gives an end inside the frame.
  return end < kBarX0 ? kBarX0 : end > kBarX1 ? kBarX1 : end;
}

bool BarSetting_Handle(Hsm* me, const Event* e, const BarSettingDef* def) {
  switch (e->sig) {
    case SIG_ENTRY:
      AO_Post(AO_TAS, SIG_TAS_ACCEL, kAccelContrast);
      if (def->onEntry != nullptr) def->onEntry();
      return true;
    case SIG_INIT:
      // A return init keeps the value being edited and the value Back restores.
      if (e->par != kInitReturn) {
        Value = def->read();
        EntryValue = Value;
      }
      Taken = false;
      drawScreen(def);
      return true;
    case SIG_EXIT:
      Menu_CommonExit();
      if (def->onExit != nullptr) def->onExit();
      return true;
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      change(def, 1);
      return true;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      change(def, -1);
      return true;
    case SIG_KEY1_PRESS:
      // The first OK stores the value, and a second OK without a step in between leaves.
      if (Taken) {
        leave(me, def);
      } else {
        def->store(Value);
        Taken = true;
        showHint(kHintTaken);
      }
      return true;
    case SIG_TIMER_C_TIMEOUT:
      // The timer leaves only after a store. Otherwise it only puts the change hint back.
      if (Taken) {
        leave(me, def);
      } else {
        Menu_ShowHint(kHintChangeLeftRight);
        Menu_FlushHint();
      }
      return true;
    case SIG_KEY3_PRESS:
      // Back hands the entry value to backOut before leaving. Without a backOut, nothing here
      // restores it.
      if (def->backOut != nullptr) def->backOut(EntryValue);
      leave(me, def);
      return true;
    case SIG_MENU_INTERNAL_96:
      // The contrast keys changed the contrast while the bar is shown.
      if (!def->followsContrastKeys) return false;
      // The new value comes in the event parameter and is taken as it is, with no check against
      // the limits.
      Value = static_cast<int>(e->par);
      drawBar(def);
      LCD_RefreshArea(&kBarArea);
      // The stored contrast is sent only now: the hint says whether the link took it.
      if (Taken) {
        Menu_ShowHint(kHintTaken);
        Menu_FlushHint();
      }
      return true;
    default:
      return false;
  }
}
