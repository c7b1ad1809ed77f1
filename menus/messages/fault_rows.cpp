/*
 * Draws one fault-record row. The source name goes left, after its two-digit 1-based number when
 * numbered, and the code goes right as two hex digits, so row 0 with code 26 shows "01" and "1A".
 */
#include "menus/messages/fault_rows.h"

#include <cstdio>

#include "menus/framework/menu_screen.h"

void FaultRow_Draw(FaultList list, const GUI_Rect* r, uint8_t row, bool numbered) {
  char text[48];
  if (numbered) {
    std::snprintf(text, sizeof text, "%02u %s", static_cast<unsigned>(row + 1),
                  TXT_Text(FLT_SourceText(list, row)));
    Menu_DrawString(text, *r, kAlignLeft);
  } else {
    Menu_DrawText(FLT_SourceText(list, row), *r, kAlignLeft);
  }
  std::snprintf(text, sizeof text, "%02X", FLT_Code(list, row));
  Menu_DrawString(text, *r, kAlignRight);
}
