// What a native reader of a language takes for a typing fault although no
// font or rectangle rule catches it: a line that ends after an abbreviation
// although the next word would still fit, a one-letter word left at the end
// of a line in the languages whose typography forbids it, and blanks doubled,
// missing after a comma or standing before a punctuation mark.
#pragma once

#include <string>
#include <vector>

#include "tools/langpack/catalog.h"

namespace langcheck {

struct TypographyFinding {
  int id;
  std::string message;
};

// Country codes of the languages in which a one-letter word ("a", "i",
// "w", "z", "s", "v", "k" ...) must not end a line.
bool keepsOneLetterWordsOnTheirLine(const std::string& code);

// A line break at the end of "max." or "temp." where the next word would
// still fit on the line, in the room of every rectangle the text is drawn
// into (texts drawn into no rectangle are not judged).
std::vector<TypographyFinding> findBreaksAfterAbbreviations(const langpack::TextArray& texts);

// A one-letter word at the end of a line as the display shows it, after
// the text's own line breaks and after word wrap.
std::vector<TypographyFinding> findOneLetterWordsAtLineEnds(const langpack::TextArray& texts);

// Two blanks in a row inside a line, a blank before ". , ; : ! ?" (French
// puts one before ": ; ! ?"), and a comma followed straight by a letter.
std::vector<TypographyFinding> findBlanksAroundPunctuation(const langpack::TextArray& texts,
                                                           const std::string& code);

}  // namespace langcheck
