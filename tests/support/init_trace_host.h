// A test host for flows between dialogs: the unit starts in German and the
// host keeps, in order, the states whose Init was traced once the start-up
// is over (`readyMs`).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gui/core/text.h"
#include "kernel/app.h"
#include "tests/support/test_host.h"

class InitTraceHost : public TestHost {
 public:
  explicit InitTraceHost(uint64_t readyMs) : readyMs_(readyMs) {
    APP_SetStartHook([](StartKind) { TXT_SetLanguage(kLanguageGerman); });
  }
  ~InitTraceHost() override { APP_SetStartHook(nullptr); }
  void onTrace(uint64_t timeMs, const char* text) override {
    TestHost::onTrace(timeMs, text);
    const std::string line = text;
    if (timeMs >= readyMs_ && line.size() > 6 && line.compare(line.size() - 5, 5, " Init") == 0)
      inits.push_back(line.substr(2, line.size() - 7));
  }
  std::vector<std::string> inits;

 private:
  uint64_t readyMs_;
};
