/*
 * Tests the glossary checker against a small Markdown glossary. parseGlossary reads a concepts
 * table (German terms, concepts kept apart, concepts that imply another) and one term table per
 * language, and checkGlossary compares each translated text with its German source. A finding with
 * a text's id is about that text. A negative id is about the glossary as a whole, such as a term
 * no text uses or two kept-apart concepts sharing a word. A malformed glossary throws
 * std::runtime_error naming file and line.
 */
#include "tools/langcheck/glossary.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using langcheck::checkGlossary;
using langcheck::parseGlossary;
using langpack::TextArray;

// Lockout and blocked kept apart, set-point implied by reduced, hot water
// with its abbreviation in capitals.
constexpr const char* kGlossary = R"(# Glossary
## Concepts

| concept | German | kept apart from | implied by |
|---|---|---|---|
| burner lockout | verriegelt | blocked | |
| blocked | gesperrt, sperren | burner lockout | |
| reduced | reduziert, red. | | |
| set-point | Solltemp, Soll* | | reduced |
| hot water | Warmwasser | | |

## ES

| concept | term | also counts |
|---|---|---|
| burner lockout | bloqueo | bloque |
| blocked | deshabilitado | deshabilit |
| reduced | reducido | reduc, red. |
| set-point | consigna | cons. |
| hot water | ACS | agua caliente |
)";

// One text pair under a fixed id, with the messages checkGlossary must report for it, in their
// order.
struct Case {
  const char* name;
  int id;
  const char* german;
  const char* translation;
  std::vector<std::string> expected;
};

// Case 13 shows the implied-by column: "Red." marks the text as reduced, so set-point needs no
// "consigna". Case 14 shows that a lowercase "acs" does not count as "ACS". In case 15,
// "bloqueado" holds "bloque", a word that counts for burner lockout, so blocked gets two findings.
// Cases 17 and 19 show that "Soll" alone asks for "consigna" but "sollen" does not.
TEST(Glossary, ReportsTextsThatLeaveOutOrConfuseAConcept) {
  // The file name given here is the one that appears in error messages, as in "glossary.md:20:".
  const auto glossary = parseGlossary(kGlossary, "glossary.md");
  const Case cases[] = {
      {"term present", 10, "Raum-Solltemp.", "Cons. temp. amb.", {}},
      {"term across a line break", 11, "Warmwasser\nbereiten", "Preparar agua\ncaliente", {}},
      {"term missing", 12, "Raum-Solltemp.", "Temp. ambiente", {"'set-point' without \"consigna\""}},
      {"implied by reduced", 13, "Red. Raum-Solltemp.", "Temp. amb. reducida", {}},
      {"abbreviation only in capitals", 14, "Warmwasser", "Temp. acs", {"'hot water' without \"ACS\""}},
      {"blocked in the lockout's word",
       15,
       "Bedienung gesperrt",
       "Mando bloqueado",
       {"'blocked' without \"deshabilitado\"", "'blocked' in the word of 'burner lockout'"}},
      {"lockout and blocked named together", 16, "verriegelt oder gesperrt", "bloqueo o deshabilitado", {}},
      {"the short word of a longer one", 17, "Soll", "Nominal", {"'set-point' without \"consigna\""}},
      {"the short word translated", 18, "Soll", "Consigna", {}},
      {"a verb that begins like it", 19, "die eingestellt werden sollen", "que se ajustan", {}},
  };
  // Each case gets fresh arrays, so only slot c.id holds a text and every other concept's terms go
  // unused.
  for (const Case& c : cases) {
    TextArray german;
    TextArray texts;
    german[c.id] = c.german;
    texts[c.id] = c.translation;
    std::vector<std::string> messages;
    for (const auto& f : checkGlossary(glossary, "ES", texts, german)) {
      if (f.id < 0) continue;  // terms of the other concepts, used by no text here
      EXPECT_EQ(f.id, c.id) << c.name;
      messages.push_back(f.message);
    }
    // Comparing whole vectors checks the order too, and that nothing beyond the expected messages
    // is reported.
    EXPECT_EQ(messages, c.expected) << c.name;
  }
}

// Giving blocked the ES row "bloqueado | bloque" makes it share "bloque" with burner lockout. That
// is reported as a glossary-wide finding, first, even with no texts at all.
TEST(Glossary, LockoutAndBlockedMayShareNoWord) {
  std::string text = kGlossary;
  const std::string blocked = "| deshabilitado | deshabilit |";
  text.replace(text.find(blocked), blocked.size(), "| bloqueado | bloque |");
  const auto findings = checkGlossary(parseGlossary(text, "glossary.md"), "ES", {}, {});
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(findings[0].id, -1);
  EXPECT_NE(findings[0].message.find("share the word"), std::string::npos) << findings[0].message;
}

TEST(Glossary, ATermNoTextUsesIsReported) {
  const auto glossary = parseGlossary(kGlossary, "glossary.md");
  TextArray german;
  TextArray texts;
  german[20] = "Raum-Solltemp. reduziert, Bedienung gesperrt";
  texts[20] = "Cons. reducida, mando deshabilitado";
  german[21] = "Warmwasser verriegelt";
  texts[21] = "ACS: bloqueo";
  std::vector<std::string> unused;
  for (const auto& f : checkGlossary(glossary, "ES", texts, german))
    if (f.id < 0) unused.push_back(f.message);
  // "reducida" is "reducido" inflected; "consigna" stands only as "Cons.".
  EXPECT_EQ(unused, (std::vector<std::string>{"the term \"consigna\" of 'set-point' is used by no text"}));
}

TEST(Glossary, MalformedGlossariesAreRejectedWithTheirLine) {
  const struct {
    const char* from;
    const char* to;
    const char* message;
  } cases[] = {
      {"| reduced | reducido | reduc, red. |\n", "", "ES has no term for 'reduced'"},
      {"| hot water | ACS | agua caliente |", "| warm water | ACS | agua |",
       "glossary.md:20: unknown concept"},
      {"| set-point | Solltemp, Soll* | | reduced |", "| set-point | Solltemp | | lowered |",
       "unknown concept 'lowered'"},
      {"| reduced | reducido | reduc, red. |", "| reduced | reducido |",
       "glossary.md:18: a term row has three"},
  };
  for (const auto& c : cases) {
    std::string text = kGlossary;
    text.replace(text.find(c.from), std::string(c.from).size(), c.to);
    try {
      parseGlossary(text, "glossary.md");
      // Reached only when parseGlossary returned instead of throwing.
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::runtime_error& e) {
      // Only a part of the message is matched, so the wording around it may vary.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
