/*
 * Turns the command-line steps into requests on the service port. parse splits each step at its
 * colons, and perform checks the step's arguments and, given a session, carries the step out and
 * reports on out. With a null session perform only checks; checkActions uses that on every step
 * before runActions repeats the walk on the real session. readDisplayPicture reapplies the stored
 * contrast before reading display memory, so the picture's grey follows it.
 */
#include "tools/station/station_actions.h"

#include <algorithm>
#include <cctype>

#include "tools/station/station_display.h"

namespace station {

namespace {

constexpr uint16_t kContrastItem = 0x854;

struct Step {
  std::string name;
  std::vector<std::string> args;
  std::string text;  // the step as written, for messages
};

Step parse(const std::string& action) {
  Step step{.name = {}, .args = {}, .text = action};
  size_t from = 0;
  for (;;) {
    const size_t colon = action.find(':', from);
    // With colon at npos the length is npos, so the last part runs to the end of the string.
    const std::string part =
        action.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    if (from == 0) {
      step.name = part;
    } else {
      step.args.push_back(part);
    }
    if (colon == std::string::npos) break;
    // The text of write-text may hold colons of its own.
    if (step.name == "write-text" && step.args.size() == 1) {
      step.args.push_back(action.substr(colon + 1));
      break;
    }
    from = colon + 1;
  }
  return step;
}

unsigned number(const Step& step, const std::string& text, unsigned max, unsigned min = 0) {
  size_t used = 0;
  unsigned long value = 0;
  try {
    // Base 0 accepts decimal, 0x hex and leading-zero octal: "0x854" reads 2132 and "010" reads 8.
    value = std::stoul(text, &used, 0);
  } catch (const std::exception&) {
    // A parse failure falls into the same message as a value out of range.
    used = 0;
  }
  // used must cover the whole text, so "12ab" fails although it starts with a number.
  if (text.empty() || used != text.size() || value < min || value > max)
    throw Error("\"" + step.text + "\": \"" + text + "\" is not a number " + std::to_string(min) + ".." +
                std::to_string(max));
  return static_cast<unsigned>(value);
}

std::vector<uint8_t> byteList(const Step& step, const std::string& text) {
  std::vector<uint8_t> bytes;
  size_t from = 0;
  for (;;) {
    const size_t comma = text.find(',', from);
    // Each comma-separated part must be a byte 0..255: "0x10,7" gives 16 and 7, while an empty
    // part, as in "1,,2", fails.
    bytes.push_back(static_cast<uint8_t>(number(step, text.substr(from, comma - from), 0xFF)));
    if (comma == std::string::npos) return bytes;
    from = comma + 1;
  }
}

void expectArgs(const Step& step, size_t count) {
  if (step.args.size() != count)
    throw Error("\"" + step.text + "\" takes " + std::to_string(count) + " argument(s) after colons");
}

void printBytes(std::FILE* out, uint16_t address, const std::vector<uint8_t>& bytes) {
  std::fprintf(out, "item 0x%03X:", address);
  for (uint8_t b : bytes) std::fprintf(out, " %02X", b);
  std::string printable;
  // Bytes that are not printable show as dots in the quoted text.
  for (uint8_t b : bytes) printable += std::isprint(b) != 0 ? static_cast<char>(b) : '.';
  std::fprintf(out, "  \"%s\"\n", printable.c_str());
}

void readDisplay(Session& session, const std::string& file, std::FILE* out) {
  const std::string error = panel_image::savePng(readDisplayPicture(session), file);
  // savePng reports failure as a non-empty message.
  if (!error.empty()) throw Error(error);
  std::fprintf(out, "display memory (%u bytes) saved to %s\n", static_cast<unsigned>(kDisplayBytes),
               file.c_str());
}

void writePattern(Session& session, const Step& step, std::FILE* out) {
  // perform checked the pattern name before calling this, so the optional holds a value.
  const std::optional<std::vector<uint8_t>> pattern = testPattern(step.args[0]);
  session.writeDisplay(0, *pattern);
  std::fprintf(out, "pattern %s written\n", step.args[0].c_str());
}

// Arguments of every kind of step; run == nullptr only checks them.
void perform(Session* session, const Step& step, std::FILE* out) {
  // Each branch checks its arguments before it looks at session, so check mode finds the same
  // argument errors as a real run.
  if (step.name == "start" || step.name == "stop") {
    expectArgs(step, 0);
    if (session == nullptr) return;
    step.name == "start" ? session->start() : session->stop();
    std::fprintf(out, "%s\n", step.name == "start" ? "check started" : "check stopped, the unit restarts");
  } else if (step.name == "read-display") {
    expectArgs(step, 1);
    if (session != nullptr) readDisplay(*session, step.args[0], out);
  } else if (step.name == "write-pattern") {
    expectArgs(step, 1);
    if (!testPattern(step.args[0]))
      throw Error("\"" + step.text + "\": patterns are " + std::string(testPatternNames()));
    if (session != nullptr) writePattern(*session, step, out);
  } else if (step.name == "read") {
    expectArgs(step, 2);
    const auto address = static_cast<uint16_t>(number(step, step.args[0], 0xFFFF));
    // The count is bounded to 1..kVirtualChunk, the same bound that writes have.
    const auto count = static_cast<uint8_t>(number(step, step.args[1], kVirtualChunk, 1));
    if (session != nullptr) printBytes(out, address, session->readItem(address, count));
  } else if (step.name == "write" || step.name == "write-text") {
    expectArgs(step, 2);
    const auto address = static_cast<uint16_t>(number(step, step.args[0], 0xFFFF));
    const std::vector<uint8_t> bytes = step.name == "write"
                                           ? byteList(step, step.args[1])
                                           : std::vector<uint8_t>(step.args[1].begin(), step.args[1].end());
    if (bytes.empty() || bytes.size() > kVirtualChunk)
      throw Error("\"" + step.text + "\": an item takes 1.." + std::to_string(kVirtualChunk) + " bytes");
    if (session == nullptr) return;
    session->writeItem(address, bytes);
    std::fprintf(out, "item 0x%03X: %u byte(s) written\n", address, static_cast<unsigned>(bytes.size()));
  } else if (step.name == "special") {
    expectArgs(step, 1);
    const auto function = static_cast<uint8_t>(number(step, step.args[0], 0xFF));
    if (session == nullptr) return;
    session->specialFunction(function);
    std::fprintf(out, "special function %u done\n", function);
  } else {
    throw Error("unknown step \"" + step.text + "\"");
  }
}

}  // namespace

// The unit applies its stored contrast again (the store keeps its value), so
// the grey of lit pixels is known.
panel_image::Image readDisplayPicture(Session& session) {
  const std::vector<uint8_t> contrast = session.readItem(kContrastItem, 1);
  session.writeItem(kContrastItem, contrast);
  const std::vector<uint8_t> memory = session.readDisplay(0, kDisplayBytes);
  // The contrast byte read first chooses the grey that displayPicture gives to lit pixels.
  return displayPicture(memory, 0x000000, contrastGrey(contrast[0]));
}

void checkActions(const std::vector<std::string>& actions) {
  // No step prints in check mode, so stdout is passed only to fill the parameter.
  for (const std::string& action : actions) perform(nullptr, parse(action), stdout);
}

void runActions(Session& session, const std::vector<std::string>& actions, std::FILE* out) {
  for (const std::string& action : actions) {
    perform(&session, parse(action), out);
    // Flushed after each step, so its line appears before the next step waits on the unit.
    std::fflush(out);
  }
}

// This text becomes the command-line footer, so it must stay in step with the step names perform
// accepts.
const char* actionHelp() {
  return "Steps, run in order on one session of the check:\n"
         "  start                  knock with 0x05 until the unit (in its first 3 s) starts the check\n"
         "  stop                   stop the check; the unit restarts\n"
         "  read-display:FILE.png  the whole display memory as a picture in the panel's shades\n"
         "  write-pattern:NAME     dark, light, checker, checker-inverse, odd-columns, even-columns, frame\n"
         "  read:ADDR:COUNT        read an item by virtual address (0x850..0x85C, 0x8E0, 0x8F0, "
         "0x8F8..0x8FA)\n"
         "  write:ADDR:B,B,...     write bytes into an item\n"
         "  write-text:ADDR:TEXT   write the characters of TEXT into an item\n"
         "  special:N              run special function N\n"
         "Between steps the check waits at most 1 s; after the last one it ends (a restart) within 1 s.\n";
}

}  // namespace station
