// The steps of a station run, as given on the command line: each one word,
// its arguments after colons ("read:0x850:7").
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "sim/panel_image.h"
#include "tools/station/station_session.h"

namespace station {

// Checks every step before anything is sent; throws Error naming the first
// step it cannot understand.
void checkActions(const std::vector<std::string>& actions);
// Runs the steps in order on one session, reporting to `out`.
void runActions(Session& session, const std::vector<std::string>& actions, std::FILE* out);
// The whole display memory in the panel's shades (as a screenshot at zoom 1
// shows it). Applies the stored contrast first.
panel_image::Image readDisplayPicture(Session& session);
// One line per step kind, for the help text.
const char* actionHelp();

}  // namespace station
