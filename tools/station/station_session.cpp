#include "tools/station/station_session.h"

#include <cstdio>
#include <string>

namespace station {

namespace {

constexpr uint8_t kTestStop = 0x04;
constexpr uint8_t kTestStart = 0x05;
constexpr uint8_t kWriteDisplay = 0x31;
constexpr uint8_t kReadDisplay = 0x32;
constexpr uint8_t kSpecialFunction = 0x3E;
constexpr uint8_t kWriteItem = 0xF4;
constexpr uint8_t kReadItem = 0xF7;
constexpr uint8_t kDone = 0x00;

// Knocks come this often while the station waits for the start window.
constexpr Milliseconds kKnockInterval{100};
// Answers to knocks still under way when the check started come within this.
constexpr Milliseconds kSettle{200};

std::string hex(unsigned value, int digits = 2) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%0*X", digits, value);
  return text;
}

std::vector<uint8_t> header(uint8_t command, uint16_t address, size_t count) {
  return {command, static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address & 0xFF),
          static_cast<uint8_t>(count)};
}

void checkDisplayRange(uint16_t address, size_t count) {
  if (address + count > kDisplayBytes)
    throw Error("display bytes " + std::to_string(address) + ".." + std::to_string(address + count - 1) +
                " lie beyond the display memory (" + std::to_string(kDisplayBytes) + " bytes)");
}

}  // namespace

void Session::start() {
  const auto giveUp = Clock::now() + timing_.window;
  while (Clock::now() < giveUp) {
    link_.send(kTestStart);
    const std::optional<uint8_t> answer = link_.receive(Clock::now() + kKnockInterval);
    if (!answer) continue;
    if (*answer != kDone)
      throw Error("the unit answered " + hex(*answer) + " to the start byte instead of 0x00");
    drainReadyAnswers();
    return;
  }
  throw Error("the unit did not start the check within " + std::to_string(timing_.window.count()) +
              " ms; it listens only in the first 3 s after it starts (restart the unit)");
}

// Knocks sent while the ready byte was on its way are test-start commands to
// the running check, each answered with 0x00. Once the line is quiet, one
// more exchange proves the two ends are in step.
void Session::drainReadyAnswers() {
  while (const std::optional<uint8_t> byte = link_.receive(Clock::now() + kSettle)) {
    if (*byte != kDone) throw Error("the unit answered " + hex(*byte) + " while the check started");
  }
  keepAlive();
}

void Session::stop() {
  link_.send(kTestStop);
  expectAcknowledge("test stop");
}

void Session::keepAlive() {
  link_.send(kTestStart);
  expectAcknowledge("test start");
}

void Session::expectAcknowledge(const char* request) {
  const std::vector<uint8_t> answer = receiveAnswer(1, request);
  if (answer[0] != kDone)
    throw Error("the unit answered " + hex(answer[0]) + " to the " + request + " instead of 0x00");
}

// The next command may only go out once the whole answer is in: the unit
// takes no command while it is still answering. Its bytes follow each other
// a character time (2.3 ms) apart, but a busy host may hold one back for
// longer, so each byte gets the full answer time.
std::vector<uint8_t> Session::receiveAnswer(size_t count, const char* request) {
  std::vector<uint8_t> answer;
  while (answer.size() < count) {
    const std::optional<uint8_t> next = link_.receive(Clock::now() + timing_.answer);
    if (!next) break;
    answer.push_back(*next);
  }
  if (answer.size() == count) return answer;
  throw Error("no answer from the unit to the " + std::string(request) + " within " +
              std::to_string(timing_.answer.count()) + " ms (" + std::to_string(answer.size()) + " of " +
              std::to_string(count) + " bytes)");
}

void Session::writeDisplay(uint16_t address, std::span<const uint8_t> bytes) {
  checkDisplayRange(address, bytes.size());
  for (size_t done = 0; done < bytes.size(); done += kDisplayChunk) {
    const std::span<const uint8_t> chunk =
        bytes.subspan(done, std::min<size_t>(kDisplayChunk, bytes.size() - done));
    std::vector<uint8_t> request = header(kWriteDisplay, static_cast<uint16_t>(address + done), chunk.size());
    request.insert(request.end(), chunk.begin(), chunk.end());
    link_.send(request);
    expectAcknowledge("display write");
  }
}

std::vector<uint8_t> Session::readDisplay(uint16_t address, size_t count) {
  checkDisplayRange(address, count);
  std::vector<uint8_t> bytes;
  bytes.reserve(count);
  for (size_t done = 0; done < count; done += kDisplayChunk) {
    const size_t n = std::min<size_t>(kDisplayChunk, count - done);
    link_.send(header(kReadDisplay, static_cast<uint16_t>(address + done), n));
    const std::vector<uint8_t> chunk = receiveAnswer(n, "display read");
    bytes.insert(bytes.end(), chunk.begin(), chunk.end());
  }
  return bytes;
}

void Session::writeItem(uint16_t address, std::span<const uint8_t> bytes) {
  if (bytes.empty() || bytes.size() > kVirtualChunk)
    throw Error("an item write takes 1.." + std::to_string(kVirtualChunk) + " bytes");
  std::vector<uint8_t> request = header(kWriteItem, address, bytes.size());
  request.insert(request.end(), bytes.begin(), bytes.end());
  link_.send(request);
  expectAcknowledge(("write of item " + hex(address, 3)).c_str());
}

std::vector<uint8_t> Session::readItem(uint16_t address, uint8_t count) {
  if (count == 0 || count > kVirtualChunk)
    throw Error("an item read takes 1.." + std::to_string(kVirtualChunk) + " bytes");
  link_.send(header(kReadItem, address, count));
  return receiveAnswer(count, ("read of item " + hex(address, 3)).c_str());
}

void Session::specialFunction(uint8_t number) {
  link_.send(std::vector<uint8_t>{kSpecialFunction, number});
  expectAcknowledge(("special function " + std::to_string(number)).c_str());
}

}  // namespace station
