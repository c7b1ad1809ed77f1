/*
 * Tests the typography checks, each on a single text placed at a help-body id. expectFindings runs
 * one check per case and expects either no finding or exactly one whose message contains the given
 * fragment. The checks cover an abbreviation ending a line when the next word would fit, a
 * one-letter word at a line end, and blanks around punctuation, which follow French rules when the
 * code is "FR".
 */
#include "tools/langcheck/typography.h"

#include <gtest/gtest.h>

namespace {

using langcheck::TypographyFinding;
using langpack::TextArray;

// Texts 350 and 382 are help bodies: one line of FontNormal, 238 pixels.
constexpr int kHelpBody = 350;
constexpr int kAnotherHelpBody = 382;

struct Case {
  const char* text;
  const char* expected;  // part of the message, nullptr: no finding
};

// Taking the array by reference lets N be deduced. Check is any callable that maps a TextArray to
// findings.
template <size_t N, typename Check>
void expectFindings(const Case (&cases)[N], int id, Check check) {
  for (const Case& c : cases) {
    TextArray texts;
    texts[id] = c.text;
    const std::vector<TypographyFinding> findings = check(texts);
    if (c.expected == nullptr) {
      // The first finding's message is printed only when a finding came back unexpectedly.
      EXPECT_TRUE(findings.empty()) << c.text << ": " << (findings.empty() ? "" : findings[0].message);
      continue;
    }
    ASSERT_EQ(findings.size(), 1u) << c.text;
    EXPECT_EQ(findings[0].id, id);
    EXPECT_NE(findings[0].message.find(c.expected), std::string::npos) << findings[0].message;
  }
}

// A finding needs the abbreviation to end a line, with the next word fitting on that line.
// "temp.\n°C" is reported because case 4 shows "temp. °C / °F," fits on one line, while case 2
// ends its line on a full word.
TEST(Typography, ALineEndingInAnAbbreviationWhereTheNextWordFits) {
  const Case cases[] = {
      {"contraste, unidad temp.\n°C / °F, idioma", "\"temp.\", but \"°C\" fits"},
      {"Impostare la temp. ambiente\nmax. desiderata.", nullptr},
      {"Potenza max.\nrichiesta", "\"max.\""},
      {"contraste, unidad temp. °C / °F,\nidioma", nullptr},
      {"Heizung und Warmwasser mit max.\nHeizleistung.", nullptr},       // a noun of its own
      {"Las temperaturas mostradas: temp.\ncorrespondientes", nullptr},  // would not fit
      {"La curva de calefacción ajustada.\nde nuevo", nullptr},          // a sentence's end
      {"Zadana temp. c.w.u.\nblokada dogrzewania", nullptr},             // initials, one word
      {"External extension H1 / H2\n20/50 on.\n21/28 off.", nullptr},    // items of a list
  };
  expectFindings(cases, kHelpBody,
                 [](const TextArray& t) { return langcheck::findBreaksAfterAbbreviations(t); });
}

// "30 s" counts as a value with its unit, and a one-letter word at the end of the last line has no
// break after it.
TEST(Typography, AOneLetterWordAtALineEnd) {
  const Case cases[] = {
      {"Przerwa w komunikacji z\nzewnętrznymi urządzeniami", "\"Przerwa w komunikacji z\""},
      {"Przerwa w komunikacji\nz zewnętrznymi urządzeniami", nullptr},
      {"Kodo napake prikažete s\npritiskom na < OK >.", "prikažete s\""},
      {"Czas przerwy 30 s\nna końcu", nullptr},  // a value and its unit
      {"Ostatni wiersz kończy się na w", nullptr},
  };
  expectFindings(cases, kAnotherHelpBody,
                 [](const TextArray& t) { return langcheck::findOneLetterWordsAtLineEnds(t); });
  // Only the languages for which this returns true apply the one-letter rule. PL and SL do, GB
  // does not.
  EXPECT_TRUE(langcheck::keepsOneLetterWordsOnTheirLine("PL"));
  EXPECT_TRUE(langcheck::keepsOneLetterWordsOnTheirLine("SL"));
  EXPECT_FALSE(langcheck::keepsOneLetterWordsOnTheirLine("GB"));
}

// A decimal comma as in "0,5 K" and a listed character set such as ". : + - _," pass. Blanks at a
// line's end are not counted.
TEST(Typography, BlanksAroundPunctuation) {
  const Case cases[] = {
      {"Call up the fault code by\npressing < OK > .", "a blank before \".\""},
      {"Call up the fault code by\npressing < OK >.", nullptr},
      {"nyelv,kontraszt,fényerő", "no blank after \",\""},
      {"nyelv, kontraszt, 0,5 K", nullptr},
      {"Setting  the contrast.", "two blanks"},
      {"Settings \nfor the room ", nullptr},  // blanks at a line's end draw nothing
      {"Note : the heating stays on.", "a blank before \":\""},
      {"A...Z, ÄÖÜ, 0...9, . : + - _, and\nblank.", nullptr},
  };
  expectFindings(cases, kHelpBody,
                 [](const TextArray& t) { return langcheck::findBlanksAroundPunctuation(t, "GB"); });
  // With "FR", a blank before ":", ";" and "?" passes, but a blank before "." is still reported
  // once.
  TextArray french;
  french[kHelpBody] = "Attention : le chauffage reste en marche ; appuyer sur ?";
  EXPECT_TRUE(langcheck::findBlanksAroundPunctuation(french, "FR").empty());
  french[kHelpBody] = "Appuyer sur < OK > .";
  EXPECT_EQ(langcheck::findBlanksAroundPunctuation(french, "FR").size(), 1u);
}

}  // namespace
