/*
 * Checks the language image held in the simulated flash against the translation files it was
 * packed from, then checks what damaged copies of that image give. Each test starts and ends with
 * FLASH_ProcessReset, so the first three tests read the image as built into the program. The
 * damage tests copy PS_DeliveredImage into a byte vector, change it with putWord and hand it to
 * FLASH_LoadImage. Within one language table, text i runs from entry i to entry i+1, so a table of
 * n texts has n+1 entries. Every read goes through PS_ReadText, or through TXT_Text where the
 * fall-back to German matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "data/flash.h"
#include "data/param_store.h"
#include "data/param_store_image.h"
#include "gui/core/text.h"
#include "tools/langpack/image_builder.h"

namespace {

namespace L = ps_layout;
using namespace langpack;

// KALVERO_PO_FILES is one '|'-separated string; empty pieces, such as those left by a leading,
// trailing or doubled separator, are skipped.
std::vector<std::string> packedPoFiles() {
  std::vector<std::string> files;
  std::istringstream list(KALVERO_PO_FILES);
  for (std::string path; std::getline(list, path, '|');) {
    if (!path.empty()) files.push_back(path);
  }
  return files;
}

// The length PS_ReadText returns must equal strlen of what it wrote, so a count that disagrees
// with the terminator fails the test that called this.
std::string readText(uint8_t language, uint16_t id) {
  char buffer[kTextBufferSize];
  const uint16_t n = PS_ReadText(language, id, buffer, sizeof buffer);
  EXPECT_EQ(n, std::strlen(buffer));
  return buffer;
}

class LanguageImage : public ::testing::Test {
 protected:
  void SetUp() override { FLASH_ProcessReset(); }
  void TearDown() override { FLASH_ProcessReset(); }
};

// The image built into the program, read back text by text against the
// translation files it was packed from.
TEST_F(LanguageImage, EveryTranslatedTextReadsBackVerbatim) {
  // The German texts come from the template file and are what an untranslated entry must read back
  // as.
  const TextArray german = loadGermanTexts(readPoFile(KALVERO_POT_FILE));
  std::array<bool, kLanguageCount> covered{};
  for (const std::string& path : packedPoFiles()) {
    const PoFile po = readPoFile(path);
    const Language& language = languageOf(po);
    // Marks the languages that have a file, so the second loop checks the German fall-back only
    // for the others.
    covered[language.index] = true;
    const Translation t = loadTranslation(po, german);
    for (int id = 0; id < kTextCount; ++id) {
      if (id >= kDeviceNameText) continue;  // fixed per language, checked below
      // An empty translation falls back to German unless the file marks it as empty on purpose, in
      // which case the image must hold an empty text.
      const bool fallsBack = t.texts[id].empty() && !t.emptyOnPurpose[id];
      const std::string& expected = fallsBack ? german[id] : t.texts[id];
      ASSERT_EQ(readText(static_cast<uint8_t>(language.index), static_cast<uint16_t>(id)), expected)
          << path << " text " << id;
    }
  }
  // The device name, country code and language name come from the language table, not from the
  // files, and are checked for every index except 0.
  for (const Language& language : kLanguages) {
    if (language.index == 0) continue;
    const auto i = static_cast<uint8_t>(language.index);
    EXPECT_EQ(readText(i, kDeviceNameText), "Kalvero 200 KM3D");
    EXPECT_EQ(readText(i, kCountryCodeText), language.code);
    EXPECT_EQ(readText(i, kLanguageNameText), language.name);
    // A language with no file must read German throughout; text 115 stands in for the whole table
    // here.
    if (!covered[i]) {
      EXPECT_EQ(readText(i, 115), german[115]) << language.code << " has no file";
    }
  }
}

TEST_F(LanguageImage, GermanTableMatchesTheTemplate) {
  const TextArray german = loadGermanTexts(readPoFile(KALVERO_POT_FILE));
  TXT_Init();
  TXT_SetLanguage(0);
  for (int id = 0; id < kTextCount; ++id) {
    ASSERT_EQ(std::string(TXT_Text(static_cast<TextId>(id))), german[id]) << id;
  }
  EXPECT_EQ(std::string(TXT_Text(16)), "Ändern mit \u2670");
  EXPECT_EQ(std::string(TXT_Text(384)).substr(0, 8), "Brenner.");
  EXPECT_NE(std::string(TXT_Text(384)).find("\"Feuerungsautomat\"\n"), std::string::npos);
}

TEST_F(LanguageImage, DeliveredLayout) {
  EXPECT_EQ(PS_DeliveredImageSize, FLASH_Size());
  // The directory starts with the language count and the text count, followed by one table offset
  // per language.
  uint32_t words[4] = {};
  FLASH_Read(L::kDeliveredDirectory, words, sizeof words);  // host is little-endian like the image
  EXPECT_EQ(words[0], 19u);
  EXPECT_EQ(words[1], 395u);
  // The German offset and the offset of the first stored language are the same, so both lead to
  // one table.
  EXPECT_EQ(words[2], words[3]) << "German repeats the first stored language";
  // The first table starts right after the 8-byte header and 19 four-byte offsets, that is 84
  // bytes past the directory.
  EXPECT_EQ(words[3], L::kDeliveredDirectory + 8 + 4 * 19);
  uint32_t lastEnd = 0;
  uint32_t table18 = 0;
  // Offset of the table of language 18, the last of the 19.
  FLASH_Read(L::kDeliveredDirectory + 8 + 4 * 18, &table18, 4);
  // Entry 395 of that table is one past its last text, so it holds where text 394 ends.
  FLASH_Read(table18 + 4 * 395, &lastEnd, 4);
  EXPECT_EQ(lastEnd, PS_DeliveredImageSize) << "the last text ends the image";
}

// --- A damaged image never leads a read outside it. ---

uint32_t wordAt(const std::vector<uint8_t>& image, uint32_t at) {
  // Little-endian word; the top byte is cast to uint32_t first so that shifting it by 24 cannot
  // overflow a signed int.
  return image[at] | image[at + 1] << 8 | image[at + 2] << 16 | static_cast<uint32_t>(image[at + 3]) << 24;
}

void putWord(std::vector<uint8_t>& image, uint32_t at, uint32_t word) {
  for (int k = 0; k < 4; ++k) image[at + k] = static_cast<uint8_t>(word >> (8 * k));
}

std::vector<uint8_t> deliveredImage() {
  return std::vector<uint8_t>(PS_DeliveredImage, PS_DeliveredImage + PS_DeliveredImageSize);
}

// The per-language offsets start after the two count words, 4 bytes each.
uint32_t tableOf(const std::vector<uint8_t>& image, uint32_t language) {
  return wordAt(image, L::kDeliveredDirectory + 8 + 4 * language);
}

void load(const std::vector<uint8_t>& image) {
  FLASH_LoadImage(image.data(), static_cast<uint32_t>(image.size()));
}

TEST_F(LanguageImage, TruncatedImageGivesEmptyTextsPastTheCut) {
  auto image = deliveredImage();
  const uint32_t table = tableOf(image, 3);
  // Text 200 spans from entry 200 to entry 201 of the table.
  const uint32_t begin = wordAt(image, table + 4 * 200);
  const uint32_t end = wordAt(image, table + 4 * 201);
  // The text must be longer than 2 bytes so that a cut at begin + 2 falls inside it.
  ASSERT_GT(end - begin, 2u);
  // Read from the intact image, to compare after the cut.
  const std::string before = readText(3, 199);
  image.resize(begin + 2);  // cut inside text 200
  load(image);
  // Text 199 ends at or before the start of text 200, so it lies wholly before the cut and still
  // reads in full.
  EXPECT_EQ(readText(3, 199), before);
  EXPECT_EQ(readText(3, 200), "");
  EXPECT_EQ(readText(3, 300), "");
  // The table of the last language lies past the cut as well.
  EXPECT_EQ(readText(18, 394), "");
  TXT_Init();
  TXT_SetLanguage(18);
  // The header is still whole, so TXT takes the empty text from the image and does not fall back
  // to German.
  EXPECT_STREQ(TXT_Text(394), "") << "no fall-back to German while the image is valid";
}

TEST_F(LanguageImage, ImageCutInsideTheHeaderIsInvalid) {
  auto image = deliveredImage();
  // The cut falls inside the validity word, so the image as a whole counts as invalid.
  image.resize(L::kValidityWordAt + 2);
  load(image);
  EXPECT_FALSE(PS_IsValid());
  // With an invalid image, a parameter read gives its fall-back value, 50 for the contrast.
  EXPECT_EQ(PS_GetWithFallback(PsByte::Contrast), 50);
  TXT_Init();
  TXT_SetLanguage(3);
  // TXT falls back to the German table even though language 3 is selected.
  EXPECT_STREQ(TXT_Text(394), "Deutsch");
}

TEST_F(LanguageImage, OffsetsOutsideTheImageGiveEmptyTexts) {
  struct Damage {
    const char* what;
    void (*apply)(std::vector<uint8_t>&);
  };
  // Several values lie near the top of the 32-bit range, so adding a length or 4 to them would
  // wrap; each case must still give an in-bounds read.
  const Damage damages[] = {
      {"directory past the end", [](auto& im) { putWord(im, L::kDirectoryOffsetAt, 0xFFFFFFF0u); }},
      {"directory at the last byte",
       [](auto& im) { putWord(im, L::kDirectoryOffsetAt, static_cast<uint32_t>(im.size() - 1)); }},
      {"offset table past the end",
       [](auto& im) { putWord(im, L::kDeliveredDirectory + 8 + 12, 0x7FFFFFF0u); }},
      {"text end past the end", [](auto& im) { putWord(im, tableOf(im, 3) + 4 * 116, 0xFFFFFFFFu); }},
      {"text begins past the end",
       [](auto& im) {
         // Text 115 now begins past the end while its end entry, at 116, is set past the end as
         // well.
         putWord(im, tableOf(im, 3) + 4 * 115, 0xFFFFFF00u);
         putWord(im, tableOf(im, 3) + 4 * 116, 0xFFFFFFFFu);
       }},
      {"text count beyond the table", [](auto& im) { putWord(im, L::kDeliveredDirectory + 4, 0xFFFFFFFFu); }},
  };
  for (const Damage& d : damages) {
    auto image = deliveredImage();
    d.apply(image);
    load(image);
    char buffer[64];
    // Filling with 'x' makes a missing terminator or an overlong write visible.
    std::memset(buffer, 'x', sizeof buffer);
    // A returned length of at most size - 1 leaves room for the terminator.
    EXPECT_LE(PS_ReadText(3, 115, buffer, sizeof buffer), sizeof buffer - 1) << d.what;
    // With a huge text count, the offsets of text 115 are still intact, so only the length bound
    // is checked, not the content.
    if (std::string(d.what) != "text count beyond the table") {
      EXPECT_STREQ(buffer, "") << d.what;
    }
    // Reads far into the table must stay harmless as well.
    for (uint16_t k = 380; k < 395; ++k) PS_ReadText(3, k, buffer, sizeof buffer);
    // An id far beyond any table, taken against the damaged counts.
    PS_ReadText(3, 60000, buffer, sizeof buffer);
  }
}

TEST_F(LanguageImage, CountsOfTheDirectoryLimitTheLookup) {
  auto image = deliveredImage();
  // Language 3 stays below a count of 4, so its table is still used, while language 4 is beyond
  // it.
  putWord(image, L::kDeliveredDirectory, 4);        // four languages
  putWord(image, L::kDeliveredDirectory + 4, 100);  // and 100 texts
  load(image);
  // Text 394 is at or past the new count of 100, so it reads empty even though its bytes are
  // intact.
  EXPECT_EQ(readText(3, 394), "");
  EXPECT_EQ(readText(4, 0), "");
  // Text 99 is the last one the shrunken count of 100 still allows.
  EXPECT_EQ(readText(3, 99).empty(), false);
  EXPECT_EQ(readText(3, 100), "");
}

TEST_F(LanguageImage, EmptyOrReversedEntryIsEmpty) {
  auto image = deliveredImage();
  const uint32_t table = tableOf(image, 3);
  // Setting text 115's end entry equal to its begin makes that text zero bytes long.
  putWord(image, table + 4 * 116, wordAt(image, table + 4 * 115));      // 115 empty
  // Text 116 now ends one byte before text 115 begins, which is before its own start, so its
  // entries are reversed.
  putWord(image, table + 4 * 117, wordAt(image, table + 4 * 115) - 1);  // 116 reversed
  load(image);
  EXPECT_EQ(readText(3, 115), "");
  EXPECT_EQ(readText(3, 116), "");
}

}  // namespace
