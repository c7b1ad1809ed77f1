// The help on circuit names (text 358) lists the characters of the name
// editor's wheel, and every language has a wheel of its own
// (lang/name_charsets.txt): the text must list no character the wheel
// lacks and leave out no letter it has.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace langcheck {

inline constexpr int kCircuitNameHelpText = 358;

// Country code to the wheel's characters (UTF-8).
std::map<std::string, std::string> readNameWheels(const std::string& path);
std::map<std::string, std::string> parseNameWheels(const std::string& text);

// What the help text gets wrong about the wheel; empty when it describes it.
std::vector<std::string> checkNameHelp(const std::string& help, const std::string& wheel);

}  // namespace langcheck
