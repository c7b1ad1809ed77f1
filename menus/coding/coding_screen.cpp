/*
 * Draws the coding screens from one shared CodingView and the coding level held in the data
 * fields. CP_TakeRecord copies the controller's last record into the view. CP_DrawScreen,
 * CP_RedrawBody and CP_DrawBand then render the header, the level-1 description and the
 * address/value band from it, and send only the areas they touched to the LCD. The band sits at a
 * height that depends on the level, so every band rectangle is derived through band(). On level 2,
 * timer A drives the header blink: CP_StartBlink arms it, and CP_Blink flips BlinkPhase, redraws
 * the header and rearms.
 */
#include "menus/coding/coding_screen.h"

#include <cstdio>

#include "data/coding_fields.h"
#include "data/data_fields.h"
#include "data/dis_coding.h"
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/coding/coding_states.h"
#include "menus/coding/coding_texts.h"
#include "menus/framework/menu_pictures.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"
#include "menus/service/service_states.h"

namespace {

constexpr TextId kTextCod1 = 59;  // "Cod.1"
constexpr TextId kTextCod2 = 60;  // "Cod.2"
// Full width, from just under the title down to row 159; a move with PAR_INIT_CODIERUNG clears and
// sends only this area, so the header stays.
constexpr GUI_Rect kBelowHeader{0, 28, 239, 159};
// Address/value band: level 1 under the description, level 2 higher up.
constexpr int16_t kBandTop1 = 81;
// Level 2 draws no description (drawDescription returns early), so its band can sit higher.
constexpr int16_t kBandTop2 = 55;
// Rows are inclusive: level 1 spans 81..130 and level 2 spans 55..104.
constexpr int16_t kBandHeight = 50;
constexpr int16_t kAddressX0 = 49;
constexpr int16_t kAddressX1 = 109;
constexpr int16_t kValueX0 = 129;
constexpr int16_t kValueX1 = 199;
// In Edit mode the value box reaches x 209 instead of 199, and CP_EditValueRect reports the same
// widened box.
constexpr int16_t kEditWidening = 10;
// The value text is drawn 3 pixels inside each side of its box so it does not touch the frame.
constexpr int16_t kValueInset = 3;
constexpr int kServiceSymbolSize = 22;
constexpr uint32_t kBlinkVisible = 8;  // 800 ms
constexpr uint32_t kBlinkHidden = 4;   // 400 ms

CodingView View;
// 1 is the visible phase, 0 the hidden one; the service symbol is left out only in phase 0 while
// calibration is flagged.
uint8_t BlinkPhase = 1;

GUI_Rect band() {
  const int16_t top = CP_Level() == 2 ? kBandTop2 : kBandTop1;
  // The bottom is top + 50 - 1 because rectangles are inclusive: level 1 gives {0, 81, 239, 130}.
  return {0, top, 239, static_cast<int16_t>(top + kBandHeight - 1)};
}

GUI_Rect box(int16_t x0, int16_t x1) {
  const GUI_Rect b = band();
  return {x0, b.y0, x1, b.y1};
}

// The group is read from the data field on every draw and is not cached in the view.
uint8_t group() { return static_cast<uint8_t>(DAT_Get(df::CodingGroup)); }

bool serviceSymbolReported() {
  return DAT_Flag(df::Calibration) != 0 || DAT_Flag(df::BurnerParametrisation) != 0;
}

// Level 1 always shows "Cod.1". Level 2 shows "Cod.2" unless calibration or burner parametrisation
// is flagged; then the service icon replaces it. Parametrisation alone gives a steady icon,
// because only a calibration flag lets phase 0 hide it.
void drawHeaderRight() {
  if (CP_Level() != 2) {
    Menu_DrawTitleRight(kTextCod1);
  } else if (!serviceSymbolReported()) {
    Menu_DrawTitleRight(kTextCod2);
  } else if (BlinkPhase != 0 || DAT_Flag(df::Calibration) == 0) {
    // The icon sits flush with the right edge of the title and is centred vertically above the
    // title line.
    MenuPic_Draw(MenuPicture::IconService, kTitleRect.x1 - kServiceSymbolSize,
                 (kTitleLineY - kServiceSymbolSize) / 2);
  }
}

void drawHeader() {
  Menu_ClearTitle();
  Menu_DrawTitle(CP_GroupTitle(group()));
  drawHeaderRight();
  Menu_DrawTitleLine();
}

void drawDescription() {
  if (CP_Level() != 1) return;
  GUI_ClearAreaRect(&kCodingDescriptionRect);
  Menu_DrawText(CP_Description(group(), View.address), kCodingDescriptionRect, kAlignLeft);
}

// The value is shown as the controller sent it, inside its limits or not:
// the contractor must see what the controller holds. A value too wide for
// the big font falls back to the normal one, so it never leaves its box.
void drawValue(const GUI_Rect& r) {
  char text[8];
  // Eight characters hold any int16_t: "-32768" is six characters plus the terminator.
  std::snprintf(text, sizeof text, "%d", View.value);
  const GUI_Rect inner{static_cast<int16_t>(r.x0 + kValueInset), r.y0,
                       static_cast<int16_t>(r.x1 - kValueInset), r.y1};
  const GUI_Font* previous = TXT_UseFontLarge();
  // The box width is inclusive. The plain value box gives an inner box of 132..196, which is 65
  // pixels; the widened box gives 132..206, which is 75 pixels.
  if (GUI_GetTextWidth(text) > inner.x1 - inner.x0 + 1) GUI_SelectFont(&FontNormal);
  Menu_DrawString(text, inner, kAlignRight);
  // Restores the caller's font, including when the fallback font was selected.
  GUI_SelectFont(previous);
}

void frame(const GUI_Rect& r) { GUI_DrawFrame(r.x0, r.y0, r.x1, r.y1); }

}  // namespace

CodingView& CP_View() { return View; }

// Any stored level other than 2 counts as level 1.
uint8_t CP_Level() { return DAT_Get(df::CodingLevel) == 2 ? 2 : 1; }

void CP_TakeRecord() {
  const CodingRecord record = DIS_CodingRecord();
  View.address = record.address;
  View.value = record.value;
  // hasValue is set only here; CP_DrawBand leaves the value box empty until a record has been
  // taken.
  View.hasValue = true;
}

bool CP_RecordEditable() {
  const CodingRecord record = DIS_CodingRecord();
  // A record whose minimum exceeds its maximum stays read-only even when it is valid.
  return DIS_CodingRecordValid() && record.minimum <= record.maximum;
}

void CP_EditValueRect(int16_t* x0, int16_t* y0, int16_t* x1, int16_t* y1) {
  const GUI_Rect r = box(kValueX0, kValueX1 + kEditWidening);
  *x0 = r.x0, *y0 = r.y0, *x1 = r.x1, *y1 = r.y1;
}

void CP_DrawBand(CodingBand mode) {
  const GUI_Rect b = band();
  GUI_ClearAreaRect(&b);
  const GUI_Font* previous = TXT_UseFontLarge();
  // The colon is centred across the whole band, which places it in the gap between the address box
  // (49..109) and the value box (129..199).
  Menu_DrawString(":", b, kAlignCentred);
  char address[4];
  // Two uppercase hex digits plus the terminator fit in four bytes; for example, address 0xA2
  // shows "A2".
  std::snprintf(address, sizeof address, "%02X", View.address);
  const GUI_Rect addressBox = box(kAddressX0, kAddressX1);
  Menu_DrawString(address, addressBox, kAlignCentred);
  GUI_SelectFont(previous);
  const GUI_Rect valueBox = box(kValueX0, mode == CodingBand::Edit ? kValueX1 + kEditWidening : kValueX1);
  if (View.hasValue) drawValue(valueBox);
  // Browse frames the address, Edit frames the widened value box, and Plain draws no frame.
  if (mode == CodingBand::Browse) frame(addressBox);
  if (mode == CodingBand::Edit) frame(valueBox);
}

void CP_FlushBand() {
  const GUI_Rect b = band();
  LCD_RefreshArea(&b);
}

void CP_RedrawBody(CodingBand mode, bool withHeader) {
  if (withHeader) {
    drawHeader();
    LCD_RefreshArea(&kTitleClearRect);
  }
  drawDescription();
  LCD_RefreshArea(&kCodingDescriptionRect);
  CP_DrawBand(mode);
  CP_FlushBand();
}

void CP_DrawScreen(uint32_t par, CodingBand mode, uint8_t hint) {
  // With PAR_INIT_CODIERUNG the previous coding screen's header stays and only the area below it
  // is cleared and sent; otherwise the whole screen is rebuilt and refreshed.
  if (par == PAR_INIT_CODIERUNG) {
    GUI_ClearAreaRect(&kBelowHeader);
  } else {
    GUI_ClearScreen();
    drawHeader();
  }
  drawDescription();
  CP_DrawBand(mode);
  Menu_ShowHint(hint);
  if (par == PAR_INIT_CODIERUNG) {
    LCD_RefreshArea(&kBelowHeader);
  } else {
    LCD_Refresh();
  }
}

void CP_StartBlink(bool fresh) {
  if (CP_Level() != 2) return;
  // A fresh start always begins visible; a resumed blink keeps its phase and waits 8 ticks if
  // visible or 4 if hidden.
  if (fresh) BlinkPhase = 1;
  Menu_ArmTimer(SIG_TIMER_A_SET, BlinkPhase != 0 ? kBlinkVisible : kBlinkHidden);
}

void CP_StopBlink() { Menu_ArmTimer(SIG_TIMER_A_SET, 0); }

void CP_Blink() {
  if (CP_Level() != 2) return;
  // The phase flips only while calibration is flagged; without the flag it is forced back to 1, so
  // the header stays steady.
  BlinkPhase = DAT_Flag(df::Calibration) != 0 ? static_cast<uint8_t>(BlinkPhase ^ 1) : 1;
  drawHeader();
  LCD_RefreshArea(&kTitleClearRect);
  // Rearms timer A for the duration of the phase just entered.
  CP_StartBlink(false);
}

void CP_BrowseLinkOn() {
  AO_Post(AO_DIS, SIG_DIS_CYCLIC_OFF, 0);
  AO_Post(AO_TAS, SIG_TAS_ACCEL, kCodingAccel);
}

// Undoes the browse link: the common exit runs first, then the plant data is refreshed and the
// cyclic requests resume.
void CP_BrowseLinkOff() {
  Menu_CommonExit();
  DIS_CodingRefreshPlant();
  AO_Post(AO_DIS, SIG_DIS_CYCLIC_ON, 0);
}

StateHandler CP_BrowseState() { return CP_Level() == 2 ? &BCP_Codierung_2 : &BCP_Codierung_1; }

StateHandler CP_GroupMenu(uint8_t level) {
  return level == 2 ? &BCPM_Codierung_2_Menue : &BCPM_Codierung_1_Menue;
}

// The coding levels are lines of the service menu; Back returns there.
StateHandler CP_ServiceMenu() { return &BSVM_Servicemenue; }
