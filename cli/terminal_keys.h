// Keys typed in a terminal as the device's keys. A terminal says when a key
// goes down and repeats it while it is held, but never when it goes up: a
// device key stays pressed while its terminal key keeps repeating, and is
// released a short while after the last repeat.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TerminalKeys {
 public:
  // Longest gap between two repeats of a held key (terminals repeat every
  // 30..50 ms; a remote line adds some jitter).
  static constexpr uint64_t kHoldWindowMs = 120;
  // A combination is meant to be held (Menu+OK 4 s for service mode): its
  // digit's first repeat comes only after the terminal's repeat delay
  // (500 ms on most desktops, 660 ms under X), so it waits that long first.
  static constexpr uint64_t kComboFirstRepeatMs = 800;
  // How long an Esc waits for the rest of an escape sequence.
  static constexpr uint64_t kEscapeWaitMs = 30;

  struct Output {
    std::function<void(uint8_t hardkey, bool pressed)> setHardkey;
    std::function<void()> quit;
  };
  explicit TerminalKeys(Output output) : output_(std::move(output)) {}

  void feed(const char* bytes, size_t count, uint64_t nowMs);
  // Releases a key whose repeats stopped and ends a lone Esc; call often.
  void tick(uint64_t nowMs);
  // Releases whatever is held (before quitting).
  void releaseAll();

  // The key help, in two lines.
  static const char* help();
  // The combinations and how to hold them, in `columns` if it can be.
  static const char* comboHelp(size_t columns);

 private:
  void byte(char c, uint64_t nowMs);
  // An escape sequence when complete: true when the bytes made one (known or not).
  bool escapeSequence(uint64_t nowMs);
  void key(uint8_t hardkey, uint64_t nowMs);
  void digit(char c, uint64_t nowMs);

  Output output_;
  std::string escape_;  // an escape sequence still arriving
  uint64_t escapeStartMs_ = 0;
  bool comboPending_ = false;
  std::optional<uint8_t> held_;
  char heldDigit_ = 0;  // the digit that chose the held combination
  uint64_t releaseAtMs_ = 0;
};
