/*
 * Gathers the drawing that all menu screens share: title variants, the circuit indicator, the hint
 * line, temperature conversion and formatting, and posts to the timer, backlight and key tasks.
 * ShownHint keeps the last hint so that redraws can repeat it. RefusedAtKey is a count snapshot
 * taken by Menu_NoteKey at a key press; a later kHintTaken turns into kHintNotTaken when the data
 * layer has refused writes since. So Menu_NoteKey must run before the action whose result the hint
 * reports.
 */
#include "menus/framework/menu_screen.h"

#include <cstdio>

#include "data/dis_write_merge.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "kernel/key_task.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_state.h"

// Indexed by the hint constants, so the order must match them; kHintNone is both the size and the
// value meaning no hint.
const TextId kMenuHintTexts[kHintNone] = {
    284,  // "Wählen mit ♯"
    283,  // "Wählen mit ♮"
    18,   // "Ändern mit ♯"
    17,   // "Ändern mit ♮"
    16,   // "Ändern mit ♰"
    295,  // "Weiter mit OK"
    35,   // "Beenden mit OK"
    270,  // "Übernommen"
    189,  // "Nicht übernommen"
    269,  // "Übernehmen mit OK"
    140,  // "Ist eingestellt"
    233,  // "Siehe Fernbedienung"
    118,  // "Heizkreis gewechselt"
    299,  // "Wurde gewählt"
    83,   // "Entriegeln mit Reset"
    49,   // "Bitte warten"
    311,  // "Zurück mit ♳"
    207,  // "Quittieren mit OK"
    296,  // "Weiter mit ♯"
};

namespace {

constexpr TextId kTextCelsius = 3;          // "°C"
constexpr TextId kTextFahrenheit = 4;       // "°F"
constexpr TextId kTextInvalid = 0;          // "---"
constexpr TextId kTextCircuitLabel1 = 130;  // "HK1"
constexpr TextId kTextCircuitLabel2 = 131;  // "HK2"

constexpr const char* kIndicatorOpen = "\u266C";
constexpr const char* kIndicatorClose = "\u266D";
// The indicator's label is inverted within these rows, and kIndicatorLabelGap keeps it that many
// pixels from the closing sign.
constexpr int kIndicatorBoxTop = 3;
constexpr int kIndicatorBoxBottom = 23;
constexpr int kIndicatorLabelGap = 5;

uint16_t RefusedAtKey;  // refused writes counted when the last key came
uint8_t ShownHint = kHintNone;

int textWidth(const char* text) { return GUI_GetTextWidth(text); }

TextId circuitLabel(uint8_t circuit) { return circuit == 2 ? kTextCircuitLabel2 : kTextCircuitLabel1; }

// Width of the indicator at the right end of the title bar.
int indicatorWidth(uint8_t circuit) {
  const int label = textWidth(TXT_Text(circuitLabel(circuit)));
  return textWidth(kIndicatorOpen) + label + textWidth(kIndicatorClose) + 10;
}

}  // namespace

// An index outside the table gives TEXT_NONE.
TextId Menu_HintText(uint8_t index) { return index < kHintNone ? kMenuHintTexts[index] : TEXT_NONE; }

void Menu_DrawLargeWrapped(TextId text, const GUI_Rect& r) {
  const GUI_Font* previous = TXT_UseFontLarge();
  GUI_DrawTextWrapped(TXT_Text(text), &r, kAlignCentred, GUI_WRAPMODE_WORD);
  GUI_SelectFont(previous);
}

void Menu_DrawString(const char* text, const GUI_Rect& r, uint16_t align) {
  GUI_DrawTextInRect(text, &r, align);
}

void Menu_DrawText(TextId text, const GUI_Rect& r, uint16_t align) {
  Menu_DrawString(TXT_Text(text), r, align);
}

void Menu_ClearTitle() { GUI_ClearAreaRect(&kTitleClearRect); }

void Menu_DrawTitle(TextId text) { Menu_DrawText(text, kTitleRect, kAlignLeft); }
void Menu_DrawTitleCentred(TextId text) { Menu_DrawText(text, kTitleRect, kAlignCentred); }
void Menu_DrawTitleRight(TextId text) { Menu_DrawText(text, kTitleRect, kAlignRight); }
void Menu_DrawTitleString(const char* text, uint16_t align) { Menu_DrawString(text, kTitleRect, align); }
void Menu_DrawTitleLine() { GUI_DrawHorizontal(kTitleLineY, 0, LCD_XSIZE - 1); }

// The middle text starts where the left text ends. With two or more circuits, the circuit label
// takes the right end and the middle text is centred in the space between; otherwise it is
// right-aligned.
void Menu_DrawTitlePair(TextId left, TextId middle) {
  Menu_DrawTitle(left);
  const bool twoCircuits = MF_CircuitCount() >= 2;
  GUI_Rect middleRect = kTitleRect;
  middleRect.x0 = static_cast<int16_t>(kTitleRect.x0 + textWidth(TXT_Text(left)));
  if (twoCircuits) {
    const TextId label = circuitLabel(DAT_GetCurrentCircuit());
    Menu_DrawTitleRight(label);
    middleRect.x1 = static_cast<int16_t>(kTitleRect.x1 - textWidth(TXT_Text(label)));
  }
  Menu_DrawText(middle, middleRect, twoCircuits ? kAlignCentred : kAlignRight);
}

// Clears a strip of indicatorWidth at the right end of the title. The signs go at both edges of
// that strip, and the label sits right-aligned kIndicatorLabelGap pixels before the closing sign,
// then is inverted.
void Menu_DrawCircuitIndicator(uint8_t circuit) {
  const int width = indicatorWidth(circuit);
  const int x0 = kTitleRect.x1 - width + 1;
  GUI_ClearArea(x0, kTitleRect.y0, kTitleRect.x1, kTitleRect.y1);
  const GUI_Rect box{static_cast<int16_t>(x0), kTitleRect.y0, kTitleRect.x1, kTitleRect.y1};
  Menu_DrawString(kIndicatorOpen, box, kAlignLeft);
  Menu_DrawString(kIndicatorClose, box, kAlignRight);
  const char* label = TXT_Text(circuitLabel(circuit));
  const int labelRight = kTitleRect.x1 - textWidth(kIndicatorClose) - kIndicatorLabelGap;
  const GUI_Rect labelBox{static_cast<int16_t>(labelRight - textWidth(label) - 1), kIndicatorBoxTop,
                          static_cast<int16_t>(labelRight), kIndicatorBoxBottom};
  Menu_DrawString(label, labelBox, kAlignCentred);
  GUI_InvertArea(labelBox.x0, labelBox.y0, labelBox.x1, labelBox.y1);
}

void Menu_DrawTitleWithCircuit(TextId text) {
  const uint8_t circuit = DAT_GetCurrentCircuit();
  GUI_Rect left = kTitleRect;
  // The title text is confined to the left of the indicator so the two never overlap.
  left.x1 = static_cast<int16_t>(kTitleRect.x1 - indicatorWidth(circuit));
  Menu_DrawText(text, left, kAlignLeft);
  Menu_DrawCircuitIndicator(circuit);
}

void Menu_DrawCircuitTitle() {
  Menu_DrawTitleWithCircuit(DAT_GetCurrentCircuit() == 2 ? kTextCircuitName2 : kTextCircuitName1);
}

// The indicator is drawn only with two or more circuits; one circuit gets its name as a plain
// title.
void Menu_DrawCircuitNameTitle() {
  if (MF_CircuitCount() >= 2) {
    Menu_DrawCircuitTitle();
  } else {
    Menu_DrawTitle(DAT_GetCurrentCircuit() == 2 ? kTextCircuitName2 : kTextCircuitName1);
  }
}

void Menu_DrawTitleWithLabel(TextId text) { Menu_DrawTitlePair(text, TEXT_NONE); }

void Menu_NoteKey() { RefusedAtKey = DIS_RefusedWrites(); }

void Menu_ShowHint(uint8_t index) {
  // The substituted index is what ShownHint keeps, so a redraw repeats "not taken" too.
  if (index == kHintTaken && DIS_RefusedWrites() != RefusedAtKey) index = kHintNotTaken;
  ShownHint = index;
  GUI_ClearAreaRect(&kHintClearRect);
  // An index of kHintNone or more only clears the hint area; the line above it is drawn again
  // either way.
  if (index < kHintNone) Menu_DrawText(Menu_HintText(index), kHintRect, kAlignCentred);
  GUI_DrawHorizontal(kHintLineY, 0, LCD_XSIZE - 1);
}

void Menu_FlushHint() { LCD_RefreshArea(&kHintClearRect); }
uint8_t Menu_ShownHint() { return ShownHint; }

void Menu_RedrawAsRefresh() { AO_Post(AO_BED, SIG_MENU_TICK, 0); }

void Menu_ArmTimer(Signal setSignal, uint32_t ticks) { AO_Post(AO_DTM, setSignal, ticks); }
void Menu_BacklightOperating() { AO_Post(AO_BEL, SIG_BEL_RAMP_LEVEL2, 0); }
void Menu_BacklightScreenSaver() { AO_Post(AO_BEL, SIG_BEL_RAMP_LEVEL1, 0); }

void Menu_DropKeysTypedAhead() { TAS_DropKeysUnlessStill(AO_GetState(AO_BED)); }

// Each menu state's Exit calls this: timer C is armed with 0 ticks, typed-ahead keys are dropped,
// and the key task gets SIG_TAS_ACCEL with 0.
void Menu_CommonExit() {
  Menu_ArmTimer(SIG_TIMER_C_SET, 0);
  Menu_DropKeysTypedAhead();
  AO_Post(AO_TAS, SIG_TAS_ACCEL, 0);
}

void Menu_RedrawInPlace(Hsm* me, StateHandler self, uint32_t parameter) {
  // The state is both source and target, so its Init runs again with the given parameter.
  HSM_Tran(me, self, self, parameter);
}

int Menu_CelsiusToShown(int celsius) {
  if (!MF_Fahrenheit()) return celsius;
  // Computes F = C * 1.8 + 32 in tenths, rounded half away from zero: 21 gives (378 + 5) / 10 + 32
  // = 70; -7 gives (-126 - 5) / 10 + 32 = 19.
  return (celsius >= 0 ? celsius * 18 + 5 : celsius * 18 - 5) / 10 + 32;
}

int Menu_ShownToCelsius(int shown) {
  if (!MF_Fahrenheit()) return shown;
  const int above = (shown - 32) * 10;
  // Inverse of the above: adds half of 18 before dividing, away from zero. 70 gives (380 + 9) / 18
  // = 21; 23 gives (-90 - 9) / 18 = -5.
  return (shown >= 32 ? above + 9 : above - 9) / 18;
}

void Menu_FormatShownTemperature(int shown, char* out, int size) {
  char unit[16];
  TXT_GetText(MF_Fahrenheit() ? kTextFahrenheit : kTextCelsius, unit, sizeof unit);
  // snprintf truncates to size, so a short buffer cuts the unit rather than overrunning.
  std::snprintf(out, static_cast<size_t>(size), "%d%s", shown, unit);
}

void Menu_FormatTemperature(int celsius, bool valid, char* out, int size) {
  char unit[16];
  TXT_GetText(MF_Fahrenheit() ? kTextFahrenheit : kTextCelsius, unit, sizeof unit);
  // An invalid value still shows the unit after the invalid-value text.
  if (!valid) {
    std::snprintf(out, static_cast<size_t>(size), "%s%s", TXT_Text(kTextInvalid), unit);
    return;
  }
  std::snprintf(out, static_cast<size_t>(size), "%d%s", Menu_CelsiusToShown(celsius), unit);
}
