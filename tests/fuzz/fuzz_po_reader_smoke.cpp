// Drives the PO reader fuzz target with deterministic inputs: a valid
// translation file cut short, with bytes flipped or replaced by PO syntax,
// and files put together from random lines of PO syntax.
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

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

void run(const std::string& text) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

int main() {
  std::mt19937 rng(1993);
  int runs = 0;
  run(kSample);
  for (; runs < 800; ++runs) {
    std::string text = kSample;
    switch (runs % 4) {
      case 0:
        text.resize(rng() % text.size());
        break;
      case 1:
        for (int k = 0; k < 3; ++k) text[rng() % text.size()] = static_cast<char>(rng());
        break;
      case 2:
        for (int k = 0; k < 3; ++k) text[rng() % text.size()] = kSyntax[rng() % (sizeof kSyntax - 1)];
        break;
      default:
        text.clear();
        for (int k = 0; k < 30; ++k) text += std::string(kLines[rng() % std::size(kLines)]) + "\n";
        break;
    }
    run(text);
  }
  std::printf("PO reader fuzz smoke: %d files\n", runs + 1);
  return 0;
}
