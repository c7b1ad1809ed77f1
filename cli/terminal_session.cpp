#include "cli/terminal_session.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

// What a signal handler needs to put the terminal back: plain data only.
termios savedMode;
volatile std::sig_atomic_t sessionActive = 0;
constexpr char kEnter[] = "\x1b[?1049h\x1b[?25l\x1b[2J";
constexpr char kLeave[] = "\x1b[0m\x1b[?25h\x1b[?1049l";
constexpr int kCrashSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void restoreTerminal() {
  if (sessionActive == 0) return;
  sessionActive = 0;
  // write and tcsetattr are safe in a signal handler.
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, kLeave, sizeof kLeave - 1);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &savedMode);
}

void onCrash(int signal) {
  restoreTerminal();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

bool TerminalSession::begin() {
  if (active_ || ::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) return false;
  if (::tcgetattr(STDIN_FILENO, &savedMode) != 0) return false;
  termios raw = savedMode;
  // Keys one by one, no echo, Ctrl+C and Ctrl+Z as keys of the view.
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &raw) != 0) return false;
  sessionActive = 1;
  for (int s : kCrashSignals) std::signal(s, onCrash);
  [[maybe_unused]] const ssize_t written = ::write(STDOUT_FILENO, kEnter, sizeof kEnter - 1);
  active_ = true;
  return true;
}

void TerminalSession::end() {
  if (!active_) return;
  active_ = false;
  restoreTerminal();
  for (int s : kCrashSignals) std::signal(s, SIG_DFL);
}

bool TerminalSession::size(int* columns, int* rows) {
  winsize ws{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0) return false;
  *columns = ws.ws_col;
  *rows = ws.ws_row;
  return true;
}
