/*
 * Builds one LanguageReport per translation file and renders it as text. checkTranslation walks
 * every text id and files the text under missing or empty, or else measures it: it checks its
 * characters against the font and compares its widest line with the German one. formatReport
 * prints the four lists one line per finding, and formatTotals condenses them into a single line
 * of counts.
 */
#include "tools/langcheck/text_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tools/langcheck/font_metrics.h"

namespace langcheck {

using namespace langpack;

namespace {

std::string codePoint(uint32_t c) {
  char buffer[16];
  // Four hex digits at least: 0x2026 gives "U+2026", 0xE9 gives "U+00E9".
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
  return buffer;
}

void checkText(LanguageReport& r, int id, const std::string& text, const std::string& germanText,
               const GUI_Font& font) {
  const auto missing = missingChars(font, text);
  if (!missing.empty()) {
    std::string list;
    for (const uint32_t c : missing)
      list += (list.empty() ? "" : ", ") + codePoint(c) + " '" + encodeUtf8(c) + "'";
    r.unknownChars.push_back({id, "characters not in FontNormal: " + list});
  }
  const int width = widestLine(font, text);
  const int germanWidth = widestLine(font, germanText);
  // With a tolerance of 0.2, for example, a German width of 100 px lets 120 px pass and reports
  // 121 px.
  if (width > germanWidth * (1.0 + kWidthTolerance)) {
    r.tooWide.push_back(
        {id,
         "widest line " + std::to_string(width) + " px, German " + std::to_string(germanWidth) + " px (+" +
             std::to_string(std::lround((width - germanWidth) * 100.0 / std::max(germanWidth, 1))) + " %)"});
  }
}

}  // namespace

LanguageReport checkTranslation(const PoFile& po, const TextArray& german, const GUI_Font& font) {
  LanguageReport r;
  r.path = po.path;
  r.language = &languageOf(po);
  const Translation t = loadTranslation(po, german);
  for (int id = 0; id < kTextCount; ++id) {
    // A text lands in at most one list, and only non-empty texts present in the file are measured.
    // Texts marked empty on purpose are silently accepted.
    if (!t.present[id]) {
      r.missing.push_back({id, "missing"});
    } else if (t.texts[id].empty()) {
      if (!t.emptyOnPurpose[id]) r.empty.push_back({id, "not translated"});
    } else {
      checkText(r, id, t.texts[id], german[id], font);
    }
  }
  return r;
}

std::string formatReport(const LanguageReport& r) {
  std::ostringstream out;
  // Findings print grouped by kind, in the same order formatTotals counts them.
  for (const auto* list : {&r.missing, &r.empty, &r.unknownChars, &r.tooWide}) {
    for (const Finding& f : *list) out << r.path << ": text " << f.id << ": " << f.message << '\n';
  }
  return out.str();
}

std::string formatTotals(const LanguageReport& r) {
  std::ostringstream out;
  out << r.language->code << " (" << r.language->index << "): " << r.missing.size() << " missing, "
      << r.empty.size() << " empty, " << r.unknownChars.size() << " with characters not in the font, "
      << r.tooWide.size() << " wider than German by more than " << static_cast<int>(kWidthTolerance * 100)
      << " %";
  return out.str();
}

}  // namespace langcheck
