// Key symbols written in texts ("< OK >", "< R >", the arrow pair "♬ ♭")
// must stand whole on one line of the display: half a symbol at a line's
// end reads as a stray ">". So must the pair of terminals "H1 / H2" that
// one input serves.
#pragma once

#include <string>
#include <vector>

#include "tools/langpack/catalog.h"

namespace langcheck {

inline constexpr const char* kKeySymbols[] = {"< OK >", "< R >", "♬ ♭", "H1 / H2"};

struct SplitSymbol {
  int id;
  std::string symbol;
  std::string where;  // the two lines it is split over
};

std::vector<SplitSymbol> findSplitKeySymbols(const langpack::TextArray& texts);

// A key ("< R >", "<♴>", "♯") written straight against a letter reads as
// part of the word: "Reset< R >" for "Reset < R >". The circuit indicator
// "♬HK1♭" frames its label on purpose and is not a key.
struct GluedSymbol {
  int id;
  std::string symbol;
  std::string word;  // the word with the symbol, as written
};

std::vector<GluedSymbol> findGluedKeySymbols(const langpack::TextArray& texts);

}  // namespace langcheck
