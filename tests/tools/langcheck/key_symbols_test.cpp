#include "tools/langcheck/key_symbols.h"

#include <gtest/gtest.h>

namespace {

using langcheck::findSplitKeySymbols;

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
    ASSERT_EQ(split.size(), 1u) << c.text;
    EXPECT_EQ(split[0].id, 367);
    EXPECT_EQ(split[0].symbol, c.symbol);
  }
}

}  // namespace
