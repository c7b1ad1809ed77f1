/*
 * Parses the glossary's Markdown tables and checks one language's texts against them.
 * parseGlossary treats each "## " heading as a section: rows under Concepts define concepts, rows
 * under any other heading give that language's terms, and validate then requires every named
 * concept to exist and every language to have a term for each concept. checkGlossary reports
 * kept-apart terms that share words, agreed terms no text uses, and texts whose German original
 * names a concept that the translation lacks.
 */
#include "tools/langcheck/glossary.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "tools/langcheck/font_metrics.h"
#include "tools/langcheck/letter_case.h"

namespace langcheck {

namespace {

std::string trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::vector<std::string> cellsOf(const std::string& row) {
  std::vector<std::string> cells;
  std::string inner = trim(row);
  // Drops the leading '|' and a trailing one if present: "| a | b |" becomes " a | b ", which
  // splits into the cells "a" and "b".
  inner = inner.substr(1, inner.size() - (inner.back() == '|' ? 2 : 1));
  std::istringstream in(inner);
  for (std::string cell; std::getline(in, cell, '|');) cells.push_back(trim(cell));
  // getline yields no cell after a final '|', so the empty last cell of a row ending in "||" is
  // added here.
  if (!inner.empty() && inner.back() == '|') cells.emplace_back();
  return cells;
}

std::vector<std::string> formsOf(const std::string& cell) {
  std::vector<std::string> forms;
  std::istringstream in(cell);
  for (std::string form; std::getline(in, form, ',');) {
    form = trim(form);
    if (!form.empty()) forms.push_back(form);
  }
  return forms;
}

// An abbreviation written in capitals ("ACS", "ГВС") must stand in capitals;
// every other form matches in either case. Line breaks count as blanks.
bool writtenInCapitals(const std::string& form) {
  bool anyLetter = false;
  for (const uint32_t c : decodeUtf8(form)) {
    if (!isLetter(c)) continue;
    if (!isUpperCase(c)) return false;
    anyLetter = true;
  }
  return anyLetter;
}

// "Soll*" in the German column: a word, or a part of a compound after a
// hyphen, that begins with "Soll" as written, so that the word alone
// ("Soll") counts as well as the longer ones ("Raum-Solltemp."), and the
// verb "sollen" does not.
bool hasWordStart(const std::string& text, const std::string& stem) {
  // Every occurrence of the stem is tried, case-sensitively; one counts when it starts the text or
  // follows a non-letter such as a blank or a hyphen.
  for (size_t at = text.find(stem); at != std::string::npos; at = text.find(stem, at + 1)) {
    if (at == 0) return true;
    const std::vector<uint32_t> before = decodeUtf8(text.substr(0, at));
    if (!isLetter(before.back())) return true;
  }
  return false;
}

bool hasForm(const std::string& text, const std::string& form) {
  std::string flat = text;
  // Line breaks become blanks so that a term wrapped over two lines still matches.
  for (char& c : flat) c = c == '\n' ? ' ' : c;
  // A trailing '*' selects the word-start match; a lone "*" has size 1 and is matched as written.
  if (form.size() > 1 && form.back() == '*') return hasWordStart(flat, form.substr(0, form.size() - 1));
  if (writtenInCapitals(form)) return flat.find(form) != std::string::npos;
  // Otherwise both sides are lowered and the form may stand anywhere, even inside a longer word.
  return lowerCase(flat).find(lowerCase(form)) != std::string::npos;
}

bool hasAny(const std::string& text, const std::vector<std::string>& forms) {
  for (const std::string& form : forms)
    if (hasForm(text, form)) return true;
  return false;
}

// The term in any of its inflections: each of its words with its last two
// letters free ("požadovaná teplota" stands as "požadované teploty"), a word
// of four letters or less as written.
std::regex inflectedForms(const std::string& term) {
  std::string pattern;
  std::istringstream words(lowerCase(term));
  for (std::string word; words >> word;) {
    const std::vector<uint32_t> letters = decodeUtf8(word);
    // A word of five letters keeps four and longer words all but two, so "teplota" keeps "teplo"
    // followed by "[^ ]*"; words are joined by single blanks.
    const size_t kept = letters.size() <= 4 ? letters.size() : std::max<size_t>(4, letters.size() - 2);
    if (!pattern.empty()) pattern += " ";
    for (size_t i = 0; i < kept; ++i) {
      const uint32_t c = letters[i];
      // Regex metacharacters are escaped so that a '.' or '(' in a term matches literally.
      if (c < 0x80 && std::strchr(".^$|()[]{}*+?\\", static_cast<int>(c)) != nullptr) pattern += '\\';
      pattern += encodeUtf8(c);
    }
    if (kept < letters.size()) pattern += "[^ ]*";
  }
  return std::regex(pattern);
}

const Concept* findConcept(const Glossary& g, const std::string& name) {
  for (const Concept& c : g.concepts)
    if (c.name == name) return &c;
  return nullptr;
}

void validate(const Glossary& g, const std::string& path) {
  for (const Concept& c : g.concepts) {
    for (const std::string* other : {&c.keptApartFrom, &c.impliedBy}) {
      if (!other->empty() && findConcept(g, *other) == nullptr)
        throw std::runtime_error(path + ": concept '" + c.name + "' names the unknown concept '" + *other +
                                 "'");
    }
  }
  for (const auto& [code, terms] : g.terms) {
    for (const Concept& c : g.concepts) {
      // Because each language has a term for every concept, checkGlossary can look terms up with
      // at().
      if (terms.count(c.name) == 0)
        throw std::runtime_error(path + ": " + code + " has no term for '" + c.name + "'");
    }
  }
}

}  // namespace

Glossary parseGlossary(const std::string& markdown, const std::string& path) {
  Glossary g;
  std::istringstream in(markdown);
  std::string section;
  int lineNumber = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNumber;
    const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
    // Any "## " heading sets the section, so table rows before the first heading are ignored.
    if (line.rfind("## ", 0) == 0) {
      section = trim(line.substr(3));
      continue;
    }
    const std::string row = trim(line);
    if (row.empty() || row[0] != '|' || row.rfind("|---", 0) == 0 || section.empty()) continue;
    const std::vector<std::string> cells = cellsOf(row);
    if (cells.empty() || cells[0] == "concept") continue;
    if (section == "Concepts") {
      if (cells.size() != 4) throw std::runtime_error(where + "a concept row has four cells");
      // A concept row holds the name, the comma-separated German forms, keptApartFrom and
      // impliedBy. The Concepts table must come before the term rows, since findConcept below sees
      // only concepts already read.
      g.concepts.push_back({cells[0], formsOf(cells[1]), cells[2], cells[3]});
      continue;
    }
    if (cells.size() != 3) throw std::runtime_error(where + "a term row has three cells");
    if (findConcept(g, cells[0]) == nullptr)
      throw std::runtime_error(where + "unknown concept '" + cells[0] + "'");
    // The second cell is the term itself, kept whole; the third lists further accepted forms, so
    // the term always comes first.
    std::vector<std::string> forms{cells[1]};
    for (const std::string& form : formsOf(cells[2])) forms.push_back(form);
    g.terms[section][cells[0]] = forms;
  }
  validate(g, path);
  return g;
}

Glossary readGlossary(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot read the glossary");
  std::ostringstream text;
  text << in.rdbuf();
  return parseGlossary(text.str(), path);
}

std::vector<GlossaryFinding> checkGlossary(const Glossary& g, const std::string& code,
                                           const langpack::TextArray& texts,
                                           const langpack::TextArray& german) {
  std::vector<GlossaryFinding> findings;
  const auto language = g.terms.find(code);
  // A language missing from the glossary yields this single finding and no text is checked.
  if (language == g.terms.end()) return {{-1, "no terms in the glossary"}};
  const auto& terms = language->second;
  for (const Concept& c : g.concepts) {
    if (c.keptApartFrom.empty()) continue;
    for (const std::string& form : terms.at(c.name)) {
      for (const std::string& other : terms.at(c.keptApartFrom)) {
        // A finding is added for each pair in which one of the other concept's forms lies, in any
        // case, inside a form of this one.
        if (lowerCase(form).find(lowerCase(other)) != std::string::npos)
          findings.push_back(
              {-1, "'" + c.name + "' and '" + c.keptApartFrom + "' share the word '" + other + "'"});
      }
    }
  }
  // The agreed term is the word the texts use: a term no text uses tells
  // the translator a word the unit never shows.
  for (const Concept& c : g.concepts) {
    // Only the agreed term is sought here, either as hasForm matches it or in an inflected form;
    // the search stops at the first text that uses it.
    const std::string& term = terms.at(c.name).front();
    const std::regex inflected = inflectedForms(term);
    bool used = false;
    for (int id = 0; id < langpack::kTextCount && !used; ++id) {
      std::string flat = lowerCase(texts[id]);
      std::replace(flat.begin(), flat.end(), '\n', ' ');
      used = hasForm(texts[id], term) || std::regex_search(flat, inflected);
    }
    if (!used) findings.push_back({-1, "the term \"" + term + "\" of '" + c.name + "' is used by no text"});
  }
  for (int id = 0; id < langpack::kTextCount; ++id) {
    if (id == langpack::kLanguageNameText || texts[id].empty()) continue;
    for (const Concept& c : g.concepts) {
      if (!hasAny(german[id], c.germanForms)) continue;
      // A word of the implying concept in the text is accepted in place of this concept's own
      // term.
      const bool implied = !c.impliedBy.empty() && hasAny(texts[id], terms.at(c.impliedBy));
      if (!hasAny(texts[id], terms.at(c.name)) && !implied)
        findings.push_back({id, "'" + c.name + "' without \"" + terms.at(c.name).front() + "\""});
      if (c.keptApartFrom.empty()) continue;
      // findConcept cannot fail here, because validate checked every keptApartFrom.
      const Concept& other = *findConcept(g, c.keptApartFrom);
      // The other concept's word counts as standing for this one only where the German text does
      // not itself name the other concept.
      if (!hasAny(german[id], other.germanForms) && hasAny(texts[id], terms.at(other.name)))
        findings.push_back({id, "'" + c.name + "' in the word of '" + other.name + "'"});
    }
  }
  return findings;
}

}  // namespace langcheck
