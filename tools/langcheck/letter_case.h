// Upper and lower case of the letters the unit's fonts hold (Latin-1,
// Latin Extended-A, Cyrillic), enough to compare words of every language.
#pragma once

#include <cstdint>
#include <string>

namespace langcheck {

uint32_t lowerCase(uint32_t c);
bool isUpperCase(uint32_t c);
bool isLetter(uint32_t c);

// The text in lower case, UTF-8 in and out.
std::string lowerCase(const std::string& text);

}  // namespace langcheck
