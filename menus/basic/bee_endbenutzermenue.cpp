// The heating menu of the basic display: set-point, program, party and
// economy mode of the active heating circuit.

#include "gui/core/gui.h"
#include "menus/framework/menu_circuit.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_list_menu.h"
#include "menus/framework/menu_pictures.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/framework/menu_temperature.h"
#include "menus/heating/heating_states.h"
#include "menus/holiday_party_economy/holiday_party_economy_states.h"

namespace {

constexpr TextId kTextOn = 76;   // "Ein"
constexpr TextId kTextOff = 24;  // "Aus"
// The panel right of the list shows the value and picture of the line under the cursor.
constexpr GUI_Rect kPanelRect{159, 28, 239, 131};
constexpr int kPanelPictureX = 177;
constexpr int kPanelPictureY = 76;

// The order gives the line indexes 0 to 3 that drawPanel switches on, and kMenu's count of 4 must
// match it.
constexpr ListMenuLine kLines[] = {
    {.text = 209, .target = &BRT_RaumtemperaturTag, .help = 33},    // "Raum-Solltemp."
    {.text = 40, .target = &BetriebsartEinstellen, .help = 34},     // "Betriebsprogramm"
    {.text = 197, .target = &BPB_Partybetrieb, .help = 35},         // "Partybetrieb"
    {.text = 249, .target = &BSP_SparbetriebFeedback, .help = 36},  // "Sparbetrieb"
};

// A set-point the room dialog could not hold is no set-point.
bool roomSetpointValid() {
  // A set-point outside kRoomMinimumCelsius to kRoomMaximumCelsius is formatted as invalid.
  const auto celsius = static_cast<int>(DAT_Get(df::RoomSetTemperature));
  return celsius >= kRoomMinimumCelsius && celsius <= kRoomMaximumCelsius;
}

void drawPanelValue(const char* text) {
  // The previous font is selected again, so later drawing keeps its font.
  const GUI_Font* previous = TXT_UseFontNormal();
  Menu_DrawString(text, kPanelValueRect, kAlignCentred);
  GUI_SelectFont(previous);
}

void drawProgramPicture() {
  MenuPicture picture;
  // Program values 5, 0, 3 and 4 choose a picture; any other value returns with no picture drawn.
  switch (DAT_Get(df::OperatingProgram)) {
    case 5:
      picture = MenuPicture::ProgramOff;
      break;
    case 0:
      picture = MenuPicture::ProgramHotWaterOnly;
      break;
    case 3:
    case 4:
      picture = MenuPicture::ProgramHeatingAndHotWater;
      break;
    default:
      return;
  }
  const int height = picture == MenuPicture::ProgramHeatingAndHotWater ? 77 : 45;
  // The picture is centred: with height 45 the top is (160 - 45) / 2 = 57.
  MenuPic_Draw(picture, (400 - MenuPic_Width(picture)) / 2, (160 - height) / 2);
}

void drawPanel(uint8_t line) {
  GUI_ClearAreaRect(&kPanelRect);
  GUI_DrawVertical(160, 29, 130);
  char value[24];
  switch (line) {
    case 0:
      Menu_FormatTemperature(static_cast<int>(DAT_Get(df::RoomSetTemperature)), roomSetpointValid(), value,
                             sizeof value);
      drawPanelValue(value);
      MenuPic_Draw(MenuPicture::RoomTemperature, kPanelPictureX, kPanelPictureY);
      break;
    case 1:
      drawProgramPicture();
      break;
    case 2:
      MenuPic_Draw(MenuPicture::Party, kPanelPictureX, kPanelPictureY);
      drawPanelValue(TXT_Text(DAT_Flag(df::PartyMode) != 0 ? kTextOn : kTextOff));
      break;
    default:
      MenuPic_Draw(MenuPicture::Economy, kPanelPictureX, kPanelPictureY);
      drawPanelValue(TXT_Text(DAT_Flag(df::EconomyMode) != 0 ? kTextOn : kTextOff));
      break;
  }
}

void drawLine(const GUI_Rect* r, uint8_t line) {
  ListMenu_DrawLineText(r, line);
  // Only the line under the cursor draws the panel, so redrawing the lines after a cursor move
  // also redraws the panel.
  if (line == BMM_ListCursor()) drawPanel(line);
}

ListMenuMemory Memory;
constexpr ListMenuDef kMenu{.lines = kLines,
                            .count = 4,
                            .layout = {0, 158, 29, 24, 2, 4},
                            .drawTitle = &Menu_DrawCircuitNameTitle,
                            .drawLine = &drawLine,
                            .memory = &Memory};

}  // namespace

// Lifecycle signals go to ListMenu_HandleLifecycle first. Key 3 returns to the basic display with
// kInitReturn, keys 5 and 6 change the circuit, and the menu tick refreshes the shown values;
// signals the list does not take go to BMM_Menuemonitor.
StateResult BEE_Endbenutzermenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEE_Endbenutzermenue", e->sig);
  if (ListMenu_HandleLifecycle(&kMenu, e)) return nullptr;
  switch (e->sig) {
    case SIG_KEY3_PRESS:
      HSM_Tran(me, &BKE_Kontrasteinstellung, &BGA_Grundanzeige, kInitReturn);
      return nullptr;
    case SIG_KEY5_PRESS:
      Menu_ChangeCircuit(me, false);
      return nullptr;
    case SIG_KEY6_PRESS:
      Menu_ChangeCircuit(me, true);
      return nullptr;
    case SIG_MENU_TICK:
      ListMenu_Refresh(me, &BEE_Endbenutzermenue, &kMenu);
      return nullptr;
    default:
      break;
  }
  if (ListMenu_Handle(me, e, &kMenu)) return nullptr;
  return &BMM_Menuemonitor;
}
