#include "sim/trace_log.h"

#include <cerrno>
#include <cstring>

#include "sim/duration.h"

TraceLog::~TraceLog() { close(); }

// "-" is the program's own standard output: opening /dev/stdout instead
// would truncate a file it is redirected to and write over its lines.
bool TraceLog::open(const std::string& path, std::string* error, Flush flush) {
  close();
  flush_ = flush;
  file_ = path == "-" ? stdout : std::fopen(path.c_str(), "wb");
  if (file_ == nullptr) {
    *error = path + ": " + std::strerror(errno);
    return false;
  }
  stamper_.reset();
  return true;
}

std::string TraceStamper::stamp(uint64_t timeMs, const char* text) {
  std::string out;
  for (const char* p = text; *p != 0; ++p) {
    if (*p == '\n') {
      if (!atLineStart_) out += '\n';
      atLineStart_ = true;
      continue;
    }
    if (atLineStart_) {
      out += "[" + SIM_FormatTimeMs(timeMs) + "] ";
      atLineStart_ = false;
    }
    out += *p;
  }
  return out;
}

void TraceLog::write(uint64_t timeMs, const char* text) {
  if (file_ == nullptr) return;
  const std::string lines = stamper_.stamp(timeMs, text);
  std::fwrite(lines.data(), 1, lines.size(), file_);
  // The firmware starts its lines with a line break: one here completes a line.
  if (flush_ == Flush::EachLine && lines.find('\n') != std::string::npos) std::fflush(file_);
}

void TraceLog::close() {
  if (file_ == nullptr) return;
  if (!stamper_.atLineStart()) std::fputc('\n', file_);
  if (file_ == stdout)
    std::fflush(file_);
  else
    std::fclose(file_);
  file_ = nullptr;
}
