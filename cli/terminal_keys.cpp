#include "cli/terminal_keys.h"

#include <cstring>

#include "platform/key_port.h"

namespace {

struct Sequence {
  const char* bytes;  // after the Esc
  uint8_t hardkey;
};
// Cursor keys in normal and application mode; F1 as xterm, the VT100
// keypad, rxvt and the Linux console send it; Home as on the desktop.
constexpr Sequence kSequences[] = {
    {"[A", kHardkeyUp},   {"[B", kHardkeyDown},   {"[C", kHardkeyRight}, {"[D", kHardkeyLeft},
    {"OA", kHardkeyUp},   {"OB", kHardkeyDown},   {"OC", kHardkeyRight}, {"OD", kHardkeyLeft},
    {"OP", kHardkeyHelp}, {"[11~", kHardkeyHelp}, {"[[A", kHardkeyHelp}, {"[1P", kHardkeyHelp},
    {"[H", kHardkeyMenu}, {"OH", kHardkeyMenu},   {"[1~", kHardkeyMenu}, {"[7~", kHardkeyMenu},
};

// `c` then a digit: the five combinations the unit decodes.
constexpr uint8_t kCombos[] = {kHardkeyOkUp, kHardkeyOkDown, kHardkeyMenuOk, kHardkeyMenuDown,
                               kHardkeyOkBack};

constexpr char kEsc = 0x1B;
constexpr char kCtrlC = 0x03;

bool isFinalByte(char c) { return c >= 0x40 && c <= 0x7E; }

}  // namespace

const char* TerminalKeys::help() {
  return "arrows: keys  Enter: OK  Backspace/Esc: Back  ?/F1: Help  m/Home: Menu  q: quit";
}

const char* TerminalKeys::comboHelp(size_t columns) {
  static constexpr char kLong[] =
      "c then 1 OK+Up  2 OK+Down  3 Menu+OK  4 Menu+Down  5 OK+Back; hold the digit to hold the keys "
      "(Menu+OK 4 s: service mode; Menu+Down 2 s after a start: end test)";
  static constexpr char kShort[] =
      "c then 1 OK+Up 2 OK+Down 3 Menu+OK 4 Menu+Down 5 OK+Back; hold digit to hold";
  return sizeof kLong - 1 <= columns ? kLong : kShort;
}

void TerminalKeys::feed(const char* bytes, size_t count, uint64_t nowMs) {
  for (size_t i = 0; i < count; ++i) byte(bytes[i], nowMs);
}

void TerminalKeys::byte(char c, uint64_t nowMs) {
  if (!escape_.empty()) {
    escape_ += c;
    if (escapeSequence(nowMs)) escape_.clear();
    return;
  }
  switch (c) {
    case kEsc:
      escape_ = c;
      escapeStartMs_ = nowMs;
      return;
    case '\r':
    case '\n':
      return key(kHardkeyOk, nowMs);
    case 0x7F:
    case 0x08:
      return key(kHardkeyBack, nowMs);
    case '?':
      return key(kHardkeyHelp, nowMs);
    case 'm':
    case 'M':
      return key(kHardkeyMenu, nowMs);
    case 'c':
    case 'C':
      comboPending_ = true;
      return;
    case 'q':
    case 'Q':
    case kCtrlC:
      releaseAll();
      if (output_.quit) output_.quit();
      return;
    default:
      if (c >= '1' && c <= '5') return digit(c, nowMs);
      comboPending_ = false;
  }
}

bool TerminalKeys::escapeSequence(uint64_t nowMs) {
  const std::string body = escape_.substr(1);
  for (const Sequence& s : kSequences) {
    if (body == s.bytes) {
      key(s.hardkey, nowMs);
      return true;
    }
  }
  if (body.size() == 1 && body[0] != '[' && body[0] != 'O') {
    // Esc then an ordinary key: Back, then that key.
    escape_.clear();
    key(kHardkeyBack, nowMs);
    byte(body[0], nowMs);
    return true;
  }
  // A sequence of no interest ends with its final byte; a runaway one is dropped.
  const bool ended = body.size() >= 2 && isFinalByte(body.back()) && !(body == "[[" || body.back() == '[');
  return ended || body.size() > 8;
}

void TerminalKeys::digit(char c, uint64_t nowMs) {
  if (comboPending_) {
    comboPending_ = false;
    key(kCombos[c - '1'], nowMs);
    heldDigit_ = c;
    releaseAtMs_ = nowMs + kComboFirstRepeatMs;
    return;
  }
  // The digit of a held combination keeps repeating while it is held.
  if (held_ && heldDigit_ == c) key(*held_, nowMs);
}

void TerminalKeys::key(uint8_t hardkey, uint64_t nowMs) {
  comboPending_ = false;
  if (held_ != hardkey) {
    releaseAll();
    held_ = hardkey;
    heldDigit_ = 0;
    if (output_.setHardkey) output_.setHardkey(hardkey, true);
  }
  releaseAtMs_ = nowMs + kHoldWindowMs;
}

void TerminalKeys::tick(uint64_t nowMs) {
  if (!escape_.empty() && nowMs - escapeStartMs_ >= kEscapeWaitMs) {
    const bool lone = escape_.size() == 1;
    escape_.clear();  // the rest of a sequence would have come with it
    if (lone) key(kHardkeyBack, nowMs);
  }
  if (held_ && nowMs >= releaseAtMs_) releaseAll();
}

void TerminalKeys::releaseAll() {
  if (!held_) return;
  if (output_.setHardkey) output_.setHardkey(*held_, false);
  held_.reset();
  heldDigit_ = 0;
}
