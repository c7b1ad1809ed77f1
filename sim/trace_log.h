// Trace lines with virtual time stamps, written to a file as they come.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// Puts "[hh:mm:ss.mmm] " in front of every line the firmware starts; the
// firmware starts its lines with a line break, so a text may end mid-line.
class TraceStamper {
 public:
  std::string stamp(uint64_t timeMs, const char* text);
  bool atLineStart() const { return atLineStart_; }
  void reset() { atLineStart_ = true; }

 private:
  bool atLineStart_ = true;
};

class TraceLog {
 public:
  TraceLog() = default;
  ~TraceLog();
  TraceLog(const TraceLog&) = delete;
  TraceLog& operator=(const TraceLog&) = delete;

  // In real time a reader follows the file as the unit runs (tail -f):
  // each completed line is flushed then.
  enum class Flush { AtClose, EachLine };
  bool open(const std::string& path, std::string* error, Flush flush = Flush::AtClose);
  // Every line the firmware starts gets "[hh:mm:ss.mmm] " in front.
  void write(uint64_t timeMs, const char* text);
  void close();

 private:
  FILE* file_ = nullptr;
  Flush flush_ = Flush::AtClose;
  TraceStamper stamper_;
};
