/*
 * Loads the texts file named by --texts, prints the loader's findings and summary on standard
 * error, and installs the texts for the unit. It returns 2 when the file cannot be loaded, or when
 * a catalogue is asked for with a --lang other than the file's language.
 */
#include "cli/preview_texts.h"

#include <cstdio>

#include "sim/text_preview.h"

std::optional<int> CLI_UsePreviewTexts(CliOptions* options) {
  if (options->textsFile.empty()) return std::nullopt;
  text_preview::Load load = text_preview::readFile(options->textsFile);
  if (!load.texts) {
    std::fprintf(stderr, "kalvero-cli: %s\n", load.error.c_str());
    return 2;
  }
  for (const std::string& finding : load.findings) std::fprintf(stderr, "%s\n", finding.c_str());
  const langpack::Language& language = *load.texts->language;
  std::fprintf(stderr, "kalvero-cli: %s\n", text_preview::summary(load, options->textsFile).c_str());
  if (!options->language) options->language = language.index;
  // Only a catalogue run refuses a mismatch. Any other run keeps its given --lang while it uses
  // the file's texts.
  if (!options->catalogueDirectory.empty() && *options->language != language.index) {
    std::fprintf(stderr, "kalvero-cli: %s holds the texts of language %d (%s), not of --lang %d\n",
                 options->textsFile.c_str(), language.index, language.code, *options->language);
    return 2;
  }
  text_preview::install(std::move(load.texts));
  return std::nullopt;
}
