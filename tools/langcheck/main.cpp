// kalvero-langcheck: the translators' check. Lists per language the texts
// that are missing or empty, that use characters FontNormal cannot show, or
// whose widest line outgrows the German one; ends with totals per language.
// Then the texts that do not fit their rectangles, the key symbols split
// over two lines or glued to a word, the glossary terms not used where their concept appears,
// the circuit-name help that does not describe its language's wheel, and
// the typing faults a native reader sees (line ends after abbreviations,
// one-letter words at line ends, blanks around punctuation).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <map>

#include "tools/langcheck/glossary.h"
#include "tools/langcheck/key_symbols.h"
#include "tools/langcheck/name_wheel.h"
#include "tools/langcheck/text_check.h"
#include "tools/langcheck/text_fit.h"
#include "tools/langcheck/typography.h"

using namespace langpack;

namespace {

// Every text against the rectangle the menus draw it into, German first.
// Returns the number of lines that do not fit.
size_t printTextFit(const std::string& pot, const std::vector<std::string>& poFiles,
                    const TextArray& german) {
  // Summed over German and every translation, and returned so that main can add it to the --strict
  // fault count.
  size_t allOverflows = 0;
  std::cout << "\nText fit (the menus' rectangles)\n";
  std::vector<std::string> totals;
  // Runs once for the template and once per translation file, so the totals lines come out in that
  // order.
  auto report = [&](const std::string& path, const Language& language, const TextArray& texts) {
    const auto overflows = langcheck::checkFit(texts, german);
    allOverflows += overflows.size();
    std::cout << langcheck::formatOverflows(path, overflows);
    // Matches the area name exactly; overflows in other areas count only in the first figure.
    const auto inHelp = std::count_if(overflows.begin(), overflows.end(), [](const langcheck::Overflow& o) {
      return o.area == "help body line";
    });
    totals.push_back(std::string(language.code) + " (" + std::to_string(language.index) +
                     "): " + std::to_string(overflows.size()) + " lines wider than their rectangle, " +
                     std::to_string(inHelp) + " of them in help bodies");
  };
  // For the template both arrays are German, so checkFit's fallback to German changes nothing.
  report(pot, kLanguages[0], german);
  for (const std::string& path : poFiles) {
    const PoFile po = readPoFile(path);
    // Texts left empty by the translation are measured in German by checkFit.
    report(path, languageOf(po), loadTranslation(po, german).texts);
  }
  std::cout << "\nText fit totals\n";
  for (const std::string& line : totals) std::cout << line << '\n';
  return allOverflows;
}

// One checked file: main puts the German template first, followed by each translation in
// command-line order.
struct LanguageTexts {
  std::string path;
  const Language* language;
  TextArray texts;
};

// Key symbols, glossary and the circuit-name help, language by language.
// Returns the number of findings.
size_t printWordingChecks(const std::vector<LanguageTexts>& languages, const langcheck::Glossary& glossary,
                          const std::map<std::string, std::string>& wheels) {
  // Sums the split, glued, glossary and name-help findings of every language.
  size_t faults = 0;
  std::vector<std::string> totals;
  std::cout << "\nKey symbols, glossary and the circuit-name help\n";
  for (const LanguageTexts& l : languages) {
    // Split symbols are looked for in German too, unlike glued symbols and glossary terms.
    const auto split = langcheck::findSplitKeySymbols(l.texts);
    for (const auto& s : split)
      std::cout << l.path << ": text " << s.id << ": key symbol \"" << s.symbol << "\" split over " << s.where
                << '\n';
    // The German originals are the unit's own texts and are not judged.
    const auto glued = l.language->index != 0 ? langcheck::findGluedKeySymbols(l.texts)
                                              : std::vector<langcheck::GluedSymbol>{};
    for (const auto& g : glued)
      std::cout << l.path << ": text " << g.id << ": key symbol \"" << g.symbol << "\" glued to a word in \""
                << g.word << "\"\n";
    size_t glossaryFaults = 0;
    if (l.language->index != 0) {
      // languages[0] is the German template, because main places it first.
      const auto findings = langcheck::checkGlossary(glossary, l.language->code, l.texts, languages[0].texts);
      for (const auto& f : findings)
        std::cout << l.path << ": " << (f.id < 0 ? "glossary" : "text " + std::to_string(f.id)) << ": "
                  << f.message << '\n';
      glossaryFaults = findings.size();
    }
    // A language without a wheel gets a single finding, so it still counts against --strict.
    const auto wheel = wheels.find(l.language->code);
    const std::vector<std::string> nameHelp =
        wheel == wheels.end()
            ? std::vector<std::string>{"no character wheel for the language"}
            : langcheck::checkNameHelp(l.texts[langcheck::kCircuitNameHelpText], wheel->second);
    for (const std::string& f : nameHelp)
      std::cout << l.path << ": text " << langcheck::kCircuitNameHelpText << ": " << f << '\n';
    // The same counts go into the totals line, so the section totals add up to what this returns.
    faults += split.size() + glued.size() + glossaryFaults + nameHelp.size();
    totals.push_back(std::string(l.language->code) + " (" + std::to_string(l.language->index) +
                     "): " + std::to_string(split.size()) + " split key symbols, " +
                     std::to_string(glued.size()) + " key symbols glued to a word, " +
                     std::to_string(glossaryFaults) + " glossary terms not used, " +
                     std::to_string(nameHelp.size()) + " faults in the circuit-name help");
  }
  std::cout << "\nKey symbol, glossary and circuit-name totals\n";
  for (const std::string& line : totals) std::cout << line << '\n';
  return faults;
}

// Line ends and blanks, language by language; the German originals are
// the unit's own texts and are not judged. Returns the number of findings.
size_t printTypography(const std::vector<LanguageTexts>& languages) {
  size_t faults = 0;
  std::vector<std::string> totals;
  std::cout << "\nLine ends and blanks\n";
  for (const LanguageTexts& l : languages) {
    // Index 0 is German.
    if (l.language->index == 0) continue;
    const std::string code = l.language->code;
    const auto abbreviations = langcheck::findBreaksAfterAbbreviations(l.texts);
    // Only the languages that keepsOneLetterWordsOnTheirLine accepts are checked; the others
    // report zero one-letter words.
    const auto oneLetter = langcheck::keepsOneLetterWordsOnTheirLine(code)
                               ? langcheck::findOneLetterWordsAtLineEnds(l.texts)
                               : std::vector<langcheck::TypographyFinding>{};
    const auto blanks = langcheck::findBlanksAroundPunctuation(l.texts, code);
    // Findings print per language grouped by kind: abbreviations, then one-letter words, then
    // blanks.
    for (const auto* list : {&abbreviations, &oneLetter, &blanks}) {
      for (const auto& f : *list) std::cout << l.path << ": text " << f.id << ": " << f.message << '\n';
    }
    faults += abbreviations.size() + oneLetter.size() + blanks.size();
    totals.push_back(code + " (" + std::to_string(l.language->index) +
                     "): " + std::to_string(abbreviations.size()) + " line ends after an abbreviation, " +
                     std::to_string(oneLetter.size()) + " one-letter words at a line end, " +
                     std::to_string(blanks.size()) + " lines with blanks wrong around punctuation");
  }
  std::cout << "\nLine end and blank totals\n";
  for (const std::string& line : totals) std::cout << line << '\n';
  return faults;
}

std::string besideTemplate(const std::string& pot, const std::string& name) {
  const size_t slash = pot.find_last_of('/');
  // "lang/kalvero.pot" with "glossary.md" gives "lang/glossary.md"; a template without a slash
  // gives the bare name, relative to the working directory.
  return slash == std::string::npos ? name : pot.substr(0, slash + 1) + name;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks translations against the German texts and the display font"};
  std::string pot;
  std::vector<std::string> poFiles;
  app.add_option("--pot", pot, "German template (kalvero.pot)")->required();
  app.add_option("po", poFiles, "translation files to check")->required();
  std::string glossaryPath;
  std::string wheelsPath;
  app.add_option("--glossary", glossaryPath,
                 "agreed terms per language (default: glossary.md beside the template)");
  app.add_option("--name-charsets", wheelsPath,
                 "characters of circuit names per language (default: name_charsets.txt beside the template)");
  bool strict = false;
  app.add_flag(
      "--strict", strict,
      "Exit with 2 when a text is missing or empty, uses a character the font lacks, or does not fit "
      "its rectangle, splits a key symbol over two lines or glues one to a word, leaves out a glossary term "
      "or misdescribes the "
      "circuit-name wheel, or has a typing fault at a line end or around punctuation (texts only wider "
      "than German are reported, not counted)");
  // Returns from main on bad arguments or --help, before any file is read.
  CLI11_PARSE(app, argc, argv);
  try {
    // Every read below may throw, and readNameWheels does when its file cannot be opened; the
    // catch turns that into exit code 1.
    const TextArray german = loadGermanTexts(readPoFile(pot));
    const langcheck::Glossary glossary =
        langcheck::readGlossary(glossaryPath.empty() ? besideTemplate(pot, "glossary.md") : glossaryPath);
    const auto wheels =
        langcheck::readNameWheels(wheelsPath.empty() ? besideTemplate(pot, "name_charsets.txt") : wheelsPath);
    std::vector<langcheck::LanguageReport> reports;
    // The template goes first so the wording checks find German at languages[0].
    std::vector<LanguageTexts> languages{{pot, &kLanguages[0], german}};
    for (const std::string& path : poFiles) {
      const PoFile po = readPoFile(path);
      reports.push_back(langcheck::checkTranslation(po, german, FontNormal));
      std::cout << langcheck::formatReport(reports.back());
      languages.push_back({path, &languageOf(po), loadTranslation(po, german).texts});
    }
    std::cout << "\nTotals\n";
    for (const auto& r : reports) std::cout << langcheck::formatTotals(r) << '\n';
    // German always counts as checked. A language without a file is only mentioned, never counted
    // as a fault.
    for (const Language& language : kLanguages) {
      bool checked = language.index == 0;
      for (const auto& r : reports) checked = checked || r.language->index == language.index;
      if (!checked) std::cout << language.code << " (" << language.index << "): no translation file\n";
    }
    size_t faults = printTextFit(pot, poFiles, german);
    faults += printWordingChecks(languages, glossary, wheels);
    faults += printTypography(languages);
    // tooWide is left out, so texts that are only wider than German never affect the exit code, as
    // the --strict help says.
    for (const auto& r : reports) faults += r.missing.size() + r.empty.size() + r.unknownChars.size();
    // Without --strict the findings are printed and the program still exits with 0.
    if (strict && faults > 0) {
      std::cout << "\n" << faults << " faults\n";
      return 2;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
