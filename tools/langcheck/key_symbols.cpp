/*
 * Finds key symbols that translated texts place badly. findGluedKeySymbols scans each text for key
 * characters and angle-bracket labels that touch a letter; findSplitKeySymbols takes the lines
 * drawnLines produces and looks for each of kKeySymbols broken across two neighbouring lines.
 */
#include "tools/langcheck/key_symbols.h"

#include <algorithm>

#include "tools/langcheck/font_metrics.h"
#include "tools/langcheck/letter_case.h"
#include "tools/langcheck/text_fit.h"

namespace langcheck {

namespace {

size_t countOf(const std::string& text, const std::string& symbol) {
  size_t n = 0;
  // Overlapping occurrences count, since the search restarts one byte after each match.
  for (size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1)) ++n;
  return n;
}

// The first pair of neighbouring lines that holds the symbol only together.
std::string splitPlace(const std::vector<std::string>& lines, const std::string& symbol) {
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    std::string first = lines[i];
    while (!first.empty() && first.back() == ' ') first.pop_back();
    // find_first_not_of gives npos for a line of blanks, which min turns into an empty second
    // part.
    const std::string second =
        lines[i + 1].substr(std::min(lines[i + 1].find_first_not_of(' '), lines[i + 1].size()));
    const std::string joined = first + " " + second;
    // Trailing blanks of the first line and leading blanks of the second are dropped and one blank
    // joins them, so a symbol broken where the line break replaced a blank is found again; more
    // matches in the joined pair than in the two lines apart means the symbol straddles the break.
    if (countOf(joined, symbol) > countOf(lines[i], symbol) + countOf(lines[i + 1], symbol))
      return "\"" + lines[i] + "\" / \"" + lines[i + 1] + "\"";
  }
  return {};
}

// The font's key symbols; a key named by its label stands in angle brackets.
constexpr const char* kKeyCharacters[] = {"♯", "♮", "♰", "♳", "♴"};
constexpr size_t kLongestKeyLabel = 12;  // bytes between "<" and ">"

// Where the key symbol starting at `at` ends (one past it); `at` when none starts there.
size_t keySymbolEnd(const std::string& text, size_t at) {
  if (text[at] == '<') {
    const size_t close = text.find_first_of("<>\n", at + 1);
    // "<OK>" at 0 has its '>' at 3, and 3 <= kLongestKeyLabel, so the symbol ends at 4; a '<' that
    // reaches another '<', a line break or the end first is no symbol.
    return close != std::string::npos && text[close] == '>' && close - at <= kLongestKeyLabel ? close + 1
                                                                                              : at;
  }
  for (const char* key : kKeyCharacters)
    if (text.compare(at, std::char_traits<char>::length(key), key) == 0)
      return at + std::char_traits<char>::length(key);
  return at;
}

bool letterBefore(const std::string& text, size_t at) {
  const std::vector<uint32_t> c = decodeUtf8(text.substr(0, at));
  return !c.empty() && isLetter(c.back());
}

bool letterAfter(const std::string& text, size_t at) {
  const std::vector<uint32_t> c = decodeUtf8(text.substr(at));
  return !c.empty() && isLetter(c.front());
}

std::string wordAround(const std::string& text, size_t from, size_t to) {
  const size_t before = text.find_last_of(" \n", from);
  const size_t begin = before == std::string::npos ? 0 : before + 1;
  const size_t end = std::min(text.find_first_of(" \n", to), text.size());
  return text.substr(begin, end - begin);
}

}  // namespace

std::vector<GluedSymbol> findGluedKeySymbols(const langpack::TextArray& texts) {
  std::vector<GluedSymbol> glued;
  for (int id = 0; id < langpack::kTextCount; ++id) {
    const std::string& text = texts[id];
    for (size_t at = 0; at < text.size(); ++at) {
      const size_t end = keySymbolEnd(text, at);
      if (end == at) continue;
      if (letterBefore(text, at) || letterAfter(text, end))
        glued.push_back({id, text.substr(at, end - at), wordAround(text, at, end)});
      // Setting at to end - 1, before the loop's ++at, moves past the symbol so that none of its
      // bytes starts another match.
      at = end - 1;
    }
  }
  return glued;
}

std::vector<SplitSymbol> findSplitKeySymbols(const langpack::TextArray& texts) {
  std::vector<SplitSymbol> split;
  for (int id = 0; id < langpack::kTextCount; ++id) {
    for (const std::vector<std::string>& lines : drawnLines(texts[id], id)) {
      for (const char* symbol : kKeySymbols) {
        const std::string where = splitPlace(lines, symbol);
        // Each line set that drawnLines returns is checked for every symbol, giving at most one
        // finding per set and symbol, at its first split.
        if (!where.empty()) split.push_back({id, symbol, where});
      }
    }
  }
  return split;
}

}  // namespace langcheck
