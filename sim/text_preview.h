// The translators' preview: the texts of one language read from a PO file
// while the unit runs, in place of those the build packed, and the build's
// check of them (missing texts, characters the font lacks, texts that do
// not fit their rectangles).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tools/langpack/catalog.h"

namespace text_preview {

// One language's texts as the unit shows them: the file's translations,
// German where a text is untranslated, as the packer resolves them.
struct Texts {
  const langpack::Language* language = nullptr;
  langpack::TextArray texts;
  std::array<const char*, langpack::kTextCount> pointers{};
};

struct Load {
  std::shared_ptr<const Texts> texts;  // nullptr when the file is unusable
  std::string error;                   // then: "fr.po:12: missing closing quote"
  // The check's faults and the reader's warnings, one per line:
  // "fr.po: text 35: missing", "fr.po:120: warning: ...".
  std::vector<std::string> findings;
};

// One line on what was read: "fr.po: the texts of FR (6), 2 findings of
// the check".
std::string summary(const Load& load, const std::string& path);

// `path` names the file in messages.
Load parse(std::string_view content, const std::string& path);
Load readFile(const std::string& path);

// The texts the unit shows from now on (nullptr: those of the build). Call
// it before the unit starts or on its application thread; the texts stay
// alive for as long as they are shown.
void install(std::shared_ptr<const Texts> texts);

}  // namespace text_preview
