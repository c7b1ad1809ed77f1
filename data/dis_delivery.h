// Delivery of the unit's telegrams to the controller.
//
// A write telegram that a screen confirmed stays with the unit until the
// controller has answered it: it is kept in the queue, then in the list of
// offered telegrams, and a link reset or a restart gives it back to the
// queue instead of dropping it. A data request whose answer can no longer
// come (link reset) is asked again.
//
// Every queued telegram carries a stamp: a write takes a new one, a data
// request the newest so far. An answer is out of date when a write of the
// same job (and circuit) was confirmed after the answered telegram was
// queued: the controller read that telegram before it had the write, so the
// answer would undo what the screen has just confirmed. Such an answer is
// dropped; the write's own answer brings the job's data.
#pragma once

#include <cstdint>

// Telegrams the controller may be offered without an answer yet.
constexpr uint8_t kDisOfferedSlots = 8;

// A 30-byte name telegram or a 13-byte telegram whose kind is a command.
bool DIS_IsWriteTelegram(const uint8_t* slot);
// Whether a restart keeps the telegram: settings, ends and acknowledgements
// do; what only makes sense on the screen that sent it (a service function
// switched on, an actuator test, a tried output, reads of coding addresses
// and participants, the identification) does not.
bool DIS_CarriedOverRestart(const uint8_t* slot);

// The stamp a telegram takes when it is queued now; DIS_NoteQueued once it
// is in the queue (a write becomes the newest of its job).
uint32_t DIS_StampFor(const uint8_t* slot);
void DIS_NoteQueued(const uint8_t* slot, uint32_t stamp);

// The telegram moved into its object for the controller to read.
void DIS_NoteOffered(const uint8_t* slot, uint32_t stamp);
// At every frame, before anything else: the offered telegram counts as read
// once the controller has taken it from its object. Only read telegrams
// can be answered: an answer the controller owed from before a link reset
// is not taken for the answer to a telegram offered again.
void DIS_NoteRead();
// The oldest read telegram of status index `index` is answered: false
// when none waits for an answer. `fresh` is false for an answer that is out
// of date (see above).
bool DIS_TakeAnswered(uint8_t index, bool* fresh);
// Some offered telegram of the index still waits for its answer.
bool DIS_AnswerAwaited(uint8_t index);
// An offered or queued write of command `code` whose byte 4 is `firstParam`.
bool DIS_WriteUndelivered(uint8_t code, uint8_t firstParam);

// A write queued, offered, or read by the controller and not yet answered.
bool DIS_WritesOnTheirWay();

// After a link reset: offered writes go back to the front of the queue in
// their order, data requests leave the queue and their jobs are wanted again.
void DIS_GiveBackAfterLinkReset();
// At the start of a firmware life: the writes a restart keeps (when
// `carryWrites`) stay queued in their order, everything else is dropped.
// Job statuses must be reset afterwards (DIS_RecountQueued).
void DIS_KeepAfterRestart(bool carryWrites);

// Answers dropped as out of date (diagnostics and tests). A write that a
// full queue cannot take back after a link reset or a restart is counted
// with the refused writes (DIS_RefusedWrites).
uint16_t DIS_StaleAnswers();

// Back to the state of a fresh process (nothing pending).
void DIS_DeliveryProcessReset();
