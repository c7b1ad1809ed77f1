// The unit's side of a bus client, in virtual time: the simulated
// controller's frames go through the framing and a session as they would
// over a socket.
#include "sim/bus/bus_session.h"

#include <gtest/gtest.h>

#include <optional>

#include "data/data_fields.h"
#include "data/data_image.h"
#include "sim/controller/sim_controller.h"
#include "tests/support/test_host.h"

namespace {

using busframe::Bytes;

// A bus port that encodes each action, cuts it out of the stream again and
// hands it to the session: the path of a socket without the socket.
class FramedBus : public simctl::BusPort {
 public:
  bool writeObject(uint8_t id, const Bytes& data) override {
    return exchange(busframe::EncodeWrite(id, data)) == Bytes{busframe::kAcknowledged};
  }
  Bytes readData(uint8_t request) override {
    return simctl::BUS_FrameData(exchange(busframe::EncodeRead(request)));
  }
  BusSession session;

 private:
  Bytes exchange(const Bytes& message) {
    decoder_.feed(message.data(), message.size());
    busframe::Message decoded;
    std::string error;
    EXPECT_EQ(decoder_.next(&decoded, &error), busframe::Decoder::Result::Message) << error;
    return session.handle(decoded);
  }
  busframe::Decoder decoder_;
};

TEST(BusSession, SimulatedControllerThroughTheFramingBringsTheLinkUpAndRaisesAFault) {
  TestHost test;
  FramedBus bus;
  simctl::SimController controller(bus);
  controller.attachTo(test.host);
  test.at(40000, [&controller] {
    std::string error;
    EXPECT_TRUE(controller.condition("fault", "on", &error)) << error;
  });
  uint32_t faultMessage = 0;
  test.at(45000, [&] { faultMessage = DAT_Get(df::FaultMessage); });
  test.runUnitFor(45001);
  EXPECT_EQ(test.traceCount("DIS_Run Entry"), 1u);
  EXPECT_EQ(test.traceCount("SIG_BED_ERROR_RESET"), 0u);
  EXPECT_EQ(controller.statistics().refusedFrames, 0u);
  EXPECT_GT(controller.statistics().telegramsAnswered, 30u);
  EXPECT_EQ(faultMessage, 1u);
}

busframe::Bytes readWith(BusSession& session) {
  busframe::Message read;
  read.kind = busframe::kRead;
  return simctl::BUS_FrameData(session.handle(read));
}

TEST(BusSession, ReadTheClientDidNotAcknowledgeStaysForTheNextClient) {
  TestHost test;
  std::optional<BusSession> first;
  Bytes firstRead, secondRead, afterAcknowledge;
  // The unit offers its identification after the first frame it receives.
  test.at(20000, [&] {
    first.emplace();
    busframe::Message mask;
    mask.kind = busframe::kWrite;
    mask.frame = simctl::BUS_EncodeWriteFrame(24, {0, 0});
    EXPECT_EQ(first->handle(mask), Bytes{busframe::kAcknowledged});
  });
  test.at(20500, [&] {
    firstRead = readWith(*first);
    first->end();  // gone before its next message
    BusSession second;
    secondRead = readWith(second);
    afterAcknowledge = readWith(second);  // its second message acknowledges the first read
    second.end();
  });
  test.runUnitFor(20501);
  ASSERT_GE(firstRead.size(), 9u);
  EXPECT_EQ(firstRead[3], 240) << "not the identification telegram";
  EXPECT_EQ(secondRead, firstRead);
  EXPECT_TRUE(afterAcknowledge.empty());
}

// A controller that only reads between its writes still gets each
// telegram: every frame end, a read's too, gives the unit its turn.
TEST(BusSession, AControllerThatOnlyReadsGetsTheIdentificationAndTheTelegramAfterItsAnswer) {
  TestHost test;
  BusSession session;
  Bytes identification, next;
  uint64_t identificationAt = 0, nextAt = 0;
  test.at(19000, [&] {
    busframe::Message status;
    status.kind = busframe::kWrite;
    status.frame = simctl::BUS_EncodeWriteFrame(28, Bytes(20, 0));
    EXPECT_EQ(session.handle(status), Bytes{busframe::kAcknowledged});
  });
  for (uint64_t ms = 20000; ms < 24000; ms += 100) {
    test.at(ms, [&, ms] {
      if (identification.empty()) {
        identification = readWith(session);
        if (identification.empty()) return;
        identificationAt = ms;
        Bytes answer(32, 0);
        answer[0] = identification[1];
        answer[1] = identification[2];
        busframe::Message write;
        write.kind = busframe::kWrite;
        write.frame = simctl::BUS_EncodeWriteFrame(16, answer);
        EXPECT_EQ(session.handle(write), Bytes{busframe::kAcknowledged});
      } else if (next.empty()) {
        next = readWith(session);
        if (!next.empty()) nextAt = ms;
      }
    });
  }
  test.runUnitFor(24001);
  ASSERT_GE(identification.size(), 9u);
  EXPECT_EQ(identification[3], 240);
  EXPECT_LE(identificationAt, 20500u);
  ASSERT_GE(next.size(), 9u);
  EXPECT_NE(next[3], 240);
  EXPECT_LE(nextAt, identificationAt + 500);
}

}  // namespace
