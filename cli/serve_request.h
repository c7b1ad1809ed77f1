// Requests of the drive protocol (kalvero-cli --serve): one JSON object per
// line of standard input, each answered by one JSON object on a line of
// standard output.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "sim/scenario.h"

struct ServeRequest {
  enum class Kind { Steps, Scenario, Query, Quit };
  Kind kind = Kind::Quit;
  nlohmann::json id;  // given back in the answer; null when the request has none
  std::vector<ScenarioStep> steps;
  std::string scenarioPath;
  std::string query;
  int zoom = 0;                    // screenshot: 0 keeps the unit's --zoom
  std::vector<std::string> names;  // controller: the values asked for (none: all)
};

// The longest request line taken; a longer one is refused.
constexpr size_t kServeRequestLineLimit = 1 << 20;

// The queries a request may make ("texts", "screenshot", ...).
std::vector<std::string> CLI_ServeQueryNames();

// Reads line `lineNumber` of the requests. Steps are read as a scenario's
// are, so their errors are the scenario's words with "stdin:LINE:" in
// front. False with `error` for a request that cannot be served; `id` is
// filled as far as it could be read.
bool CLI_ParseServeRequest(std::string_view line, int lineNumber, ServeRequest* request, std::string* error);
