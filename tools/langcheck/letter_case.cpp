#include "tools/langcheck/letter_case.h"

#include "tools/langcheck/font_metrics.h"

namespace langcheck {

namespace {

// Latin Extended-A pairs its capitals and small letters as even/odd,
// except in the stretches where the capital is the odd code point.
bool capitalIsOdd(uint32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }

}  // namespace

uint32_t lowerCase(uint32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  if (c == 0x130) return 'i';  // Turkish capital dotted I
  if (c == 0x178) return 0xFF;
  if (c >= 0x100 && c <= 0x17F && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    const bool odd = (c & 1) != 0;
    if (capitalIsOdd(c)) return odd ? c + 1 : c;
    return odd ? c : c + 1;
  }
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  return c;
}

bool isUpperCase(uint32_t c) { return lowerCase(c) != c; }

bool isLetter(uint32_t c) {
  const uint32_t l = lowerCase(c);
  return (l >= 'a' && l <= 'z') || (l >= 0xDF && l <= 0xFF && l != 0xF7) || (l >= 0x100 && l <= 0x17F) ||
         (l >= 0x430 && l <= 0x45F);
}

std::string lowerCase(const std::string& text) {
  std::string out;
  for (const uint32_t c : decodeUtf8(text)) out += encodeUtf8(lowerCase(c));
  return out;
}

}  // namespace langcheck
