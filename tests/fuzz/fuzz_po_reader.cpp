// Fuzz target for the translation files: the input is one PO file. Reading
// it ends in the file's texts or a PoError naming file and line; nothing
// else may escape. A file that is read is packed like the build packs it,
// and the unit must read every text of its language back unchanged. The
// same bytes given at run time (kalvero-cli --texts, the desktop, the page)
// give texts and the check's findings, or an error naming file and line.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/flash.h"
#include "data/param_store.h"
#include "sim/text_preview.h"
#include "tools/langpack/image_builder.h"

namespace {

using namespace langpack;

constexpr const char* kPath = "fuzz.po";

[[noreturn]] void fault(const char* what, int id) {
  std::fprintf(stderr, "PO reader: %s (text %d)\n", what, id);
  std::abort();
}

void checkPacked(const Language& language, const TextArray& texts) {
  // The other languages stay empty, which keeps the image small.
  static std::array<TextArray, kLanguageCount> languages;
  languages[language.index] = texts;
  const std::vector<uint8_t> image = buildImage(languages);
  languages[language.index].fill(std::string());
  if (image.size() > kFlashCapacity) return;  // the unit could not hold it
  FLASH_LoadImage(image.data(), static_cast<uint32_t>(image.size()));
  static char buffer[1024];
  for (int id = 0; id < kTextCount; ++id) {
    const std::string& text = texts[id];
    const size_t expected = std::min(text.size(), sizeof buffer - 1);
    const uint16_t n =
        PS_ReadText(static_cast<uint8_t>(language.index), static_cast<uint16_t>(id), buffer, sizeof buffer);
    if (n != expected || std::memcmp(buffer, text.data(), n) != 0)
      fault("packed text reads back otherwise", id);
  }
  FLASH_ProcessReset();
}

void checkPreview(std::string_view bytes) {
  const text_preview::Load load = text_preview::parse(bytes, kPath);
  if (!load.texts) {
    if (load.error.rfind("fuzz.po:", 0) != 0) fault("run-time error without file and line", 0);
    return;
  }
  for (int id = 0; id < kTextCount; ++id)
    if (load.texts->pointers[id] != load.texts->texts[id].c_str()) fault("run-time text not in place", id);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const TextArray german;  // every German text empty: each msgid only draws a warning
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  checkPreview(bytes);
  try {
    const PoFile po = parsePo(bytes, kPath);
    const Language& language = languageOf(po);
    const Translation translation = loadTranslation(po, german);
    std::vector<std::string> warnings;
    checkPacked(language, resolveTexts(language, german, &translation, kPath, warnings));
  } catch (const PoError& e) {
    if (std::strncmp(e.what(), "fuzz.po:", 8) != 0) fault("error without file and line", 0);
  }
  return 0;
}
