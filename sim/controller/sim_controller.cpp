#include "sim/controller/sim_controller.h"

#include <optional>

#include "data/data_fields.h"
#include "sim/controller/bus_port.h"
#include "sim/controller/protocol.h"
#include "sim/controller/service_model.h"
#include "sim/duration.h"
#include "sim/start_language.h"
#include "sim/virtual_time_host.h"

namespace simctl {

namespace {

// "answer-delay": how long a slow controller takes to answer a telegram it
// has read ("0" for at once); its status frames keep their pace.
bool parseAnswerDelay(const std::string& value, uint32_t* ms, std::string* error) {
  constexpr uint64_t kLongest = 60000;
  const auto parsed = value == "0" ? std::optional<uint64_t>(0) : SIM_ParseDurationMs(value);
  if (!parsed || *parsed > kLongest) return *error = "answer-delay takes a duration 0..60s", false;
  *ms = static_cast<uint32_t>(*parsed);
  return true;
}

}  // namespace

void SimController::seedOnce() {
  if (seeded_) return;
  model_.seedFromDataImage();
  // The language the user chose (--lang) is the one the controller
  // reports: the unit takes the controller's language at every start.
  if (const auto language = SIM_StartLanguage())
    model_.job2Short[df::MenuLanguage.byte] = static_cast<uint8_t>(*language);
  seeded_ = true;
  std::string ignored;
  for (const auto& [name, value] : pending_) CTL_SetCondition(model_, name, value, &ignored);
  pending_.clear();
}

void SimController::seed() {
  std::lock_guard<std::mutex> lock(mutex_);
  seedOnce();
}

void SimController::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  model_ = PlantModel{};
  seeded_ = false;
  pending_.clear();
  silent_ = false;
  answerDelayMs_ = 0;
  pendingAnswer_.clear();
  lastStatus_.clear();
  // Due at once in the next life, whether its time goes on (desktop) or
  // starts from 0 again (a new virtual-time host).
  answerDueMs_ = 0;
  nextStatusMs_ = 0;
  heartbeatMs_ = 0;
}

void SimController::advanceClock(uint64_t nowMs) {
  if (nowMs < lastMs_) lastMs_ = 0;  // a new life of the unit, on a host whose time starts at 0
  if (nowMs > lastMs_) carryMs_ += nowMs - lastMs_;
  lastMs_ = nowMs;
  const auto seconds = static_cast<uint32_t>(carryMs_ / 1000);
  if (seconds == 0) return;
  carryMs_ -= seconds * 1000ull;
  model_.advance(seconds);
}

bool SimController::writeStatusIfDue(uint64_t nowMs) {
  if (nowMs < nextStatusMs_) return false;
  nextStatusMs_ = nowMs + kStatusPeriodMs;
  Bytes record = model_.statusRecord();
  if (record == lastStatus_ && nowMs < heartbeatMs_) {
    // The unit moves its telegram queue on at each frame it receives; an
    // empty request mask keeps that beat without a status event.
    if (!bus_->writeObject(kRequestMaskObject, Bytes{0, 0})) ++stats_.refusedFrames;
    ++stats_.framesWritten;
    return true;
  }
  heartbeatMs_ = nowMs + kStatusHeartbeatMs;
  if (!bus_->writeObject(kStatusObject, record)) ++stats_.refusedFrames;
  ++stats_.framesWritten;
  lastStatus_ = std::move(record);
  return true;
}

bool SimController::pollTelegram() {
  const Bytes telegram = bus_->readData(0);
  ++stats_.framesRead;
  if (telegram.empty()) return false;
  if (telegram.size() >= 4 && telegram[0] == 20 && telegram[3] == 240) {
    if (stats_.firstIdentificationMs == 0) stats_.firstIdentificationMs = lastMs_;
    // A unit that (re)starts its link has forgotten the status, and the
    // trials its dialogs kept up.
    lastStatus_.clear();
    SVC_UnitStarted(model_);
  }
  pendingAnswer_ = CTL_Answer(model_, telegram);
  return true;
}

void SimController::writeAnswer() {
  if (!bus_->writeObject(kAnswerObject, pendingAnswer_)) ++stats_.refusedFrames;
  ++stats_.framesWritten;
  ++stats_.telegramsAnswered;
  pendingAnswer_.clear();
}

uint32_t SimController::step(uint64_t nowMs) {
  std::lock_guard<std::mutex> lock(mutex_);
  seedOnce();
  advanceClock(nowMs);
  if (silent_) return kSlotMs;
  if (!pendingAnswer_.empty() && nowMs >= answerDueMs_) {
    writeAnswer();
    return kSlotMs;
  }
  if (writeStatusIfDue(nowMs)) return kSlotMs;
  if (!pendingAnswer_.empty()) return kSlotMs;
  if (!pollTelegram()) return kIdlePollMs;
  answerDueMs_ = nowMs + answerDelayMs_;
  return kSlotMs;
}

void SimController::attachTo(VirtualTimeHost& host, uint64_t startMs) {
  host.schedule(startMs, [this, &host] {
    const uint32_t next = step(host.now());
    attachTo(host, host.now() + next);
  });
}

bool SimController::condition(const std::string& name, const std::string& value, std::string* error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (name == "silent") {
    bool on = false;
    if (value != "on" && value != "off" && value != "true" && value != "false")
      return *error = "silent takes on or off", false;
    on = value == "on" || value == "true";
    silent_ = on;
    lastStatus_.clear();  // the link comes back with a fresh status
    return true;
  }
  if (name == "answer-delay") return parseAnswerDelay(value, &answerDelayMs_, error);
  if (!seeded_) {
    // The controller takes its data from the unit's first life; until then
    // conditions wait and apply on top of it.
    if (!checkCondition(name, value, error)) return false;
    pending_.emplace_back(name, value);
    return true;
  }
  return CTL_SetCondition(model_, name, value, error);
}

bool SimController::set(const std::string& name, bool on) {
  std::string error;
  return condition(name, on ? "on" : "off", &error);
}

bool SimController::read(const std::string& name, Reading* out) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return CTL_Read(model_, name, out);
}

PlantModel SimController::plant() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return model_;
}

bool SimController::value(const std::string& name, double* out) const {
  Reading reading;
  if (!read(name, &reading) || !reading.numeric) return false;
  *out = reading.number;
  return true;
}

bool SimController::isReadable(const std::string& name) {
  static const PlantModel probe;
  Reading ignored;
  return CTL_Read(probe, name, &ignored);
}

bool SimController::checkCondition(const std::string& name, const std::string& value, std::string* error) {
  if (name == "silent") return true;
  if (name == "answer-delay") {
    uint32_t ignored = 0;
    return parseAnswerDelay(value, &ignored, error);
  }
  PlantModel probe;
  return CTL_SetCondition(probe, name, value, error);
}

std::string SimController::readableNames() { return CTL_ReadableNames(); }

Statistics SimController::statistics() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return stats_;
}

}  // namespace simctl
