// Fuzz target for UTF-8 texts as the graphics layer gets them (translations,
// circuit names from the bus): two bytes choose font, alignment, wrapping
// and rectangle, the rest is the text. Decoding and encoding must give back
// the same characters, and measuring and drawing must stay inside the text
// and end.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "gui/core/gui.h"
#include "gui/core/gui_text_runs.h"
#include "platform/host_services.h"
#include "sim/virtual_time_host.h"

namespace {

constexpr size_t kMaxBytes = 4096;

bool startGraphics() {
  static VirtualTimeHost host(0);
  HOST_Install(&host);
  GUI_Startup();
  GUI_SelectUtf8();
  return true;
}

void checkRoundTrip(const char* bytes, int count) {
  static uint16_t codes[kMaxBytes], again[kMaxBytes];
  static char encoded[3 * kMaxBytes];
  const int n = GUI_DecodeUtf8Text(bytes, count, codes, count);
  if (n < 0 || n > count) std::abort();
  const int length = GUI_EncodeUtf8Text(codes, n, encoded, static_cast<int>(sizeof encoded));
  if (GUI_DecodeUtf8Text(encoded, length, again, n) != n || !std::equal(codes, codes + n, again))
    std::abort();
}

void draw(const char* text, uint8_t setup, uint8_t box) {
  static const GUI_Font* const kFonts[] = {&FontSmall, &FontNormal, &FontLarge, &FontNormal};
  GUI_SelectFont(kFonts[setup & 3]);
  const auto align = static_cast<uint16_t>((setup >> 2) & 15);
  const auto left = static_cast<int16_t>((box & 7) * 35 - 20);
  const auto top = static_cast<int16_t>(((box >> 3) & 7) * 25 - 20);
  const GUI_Rect rect{left, top, static_cast<int16_t>(left + ((box >> 6) + 1) * 70),
                      static_cast<int16_t>(top + 60)};
  GUI_ClearScreen();
  GUI_TextRunsClear();
  GUI_GetTextWidth(text);
  GUI_DrawTextInRect(text, &rect, align);
  GUI_DrawTextWrapped(text, &rect, align, setup >> 6 == 3 ? GUI_WRAPMODE_WORD : setup >> 6);
  GUI_DrawTextAt(text, left, top);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = startGraphics();
  (void)started;
  if (size < 2) return 0;
  const char* bytes = reinterpret_cast<const char*>(data + 2);
  const int count = static_cast<int>(std::min(size - 2, kMaxBytes));
  checkRoundTrip(bytes, count);
  const std::string text(bytes, static_cast<size_t>(count));  // a zero inside ends it early
  draw(text.c_str(), data[0], data[1]);
  return 0;
}
