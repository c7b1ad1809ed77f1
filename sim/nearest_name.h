// "Did you mean ...?" for a name someone mistyped: an option, a scenario
// step, a controller key.
#pragma once

#include <span>
#include <string>

// The candidate closest to `given` by edit distance, or "" when none is
// close enough to be a slip of the fingers rather than another word.
std::string SIM_NearestName(const std::string& given, std::span<const std::string> candidates);

// " (did you mean 'x'?)" for the nearest candidate, or "" without one.
std::string SIM_DidYouMean(const std::string& given, std::span<const std::string> candidates);
