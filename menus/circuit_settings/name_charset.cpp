/*
 * Parses the built-in character set text once, on the first query, into one array of 16-bit
 * character codes per language. Sets get their language index in the order of accepted data lines;
 * the tag before the first bar is not read. All three queries go through NCS_Count, which triggers
 * the parse.
 */
#include "menus/circuit_settings/name_charset.h"

#include <cstring>

#include "gui/core/gui.h"
#include "gui/core/text.h"

namespace {

constexpr uint8_t kLanguages = kLastLanguage + 1;

uint16_t Sets[kLanguages][kNameCharsetMax];
uint8_t Counts[kLanguages];
bool Loaded;

// Data lines look like "DE|abc...|"; lines starting with '#' are comments.
void load() {
  Loaded = true;
  const char* line = kNameCharsetData;
  uint8_t language = 0;
  while (*line != 0 && language < kLanguages) {
    const char* end = std::strchr(line, '\n');
    if (end == nullptr) end = line + std::strlen(line);
    // The text lies between the first bar of the line and the last one, found by scanning back
    // from the line end; "DE||" gives an empty set.
    const char* first = static_cast<const char*>(std::memchr(line, '|', static_cast<size_t>(end - line)));
    const char* last = end;
    while (last > line && last[-1] != '|') --last;
    if (*line != '#' && first != nullptr && last - 1 > first) {
      const int n = GUI_DecodeUtf8Text(first + 1, static_cast<int>(last - 1 - first - 1), Sets[language],
                                       kNameCharsetMax);
      // A negative decode result counts as an empty set.
      Counts[language++] = static_cast<uint8_t>(n > 0 ? n : 0);
    }
    line = *end != 0 ? end + 1 : end;
  }
}

}  // namespace

uint8_t NCS_Count(uint8_t language) {
  if (!Loaded) load();
  return language < kLanguages ? Counts[language] : 0;
}

uint16_t NCS_At(uint8_t language, int index) {
  const int count = NCS_Count(language);
  if (count == 0) return ' ';
  // Wraps both ways: with 30 characters, -1 gives 29 and 30 gives 0.
  index %= count;
  if (index < 0) index += count;
  return Sets[language][index];
}

uint8_t NCS_IndexOf(uint8_t language, uint16_t c) {
  const uint8_t count = NCS_Count(language);
  for (uint8_t i = 0; i < count; ++i)
    if (Sets[language][i] == c) return i;
  return 0;
}
