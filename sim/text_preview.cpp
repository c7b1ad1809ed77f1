/*
 * Reads one language's texts from PO content, fills untranslated ones with German as the packer
 * does, and runs the build's checks on the result. parse builds a Texts whose pointer array points
 * into its own strings and collects the findings; readFile only reads a file and calls parse.
 * install hands those pointers to the text module and keeps the Texts alive in `shown` until the
 * next install.
 */
#include "sim/text_preview.h"

#include <fstream>
#include <sstream>

#include "gui/core/text.h"
#include "gui/core/text_german.h"
#include "tools/langcheck/text_check.h"
#include "tools/langcheck/text_fit.h"
#include "tools/langpack/image_builder.h"

namespace text_preview {

namespace {

const langpack::TextArray& germanTexts() {
  // Built once, on first use, from the compiled-in German texts; it is the base for translations,
  // fallbacks and width comparisons.
  static const langpack::TextArray german = [] {
    langpack::TextArray texts;
    for (int id = 0; id < langpack::kTextCount; ++id) texts[id] = TXT_GermanTexts[id];
    return texts;
  }();
  return german;
}

void addLines(std::vector<std::string>& lines, const std::string& text) {
  std::istringstream in(text);
  // Splits a multi-line report and skips empty lines, so an empty report adds no findings.
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
}

// Only the application thread (or a host before the unit starts) touches it.
std::shared_ptr<const Texts> shown;

}  // namespace

Load parse(std::string_view content, const std::string& path) {
  Load load;
  try {
    const langpack::PoFile po = langpack::parsePo(content, path);
    const langpack::Language& language = langpack::languageOf(po);
    const langpack::TextArray& german = germanTexts();
    const langpack::Translation translation = langpack::loadTranslation(po, german);
    auto texts = std::make_shared<Texts>();
    texts->language = &language;
    std::vector<std::string> fallbacks;
    texts->texts = langpack::resolveTexts(language, german, &translation, path, fallbacks);
    // The pointers point into texts->texts; they stay valid only as long as this Texts object
    // lives.
    for (int id = 0; id < langpack::kTextCount; ++id) texts->pointers[id] = texts->texts[id].c_str();
    load.findings = translation.warnings;
    // What the build's check counts as faults; lines only wider than the
    // German ones are its remarks, not faults, and stay out of the way here.
    langcheck::LanguageReport report = langcheck::checkTranslation(po, german, FontNormal);
    report.tooWide.clear();
    addLines(load.findings, langcheck::formatReport(report));
    // Fit is checked on the resolved texts, German fallbacks included, that is, on what the unit
    // would show.
    addLines(load.findings, langcheck::formatOverflows(path, langcheck::checkFit(texts->texts, german)));
    // Set last, so texts is non-null only when every step above succeeded; on a throw, findings
    // already collected stay in the Load.
    load.texts = std::move(texts);
  } catch (const std::exception& e) {
    load.error = e.what();
  }
  return load;
}

Load readFile(const std::string& path) {
  // Binary mode passes the bytes to the parser unchanged.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Load load;
    load.error = path + ": cannot open the file";
    return load;
  }
  std::ostringstream content;
  content << in.rdbuf();
  return parse(content.str(), path);
}

std::string summary(const Load& load, const std::string& path) {
  // Dereferences texts, so call it only for a Load that parse filled without error.
  const langpack::Language& language = *load.texts->language;
  const size_t n = load.findings.size();
  return path + ": the texts of " + language.code + " (" + std::to_string(language.index) + "), " +
         (n == 0 ? std::string("nothing to report from the check")
                 : std::to_string(n) + (n == 1 ? " finding" : " findings") + " of the check");
}

void install(std::shared_ptr<const Texts> texts) {
  if (texts != nullptr)
    TXT_SetPreviewTexts(static_cast<LanguageIndex>(texts->language->index), texts->pointers.data());
  else
    TXT_SetPreviewTexts(kLanguageGerman, nullptr);
  // Replaced after the text module points at the new texts, so the old ones are released only once
  // nothing shows them.
  shown = std::move(texts);
}

}  // namespace text_preview
