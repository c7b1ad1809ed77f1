#include "tools/langcheck/typography.h"

#include <algorithm>
#include <sstream>

#include "menus/framework/menu_text_fit.h"
#include "tools/langcheck/font_metrics.h"
#include "tools/langcheck/letter_case.h"
#include "tools/langcheck/text_fit.h"

namespace langcheck {

namespace {

std::string trimmed(const std::string& line) {
  const size_t b = line.find_first_not_of(' ');
  if (b == std::string::npos) return {};
  return line.substr(b, line.find_last_not_of(' ') - b + 1);
}

std::vector<std::string> hardLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string lastWord(const std::string& line) {
  const std::string t = trimmed(line);
  return t.substr(t.find_last_of(' ') == std::string::npos ? 0 : t.find_last_of(' ') + 1);
}

std::string firstWord(const std::string& line) {
  const std::string t = trimmed(line);
  return t.substr(0, t.find(' '));
}

// "max.", "temp.": a short word cut off with a full stop. A longer word
// with a full stop ends a sentence; initials with stops between them
// ("c.w.u.") are the name of a thing, read as one word.
bool isAbbreviation(const std::string& word) {
  if (word.size() < 2 || word.back() != '.') return false;
  const std::vector<uint32_t> c = decodeUtf8(word.substr(0, word.size() - 1));
  if (std::none_of(c.begin(), c.end(), [](uint32_t x) { return isLetter(x); })) return false;
  return c.size() <= 6 && std::find(c.begin(), c.end(), '.') == c.end();
}

// The words go on after the line break: the next word starts with a small
// letter or is a unit ("°C"). A capital starts a sentence, and a number or
// a key symbol starts an item of a list.
bool continuesSentence(const std::string& word) {
  const std::vector<uint32_t> c = decodeUtf8(word);
  return !c.empty() && ((isLetter(c.front()) && !isUpperCase(c.front())) || c.front() == 0xB0);
}

struct Room {
  const GUI_Font* font;
  int width;
  bool wrapped;
};

std::vector<Room> roomsOf(int id) {
  std::vector<Room> rooms;
  for (uint8_t a = 0; a < kTextFitAreaCount; ++a) {
    const TextFitArea& area = kTextFitAreas[a];
    if (std::find(area.texts, area.texts + area.count, id) == area.texts + area.count) continue;
    rooms.push_back(
        {MEN_FitFont(area.font), area.rect.x1 - area.rect.x0 + 1 - area.reservedRight, area.wrapped});
  }
  return rooms;
}

bool fitsOnLine(const std::vector<Room>& rooms, const std::string& line, const std::string& word) {
  for (const Room& room : rooms) {
    // In a word-wrapped rectangle the word would join the last of the
    // lines the text's own line is wrapped into.
    const std::vector<std::string> wrapped =
        room.wrapped ? wrapLine(*room.font, line, room.width) : std::vector<std::string>{line};
    const std::string last = wrapped.empty() ? std::string() : wrapped.back();
    if (widestLine(*room.font, last + " " + word) > room.width) return false;
  }
  return !rooms.empty();
}

bool isOneLetterWord(const std::string& line) {
  const std::string t = trimmed(line);
  const std::vector<uint32_t> word = decodeUtf8(lastWord(t));
  if (word.size() != 1 || !isLetter(word[0])) return false;
  // "30 s" is a value with its unit, not a word.
  const std::string before = trimmed(t.substr(0, t.size() - lastWord(t).size()));
  return before.empty() || !(before.back() >= '0' && before.back() <= '9');
}

// ". : + - _" in the help on circuit names: a mark between blanks that is
// followed by another character, not by a word, names the character itself.
bool namesItself(const std::string& line, size_t at) {
  if (at + 2 >= line.size() || line[at + 1] != ' ') return false;
  return !isLetter(decodeUtf8(line.substr(at + 2)).front());
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace

bool keepsOneLetterWordsOnTheirLine(const std::string& code) {
  return code == "PL" || code == "CZ" || code == "HR" || code == "SL";
}

std::vector<TypographyFinding> findBreaksAfterAbbreviations(const langpack::TextArray& texts) {
  std::vector<TypographyFinding> findings;
  for (int id = 0; id < langpack::kTextCount; ++id) {
    const std::vector<std::string> lines = hardLines(texts[id]);
    if (lines.size() < 2) continue;
    const std::vector<Room> rooms = roomsOf(id);
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
      const std::string word = lastWord(lines[i]);
      const std::string next = firstWord(lines[i + 1]);
      if (!isAbbreviation(word) || !continuesSentence(next) || !fitsOnLine(rooms, trimmed(lines[i]), next))
        continue;
      findings.push_back({id, "line break after the abbreviation " + quoted(word) + ", but " + quoted(next) +
                                  " fits on the line"});
    }
  }
  return findings;
}

std::vector<TypographyFinding> findOneLetterWordsAtLineEnds(const langpack::TextArray& texts) {
  std::vector<TypographyFinding> findings;
  for (int id = 0; id < langpack::kTextCount; ++id) {
    std::vector<std::string> reported;
    for (const std::vector<std::string>& lines : drawnLines(texts[id], id)) {
      for (size_t i = 0; i + 1 < lines.size(); ++i) {
        if (!isOneLetterWord(lines[i])) continue;
        if (std::find(reported.begin(), reported.end(), lines[i]) != reported.end()) continue;
        reported.push_back(lines[i]);
        findings.push_back({id, "one-letter word at the end of the line " + quoted(trimmed(lines[i]))});
      }
    }
  }
  return findings;
}

std::vector<TypographyFinding> findBlanksAroundPunctuation(const langpack::TextArray& texts,
                                                           const std::string& code) {
  // French sets a blank before the high marks; "?" also names the help key.
  const std::string noBlankBefore = code == "FR" ? ".," : ".,;:";
  std::vector<TypographyFinding> findings;
  for (int id = 0; id < langpack::kTextCount; ++id) {
    for (const std::string& raw : hardLines(texts[id])) {
      const std::string line = trimmed(raw);
      for (size_t i = 1; i < line.size(); ++i) {
        const char c = line[i];
        const char before = line[i - 1];
        std::string fault;
        if (c == ' ' && before == ' ')
          fault = "two blanks";
        else if (before == ' ' && noBlankBefore.find(c) != std::string::npos && !namesItself(line, i))
          fault = std::string("a blank before \"") + c + "\"";
        else if ((before == ',' || before == ';') && isLetter(decodeUtf8(line.substr(i)).front()))
          fault = std::string("no blank after \"") + before + "\"";
        if (fault.empty()) continue;
        findings.push_back({id, fault + " in " + quoted(line)});
        break;
      }
    }
  }
  return findings;
}

}  // namespace langcheck
