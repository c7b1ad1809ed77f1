// Delivery of confirmed writes: answers read before a write do not undo it,
// a link reset gives offered telegrams back, a restart keeps the writes it
// may keep, and a name goes whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/data_fields.h"
#include "data/dis_delivery.h"
#include "data/dis_frame.h"
#include "data/dis_jobs.h"
#include "data/dis_link_control.h"
#include "data/dis_process.h"
#include "data/dis_queue.h"
#include "data/dis_write.h"
#include "kernel/active_object.h"
#include "kernel/app.h"
#include "tests/data/link/link_harness.h"

namespace {

constexpr uint8_t kRoomSetpointAt = 1;  // in the job 1 answer's data
constexpr uint8_t kSetpointCommand = 205;

bool send(uint8_t code, Bytes params) {
  return DIS_SendCommand(code, params.data(), static_cast<uint8_t>(params.size()));
}

// Kind and first two parameters of the queued telegrams, oldest first.
std::vector<Bytes> queued() {
  std::vector<Bytes> out;
  for (uint8_t age = DIS_QueueCount(); age-- > 0;) {
    const uint8_t* slot = DIS_QueueSlotByAge(age);
    if (slot[0] == kDisWriteSlotMarker) {
      out.push_back({'#', slot[2], slot[3]});
    } else {
      out.push_back({slot[3], slot[4], slot[5]});
    }
  }
  return out;
}

class Delivery : public ::testing::Test {
 protected:
  void SetUp() override {
    // Past the first exchange: every further telegram carries sequence 2.
    DIS_QueueRequest(13, 0, 0);
    DIS_ProcessFrame();
    link.read(0);
    link.answer(13, 0, {});
    link.clearPosted();
  }

  // The controller reads the offered telegram and answers it with `data`.
  void readAndAnswer(uint8_t job, uint8_t circuit, const Bytes& data) {
    DIS_ProcessFrame();
    ASSERT_FALSE(link.nextTelegram().empty());
    link.answer(job, circuit, data);
  }
  uint8_t shownSetpoint() { return DAT_CircuitRecord(1)[kRecordJob1Offset + kRoomSetpointAt]; }
  uint8_t circuit1Job1() { return DIS_StatusIndex(1, 1); }

  LinkHarness link;
};

TEST_F(Delivery, AnAnswerReadBeforeAConfirmedWriteIsDroppedAndTheWritesOwnAnswerTaken) {
  DIS_QueueRequest(1, 1, 0);
  DIS_ProcessFrame();
  ASSERT_FALSE(link.nextTelegram().empty());                       // the controller has read the request
  DAT_CircuitRecord(1)[kRecordJob1Offset + kRoomSetpointAt] = 22;  // what the dialog stores
  ASSERT_TRUE(send(kSetpointCommand, {22}));
  link.answer(1, 1, {0, 20});  // read before the controller had the write
  EXPECT_EQ(shownSetpoint(), 22);
  EXPECT_TRUE(link.posted(AO_BED, 180).empty());
  EXPECT_EQ(DIS_StaleAnswers(), 1);
  readAndAnswer(1, 1, {0, 22});
  EXPECT_EQ(shownSetpoint(), 22);
  EXPECT_EQ(link.posted(AO_BED, 180).size(), 1u);
  EXPECT_EQ(DIS_GetJobStatus(circuit1Job1()), kJobIdle);
  EXPECT_EQ(DIS_GetUnmatchedAnswers(), 0);
}

TEST_F(Delivery, OfTwoValuesConfirmedInARowOnlyTheAnswerOfTheLastCounts) {
  ASSERT_TRUE(send(kSetpointCommand, {21}));
  DIS_ProcessFrame();
  ASSERT_FALSE(link.nextTelegram().empty());  // 21 is read
  ASSERT_TRUE(send(kSetpointCommand, {23}));
  DAT_CircuitRecord(1)[kRecordJob1Offset + kRoomSetpointAt] = 23;
  link.answer(1, 1, {0, 21});
  EXPECT_EQ(shownSetpoint(), 23);
  readAndAnswer(1, 1, {0, 23});
  EXPECT_EQ(shownSetpoint(), 23);
}

TEST_F(Delivery, ALinkResetOffersTheWriteAgainAndAsksForTheAwaitedJobAgain) {
  DIS_QueueRequest(15, 0, 0);
  DIS_ProcessFrame();
  ASSERT_FALSE(link.nextTelegram().empty());  // job 15 read, its answer never comes
  ASSERT_TRUE(send(kSetpointCommand, {22}));
  DIS_ProcessFrame();  // the write is offered, the link goes silent before it is read
  ASSERT_TRUE(DIS_TransmitPending());
  DIS_LinkReset();
  EXPECT_FALSE(DIS_TransmitPending());
  EXPECT_EQ(queued(), (std::vector<Bytes>{{kSetpointCommand, 22, 0}}));
  EXPECT_EQ(DIS_GetJobStatus(15), kJobWanted);
  EXPECT_EQ(DIS_GetJobStatus(circuit1Job1()), kJobQueued);
  // The link is back: the write goes first, then job 15 is asked again.
  DIS_ProcessFrame();
  EXPECT_EQ(link.nextTelegram()[3], kSetpointCommand);
  link.answer(1, 1, {0, 22});
  DIS_ProcessFrame();
  const Bytes next = link.nextTelegram();
  EXPECT_EQ(DIS_JobOf(next[1]), 15);
  EXPECT_EQ(next[3], kDisKindDataRequest);
}

TEST_F(Delivery, ARestartKeepsTheWritesItMayKeepInTheirOrderAndTheIdentificationGoesFirst) {
  const struct {
    uint8_t reason;
    bool kept;
  } cases[] = {{kResetDaily, true},      {kResetController, true}, {kResetLinkSupervision, true},
               {kResetGuardWord, false}, {kResetNone, false},      {130, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reason));
    DIS_DeliveryProcessReset();
    DIS_InitLink();
    send(kSetpointCommand, {22});
    DIS_QueueRequest(15, 0, 0);
    send(222, {3});         // actuator test
    send(247, {13, 0xFF});  // filling switched on
    send(247, {13, 0});     // and off
    send(248, {60, 0x55});  // heat output tried
    send(248, {60, 0xAA});  // and stored
    send(247, {12, 0xFF});  // temperature unit
    DIS_ProcessFrame();     // offered before the restart: the set-point
    SYS_SetResetReason(c.reason);
    DIS_InitLink();
    const std::vector<Bytes> expected = {
        {kSetpointCommand, 22, 0}, {247, 13, 0}, {248, 60, 0xAA}, {247, 12, 0xFF}};
    EXPECT_EQ(queued(), c.kept ? expected : std::vector<Bytes>{});
    EXPECT_EQ(DIS_GetJobStatus(15), c.kept ? kJobQueued + 2 : kJobIdle);
    DIS_QueueIdentification();
    EXPECT_EQ(queued().front()[0], kDisKindIdentification);
  }
}

TEST_F(Delivery, TheSecondTelegramOfANameGoesAgainOnlyWithItsFirst) {
  const std::u16string name = u"Frdgeschoss a";
  ASSERT_TRUE(DIS_SendCircuitName(1, reinterpret_cast<const uint16_t*>(name.data()),
                                  static_cast<uint8_t>(name.size())));
  readAndAnswer(25, 1, {1, 10});  // the first telegram is read and answered
  DIS_ProcessFrame();             // the second is offered, not read
  DIS_LinkReset();
  EXPECT_EQ(queued(), (std::vector<Bytes>{{'#', 1, 2}, {'#', 1, 3}}));
  SYS_SetResetReason(kResetController);
  DIS_InitLink();
  EXPECT_EQ(queued(), (std::vector<Bytes>{{'#', 1, 2}, {'#', 1, 3}}));
}

TEST_F(Delivery, ANameTheQueueCannotTakeWholeIsRefused) {
  for (uint8_t i = 0; i + 1 < kDisQueueSlots; ++i) ASSERT_TRUE(send(242, {i}));
  const uint16_t name[] = {'A', 'B'};
  EXPECT_FALSE(DIS_SendCircuitName(1, name, 2));
  EXPECT_EQ(DIS_QueueCount(), kDisQueueSlots - 1);
}

TEST_F(Delivery, AStatusRecordWrittenBeforeTheControllerHadTheEndKeepsTheCheckEnded) {
  const auto status = [this](uint8_t byte7) {
    Bytes record(20, 0);
    record[7] = byte7;
    link.receive(LinkHarness::writeFrame(28, record));
    DIS_ProcessFrame();
  };
  constexpr uint8_t kFlueGasBit = 1u << 4;
  status(kFlueGasBit);
  ASSERT_EQ(DAT_Get(df::FlueGasCheck), 1u);
  DAT_Set(df::FlueGasCheck, 0);  // what the screen does when OK ends the check
  DIS_SendServiceFunction(1, 0);
  status(kFlueGasBit);
  EXPECT_EQ(DAT_Get(df::FlueGasCheck), 0u);
  link.read(0);  // the end is offered at that frame and read now
  status(kFlueGasBit);
  EXPECT_EQ(DAT_Get(df::FlueGasCheck), 0u);
  link.answer(15, 0, {});
  status(kFlueGasBit);  // the controller has the end and still reports the check
  EXPECT_EQ(DAT_Get(df::FlueGasCheck), 1u);
}

}  // namespace
