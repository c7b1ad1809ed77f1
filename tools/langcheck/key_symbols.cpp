#include "tools/langcheck/key_symbols.h"

#include <algorithm>

#include "tools/langcheck/text_fit.h"

namespace langcheck {

namespace {

size_t countOf(const std::string& text, const std::string& symbol) {
  size_t n = 0;
  for (size_t at = text.find(symbol); at != std::string::npos; at = text.find(symbol, at + 1)) ++n;
  return n;
}

// The first pair of neighbouring lines that holds the symbol only together.
std::string splitPlace(const std::vector<std::string>& lines, const std::string& symbol) {
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    std::string first = lines[i];
    while (!first.empty() && first.back() == ' ') first.pop_back();
    const std::string second =
        lines[i + 1].substr(std::min(lines[i + 1].find_first_not_of(' '), lines[i + 1].size()));
    const std::string joined = first + " " + second;
    if (countOf(joined, symbol) > countOf(lines[i], symbol) + countOf(lines[i + 1], symbol))
      return "\"" + lines[i] + "\" / \"" + lines[i + 1] + "\"";
  }
  return {};
}

}  // namespace

std::vector<SplitSymbol> findSplitKeySymbols(const langpack::TextArray& texts) {
  std::vector<SplitSymbol> split;
  for (int id = 0; id < langpack::kTextCount; ++id) {
    for (const std::vector<std::string>& lines : drawnLines(texts[id], id)) {
      for (const char* symbol : kKeySymbols) {
        const std::string where = splitPlace(lines, symbol);
        if (!where.empty()) split.push_back({id, symbol, where});
      }
    }
  }
  return split;
}

}  // namespace langcheck
