/*
 * Formats and draws the clock values for the time and date screens. It keeps the flow those
 * screens belong to in one shared variable, which starts in the settings flow. BUD_TakeFlowFrom
 * sets it from an init parameter and leaves it unchanged on a return init. BUD_ToCommissioning
 * passes control back to the commissioning assistant.
 */
#include "menus/settings/bud_clock.h"

#include <cstdio>

#include "gui/core/gui.h"
#include "gui/core/text.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/framework/weekday_texts.h"
#include "menus/service/service_states.h"
#include "menus/settings/settings_states.h"

namespace {

ClockFlow Flow = ClockFlow::Settings;

}  // namespace

void BUD_FormatTime(const DateTime& t, char* out, int size) {
  // The modulo keeps each field to the two digits the format shows. For example, hour 25 prints as
  // 01.
  std::snprintf(out, static_cast<size_t>(size), "%02u:%02u", t.hour % 24u, t.minute % 60u);
}

void BUD_FormatDate(const DateTime& t, char* out, int size) {
  // A weekday outside 1 to 7 uses TEXT_NONE instead of reading past the table.
  const TextId weekday = t.weekday >= 1 && t.weekday <= 7 ? kShortWeekdayTexts[t.weekday - 1] : TEXT_NONE;
  std::snprintf(out, static_cast<size_t>(size), "%s %02u.%02u.%04u", TXT_Text(weekday), t.day % 100u,
                t.month % 100u, t.year % 10000u);
}

void BUD_DrawClockLine(uint16_t label, const char* value, const GUI_Rect& r, bool inverted) {
  GUI_ClearAreaRect(&r);
  Menu_DrawText(label, r, kAlignLeft);
  Menu_DrawString(value, r, kAlignRight);
  // The inverted box starts one pixel left of the value's text and runs to the line's right edge.
  if (inverted) GUI_InvertArea(r.x1 - GUI_GetTextWidth(value) - 1, r.y0, r.x1, r.y1);
}

ClockFlow BUD_Flow() { return Flow; }
void BUD_SetFlow(ClockFlow flow) { Flow = flow; }

void BUD_TakeFlowFrom(uint32_t par) {
  if (par == kInitReturn) return;
  Flow = par == kInitCommissioning  ? ClockFlow::Commissioning
         : par == kInitClockMessage ? ClockFlow::ClockMessage
                                    : ClockFlow::Settings;
}

void BUD_ToCommissioning(Hsm* me, uint32_t par) {
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BIA_InbetriebnahmeAssistent, par);
}
