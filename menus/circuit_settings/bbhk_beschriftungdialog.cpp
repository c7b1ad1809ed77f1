// The name of the active circuit, entered character by character with a
// wheel over the current language's name characters.
#include <cstring>

#include "data/data_image.h"
#include "data/dis_write.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/circuit_settings/circuit_settings_states.h"
#include "menus/circuit_settings/name_charset.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr TextId kTextLabel1 = 130;  // "HK1"
constexpr TextId kTextLabel2 = 131;  // "HK2"
// Positions 0 to 16; the buffer always holds 17 units, blank-padded.
constexpr uint8_t kNameLength = 17;
constexpr uint8_t kLastPosition = kNameLength - 1;
constexpr uint16_t kBlank = ' ';
// The framed box and the text area inside it.
constexpr GUI_Rect kBox{20, 68, 219, 90};
// The text area is 218 - 21 + 1 = 198 pixels wide.
constexpr int kTextX0 = 21;
constexpr int kTextX1 = 218;
constexpr GUI_Rect kWheelArea{0, 28, 239, 131};
constexpr int kWheelWidth = 30;
// The wheel: offsets in the set and the rows they are shown in.
struct WheelRow {
  int offset;
  int16_t y0;
  int16_t y1;
};
// Positive offsets are drawn above the box, negative ones below it.
constexpr WheelRow kWheel[] = {
    {.offset = 2, .y0 = 28, .y1 = 46},
    {.offset = 1, .y0 = 48, .y1 = 67},
    {.offset = -1, .y0 = 91, .y1 = 110},
    {.offset = -2, .y0 = 112, .y1 = 131},
};

// Shared by the dialog and its feedback state; Position and Scroll are changed by BBHK_Feedback as
// well.
uint8_t Circuit;
uint16_t Buffer[kNameLength];
uint8_t Position;
int Scroll;  // pixels of the name left of the box
bool Changed;

uint8_t language() { return TXT_GetLanguage(); }
TextId nameText() { return Circuit == 2 ? kTextCircuitName2 : kTextCircuitName1; }

// At most 17 units are decoded; units past the decoded count and zero units become blanks, so
// "Bad" gives B, a, d and 14 blanks.
void loadBuffer() {
  uint16_t units[kNameLength];
  const char* name = TXT_Text(nameText());
  const int n = GUI_DecodeUtf8Text(name, static_cast<int>(std::strlen(name)), units, kNameLength);
  for (uint8_t i = 0; i < kNameLength; ++i) Buffer[i] = i < n && units[i] != 0 ? units[i] : kBlank;
}

// x of character i from the start of the name.
int charX(uint8_t index) {
  int x = 0;
  for (uint8_t i = 0; i < index; ++i) x += GUI_GetCharWidth(Buffer[i]);
  return x;
}

// Keeps the cursor character between x 21 and 218.
void scrollToCursor() {
  // Example: cursor character from x 190 with width 12 gives x1 201; with Scroll 0, 201 is not
  // below 198, so Scroll becomes 4 and the character spans 186 to 197 of the area. A cursor left
  // of Scroll sets Scroll to its own x.
  const int x0 = charX(Position);
  const int x1 = x0 + GUI_GetCharWidth(Buffer[Position]) - 1;
  const int width = kTextX1 - kTextX0 + 1;
  if (x0 < Scroll) Scroll = x0;
  if (x1 - Scroll >= width) Scroll = x1 - width + 1;
}

void drawBox() {
  GUI_ClearAreaRect(&kBox);
  GUI_DrawFrame(kBox.x0, kBox.y0, kBox.x1, kBox.y1);
  const GUI_Rect inside{kTextX0, kBox.y0 + 1, kTextX1, kBox.y1 - 1};
  // The clip is restored at the end, so later drawing is not cut to the box.
  const GUI_Rect previousClip = GUI_GetClip();
  GUI_SetClip(&inside);
  const int y = kBox.y0 + 2;
  int x = kTextX0 - Scroll;
  for (uint8_t i = 0; i < kNameLength; ++i) {
    GUI_DrawCharAt(Buffer[i], x, y);
    const int w = GUI_GetCharWidth(Buffer[i]);
    // A Position of kNameLength matches no index and inverts nothing.
    if (i == Position) GUI_InvertArea(x, inside.y0, x + w - 1, inside.y1);
    x += w;
  }
  GUI_SetClip(&previousClip);
}

// The neighbours of the cursor character in the set, above and below it.
void drawWheel() {
  GUI_ClearArea(kWheelArea.x0, kWheelArea.y0, kWheelArea.x1, kBox.y0 - 1);
  GUI_ClearArea(kWheelArea.x0, kBox.y1 + 1, kWheelArea.x1, kWheelArea.y1);
  // The wheel is centred on the cursor character on screen, then held inside x 0 to 239, so x0
  // stays between 0 and 210.
  const int centre = kTextX0 - Scroll + charX(Position) + GUI_GetCharWidth(Buffer[Position]) / 2;
  int x0 = centre - kWheelWidth / 2;
  if (x0 < 0) x0 = 0;
  if (x0 > 239 - kWheelWidth + 1) x0 = 239 - kWheelWidth + 1;
  const int index = NCS_IndexOf(language(), Buffer[Position]);
  for (const WheelRow& row : kWheel) {
    // Zero-filled with one byte kept out of the encoding, the text stays terminated.
    char text[4] = {};
    const uint16_t c = NCS_At(language(), index + row.offset);
    GUI_EncodeUtf8Text(&c, 1, text, sizeof text - 1);
    const GUI_Rect r{static_cast<int16_t>(x0), row.y0, static_cast<int16_t>(x0 + kWheelWidth - 1), row.y1};
    Menu_DrawString(text, r, kAlignCentred);
  }
}

void drawName() {
  scrollToCursor();
  drawBox();
  drawWheel();
}

// The name left, cut before the label "HK1" or "HK2" of a plant with two circuits.
void drawTitle() {
  // With two or more circuits the name is shortened by kCircuitLabelRoom to leave room for the
  // circuit label on the right.
  const bool twoCircuits = MF_CircuitCount() >= 2;
  GUI_Rect nameRect = kTitleRect;
  if (twoCircuits) nameRect.x1 = static_cast<int16_t>(kTitleRect.x1 - kCircuitLabelRoom);
  Menu_DrawText(nameText(), nameRect, kAlignLeft);
  if (twoCircuits) Menu_DrawTitleRight(Circuit == 2 ? kTextLabel2 : kTextLabel1);
}

void drawScreen(uint8_t hint, bool wheel) {
  GUI_ClearScreen();
  drawTitle();
  Menu_DrawTitleLine();
  if (wheel) {
    drawName();
  } else {
    drawBox();
  }
  Menu_ShowHint(hint);
  LCD_Refresh();
}

void showHint(uint8_t hint) {
  Menu_ShowHint(hint);
  Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
  Menu_FlushHint();
}

// Replaces the cursor character with the one step places away in the current language's set and
// marks the name as changed, so OK sends it.
void turnWheel(int step) {
  const uint8_t index = NCS_IndexOf(language(), Buffer[Position]);
  Buffer[Position] = NCS_At(language(), index + step);
  Changed = true;
  drawName();
  LCD_RefreshArea(&kWheelArea);
  showHint(kHintSelectLeftRight);
}

// A step past position 0 or 16 leaves the cursor where it is but still redraws and shows the hint.
void moveCursor(int step) {
  const int next = Position + step;
  if (next >= 0 && next <= kLastPosition) Position = static_cast<uint8_t>(next);
  drawName();
  LCD_RefreshArea(&kWheelArea);
  showHint(Position == kLastPosition ? kHintTakeOverOk : kHintChangeUpDown);
}

// The name without trailing blanks, at least one character.
void store() {
  // Trailing blanks are cut but one character is always sent: 17 blanks give count 1, and "Bad"
  // with 14 blanks gives 3.
  uint8_t count = kNameLength;
  while (count > 1 && Buffer[count - 1] == kBlank) --count;
  DIS_SendCircuitName(Circuit, Buffer, count);
}

void toChoice(Hsm* me) { HSM_Tran(me, &BKE_Kontrasteinstellung, &BHKW_HKWahl, kInitReturn); }

}  // namespace

// Any circuit other than 2 is edited as circuit 1. Initialisation with kInitReturn keeps the
// buffer, cursor and scroll; any other parameter reloads the stored name. OK with no change
// returns without sending; key 3 returns without sending even after changes.
StateResult BBHK_BeschriftungDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BBHK_BeschriftungDialog", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      Circuit = DAT_GetCurrentCircuit() == 2 ? 2 : 1;
      return nullptr;
    case SIG_INIT:
      if (e->par != kInitReturn) {
        Position = 0;
        Scroll = 0;
        Changed = false;
        loadBuffer();
      }
      drawScreen(kHintChangeUpDown, true);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY0_PRESS:
      turnWheel(1);
      return nullptr;
    case SIG_KEY2_PRESS:
      turnWheel(-1);
      return nullptr;
    case SIG_KEY5_PRESS:
      moveCursor(-1);
      return nullptr;
    case SIG_KEY6_PRESS:
      moveCursor(1);
      return nullptr;
    // Timer C was armed by showHint after a key; its timeout puts the default hint back.
    case SIG_TIMER_C_TIMEOUT:
      Menu_ShowHint(kHintChangeUpDown);
      Menu_FlushHint();
      return nullptr;
    case SIG_KEY1_PRESS:
      if (!Changed) {
        toChoice(me);
        return nullptr;
      }
      store();
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BBHK_Feedback, 0);
      return nullptr;
    case SIG_KEY3_PRESS:
      toChoice(me);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}

// Any of the dialog's keys or the end of timer C returns to the circuit choice.
StateResult BBHK_Feedback(Hsm* me, const Event* e) {
  HSM_TraceState("BBHK_Feedback", e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      return nullptr;
    case SIG_INIT:
      Position = kNameLength;  // no character inverted
      Scroll = 0;
      // With wheel false only drawBox runs, so scrollToCursor and drawWheel, which index Buffer at
      // Position, are not reached with Position 17; Scroll 0 shows the name from its start.
      drawScreen(kHintTaken, false);
      Menu_ArmTimer(SIG_TIMER_C_SET, kHintTimeout);
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_KEY0_PRESS:
    case SIG_KEY1_PRESS:
    case SIG_KEY2_PRESS:
    case SIG_KEY3_PRESS:
    case SIG_KEY5_PRESS:
    case SIG_KEY6_PRESS:
    case SIG_TIMER_C_TIMEOUT:
      toChoice(me);
      return nullptr;
    default:
      return &BMM_Menuemonitor;
  }
}
