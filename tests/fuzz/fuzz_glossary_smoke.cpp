// Drives the glossary fuzz target with deterministic inputs: a valid
// glossary cut short, with bytes flipped or replaced by table syntax, and
// files put together from random lines of it.
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>

#include "tests/fuzz/text_mutations.h"

namespace {

const std::string kSample = R"(# Glossary
## Concepts

| concept | German | kept apart from | implied by |
|---|---|---|---|
| lockout | verriegelt | blocked | |
| blocked | gesperrt, sperren | lockout | |
| set-point | Solltemp | | blocked |

## ES

| concept | term | also counts |
|---|---|---|
| lockout | bloqueo | bloque |
| blocked | deshabilitado | |
| set-point | consigna | CONS., ÄÖÜ |
ES|abcñABCÑ0123456789.:+-_ |
RU|абвгдеёАБВ |
)";

const char* const kLines[] = {
    "## Concepts",
    "## GB",
    "| a | b | c | d |",
    "| a | b | c |",
    "|---|",
    "|",
    "| |",
    "||||",
    "# x",
    "GB|ab|",
    "| lockout | x | y |",
    "| set-point | Soll | | missing |",
    "A...Z, a…z, ÄÖÜ, ß, ., _",
};
constexpr char kSyntax[] = "|,-#\n .…AZaz\xC3\xA9\xD0\x91";

}  // namespace

int main() {
  const fuzz_text::TextFormat format{kSample, {std::begin(kLines), std::end(kLines)}, kSyntax, 20};
  std::printf("Glossary fuzz smoke: %d files\n", fuzz_text::runMutations(format, 2026, 800));
  return 0;
}
