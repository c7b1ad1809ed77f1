/*
 * Tests two scans over a TextArray for key symbols: angle-bracket keys such as "< OK >", pairs of
 * glyphs such as "♬ ♭", and "H1 / H2". findSplitKeySymbols reports a symbol broken by a line
 * break, and findGluedKeySymbols reports one that touches a word with no blank. Each case fills
 * one fixed slot and expects either nothing or exactly one finding for that id.
 */
#include "tools/langcheck/key_symbols.h"

#include <gtest/gtest.h>

namespace {

using langcheck::findGluedKeySymbols;
using langcheck::findSplitKeySymbols;

// The reported symbol is written with single blanks wherever the break fell, so "< OK \n>" with
// its trailing blank also gives "< OK >". A symbol whole on one line, with another symbol on the
// next, is not split.
TEST(KeySymbols, ASymbolSplitAtALineBreakIsFound) {
  const struct {
    const char* text;
    const char* symbol;  // nullptr: nothing split
  } cases[] = {
      {"Acquitter alarme: < OK\n>.\nInformer", "< OK >"},
      {"Riasztás nyugtázása: <\nOK >.", "< OK >"},
      {"Nyomja meg: Reset< R\n>.", "< R >"},
      {"najpierw wybrać ♬\n♭ obieg", "♬ ♭"},
      {"Estensione esterna H1 /\nH2 20/50 on.", "H1 / H2"},
      {"Acquitter alarme: < OK \n>.", "< OK >"},
      {"Confirmar con < OK >.\nAvisar", nullptr},
      {"Reset< R > drücken.\n< OK >", nullptr},
  };
  for (const auto& c : cases) {
    langpack::TextArray texts;
    texts[367] = c.text;
    const auto split = findSplitKeySymbols(texts);
    if (c.symbol == nullptr) {
      EXPECT_TRUE(split.empty()) << c.text;
      continue;
    }
    // ASSERT stops the case here, so split[0] is never read from an empty or oversized result.
    ASSERT_EQ(split.size(), 1u) << c.text;
    EXPECT_EQ(split[0].id, 367);
    EXPECT_EQ(split[0].symbol, c.symbol);
  }
}

// The reported word carries its trailing punctuation, as in "Reset< R >.". "<♴>" written without
// blanks, "(♯)" in parentheses, "♬CR♭" and a bracketed phrase such as "< 5 °C und mehr >" give no
// finding.
TEST(KeySymbols, ASymbolGluedToAWordIsFound) {
  const struct {
    const char* text;
    const char* symbol;  // nullptr: nothing glued
    const char* word;
  } cases[] = {
      {"Appuyer sur Reset< R >.\nLa chaudière", "< R >", "Reset< R >."},
      {"Nyomja meg a < OK >gombot.", "< OK >", "< OK >gombot."},
      {"Wybór\nz♯ lub dalej", "♯", "z♯"},
      {"Einstellung über\n<♴>.", nullptr, nullptr},
      {"Appuyer sur Reset < R >.\n< OK >: (♯) ♮", nullptr, nullptr},
      {"Nella scelta resta\nvisualizzato ♬CR♭.", nullptr, nullptr},
      {"Temperatur < 5 °C und mehr >", nullptr, nullptr},
  };
  for (const auto& c : cases) {
    langpack::TextArray texts;
    texts[370] = c.text;
    const auto glued = findGluedKeySymbols(texts);
    if (c.symbol == nullptr) {
      EXPECT_TRUE(glued.empty()) << c.text;
      continue;
    }
    ASSERT_EQ(glued.size(), 1u) << c.text;
    EXPECT_EQ(glued[0].id, 370);
    EXPECT_EQ(glued[0].symbol, c.symbol);
    EXPECT_EQ(glued[0].word, c.word);
  }
}

}  // namespace
