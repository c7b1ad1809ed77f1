// Request lines of kalvero-cli --serve come from whatever drives the unit:
// whatever bytes a line holds, it is read as a request or refused with its
// line number, never a crash, a hang or a step that the scenario reader
// would not have let through.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cli/serve_request.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  ServeRequest request;
  std::string error;
  const bool read = CLI_ParseServeRequest(line, 7, &request, &error);
  if (!read && error.rfind("stdin:7: ", 0) != 0) __builtin_trap();
  if (read && request.kind == ServeRequest::Kind::Steps && request.steps.empty() &&
      line.find("[]") == std::string::npos)
    __builtin_trap();
  return 0;
}
