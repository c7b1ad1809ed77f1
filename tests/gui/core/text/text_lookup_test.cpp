/*
 * Tests the text lookup of TXT over the flash language image: the start language and the mapping
 * of unknown indexes to German, the no-text id and ids beyond the table, cutting a text to the
 * caller's buffer, each language's own name and decimal separator, the single buffer behind
 * TXT_Text, and the font choice. The fixture starts AO_BED with Recorder as its state handler, so
 * that any event TXT posts can be read from `received` after AO_Run. It resets the flash before
 * TXT_Init so every test starts from the delivered image.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/flash.h"
#include "data/param_store_layout.h"
#include "gui/core/gui.h"
#include "gui/core/text.h"
#include "kernel/active_object.h"
#include "platform/interrupt.h"
#include "tests/support/test_host.h"

namespace {

// Events that reached Recorder, cleared at the start of each test and, in the bad-id test, on each
// round.
std::vector<Event> received;

// SIG_EMPTY is answered with &HSM_Top; only signals numbered above SIG_EXIT_ALL are kept, and
// nullptr is returned for every other event.
StateResult Recorder(Hsm*, const Event* e) {
  if (e->sig == SIG_EMPTY) return &HSM_Top;
  if (e->sig > SIG_EXIT_ALL) received.push_back(*e);
  return nullptr;
}

class TextLookup : public ::testing::Test {
 protected:
  void SetUp() override {
    FLASH_ProcessReset();
    received.clear();
    IRQ_InitLocks();
    // AO_Init and AO_ClearReady leave no event of an earlier test queued for this one.
    AO_Init(AO_BED);
    AO_ClearReady();
    AO_Start(AO_BED, &Recorder, 0);
    TXT_Init();
  }
  void TearDown() override {
    FLASH_ProcessReset();
    AO_Init(AO_BED);
    AO_ClearReady();
  }

  static std::string text(TextId id) { return TXT_Text(id); }
  // One zero byte in the validity word is enough to make the image invalid; after that, TXT reads
  // the German texts, as the test of other languages shows.
  static void spoilValidityWord() {
    const uint8_t zero = 0;
    FLASH_Write(&zero, ps_layout::kValidityWordAt, 1);
  }

  TestHost host;
};

TEST_F(TextLookup, StartsInRussianAndMapsUnknownLanguagesToGerman) {
  // TXT_Init selects language 14.
  EXPECT_EQ(TXT_GetLanguage(), 14);
  TXT_SetLanguage(18);
  EXPECT_EQ(TXT_GetLanguage(), 18);
  // 18 is accepted; 19 and 255 are both mapped to language 0.
  TXT_SetLanguage(19);
  EXPECT_EQ(TXT_GetLanguage(), 0);
  TXT_SetLanguage(255);
  EXPECT_EQ(TXT_GetLanguage(), 0);
}

TEST_F(TextLookup, NoTextIsEmptyWithoutAnError) {
  char buffer[10];
  std::memset(buffer, 'x', sizeof buffer);
  // TEXT_NONE gives an empty string with length 0 and posts no event.
  EXPECT_EQ(TXT_GetText(TEXT_NONE, buffer, sizeof buffer), 0);
  EXPECT_STREQ(buffer, "");
  AO_Run();
  EXPECT_TRUE(received.empty());
}

TEST_F(TextLookup, IdBeyondTheTableIsEmptyAndRestartsTheUnit) {
  // Both 395, one past the last text, and 0xFFFE give an empty text, and each posts one
  // SIG_BED_ERROR_RESET with par 129 to AO_BED.
  for (const TextId id : {TextId{395}, TextId{0xFFFE}}) {
    received.clear();
    char buffer[10];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(TXT_GetText(id, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "");
    AO_Run();
    ASSERT_EQ(received.size(), 1u) << id;
    EXPECT_EQ(received[0].sig, SIG_BED_ERROR_RESET);
    EXPECT_EQ(received[0].par, 129u);
  }
}

TEST_F(TextLookup, GermanTextIsCutToTheBuffer) {
  TXT_SetLanguage(0);
  struct Case {
    uint16_t size;
    const char* expected;
  };
  // The size counts the terminator: 8 gives the first 7 characters of the 13-character
  // "Heizkennlinie", 14 fits all of it, and 1 leaves room only for the terminator.
  for (const Case& c : {Case{8, "Heizken"}, Case{13, "Heizkennlini"}, Case{14, "Heizkennlinie"},
                        Case{40, "Heizkennlinie"}, Case{1, ""}}) {
    char buffer[48];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(TXT_GetText(115, buffer, c.size), static_cast<int16_t>(std::strlen(c.expected))) << c.size;
    EXPECT_STREQ(buffer, c.expected);
    // The byte just past the given size must still be the 'x' fill.
    EXPECT_EQ(buffer[c.size], 'x') << "wrote past the buffer of " << c.size;
  }
}

TEST_F(TextLookup, ZeroSizedBufferIsLeftAlone) {
  char buffer = 'x';
  // With a size of 0, not even a terminator is written.
  EXPECT_EQ(TXT_GetText(115, &buffer, 0), 0);
  EXPECT_EQ(buffer, 'x');
}

TEST_F(TextLookup, LanguageImageServesOtherLanguagesWhileItIsValid) {
  TXT_SetLanguage(3);
  // While the image is valid, language 3 reads its own name, code and device name from flash.
  EXPECT_EQ(text(394), "English");
  EXPECT_EQ(text(393), "GB");
  EXPECT_EQ(text(392), "Kalvero 200 KM3D");
  spoilValidityWord();
  // With the validity word spoilt, the same ids give the German texts.
  EXPECT_EQ(text(394), "Deutsch");
  EXPECT_EQ(text(393), "DE");
}

TEST_F(TextLookup, EveryLanguageNamesItself) {
  const char* const names[] = {"Deutsch",  "Česky",     "Dansk",      "English",  "Español",
                               "Eesti",    "Français",  "Hrvatski",   "Italiano", "Latviešu",
                               "Lietuvių", "Magyar",    "Nederlands", "Polski",   "Русский",
                               "Română",   "Slovensko", "Svenska",    "Türkçe"};
  for (LanguageIndex i = 0; i <= kLastLanguage; ++i) {
    TXT_SetLanguage(i);
    EXPECT_EQ(text(394), names[i]) << static_cast<int>(i);
  }
}

TEST_F(TextLookup, DecimalSeparatorFollowsTheLanguage) {
  // One character per language index: for example, index 1 gives ',', index 3 gives '.' and index
  // 5 gives ','.
  const std::string expected = ",,...,.............";
  for (LanguageIndex i = 0; i <= kLastLanguage; ++i) {
    TXT_SetLanguage(i);
    EXPECT_EQ(TXT_DecimalSeparator(), expected[i]) << static_cast<int>(i);
  }
}

TEST_F(TextLookup, SharedBufferHoldsTheLatestText) {
  TXT_SetLanguage(0);
  const char* first = TXT_Text(392);
  const char* second = TXT_Text(0);
  // TXT_Text returns the same buffer on every call, so the pointer from the first call now holds
  // the second text.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(second, "---");
}

TEST_F(TextLookup, FontChoiceReturnsThePreviousFont) {
  GUI_Startup();
  // Each TXT_UseFont call returns the font that was selected before it, so `start` holds the font
  // that was active before this call.
  const GUI_Font* start = TXT_UseFontSmall();
  EXPECT_EQ(TXT_UseFontLarge(), &FontSmall);
  EXPECT_EQ(TXT_UseFontNormal(), &FontLarge);
  // GUI_SelectFont puts the original font back and returns the last one that TXT selected.
  EXPECT_EQ(GUI_SelectFont(start), &FontNormal);
}

}  // namespace
