/*
 * Checks the per-language sets of characters a name is typed from: each set's size, that no
 * character repeats, that every one is in the normal font, and that the blank comes last. It then
 * checks that stepping past either end of the German set wraps around.
 */
#include "menus/circuit_settings/name_charset.h"

#include <gtest/gtest.h>

#include "gui/core/gui.h"
#include "gui/core/text.h"

namespace {

constexpr uint8_t kSizes[] = {75, 98, 74, 68, 70, 80, 82, 78, 68, 90, 86, 84, 68, 86, 82, 78, 74, 74, 80};

TEST(NameCharset, EveryLanguageHasItsSetOfDistinctDrawableCharactersEndingWithTheBlank) {
  for (uint8_t language = 0; language <= kLastLanguage; ++language) {
    const uint8_t count = NCS_Count(language);
    ASSERT_EQ(count, kSizes[language]) << "language " << int{language};
    EXPECT_EQ(NCS_At(language, count - 1), u' ') << "language " << int{language};
    for (uint8_t i = 0; i < count; ++i) {
      const uint16_t c = NCS_At(language, i);
      // NCS_IndexOf returning i for the character at i means that character occurs at no earlier
      // position.
      EXPECT_EQ(NCS_IndexOf(language, c), i) << "language " << int{language} << " repeats " << c;
      EXPECT_TRUE(GUI_IsCharInFont(&FontNormal, c)) << "language " << int{language} << " character " << c;
    }
  }
}

TEST(NameCharset, TheWheelWrapsAroundTheGermanSet) {
  const uint8_t z = NCS_IndexOf(0, u'z');
  EXPECT_EQ(NCS_At(0, z + 1), u'ä');
  EXPECT_EQ(NCS_At(0, NCS_IndexOf(0, u'a') - 1), u' ');
  EXPECT_EQ(NCS_At(0, NCS_IndexOf(0, u' ') + 1), u'a');
  EXPECT_EQ(NCS_IndexOf(0, u'\u0416'), 0) << "a character outside the set counts as the first";
  EXPECT_EQ(NCS_At(14, 0), u'\u0430');
}

}  // namespace
