// "1 scenario", "2 scenarios": a count with its noun in the right number.
#pragma once

#include <string>

inline std::string CLI_Counted(unsigned long long count, const char* noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}
