// Accepted answers: what lands in the data image, which follow-up requests
// multi-part jobs make and when their signal is posted.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "data/data_fields.h"
#include "data/dis_delivery.h"
#include "data/dis_jobs.h"
#include "data/dis_objects.h"
#include "data/dis_process.h"
#include "data/dis_queue.h"
#include "kernel/active_object.h"
#include "tests/data/link/link_harness.h"

namespace {

// Each test gets a fresh LinkHarness, whose constructor cold-starts the data image and restarts
// the link, so the job table, queue and recorded signals never carry over between tests.
class Answers : public ::testing::Test {
 protected:
  // Answers `job` as if its request had just been read by the controller.
  void awaitAndAnswer(uint8_t job, uint8_t circuit, const Bytes& data) {
    // The request's job byte carries sequence 2. The steps below give it an offered stamp, set the
    // status entry to awaited and copy the same job byte into byte 1 of the request buffer, so the
    // answer that follows matches an outstanding request. AnswersThatMatchNothingAreDropped shows
    // that an answer without these steps is counted as unmatched.
    const uint8_t request[kDisSlotSize] = {kDisRequestObjectId, DIS_JobAndSequence(job, 2), circuit,
                                           kDisKindDataRequest};
    DIS_NoteOffered(request, DIS_StampFor(request));
    DIS_SetJobStatus(DIS_StatusIndex(job, circuit), kJobAwaited);
    DIS_RequestBuffer()[1] = DIS_JobAndSequence(job, 2);
    link.answer(job, circuit, data);
  }
  // Telegrams queued so far as (job, circuit, byte 4), emptying the queue.
  std::vector<std::array<int, 3>> drainQueue() {
    std::vector<std::array<int, 3>> out;
    // The front slot is popped after each read, so the loop leaves the queue empty. The fault list
    // and name tests find the part asked for next in byte 4.
    for (; DIS_QueueCount() > 0; DIS_QueuePop()) {
      const uint8_t* slot = DIS_QueueFront();
      out.push_back({DIS_JobOf(slot[1]), slot[2], slot[4]});
    }
    return out;
  }
  // Counts only posts to AO_BED; posted() runs pending events first, so signals still queued are
  // included.
  size_t signals(Signal sig) { return link.posted(AO_BED, sig).size(); }

  LinkHarness link;
};

// A time byte is hour * 8 plus ten-minute steps, and it is stored as hour * 6 plus the same steps.
// For example, 6:30 arrives as 51 and is stored as 39, and 24:00 arrives as 192 and is stored as
// 144.
TEST_F(Answers, WeekdayTimesAreConvertedAndCircuit2Follows) {
  // 255 fills every slot not set below, and such a slot reads back as kNoTime.
  Bytes times(24, 255);
  times[0] = 6 * 8 + 3;         // 6:30
  times[1] = 22 * 8 + 0;        // 22:00
  times[2] = 24 * 8;            // 24:00
  times[8] = 5 * 8 + 5;         // hot water program, 5:50
  awaitAndAnswer(4, 1, times);  // Tuesday
  // The last two arguments pick the pair and the entry within it: byte 0 is pair 0, entry 0, and
  // byte 2 is pair 1, entry 0. The second argument 1 selects the block starting at byte 8.
  EXPECT_EQ(DAT_GetSwitchingTime(0, 0, 1, 0, 0), 6 * 6 + 3);
  EXPECT_EQ(DAT_GetSwitchingTime(0, 0, 1, 0, 1), 22 * 6);
  EXPECT_EQ(DAT_GetSwitchingTime(0, 0, 1, 1, 0), 144);
  EXPECT_EQ(DAT_GetSwitchingTime(0, 0, 1, 1, 1), kNoTime);
  EXPECT_EQ(DAT_GetSwitchingTime(0, 1, 1, 0, 0), 5 * 6 + 5);
  // Two circuits: circuit 2 is asked for before the menus hear of it.
  EXPECT_EQ(signals(183), 0u);
  // Circuit 1's answer queues job 4 for circuit 2 with byte 4 at zero and holds back signal 183.
  EXPECT_EQ(drainQueue(), (std::vector<std::array<int, 3>>{{4, 2, 0}}));
  awaitAndAnswer(4, 2, times);
  EXPECT_EQ(DAT_GetSwitchingTime(1, 0, 1, 0, 0), 6 * 6 + 3);
  // Only the circuit 2 answer completes the job, and signal 183 then goes to both AO_BED and
  // AO_DIS.
  EXPECT_EQ(signals(183), 1u);
  EXPECT_EQ(link.posted(AO_DIS, 183).size(), 1u);
  EXPECT_TRUE(drainQueue().empty());
}

TEST_F(Answers, WeekdayAnswerWithOneCircuitIsCompleteAtOnce) {
  // With circuit 2 absent, the circuit 1 answer alone completes the job.
  DAT_Set(df::Circuit2Present, 0);
  awaitAndAnswer(9, 1, Bytes(24, 255));
  EXPECT_EQ(signals(188), 1u);
  EXPECT_TRUE(drainQueue().empty());
}

// Byte 0 carries the part number and the rest are 0x10 + part, so every byte in the shown list
// reveals which part it came from.
Bytes historyPart(uint8_t part) {
  Bytes data(23, static_cast<uint8_t>(0x10 + part));
  data[0] = part;
  return data;
}

// The menus read the list while its parts arrive: they must see the last
// complete list until the new one is whole.
TEST_F(Answers, FaultListIsFetchedInFivePartsAndShownWhole) {
  uint8_t* shown = DAT_Block(DatBlock::FaultHistoryA);
  // The 0x77 fill marks the old list, so any early copy of a part would show at either end.
  for (uint16_t i = 0; i < kHistorySize; ++i) shown[i] = 0x77;
  for (uint8_t part = 0; part <= 4; ++part) {
    SCOPED_TRACE(static_cast<int>(part));
    awaitAndAnswer(22, 0, historyPart(part));
    const auto queued = drainQueue();
    if (part < 4) {
      // Parts 0 to 3 each queue a request for the following part on circuit 0.
      EXPECT_EQ(queued, (std::vector<std::array<int, 3>>{{22, 0, part + 1}}));
      EXPECT_EQ(signals(193), 0u);
      EXPECT_EQ(shown[0], 0x77);
      EXPECT_EQ(shown[kHistorySize - 1], 0x77);
    } else {
      EXPECT_TRUE(queued.empty());
    }
  }
  EXPECT_EQ(signals(193), 1u);
  // Each part contributes the 22 bytes after its part number, so shown[0] is part 0's first data
  // byte and the list's end comes from part 4.
  EXPECT_EQ(shown[0], 0x10);
  EXPECT_EQ(shown[kHistorySize - 1], 0x14);
}

// A round that loses a part (a link restart, a refused answer) never
// reaches the screen; the next round starts again at part 0.
TEST_F(Answers, HistoryRoundWithAPartOutOfTurnIsDropped) {
  uint8_t* shown = DAT_Block(DatBlock::FaultHistoryB);
  for (uint16_t i = 0; i < kHistorySize; ++i) shown[i] = 0x77;
  // Part 2 is skipped, so the round never completes: no signal is posted and the shown list keeps
  // its 0x77.
  for (uint8_t part : {0, 1, 3, 4}) awaitAndAnswer(23, 0, historyPart(part));
  EXPECT_EQ(signals(194), 0u);
  EXPECT_EQ(shown[0], 0x77);
  // Clears the request the broken round left queued, so the full round below starts from an empty
  // queue.
  drainQueue();
  for (uint8_t part = 0; part <= 4; ++part) awaitAndAnswer(23, 0, historyPart(part));
  EXPECT_EQ(signals(194), 1u);
  // Part 4's data begins at 4 * 22 = 88.
  EXPECT_EQ(shown[4 * 22], 0x14);
}

TEST_F(Answers, CircuitNamesComeInTwoPartsPerCircuit) {
  auto namePart = [](uint8_t part, const char* text, uint8_t language) {
    Bytes data(23, 0);
    data[0] = part;
    data[1] = static_cast<uint8_t>(std::strlen(text));
    // Each character takes two bytes and only the low one is filled, so "Wohnbereic" uses bytes 2
    // to 21.
    for (size_t i = 0; text[i] != 0; ++i) data[2 + 2 * i] = static_cast<uint8_t>(text[i]);
    data[22] = language;
    return data;
  };
  awaitAndAnswer(25, 1, namePart(1, "Wohnbereic", 3));
  // After part 1, part 2 is asked for on the same circuit. After part 2, circuit 2's part 1
  // follows, and signal 196 is posted only once both circuits are whole.
  EXPECT_EQ(drainQueue(), (std::vector<std::array<int, 3>>{{25, 1, 2}}));
  awaitAndAnswer(25, 1, namePart(2, "h", 3));
  EXPECT_EQ(drainQueue(), (std::vector<std::array<int, 3>>{{25, 2, 1}}));
  EXPECT_EQ(signals(196), 0u);
  awaitAndAnswer(25, 2, namePart(1, "Keller", 3));
  awaitAndAnswer(25, 2, namePart(2, "", 3));
  EXPECT_EQ(signals(196), 1u);
  const CircuitName* name = DAT_GetCircuitName(1);
  EXPECT_EQ(name->units[0], 'W');
  // Part 2's characters continue at unit 10, after part 1's ten, and unit 11 stays zero.
  EXPECT_EQ(name->units[10], 'h');
  EXPECT_EQ(name->units[11], 0);
  EXPECT_EQ(name->language, 3);
  EXPECT_EQ(DAT_GetCircuitName(2)->units[5], 'r');
}

TEST_F(Answers, Job2FillsItsRecordBlocksAndSetsTheClock) {
  Bytes data(30, 0);
  for (uint8_t i = 0; i < 5; ++i) data[i] = static_cast<uint8_t>(0xD0 + i);  // circuit part
  data[5 + 4] = 42;                                                          // contrast
  const uint32_t clock = 1796889600;
  // The clock is copied lowest byte first into bytes 11 to 14 and arrives whole as the
  // SIG_DTM_SET_CLOCK parameter.
  for (int i = 0; i < 4; ++i) data[11 + i] = static_cast<uint8_t>(clock >> (8 * i));
  awaitAndAnswer(2, 2, data);
  EXPECT_EQ(DAT_CircuitRecord(2)[kRecordJob2Offset], 0xD0);
  EXPECT_EQ(DAT_CircuitRecord(2)[kRecordJob2Offset + 4], 0xD4);
  EXPECT_EQ(DAT_Get(df::ReportedContrast), 42u);
  const auto clocks = link.posted(AO_DTM, SIG_DTM_SET_CLOCK);
  ASSERT_EQ(clocks.size(), 1u);
  EXPECT_EQ(clocks[0].par, clock);
  EXPECT_EQ(signals(176), 1u);
  EXPECT_EQ(signals(SIG_DATA_165), 1u);
  // Circuit 1 is current: the plain entry waits for circuit 1's answer.
  EXPECT_EQ(DIS_GetJobStatus(DIS_StatusIndex(2, 2)), kJobIdle);
}

TEST_F(Answers, BlocksLongerThanTheAnswerKeepTheirTail) {
  uint8_t* job15 = DAT_Block(DatBlock::Job15);
  // Byte 53 lies beyond what an answer copies, so it keeps its value while indices 0 to
  // kDisAnswerSize - 3 take the answer.
  job15[53] = 0x77;
  awaitAndAnswer(15, 0, Bytes(30, 0x11));
  EXPECT_EQ(job15[0], 0x11);
  EXPECT_EQ(job15[kDisAnswerSize - 3], 0x11);
  EXPECT_EQ(job15[53], 0x77);
}

TEST_F(Answers, ConfigurationWithAnotherCircuitCountAsksForEverything) {
  // Starting from the current block makes the first answer a no-change, which must not trigger a
  // send.
  Bytes config(DAT_Block(DatBlock::Config), DAT_Block(DatBlock::Config) + 30);
  awaitAndAnswer(10, 0, config);
  EXPECT_TRUE(link.posted(AO_DIS, SIG_DIS_SEND_NOW).empty());
  // Clearing bits 2 and 3 of byte 23 changes the circuit count, and one SIG_DIS_SEND_NOW follows.
  // Signal 179 is posted for both answers.
  config[23] &= 0xF3;  // circuit 2 gone
  awaitAndAnswer(10, 0, config);
  EXPECT_EQ(link.posted(AO_DIS, SIG_DIS_SEND_NOW).size(), 1u);
  EXPECT_EQ(signals(179), 2u);
}

TEST_F(Answers, ConfigurationWithoutTheOptionBitClearsTheBlocksOfTheOptionJobs) {
  Bytes config(DAT_Block(DatBlock::Config), DAT_Block(DatBlock::Config) + 30);
  const uint8_t solarModule = DAT_Block(DatBlock::Job24)[1];
  // The blocks must start non-zero, or the clearing checked below would pass without doing
  // anything.
  ASSERT_NE(solarModule, 0) << "the demonstration data should name a solar module";
  awaitAndAnswer(10, 0, config);
  EXPECT_EQ(DAT_Block(DatBlock::Job24)[1], solarModule);
  config[23] &= 0x7F;  // option bit off
  awaitAndAnswer(10, 0, config);
  for (DatBlock block : {DatBlock::Job17, DatBlock::Job24, DatBlock::Job26}) {
    const uint8_t* bytes = DAT_Block(block);
    EXPECT_TRUE(std::all_of(bytes, bytes + DAT_BlockSize(block), [](uint8_t b) { return b == 0; }));
  }
}

TEST_F(Answers, AnswersThatMatchNothingAreDropped) {
  const uint8_t before = DAT_Block(DatBlock::Job17)[0];
  // Three misses are tried in turn: job 17 not awaited, job 17 awaited but for circuit 3, and a
  // job number out of range. Each one is counted and changes nothing.
  link.answer(17, 0, {0xAB});  // not awaited
  // Jobs without a circuit use their job number as the status index, as DIS_GetJobStatus(15) does
  // elsewhere.
  DIS_SetJobStatus(17, kJobAwaited);
  DIS_RequestBuffer()[1] = DIS_JobAndSequence(17, 2);
  link.answer(17, 3, {0xAB});  // circuit 3
  link.answer(28, 0, {0xAB});  // no such job
  EXPECT_EQ(DIS_GetUnmatchedAnswers(), 3);
  EXPECT_EQ(DAT_Block(DatBlock::Job17)[0], before);
  EXPECT_EQ(signals(SIG_DATA_165), 0u);
}

}  // namespace
