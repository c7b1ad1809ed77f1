// Request lines of kalvero-cli --serve come from whatever drives the unit:
// whatever bytes a line holds, it is read as a request or refused with its
// line number, never a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/serve_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  ServeRequest request;
  std::string error;
  if (!CLI_ParseServeRequest(line, 7, &request, &error) && error.rfind("stdin:7: ", 0) != 0) __builtin_trap();
  // Steps carry the request's line, for their failures to point at it.
  for (const ScenarioStep& step : request.steps)
    if (step.line != 7) __builtin_trap();
  return 0;
}
