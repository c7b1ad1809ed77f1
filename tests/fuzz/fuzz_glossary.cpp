// Fuzz target for the translators' check's own files: the input is a
// glossary, and the same bytes as a table of name wheels. A glossary is read
// or rejected with a message naming file and line; a read one is applied to
// a few texts, and the circuit-name help is checked against every wheel;
// nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "tools/langcheck/glossary.h"
#include "tools/langcheck/name_wheel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  static langpack::TextArray german;
  static langpack::TextArray texts;
  german[10] = "Raum-Solltemp. Warmwasser gesperrt";
  texts[10] = text.substr(0, 64);
  try {
    const langcheck::Glossary glossary = langcheck::parseGlossary(text, "fuzz.md");
    for (const auto& [code, terms] : glossary.terms) langcheck::checkGlossary(glossary, code, texts, german);
  } catch (const std::runtime_error& e) {
    if (std::strncmp(e.what(), "fuzz.md", 7) != 0) {
      std::fprintf(stderr, "glossary: error without the file: %s\n", e.what());
      std::abort();
    }
  }
  for (const auto& [code, wheel] : langcheck::parseNameWheels(text)) langcheck::checkNameHelp(text, wheel);
  return 0;
}
