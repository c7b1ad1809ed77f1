// Parsing a program's command line the same way in every program: a usage
// error is named on standard error after the program's name and ends the
// program with exit code 2.
#pragma once

#include <optional>
#include <string>

namespace CLI {
class App;
class Validator;
}  // namespace CLI

// Parses argv into `app` (which must allow extras, so that a mistyped option
// can be named with the one meant). --help and --version print and give 0;
// a usage error is printed as "PROGRAM: message" and gives 2. nullopt: go on.
std::optional<int> CLI_ParseCommandLine(CLI::App& app, int argc, char** argv, const char* program);

// A whole number within lo..hi, always decimal ("010" is 10): "'x' is not a
// whole number (use 0..18)", "9 is out of range (use 1..8)". Add it with
// ->transform(), which hands the option its plain decimal form; ->check()
// would leave the text as typed, and CLI11 reads a leading zero as octal.
CLI::Validator CLI_WholeNumberIn(long lo, long hi);
