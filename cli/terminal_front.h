// The unit in the terminal: its screen drawn in the terminal and the
// terminal's keys as its keys, for as long as the real-time run lasts.
#pragma once

#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>

#include "cli/terminal_screen.h"

class RealTimeHost;

// True when the view would have a terminal to show itself in.
bool CLI_TerminalViewPossible();

// Runs until the user quits, the unit ends, `interrupted` is set or
// `runForMs` has passed. False when the terminal could not be taken over.
bool CLI_RunTerminalView(RealTimeHost& host, const std::function<terminal_view::ViewStatus()>& status,
                         const volatile std::sig_atomic_t& interrupted, std::optional<uint64_t> runForMs);
