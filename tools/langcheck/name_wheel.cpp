/*
 * Reads each language's name-editor wheel from a text file into a map of country code to
 * characters, and checks the circuit-name help text against one wheel. checkNameHelp reads the
 * help word by word and collects what it lists: ranges such as "A...Z", single characters and
 * groups of non-ASCII letters. Each listed character the wheel lacks is one fault. Each letter of
 * the wheel that appears nowhere in the help and inside no listed range is another fault.
 */
#include "tools/langcheck/name_wheel.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/langcheck/font_metrics.h"
#include "tools/langcheck/letter_case.h"

namespace langcheck {

namespace {

using CodePoints = std::vector<uint32_t>;

bool contains(const CodePoints& set, uint32_t c) { return std::find(set.begin(), set.end(), c) != set.end(); }

struct Range {
  uint32_t first;
  uint32_t last;
};

// "A...Z" or "A…Z": a range of the wheel.
bool asRange(const CodePoints& token, Range& range) {
  // Exactly five code points with three dots in the middle, such as "A...Z", give first 'A' and
  // last 'Z'; the ellipsis form needs exactly three code points with U+2026 in the middle.
  const bool dots = token.size() == 5 && token[1] == '.' && token[2] == '.' && token[3] == '.';
  const bool ellipsis = token.size() == 3 && token[1] == 0x2026;
  if (!dots && !ellipsis) return false;
  range = {token.front(), token.back()};
  return true;
}

// A group of letters beyond ASCII such as "ÄÖÜ" or "äöü" names each of its
// letters (a Cyrillic word is such a group too, and its letters are on the
// Russian wheel).
bool isLetterGroup(const CodePoints& token) {
  // Single characters are handled by the caller, so a group needs at least two letters; any ASCII
  // letter disqualifies a word, which keeps ordinary prose words out.
  if (token.size() < 2) return false;
  return std::all_of(token.begin(), token.end(), [](uint32_t c) { return c >= 0x80 && isLetter(c); });
}

}  // namespace

std::map<std::string, std::string> parseNameWheels(const std::string& text) {
  std::map<std::string, std::string> wheels;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t open = line.find('|');
    const size_t close = line.rfind('|');
    if (open == std::string::npos || close == open) continue;
    // The key is the text before the first '|' and the value lies between the first and the last
    // '|': "DE|AB|" maps "DE" to "AB". A line with only one '|' is skipped, and a repeated code
    // overwrites the earlier one.
    wheels[line.substr(0, open)] = line.substr(open + 1, close - open - 1);
  }
  return wheels;
}

std::map<std::string, std::string> readNameWheels(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot read the name character sets");
  std::ostringstream text;
  text << in.rdbuf();
  return parseNameWheels(text.str());
}

std::vector<std::string> checkNameHelp(const std::string& help, const std::string& wheelText) {
  const CodePoints wheel = decodeUtf8(wheelText);
  std::vector<std::string> faults;
  std::vector<Range> ranges;
  CodePoints listed;
  std::string flat = help;
  std::replace(flat.begin(), flat.end(), '\n', ' ');
  std::istringstream words(flat);
  for (std::string word; words >> word;) {
    CodePoints token = decodeUtf8(word);
    // A trailing list separator is dropped, so "Z," counts as 'Z'; a lone "," keeps its size of
    // one and counts as the character itself.
    if (token.size() > 1 && (token.back() == ',' || token.back() == ';')) token.pop_back();
    Range range{};
    if (asRange(token, range)) {
      ranges.push_back(range);
      listed.push_back(range.first);
      listed.push_back(range.last);
    } else if (token.size() == 1 || isLetterGroup(token)) {
      listed.insert(listed.end(), token.begin(), token.end());
    }
  }
  for (const uint32_t c : listed) {
    if (!contains(wheel, c) && c != ' ')
      faults.push_back("lists '" + encodeUtf8(c) + "', which the wheel lacks");
  }
  const CodePoints inText = decodeUtf8(help);
  for (const uint32_t c : wheel) {
    // Only letters must be mentioned, so a digit or mark on the wheel may go unmentioned. The
    // search covers the whole help text, so a letter inside any word counts as described.
    if (!isLetter(c) || contains(inText, c)) continue;
    const bool inRange = std::any_of(ranges.begin(), ranges.end(),
                                     [c](const Range& r) { return c >= r.first && c <= r.last; });
    if (!inRange) faults.push_back("leaves out '" + encodeUtf8(c) + "' of the wheel");
  }
  return faults;
}

}  // namespace langcheck
