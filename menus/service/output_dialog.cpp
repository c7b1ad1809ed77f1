/*
 * Edits one or more percentage outputs at the controller. OD_Load reads each value's limits and
 * current value into Edit, and Up and Down move the selected value within those limits, sending
 * each change as a trial. OK steps to the next value; after the last one it sends all values as
 * stored and writes them into the data image. Leaving without storing sends an end for each value,
 * while leaving after storing requests the command's job to read the values back. Edit and Hint
 * are file-static and shared by every dialog, and OD_Edit lets the drawing callbacks read them.
 */
#include "menus/service/output_dialog.h"

#include <algorithm>
#include <cstdio>

#include "data/dis_jobs.h"
#include "data/dis_write.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/service/function_query.h"

namespace {

constexpr uint8_t kTry = 0x55;
constexpr uint8_t kStore = 0xAA;
constexpr uint8_t kEnd = 0;
constexpr uint8_t kPercentMax = 100;
constexpr TextId kTextPercent = 1;  // "%"
constexpr int kBarLeft = 19;
constexpr int kBarWidth = 199;

OutputEdit Edit;
uint8_t Hint;

void send(const OutputDialogDef& def, uint8_t index, uint8_t mode) {
  // The index comes first only when staged, then the value and the mode: an unstaged value of 65
  // sent as a trial gives {65, kTry} with n = 2.
  uint8_t params[3];
  uint8_t n = 0;
  if (def.staged) params[n++] = index;
  params[n++] = Edit.value[index];
  params[n++] = mode;
  DIS_SendCommand(def.command, params, n);
}

void draw(const OutputDialogDef& def) {
  GUI_ClearScreen();
  def.drawTitle();
  Menu_DrawTitleLine();
  def.drawValues();
  Menu_ShowHint(Hint);
  LCD_Refresh();
}

void change(const OutputDialogDef& def, int step) {
  // Once the values are stored, Up and Down do nothing.
  if (Edit.stored) return;
  const uint8_t i = Edit.selected;
  const int value =
      std::clamp(Edit.value[i] + step, static_cast<int>(Edit.minimum[i]), static_cast<int>(Edit.maximum[i]));
  // At a limit the clamp leaves the value as it was: 100 plus 1 with a maximum of 100 stays 100,
  // and nothing is sent or redrawn.
  if (value == Edit.value[i]) return;
  Edit.value[i] = static_cast<uint8_t>(value);
  send(def, i, kTry);
  Hint = def.values[i].changedHint;
  draw(def);
}

void pressOk(Hsm* me, const OutputDialogDef& def) {
  if (Edit.stored) {
    SVC_ToCommissioningMenu(me);
    return;
  }
  if (Edit.selected + 1 < def.count) {
    ++Edit.selected;
    Hint = def.values[Edit.selected].hint;
    draw(def);
    return;
  }
  // The data image holds the stored values at once: of several answers
  // to requests of one job the link takes only the first, which may come
  // before the last value was stored.
  for (uint8_t i = 0; i < def.count; ++i) {
    send(def, i, kStore);
    DAT_Set(def.values[i].current, Edit.value[i]);
  }
  Edit.stored = true;
  Hint = kHintTaken;
  draw(def);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
}

}  // namespace

const OutputEdit& OD_Edit() { return Edit; }

void OD_Load(const OutputDialogDef& def) {
  for (uint8_t i = 0; i < def.count && i < kOutputValuesMax; ++i) {
    const OutputValue& v = def.values[i];
    // The limits are held to 0..100 with the maximum never below the minimum, and the current
    // value is clamped between them: a minimum of 30, a maximum of 120 and a value of 20 load as
    // 30, 100 and 30.
    const auto minimum = static_cast<uint8_t>(std::min<uint32_t>(DAT_Get(v.minimum), kPercentMax));
    const auto maximum = static_cast<uint8_t>(std::clamp<uint32_t>(DAT_Get(v.maximum), minimum, kPercentMax));
    Edit.minimum[i] = minimum;
    Edit.maximum[i] = maximum;
    Edit.value[i] = static_cast<uint8_t>(std::clamp<uint32_t>(DAT_Get(v.current), minimum, maximum));
  }
  Edit.selected = 0;
  Edit.stored = false;
}

int OD_BarEnd(int value, int minimum, int maximum) {
  // Equal or crossed limits fill the whole bar.
  if (maximum <= minimum) return kBarLeft + kBarWidth;
  return (value - minimum) * kBarWidth / (maximum - minimum) + kBarLeft;
}

void OD_FormatPercent(unsigned value, char* out, int size) {
  std::snprintf(out, static_cast<size_t>(size), "%u%s", value, TXT_Text(kTextPercent));
}

StateResult OD_Dialog(Hsm* me, const Event* e, const OutputDialogDef& def) {
  switch (e->sig) {
    case SIG_ENTRY:
      OD_Load(def);
      Hint = def.values[0].hint;
      return nullptr;
    case SIG_INIT:
      draw(def);
      return nullptr;
    case SIG_EXIT:
      // Every way out but storing ends the trial, the menu key and the key
      // combinations included.
      if (!Edit.stored) {
        for (uint8_t i = 0; i < def.count; ++i) send(def, i, kEnd);
      } else {
        // Reads back what the controller stored, now that all is sent.
        DIS_Request(DIS_CommandJob(def.command, 0));
      }
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY0_PRESS:
    case SIG_KEY6_PRESS:
      change(def, 1);
      return nullptr;
    case SIG_KEY2_PRESS:
    case SIG_KEY5_PRESS:
      change(def, -1);
      return nullptr;
    case SIG_KEY1_PRESS:
      pressOk(me, def);
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      if (Edit.stored) SVC_ToCommissioningMenu(me);
      return nullptr;
    case SIG_KEY3_PRESS:
      SVC_ToCommissioningMenu(me);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}
