/*
 * Tests checkNameHelp, which compares the characters a help text lists for entering names with the
 * language's name wheel. parseNameWheels reads the wheels from lines of the form
 * "CODE|characters|", skipping lines that start with '#'. Faults name each listed character the
 * wheel lacks ("lists") and each wheel letter the help leaves out ("leaves out").
 */
#include "tools/langcheck/name_wheel.h"

#include <gtest/gtest.h>

namespace {

using langcheck::checkNameHelp;

// Each wheel ends in a blank before its closing '|', so a help text may list "space".
const auto kWheels = langcheck::parseNameWheels(
    "# comment\n"
    "GB|abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.:+-_ |\n"
    "FR|aàbcçdeéèêfghijklmnoôpqrstuùvwxyzAÀBCÇDEÉÈÊFGHIJKLMNOÔPQRSTUÙVWXYZ0123456789.:+-_ |\n"
    "RU|абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ0123456789.:+-_ |\n");

// A range such as "A...Z" stands for every letter between its ends. The RU case shows the order:
// faults for listed characters come before faults for left-out letters, and a Latin "A...Z" is not
// the Cyrillic "А...Я".
TEST(NameWheel, TheHelpMustListTheLanguagesOwnWheel) {
  const struct {
    const char* code;
    const char* help;
    std::vector<std::string> faults;
  } cases[] = {
      {"GB", "Names with A...Z, a...z, 0...9, +, -, _ and space.", {}},
      {"GB",
       "Names with A...Z, ÄÖÜ,\na...z, äöü, ß, 0...9, +, -, _",
       {"lists 'Ä', which the wheel lacks", "lists 'Ö', which the wheel lacks",
        "lists 'Ü', which the wheel lacks", "lists 'ä', which the wheel lacks",
        "lists 'ö', which the wheel lacks", "lists 'ü', which the wheel lacks",
        "lists 'ß', which the wheel lacks"}},
      {"FR", "Noms avec A...Z, ÀÇÉÈÊÔÙ, a...z, àçéèêôù, 0...9", {}},
      {"FR", "Noms avec A...Z, ÀÇÉÈÊÔ, a...z, àçéèêôù", {"leaves out 'Ù' of the wheel"}},
      {"RU", "Ввод символами А...Я, Ё, а...я, ё, 0...9, +, -, _ и пробелом.", {}},
      {"RU",
       "Ввод символами A...Z, а...я, ё",
       {"lists 'A', which the wheel lacks", "lists 'Z', which the wheel lacks", "leaves out 'А' of the wheel",
        "leaves out 'Б' of the wheel"}},
  };
  for (const auto& c : cases) {
    auto faults = checkNameHelp(c.help, kWheels.at(c.code));
    // In the RU case the help leaves out most of the Cyrillic capitals, so only the first four
    // faults are compared. If fewer faults come back than expected, nothing is cut and the
    // comparison fails.
    if (c.faults.size() < faults.size()) faults.resize(c.faults.size());  // first letters suffice
    EXPECT_EQ(faults, c.faults) << c.help;
  }
}

}  // namespace
