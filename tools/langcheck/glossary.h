// The agreed word of every language for each recurring concept
// (lang/glossary.md), and the check that every translation uses it
// wherever its German original names the concept.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/langpack/catalog.h"

namespace langcheck {

struct Concept {
  std::string name;
  std::vector<std::string> germanForms;  // any of them marks the concept in a German text
  std::string keptApartFrom;             // a concept whose words must never stand for this one
  std::string impliedBy;                 // a concept whose word already says this one
};

struct Glossary {
  std::vector<Concept> concepts;
  // Country code, then concept name, then the forms that count as the term
  // (the term first).
  std::map<std::string, std::map<std::string, std::vector<std::string>>> terms;
};

// Reads the Markdown tables of the glossary; throws std::runtime_error
// ("file:line: message") on a malformed row, an unknown concept or a
// language without a term for every concept.
Glossary parseGlossary(const std::string& markdown, const std::string& path);
Glossary readGlossary(const std::string& path);

struct GlossaryFinding {
  int id;  // -1 for a fault of the glossary itself
  std::string message;
};

// The findings for one language (country code as in the glossary).
std::vector<GlossaryFinding> checkGlossary(const Glossary& glossary, const std::string& code,
                                           const langpack::TextArray& texts,
                                           const langpack::TextArray& german);

}  // namespace langcheck
