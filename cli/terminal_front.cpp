/*
 * Shows a real-time host's panel in the terminal and takes the terminal's keys as its hardkeys. A
 * loop polls standard input and feeds the bytes to TerminalKeys, which presses and releases keys
 * on the host. It then redraws through TerminalScreen when the panel, the size or the status clock
 * calls for it. Each redraw snapshots the panel and writes only the escape text that frame()
 * returns. The session begins before the loop and ends after it, once held keys are released.
 */
#include "cli/terminal_front.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <memory>

#include "cli/terminal_keys.h"
#include "cli/terminal_session.h"
#include "sim/real_time_host.h"

namespace {

using Clock = std::chrono::steady_clock;
// Keys are looked at this often; the panel is redrawn at most this often too.
constexpr int kPollMs = 20;
// A changed panel or terminal size is redrawn no sooner than 40 ms after the last frame; an
// unchanged one is redrawn only at kStatusRefreshMs.
constexpr uint64_t kFrameMs = 40;
// The status line's clock moves on even while the panel stands still.
constexpr uint64_t kStatusRefreshMs = 500;

// Loops because write may take only part of the text. An error or a zero-byte write drops the rest
// of the frame.
void writeAll(const std::string& text) {
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, text.size() - written);
    if (n <= 0) return;
    written += static_cast<size_t>(n);
  }
}

}  // namespace

// Only in the foreground: a run started with `&` that read its terminal
// would be stopped by the shell's job control.
bool CLI_TerminalViewPossible() {
  return ::isatty(STDIN_FILENO) != 0 && ::isatty(STDOUT_FILENO) != 0 &&
         ::tcgetpgrp(STDIN_FILENO) == ::getpgrp();
}

bool CLI_RunTerminalView(RealTimeHost& host, const std::function<terminal_view::ViewStatus()>& status,
                         const volatile std::sig_atomic_t& interrupted, std::optional<uint64_t> runForMs) {
  TerminalSession session;
  if (!session.begin()) return false;
  const Clock::time_point start = Clock::now();
  // Milliseconds since the view started, the time base for keys, frames and runForMs.
  const auto nowMs = [start] {
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
  };
  bool quit = false;
  TerminalKeys keys({.setHardkey = [&host](uint8_t key, bool pressed) { host.setHardkey(key, pressed); },
                     .quit = [&quit] { quit = true; }});
  terminal_view::TerminalScreen screen;
  auto snapshot = std::make_unique<terminal_view::PanelSnapshot>();
  uint32_t shownModification = 0;
  uint64_t lastFrameMs = 0;
  bool firstFrame = true;
  int shownColumns = 0, shownRows = 0;

  while (!quit && interrupted == 0 && host.running() && (!runForMs || nowMs() < *runForMs)) {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // The wait of up to kPollMs also paces the loop; without input the pass still goes on to tick
    // the keys and maybe redraw.
    if (::poll(&input, 1, kPollMs) > 0) {
      char bytes[64];
      const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
      if (n > 0)
        keys.feed(bytes, static_cast<size_t>(n), nowMs());
      else if ((input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0)
        break;  // the terminal went away
    }
    const uint64_t now = nowMs();
    keys.tick(now);
    int columns = 0, rows = 0;
    // Falls back to 80 x 24 when the size cannot be read.
    if (!TerminalSession::size(&columns, &rows)) columns = 80, rows = 24;
    const uint32_t modification = host.panel()->modificationCount;
    const bool changed = modification != shownModification || columns != shownColumns || rows != shownRows;
    // For example, with the panel unchanged and the last frame 300 ms ago, 300 < 500 skips the
    // redraw. With a change 30 ms after the last frame, 30 < 40 also waits.
    if (!firstFrame && now - lastFrameMs < (changed ? kFrameMs : kStatusRefreshMs)) continue;
    firstFrame = false;
    shownColumns = columns;
    shownRows = rows;
    shownModification = modification;
    lastFrameMs = now;
    terminal_view::takeSnapshot(*host.panel(), snapshot.get());
    writeAll(screen.frame(*snapshot, status(), columns, rows));
  }
  // Releases any held key so the unit is not left with a key pressed after the view ends.
  keys.releaseAll();
  session.end();
  return true;
}
