/*
 * Tests the terminal front end. TerminalKeys turns terminal input bytes into device key presses
 * and releases. terminal_view::render packs the panel's 240 × 160 pixels into Braille cells.
 * TerminalScreen draws frames as escape-sequence text and, after the first frame, writes only what
 * changed. A terminal reports no key releases, so TerminalKeys ends a press once the key's repeats
 * stop, judged by the times passed to feed() and tick().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/terminal_keys.h"
#include "cli/terminal_picture.h"
#include "cli/terminal_screen.h"
#include "platform/key_port.h"

namespace {

using terminal_view::PanelSnapshot;

// Key changes as "+3" (pressed) and "-3" (released), and "quit".
struct KeyLog {
  std::vector<std::string> events;
  // The callbacks capture this, so a KeyLog must stay where it was built; a copy would still log
  // into the original.
  TerminalKeys keys{
      {.setHardkey = [this](uint8_t key,
                            bool pressed) { events.push_back((pressed ? "+" : "-") + std::to_string(key)); },
       .quit = [this] { events.push_back("quit"); }}};
};

TEST(TerminalKeys, BytesBecomeTheDeviceKeysAndAreReleasedWhenTheyStopRepeating) {
  const struct {
    const char* bytes;
    std::vector<std::string> expected;
  } cases[] = {
      {"\x1b[A", {"+1", "-1"}},
      {"\x1bOB", {"+5", "-5"}},
      {"\x1b[D", {"+2", "-2"}},
      {"\r", {"+3", "-3"}},
      {"\x7f", {"+0", "-0"}},
      {"\x1b", {"+0", "-0"}},  // lone Esc
      {"\x1bOP", {"+6", "-6"}},
      {"\x1b[11~", {"+6", "-6"}},
      {"?", {"+6", "-6"}},
      {"m", {"+7", "-7"}},
      {"\x1b[H", {"+7", "-7"}},
      {"c3", {"+10", "-10"}},
      {"c5", {"+12", "-12"}},
      {"cx\r", {"+3", "-3"}},  // prefix dropped
      {"\x1b[1;5A", {}},
      {"3", {}},                            // nothing of ours
      {"\x1bm", {"+0", "-0", "+7", "-7"}},  // Esc then a key: both
      {"q", {"quit"}},
      {"\x03", {"quit"}},
  };
  for (const auto& c : cases) {
    KeyLog log;
    // Each case starts at time 1000. Feeding one byte per call checks that a sequence split across
    // reads is still put back together.
    uint64_t now = 1000;
    for (const char* b = c.bytes; *b != 0; ++b) log.keys.feed(b, 1, now);
    // Sixty ticks 20 ms apart (1.2 s) give any pending key time to be released and a lone Esc time
    // to count as a key.
    for (int i = 0; i < 60; ++i) log.keys.tick(now += 20);
    // Every press ends in a release once the bytes stop.
    std::vector<std::string> events = log.events;
    EXPECT_EQ(events, c.expected) << testing::PrintToString(std::string(c.bytes));
  }
}

TEST(TerminalKeys, RepeatsHoldTheKeyAndAnotherKeyReleasesIt) {
  // A repeat every 40 ms, each with a tick 20 ms later, keeps the key held without a release
  // between repeats.
  KeyLog log;
  uint64_t now = 0;
  // A held Down repeats every 40 ms for 4 s: one press, one release.
  for (; now < 4000; now += 40) {
    log.keys.feed("\x1b[B", 3, now);
    log.keys.tick(now + 20);
  }
  EXPECT_EQ(log.events, (std::vector<std::string>{"+5"}));
  // A different key releases the held one at once, before its own press, with no tick needed.
  log.keys.feed("\r", 1, now);
  EXPECT_EQ(log.events, (std::vector<std::string>{"+5", "-5", "+3"}));
  // A combination held by repeating its digit.
  log.keys.feed("c3", 2, now += 200);
  // The comma feeds a repeated "3" and then ticks 10 ms later. Each repeat extends the
  // combination's hold, and the final tick 1 s after the last repeat releases it.
  for (int i = 0; i < 100; ++i) log.keys.feed("3", 1, now += 40), log.keys.tick(now + 10);
  log.keys.tick(now += 1000);
  EXPECT_EQ(log.events, (std::vector<std::string>{"+5", "-5", "+3", "-3", "+10", "-10"}));
}

TEST(TerminalKeys, AHeldCombinationOutlastsTheTerminalsRepeatDelay) {
  // "c", then "3" held: the terminal sends the first repeat only after its
  // repeat delay (660 ms under X), then one every 40 ms.
  KeyLog log;
  uint64_t now = 0;
  // After "c3" the terminal stays silent for its repeat delay, and ticks every 20 ms up to 660 ms
  // must not release the key. kHoldWindowMs must therefore be longer than that delay.
  log.keys.feed("c3", 2, now);
  for (; now < 660; now += 20) log.keys.tick(now);
  // One hundred repeats 40 ms apart follow, ending 660 + 4,000 ms after the start, which is the
  // 4.6 s in the message below.
  for (int i = 0; i < 100; ++i) log.keys.feed("3", 1, now += 40), log.keys.tick(now + 10);
  EXPECT_EQ(log.events, (std::vector<std::string>{"+10"})) << "held for 4.6 s without a break";
  // One hold window after the last repeat, the combination is released.
  log.keys.tick(now += TerminalKeys::kHoldWindowMs);
  EXPECT_EQ(log.events, (std::vector<std::string>{"+10", "-10"}));
}

TEST(TerminalPicture, FullSizeIsExactAndScaledDownKeepsThinStrokes) {
  // Indexed [y][x]. static gives a zero start, and earlier cases' pixels stay set for the
  // half-size check.
  static uint8_t pixels[160][240] = {};
  pixels[0][0] = 1;  // top left dot of the first cell
  pixels[3][1] = 1;  // bottom right dot
  for (int x = 8; x < 16; ++x)
    for (int y = 0; y < 8; ++y) pixels[y][x] = 1;  // a light block
  pixels[1][9] = 0;                                // with one dark pixel
  // At scale 1 each cell covers 2 × 4 pixels, so 240 × 160 gives 120 columns and 40 rows.
  const terminal_view::Picture full = terminal_view::render(pixels, 1);
  EXPECT_EQ(full.columns, 120);
  EXPECT_EQ(full.rows, 40);
  // Dot 1 is a cell's top-left pixel (bit 0x01) and dot 8 its bottom-right (0x80), so U+2800 +
  // 0x81 = U+2881.
  EXPECT_EQ(full.at(0, 0).glyph, U'\u2881');  // dots 1 and 8
  EXPECT_FALSE(full.at(0, 0).lightGround);
  // Cell column 4 covers x 8–9 inside the lit block, so it flips to a light ground. The dark pixel
  // at x 9, y 1 is dot 5 (0x10), giving U+2810.
  EXPECT_TRUE(full.at(4, 0).lightGround);
  EXPECT_EQ(full.at(4, 0).glyph, U'\u2810');  // the dark pixel as a dot on light ground
  EXPECT_EQ(full.at(5, 0).glyph, U' ');

  // Half size: a one-pixel line still shows, on either ground.
  for (int y = 40; y < 48; ++y) pixels[y][20] = 1;
  // At scale 2 each cell covers 4 × 8 pixels, giving 60 × 20. The line at x 20, y 40–47 falls in
  // cell (5, 5) and must still draw there.
  const terminal_view::Picture half = terminal_view::render(pixels, 2);
  EXPECT_EQ(half.columns, 60);
  EXPECT_EQ(half.rows, 20);
  EXPECT_NE(half.at(5, 5).glyph, U' ');
}

TEST(TerminalScreen, WritesOnlyWhatChangedAndSaysWhenItIsScaledDown) {
  auto panel = std::make_unique<PanelSnapshot>();
  panel->lightShade = 0xFFFFFF;
  panel->texts.push_back({.x0 = 1, .y0 = 31, .y1 = 50, .inverted = true, .text = "Heizung"});
  panel->texts.push_back({.x0 = 1, .y0 = 57, .y1 = 76, .inverted = false, .text = "Warmwasser"});
  const terminal_view::ViewStatus status{.unitTime = "10.12.2026 08:00:00",
                                         .language = "Deutsch",
                                         .controller = "on",
                                         .servicePort = "/dev/pts/7"};
  terminal_view::TerminalScreen screen;
  // At 170 × 46 the picture fits at full size, so no "shown at" note appears. An unchanged second
  // frame writes nothing.
  const std::string first = screen.frame(*panel, status, 170, 46);
  EXPECT_NE(first.find("Heizung"), std::string::npos);
  EXPECT_NE(first.find("Warmwasser"), std::string::npos);
  EXPECT_NE(first.find("controller on | service port /dev/pts/7"), std::string::npos);
  EXPECT_EQ(first.find("shown at"), std::string::npos);
  EXPECT_EQ(screen.frame(*panel, status, 170, 46), "");

  panel->pixels[100][100] = 1;
  const std::string changed = screen.frame(*panel, status, 170, 46);
  // The cursor positions are 1-based: the row is 100 / 4 + 1 = 26 and the column is 100 / 2 + 1 =
  // 51. Only that cell is rewritten, which keeps the output under 80 bytes.
  EXPECT_NE(changed.find("\x1b[26;51H"), std::string::npos) << changed;  // row 100/4, column 100/2
  EXPECT_LT(changed.size(), 80u);

  const std::string small = screen.frame(*panel, status, 80, 24);
  // 80 × 24 cannot hold the 120 × 44 that full size needs, so the picture drops to scale 2 and
  // says so.
  EXPECT_NE(small.find("shown at 1:2, full size needs 120 x 44"), std::string::npos);
  EXPECT_EQ(terminal_view::scaleFor(80, 24), 2);
  EXPECT_EQ(terminal_view::scaleFor(120, 44), 1);
}

TEST(TerminalScreen, At120ColumnsTheTextsGoBelowAndWhatIsCutIsMarked) {
  auto panel = std::make_unique<PanelSnapshot>();
  for (int line = 0; line < 6; ++line)
    panel->texts.push_back({.x0 = 1,
                            .y0 = 31 + 26 * line,
                            .y1 = 50 + 26 * line,
                            .inverted = line == 0,
                            .text = "Eine recht lange Zeile Nummer " + std::to_string(line)});
  terminal_view::ViewStatus status{.unitTime = "10.12.2026 08:00:00",
                                   .language = "Deutsch",
                                   .controller = "on the bus: 127.0.0.1:48794",
                                   .servicePort = "none",
                                   .message = "bus: controller 127.0.0.1:48794 connected"};
  terminal_view::TerminalScreen screen;
  // At 120 × 45 the texts go below the picture and reach the last row, 45. One row holds three of
  // the six texts, and an ellipsis marks the ones that were cut.
  const std::string frame = screen.frame(*panel, status, 120, 45);
  EXPECT_NE(frame.find("\x1b[45;1H"), std::string::npos) << "the last row holds texts";
  EXPECT_NE(frame.find("Zeile Nummer 0"), std::string::npos);
  EXPECT_NE(frame.find("Zeile Nummer 2"), std::string::npos);
  EXPECT_EQ(frame.find("Zeile Nummer 5"), std::string::npos) << "one row holds three of the six";
  EXPECT_NE(frame.find("\u2026"), std::string::npos) << "the texts that did not fit are marked";
  EXPECT_NE(frame.find("controller on the bus: 127.0.0.1:48794"), std::string::npos);
  EXPECT_NE(frame.find("message: bus: controller 127.0.0.1:48794 connected"), std::string::npos);

  // 80 columns: the status line is cut with a mark too.
  const std::string narrow = terminal_view::TerminalScreen().frame(*panel, status, 80, 24);
  EXPECT_NE(narrow.find("\u2026"), std::string::npos);
}

}  // namespace
