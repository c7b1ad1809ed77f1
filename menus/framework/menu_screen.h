// Screen areas, title bar, hint line, timers and the exit step that every
// menu shares.
#pragma once

#include <cstdint>

#include "gui/core/gui_types.h"
#include "gui/core/text.h"
#include "kernel/hsm.h"
#include "kernel/signals.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_text_fit.h"

// Alignments: horizontal part and vertical centring.
constexpr uint16_t kAlignLeft = 12;
constexpr uint16_t kAlignRight = 13;
constexpr uint16_t kAlignCentred = 14;

constexpr GUI_Rect kTitleClearRect{0, 0, 239, 27};
constexpr GUI_Rect kContentRect{0, 28, 239, 131};
constexpr GUI_Rect kHintClearRect{0, 132, 239, 159};
constexpr int kTitleLineY = 27;
constexpr int kHintLineY = 132;

// Hint indices of Menu_ShowHint.
enum MenuHint : uint8_t {
  kHintSelectUpDown = 0,
  kHintSelectLeftRight = 1,
  kHintChangeUpDown = 2,
  kHintChangeLeftRight = 3,
  kHintChangeAll = 4,
  kHintContinueOk = 5,
  kHintFinishOk = 6,
  kHintTaken = 7,
  kHintNotTaken = 8,
  kHintTakeOverOk = 9,
  kHintIsSet = 10,
  kHintSeeRemote = 11,
  kHintCircuitChanged = 12,
  kHintWasChosen = 13,
  kHintUnlockReset = 14,
  kHintPleaseWait = 15,
  kHintBackWith = 16,
  kHintAcknowledgeOk = 17,
  kHintContinueDown = 18,
  kHintNone = 19,
};
// The hint line's texts, by hint.
extern const TextId kMenuHintTexts[kHintNone];
TextId Menu_HintText(uint8_t index);

void Menu_ClearTitle();
void Menu_DrawTitle(TextId text);
void Menu_DrawTitleCentred(TextId text);
void Menu_DrawTitleRight(TextId text);
void Menu_DrawTitleLine();
void Menu_DrawTitlePair(TextId left, TextId middle);
void Menu_DrawCircuitIndicator(uint8_t circuit);
void Menu_DrawTitleWithCircuit(TextId text);
void Menu_DrawCircuitTitle();
// The active circuit's name; with two circuits also its indicator.
void Menu_DrawCircuitNameTitle();
// `text` left and, with two circuits, the active circuit's label right.
void Menu_DrawTitleWithLabel(TextId text);
// Title text as a string (for titles with a value).
void Menu_DrawTitleString(const char* text, uint16_t align);

// "Übernommen" (kHintTaken) is only said for what the link took: when a
// write found the telegram queue full since the last key, it shows
// "Nicht übernommen" instead.
void Menu_ShowHint(uint8_t index);
void Menu_FlushHint();
// The hint shown last, for a redraw that keeps it.
uint8_t Menu_ShownHint();
// Every key starts a new action whose writes the hint speaks of.
void Menu_NoteKey();

// Draws `text` into `r` with the current font.
void Menu_DrawText(TextId text, const GUI_Rect& r, uint16_t align);
void Menu_DrawString(const char* text, const GUI_Rect& r, uint16_t align);
// `text` in the big font, centred in `r`, broken into lines at blanks where
// it is wider than `r`.
void Menu_DrawLargeWrapped(TextId text, const GUI_Rect& r);

// Timer requests to the timer task (ticks of 100 ms; 0 stops).
void Menu_ArmTimer(Signal setSignal, uint32_t ticks);
void Menu_BacklightOperating();
void Menu_BacklightScreenSaver();

// Stops the hint timer, drops the keys typed ahead for the screen left and
// ends key acceleration.
void Menu_CommonExit();
// Keys queued for the menus are dropped once the current event is handled,
// unless the same screen shows again by then: a screen that redraws or
// re-checks itself (periodic refresh, new data, a time-out) by leaving and
// entering its state keeps the keys pressed meanwhile.
void Menu_DropKeysTypedAhead();

// The fallback of SIG_MENU_REDRAW for screens that keep no state a
// periodic refresh would lose: it is handed on as one.
void Menu_RedrawAsRefresh();

// Redraws a menu in place: leaves `self` and enters it again through its
// Init with `parameter`.
void Menu_RedrawInPlace(Hsm* me, StateHandler self, uint32_t parameter = kInitRedraw);

// Text of a temperature in whole °C, shown in the unit the user chose:
// "53°C", "127°F", or "---°C" when invalid.
void Menu_FormatTemperature(int celsius, bool valid, char* out, int size);
// Whole degrees Celsius to the unit shown and back (F = (C * 18 + 5) / 10
// + 32, C = ((F - 32) * 10 + 9) / 18, rounded away from zero).
int Menu_CelsiusToShown(int celsius);
int Menu_ShownToCelsius(int shown);
// A value already in the unit shown, with its unit: "21°C", "70°F".
void Menu_FormatShownTemperature(int shown, char* out, int size);
