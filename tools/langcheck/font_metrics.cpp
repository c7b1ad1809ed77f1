/*
 * Converts between UTF-8 and code points and measures text against a GUI_Font; the width and the
 * missing-character checks both go through findGlyph, which walks the font's linked list of
 * character ranges.
 */
#include "tools/langcheck/font_metrics.h"

#include <algorithm>

namespace langcheck {

namespace {

const GUI_GlyphInfo* findGlyph(const GUI_Font& font, uint32_t c) {
  for (const GUI_CharRange* r = font.firstRange; r != nullptr; r = r->next) {
    // A range covers first..last inclusive and its glyphs are indexed from first: with a range
    // 0x20..0x7E, 'A' (0x41) is glyphs[0x21].
    if (c >= r->first && c <= r->last) return &r->glyphs[c - r->first];
  }
  return nullptr;
}

}  // namespace

std::string encodeUtf8(uint32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // Two bytes carry 11 bits: U+00E9 gives 0xC0|0x03 and 0x80|0x29, that is C3 A9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

std::vector<uint32_t> decodeUtf8(const std::string& text) {
  std::vector<uint32_t> out;
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    const size_t length = b < 0x80             ? 1
                          : (b & 0xE0) == 0xC0 ? 2
                          : (b & 0xF0) == 0xE0 ? 3
                          : (b & 0xF8) == 0xF0 ? 4
                                               : 0;
    // An invalid lead byte, a stray continuation byte among them, or a sequence cut off by the end
    // of the text yields one 0xFFFD, and decoding resumes at the next byte.
    if (length == 0 || i + length > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // 0x7F >> length keeps the lead byte's payload bits: 0x1F for two bytes, 0x0F for three, 0x07
    // for four.
    uint32_t c = length == 1 ? b : b & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(c);
    i += length;
  }
  return out;
}

bool fontHasChar(const GUI_Font& font, uint32_t c) { return findGlyph(font, c) != nullptr; }

int widestLine(const GUI_Font& font, const std::string& text) {
  int widest = 0, line = 0;
  for (const uint32_t c : decodeUtf8(text)) {
    if (c == '\n') {
      line = 0;
      continue;
    }
    if (const GUI_GlyphInfo* g = findGlyph(font, c)) line += g->advance * font.magnificationX;
    // Taking the maximum after every character lets the last line count without a trailing '\n'.
    widest = std::max(widest, line);
  }
  return widest;
}

std::vector<uint32_t> missingChars(const GUI_Font& font, const std::string& text) {
  std::vector<uint32_t> missing;
  for (const uint32_t c : decodeUtf8(text)) {
    if (c == '\n' || fontHasChar(font, c)) continue;
    // The linear search keeps first-appearance order and drops repeats.
    if (std::find(missing.begin(), missing.end(), c) == missing.end()) missing.push_back(c);
  }
  return missing;
}

}  // namespace langcheck
