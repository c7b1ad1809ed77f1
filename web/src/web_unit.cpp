// The page's unit: one firmware life after another on the paced
// virtual-time host, the simulated controller on its bus, the recorder, and
// the functions the page calls (exported by name, see web/CMakeLists.txt).
#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gui/core/text.h"
#include "platform/key_port.h"
#include "platform/panel_memory.h"
#include "sim/controller/sim_controller.h"
#include "sim/duration.h"
#include "sim/panel_image.h"
#include "sim/scenario.h"
#include "sim/scenario_recorder.h"
#include "sim/scenario_runner.h"
#include "sim/screen_text.h"
#include "sim/start_language.h"
#include "sim/trace_log.h"
#include "sim/unit.h"
#include "web/src/web_host.h"
#include "web/src/web_screen_checks.h"
#include "yaml-cpp/yaml.h"

namespace {

// The scenario step `press` holds a key this long; a quicker click is held
// as long, so that the 20 ms key scan always sees it (and a replay too).
constexpr uint64_t kShortestPressMs = 100;
// A key pressed right after another's release waits this long, so that the
// key scan (two samples 20 ms apart) sees no key in between, as it would
// between two presses of a finger.
constexpr uint64_t kReleaseGapMs = 60;
// The trace pane keeps the newest lines; older ones make room.
constexpr size_t kTraceKeptBytes = 256 * 1024;

EM_JS(void, kalvero_panel_changed, (), {
  if (Module.onPanelChanged) Module.onPanelChanged();
});
EM_JS(void, kalvero_unit_started, (), {
  if (Module.onUnitStarted) Module.onUnitStarted();
});
EM_JS(void, kalvero_scenario_ended, (int passed, const char* report), {
  if (Module.onScenarioEnded) Module.onScenarioEnded(Boolean(passed), UTF8ToString(report));
});
// A scenario handed over by web_scenario_play: how far the unit has come
// reading it, and at the end empty (it plays) or why it cannot.
EM_JS(void, kalvero_scenario_progress, (double progress), {
  if (Module.onScenarioProgress) Module.onScenarioProgress(progress);
});
EM_JS(void, kalvero_scenario_taken, (const char* error), {
  if (Module.onScenarioTaken) Module.onScenarioTaken(UTF8ToString(error));
});

// A scenario the page plays on the next life of the unit, with its pictures.
struct ScenarioPlay {
  Scenario scenario;
  std::map<std::string, std::optional<panel_image::Image>> pictures;  // none: unreadable
  std::unique_ptr<WebScreenChecks> checks;
  std::unique_ptr<ScenarioRunner> runner;
};

struct Settings {
  int64_t startLocalSeconds = 0;  // 0: the browser's local time at each start
  int language = -1;
  bool controller = false;
};

// "2026-12-10T08:00:00" of local seconds since 1970, as kalvero-cli --clock reads it.
std::string clockText(int64_t localSeconds) {
  const std::time_t t = static_cast<std::time_t>(localSeconds);
  std::tm parts{};
  gmtime_r(&t, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
  return text;
}

int64_t browserLocalSeconds() {
  return static_cast<int64_t>(EM_ASM_DOUBLE({
    const now = new Date();
    return Math.floor(now.getTime() / 1000) - now.getTimezoneOffset() * 60;
  }));
}

class Page : public VirtualTimeHost::Listener {
 public:
  Settings settings;
  simctl::SimController controller;
  ScenarioRecorder recorder;
  std::unique_ptr<WebHost> host;
  bool traceOn = false;
  std::string trace;
  int speed = 1;
  bool paused = false;

  // Firmware lives until the page closes; a restart ends one and begins the next.
  void run() {
    for (;;) {
      const int64_t start = nextStartLocalSeconds_ != 0 ? nextStartLocalSeconds_ : startLocalSeconds();
      nextStartLocalSeconds_ = 0;
      playing_.reset();  // its runner holds the host of the life that ended
      host = std::make_unique<WebHost>(start);
      host->setListener(this);
      host->setChores([this] { takeOverScenario(); });
      host->setSpeed(speed);
      host->setPaused(paused);
      const int language = nextLanguage_.value_or(settings.language);
      nextLanguage_.reset();
      SIM_SetStartLanguage(language >= 0 ? std::optional<int>(language) : std::nullopt);
      controllerScheduled_ = false;
      if (settings.controller) scheduleController(simctl::SimController::kFirstFrameMs);
      for (bool& held : held_) held = false;
      keysFreeAt_ = 0;
      if (nextPlay_) beginPlay(std::move(nextPlay_));
      kalvero_unit_started();
      SIM_RunUnit(*host);
    }
  }

  // Plays a scenario from power-on, as kalvero-cli --scenario runs it: its
  // options over the page's settings, the controller at its start data.
  // Empty when it starts, else the error the command line would print.
  std::string play(const std::string& fileName, const std::string& text) {
    auto next = std::make_unique<ScenarioPlay>();
    next->pictures = std::move(chosenPictures_);
    chosenPictures_.clear();
    std::string error;
    if (!SIM_ParseScenario(text, fileName, &next->scenario, &error)) return error;
    const Scenario& scenario = next->scenario;
    if (!scenario.skipReason.empty()) return "SKIPPED " + scenario.name + ": " + scenario.skipReason;
    if (scenario.options.controller) settings.controller = *scenario.options.controller;
    nextLanguage_ = scenario.options.language;
    restart();
    // Without a clock of its own the scenario starts at kalvero-cli's, unless the page has one.
    nextStartLocalSeconds_ = scenario.options.startLocalSeconds.value_or(
        settings.startLocalSeconds != 0 ? settings.startLocalSeconds : *SIM_ParseLocalClock(kDefaultClock));
    nextPlay_ = std::move(next);
    return {};
  }

  // A scenario file to take over on the unit's own stack (the next chores):
  // a big one is read in slices with the page's event loop running between
  // them, so that the page never freezes; kalvero_scenario_taken reports.
  void handOver(const std::string& fileName, std::string text) {
    handedOver_ = {.fileName = fileName, .text = std::move(text)};
  }

  void choosePicture(const std::string& name, std::optional<panel_image::Image> picture) {
    chosenPictures_[name] = std::move(picture);
  }

  bool playing() const { return playing_ && !playing_->runner->finished(); }

  // Ends the running life; the next starts with the controller at its start data.
  void restart() {
    if (playing()) playing_->runner->abandon("the unit was restarted before the scenario ended");
    controller.reset();
    if (host) host->requestStop();
  }

  void setController(bool on) {
    settings.controller = on;
    if (on && host && !controllerScheduled_) scheduleController(host->now());
  }

  // While a scenario plays, its steps alone press keys.
  void key(int hardkey, bool pressed) {
    if (!host || host->stopRequested() || playing() || hardkey < 0 || hardkey > kHardkeyLastSpecial) return;
    const auto number = static_cast<uint8_t>(hardkey);
    if (pressed == held_[number]) return;
    held_[number] = pressed;
    uint64_t at = host->now();
    if (pressed) {
      host->keyPressed();
      at = std::max(at, keysFreeAt_);
      pressedAt_[number] = at;
      recorder.keyDown(number, at);
    } else {
      at = std::max(at, pressedAt_[number] + kShortestPressMs);
      keysFreeAt_ = std::max(keysFreeAt_, at + kReleaseGapMs);
      recorder.keyUp(number, at);
    }
    WebHost* h = host.get();
    host->schedule(at, [h, number, pressed] { h->setHardkey(number, pressed); });
  }

  std::string condition(const std::string& name, const std::string& value) {
    std::string error;
    if (!controller.condition(name, value, &error))
      return error.empty() ? name + " does not take " + value : error;
    // Conditions sent for a fresh start belong to the start of the next life.
    recorder.controllerCondition(name, value, host && !host->stopRequested() ? host->now() : 0);
    return {};
  }

  // Conditions as a controller: step writes them, on one line. "fault: on,
  // circuits: 1" is no YAML map as it stands; it is read as {fault: on,
  // circuits: 1}, and the error of the line as written is the one shown.
  std::string conditions(const std::string& line) {
    std::vector<std::pair<std::string, std::string>> parsed;
    std::string error, ignored;
    if (!SIM_ParseControllerConditions(line, "conditions", &parsed, &error) &&
        !SIM_ParseControllerConditions("{" + line + "}", "conditions", &parsed, &ignored))
      return error;
    for (const auto& [name, value] : parsed)
      if (std::string refused = condition(name, value); !refused.empty()) return name + ": " + refused;
    return {};
  }

  // The unit starts afresh for the recording, at a clock the replay is told.
  void startRecording() {
    restart();
    nextStartLocalSeconds_ = startLocalSeconds();
    recorder.start({.name = "Recorded in the browser",
                    .controller = settings.controller,
                    .language = settings.language,
                    .clock = clockText(nextStartLocalSeconds_)});
  }

  // VirtualTimeHost::Listener
  void onTrace(uint64_t timeMs, const char* text) override {
    if (!traceOn) return;
    trace += stamper_.stamp(timeMs, text);
    if (trace.size() > kTraceKeptBytes) trace.erase(0, trace.size() - kTraceKeptBytes / 2);
  }
  void onMessageBox(const char* text, const char* title) override {
    onTrace(host ? host->now() : 0, (std::string("\nMessage box \"") + title + "\": " + text).c_str());
  }
  void onError(uint64_t timeMs, const char* message) override {
    onTrace(timeMs, (std::string("\nError: ") + message).c_str());
  }
  void onPanelRefreshed(uint64_t) override {
    if (recorder.recording()) recorder.screenShown(screen_text::runs(*host->panel()));
    kalvero_panel_changed();
  }

 private:
  int64_t startLocalSeconds() const {
    return settings.startLocalSeconds != 0 ? settings.startLocalSeconds : browserLocalSeconds();
  }

  // The runner hears the host first and passes on what it does not consume;
  // at the end the unit runs on, showing where the scenario left it.
  void beginPlay(std::unique_ptr<ScenarioPlay> play) {
    playing_ = std::move(play);
    ScenarioPlay& p = *playing_;
    p.checks = std::make_unique<WebScreenChecks>(*host->panel(), std::move(p.pictures));
    p.runner = std::make_unique<ScenarioRunner>(*host, p.scenario, p.checks.get());
    p.runner->setForward(this);
    p.runner->setController(settings.controller ? &controller : nullptr);
    p.runner->setAtEnd([this] { reportPlay(); });
    host->setListener(p.runner.get());
    p.runner->begin();
  }

  void reportPlay() {
    const ScenarioRunner& runner = *playing_->runner;
    const Scenario& scenario = playing_->scenario;
    // kalvero-cli's words.
    const std::string report = runner.passed() ? "PASSED " + scenario.name + ": " +
                                                     std::to_string(scenario.steps.size()) + " steps, " +
                                                     SIM_FormatTimeMs(host->now()) + " of virtual time."
                                               : "FAILED " + scenario.name + "\n" + runner.failureMessage();
    onTrace(host->now(), ("\n" + report).c_str());
    kalvero_scenario_ended(runner.passed() ? 1 : 0, report.c_str());
  }

  void takeOverScenario() {
    if (!handedOver_) return;
    const HandedOver file = std::move(*handedOver_);
    handedOver_.reset();
    YAML::SetPauseHook([](double progress) {
      kalvero_scenario_progress(progress);
      WebHost::breathe();
    });
    const std::string error = play(file.fileName, file.text);
    YAML::SetPauseHook(nullptr);
    kalvero_scenario_taken(error.c_str());
  }

  void scheduleController(uint64_t at) {
    controllerScheduled_ = true;
    WebHost* h = host.get();
    h->schedule(at, [this, h] {
      if (!settings.controller || h != host.get() || h->stopRequested()) {
        controllerScheduled_ = false;
        return;
      }
      const uint32_t next = controller.step(h->now());
      scheduleController(h->now() + next);
    });
  }

  int64_t nextStartLocalSeconds_ = 0;
  std::optional<int> nextLanguage_;
  std::map<std::string, std::optional<panel_image::Image>> chosenPictures_;
  std::unique_ptr<ScenarioPlay> nextPlay_;
  std::unique_ptr<ScenarioPlay> playing_;
  struct HandedOver {
    std::string fileName;
    std::string text;
  };
  std::optional<HandedOver> handedOver_;
  TraceStamper stamper_;
  bool controllerScheduled_ = false;
  bool held_[kHardkeyLastSpecial + 1] = {};
  uint64_t pressedAt_[kHardkeyLastSpecial + 1] = {};
  uint64_t keysFreeAt_ = 0;
};

Page page;
std::string answer;  // the text a function hands to the page (read at once)

const char* hand(std::string text) {
  answer = std::move(text);
  return answer.c_str();
}

}  // namespace

int main() {
  page.run();
  return 0;
}

extern "C" {

// Start settings: local time at start (seconds since 1970 as local time;
// 0 for the browser's clock), language (-1: the unit's own), controller.
EMSCRIPTEN_KEEPALIVE void web_configure(double startLocalSeconds, int language, int controller) {
  page.settings.startLocalSeconds = static_cast<int64_t>(startLocalSeconds);
  page.settings.language = language;
  page.settings.controller = controller != 0;
}

EMSCRIPTEN_KEEPALIVE void web_restart() { page.restart(); }

EMSCRIPTEN_KEEPALIVE void web_key(int hardkey, int pressed) { page.key(hardkey, pressed != 0); }

EMSCRIPTEN_KEEPALIVE void web_set_speed(int factor) {
  page.speed = factor;
  if (page.host) page.host->setSpeed(factor);
}

EMSCRIPTEN_KEEPALIVE void web_set_paused(int paused) {
  page.paused = paused != 0;
  if (page.host) page.host->setPaused(page.paused);
}

EMSCRIPTEN_KEEPALIVE double web_unit_ms() { return page.host ? static_cast<double>(page.host->now()) : 0; }

EMSCRIPTEN_KEEPALIVE void web_set_controller(int on) { page.setController(on != 0); }

// Empty when the controller took the condition, else the reason.
EMSCRIPTEN_KEEPALIVE const char* web_condition(const char* name, const char* value) {
  return hand(page.condition(name, value));
}

// Several conditions in one text, checked as a scenario checks them.
EMSCRIPTEN_KEEPALIVE const char* web_conditions(const char* yamlText) {
  return hand(page.conditions(yamlText));
}

EMSCRIPTEN_KEEPALIVE const uint8_t* web_panel_pixels() {
  return page.host ? &page.host->panel()->pixels[0][0] : nullptr;
}
EMSCRIPTEN_KEEPALIVE uint32_t web_panel_dark() {
  return page.host ? page.host->panel()->darkShade.load() : 0;
}
EMSCRIPTEN_KEEPALIVE uint32_t web_panel_light() {
  return page.host ? page.host->panel()->lightShade.load() : 0;
}
// The language of the texts the unit shows now (0..18).
EMSCRIPTEN_KEEPALIVE int web_shown_language() { return TXT_GetLanguage(); }
EMSCRIPTEN_KEEPALIVE const char* web_panel_texts() {
  return hand(page.host ? screen_text::dump(*page.host->panel()) : std::string());
}

EMSCRIPTEN_KEEPALIVE void web_record_start() { page.startRecording(); }
EMSCRIPTEN_KEEPALIVE int web_recording() { return page.recorder.recording() ? 1 : 0; }

// The scenario as YAML text (empty when nothing was recorded).
EMSCRIPTEN_KEEPALIVE const char* web_record_stop() {
  if (!page.recorder.recording() || !page.host) return hand({});
  return hand(page.recorder.stop(page.host->now()));
}

// A screenshot taken while recording: the replay compares it with `file`.
EMSCRIPTEN_KEEPALIVE void web_record_screenshot(const char* file) {
  if (page.host) page.recorder.screenshotTaken(file, page.host->now());
}

// A picture a scenario chosen with it compares with (RGBA, as the page
// decoded it); no pixels: the browser could not read it.
EMSCRIPTEN_KEEPALIVE void web_scenario_picture(const char* name, int width, int height, const uint8_t* rgba) {
  if (rgba == nullptr || width <= 0 || height <= 0 || width > 4096 || height > 4096) {
    page.choosePicture(name, std::nullopt);
    return;
  }
  panel_image::Image picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = rgba + (static_cast<size_t>(y) * width + x) * 4;
      picture.setPixel(x, y, static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
    }
  }
  page.choosePicture(name, std::move(picture));
}

// The unit takes the scenario over at its next chance (the page wakes it)
// and reports through Module.onScenarioTaken: empty when the scenario
// starts playing, else why it cannot. The file's bytes as they are: a NUL
// in them is the reader's to judge; the page may free them at once.
EMSCRIPTEN_KEEPALIVE void web_scenario_play(const char* fileName, const char* bytes, int size) {
  page.handOver(fileName, std::string(bytes, static_cast<size_t>(std::max(size, 0))));
}

// The controller is on for the running life (a scenario's options may switch it).
EMSCRIPTEN_KEEPALIVE int web_controller_on() { return page.settings.controller ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void web_set_trace(int on) {
  page.traceOn = on != 0;
  if (!page.traceOn) page.trace.clear();
}

// The trace lines written since the last call.
EMSCRIPTEN_KEEPALIVE const char* web_take_trace() {
  answer.swap(page.trace);
  page.trace.clear();
  return answer.c_str();
}

}  // extern "C"
