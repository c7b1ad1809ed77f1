// Drives the PO reader fuzz target with deterministic inputs: a valid
// translation file cut short, with bytes flipped or replaced by PO syntax,
// and files put together from random lines of PO syntax.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "tests/fuzz/text_mutations.h"

namespace {

const std::string kSample = R"(# Texts of the operating unit: English.
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"X-Kalvero-Language-Index: 3\n"
"X-Kalvero-Country-Code: GB\n"

msgctxt "3"
msgid "°C"
msgstr "°C"

#, fuzzy
msgctxt "115"
msgid "Heizkreis"
msgstr "Heating circuit"

msgctxt "200"
msgid ""
"Erste Zeile\n"
"zweite \"Zeile\"\t\\"
msgstr ""
"First line\n"
"second \"line\"\t\\"
msgctxt "393"
msgid "DE"
msgstr "XX"
msgctxt "394"
msgid "Deutsch"
msgstr "English ♰ ♬"
)";

const char* const kLines[] = {
    "msgid \"\"",
    "msgstr \"\"",
    "msgctxt \"12\"",
    "msgctxt \"395\"",
    "msgctxt \"-1\"",
    "msgid \"a\"",
    "msgstr \"b\\n\"",
    "\"c\\\"d\"",
    "#, fuzzy",
    "#, kalvero-empty",
    "msgctxt \"271\"",
    "# comment",
    "",
    "msgstr[0] \"x\"",
    "msgid \"\\q\"",
    "msgstr \"open",
    "\"X-Kalvero-Language-Index: 18\\n\"",
    "\t",
    "msgid \"\xC3\"",
    "msgid_plural",
    "\r",
    "\"X-Kalvero-Country-Code: TR\\n\"",
};
constexpr char kSyntax[] = "\"\\#\n msgidstrctx0123456789:\xC3\xA9";

}  // namespace

int main() {
  const fuzz_text::TextFormat format{kSample, {std::begin(kLines), std::end(kLines)}, kSyntax, 30};
  std::printf("PO reader fuzz smoke: %d files\n", fuzz_text::runMutations(format, 1993, 800));
  return 0;
}
