#include "menus/messages/fault_records.h"

#include "data/dis_jobs.h"
#include "data/message_fields.h"

namespace {

constexpr TextId kTextFault = 259;  // "Störung"
constexpr uint8_t kSources = 49;

// Source index to its name; the indices without a name of their own say
// "Störung".
constexpr TextId kSourceNames[kSources] = {
    259,  // "Störung"
    291,  // "Wartung"
    50,   // "Brenner"
    267,  // "Temperaturbegrenzer"
    232,  // "Sicherheitskette"
    26,   // "Außensensor"
    279,  // "Vorlaufsensor"
    149,  // "Kesselsensor"
    252,  // "Speichersensor"
    259,  // "Störung"
    259,  // "Störung"
    6,    // "Abgassensor"
    208,  // "Raumsensor"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    260,  // "Störung Teilnehm."
    266,  // "Teilnehmer-Nr."
    27,   // "Auslaufsensor"
    151,  // "Kollektorsensor"
    236,  // "Solar WW Sensor"
    97,   // "Feuerungsautomat"
    96,   // "Fernbedienung"
    107,  // "Gem.Vorlaufsensor"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    242,  // "Solarregelung"
    170,  // "Mischermodul"
    31,   // "Bedienteil"
    153,  // "Kommunikation"
    63,   // "Codierstecker"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
    259,  // "Störung"
};
constexpr uint8_t kCurrentListJob = 22;
constexpr uint8_t kHistoryJob = 23;

DatBlock blockOf(FaultList list) {
  return list == FaultList::Current ? DatBlock::FaultHistoryA : DatBlock::FaultHistoryB;
}

uint32_t field(FaultList list, uint8_t slot, uint8_t at, uint8_t bits) {
  if (slot >= df::kFaultRecords) return 0;
  const auto byte = static_cast<uint8_t>(slot * df::kFaultRecordSize + at);
  return DAT_Get(DatField{blockOf(list), byte, 0, bits});
}

}  // namespace

uint8_t FLT_Code(FaultList list, uint8_t slot) {
  return static_cast<uint8_t>(field(list, slot, df::kFaultCodeAt, 8));
}

TextId FLT_SourceText(FaultList list, uint8_t slot) {
  const uint32_t source = field(list, slot, df::kFaultSourceAt, 8);
  return source < kSources ? kSourceNames[source] : kTextFault;
}

bool FLT_SlotUsed(FaultList list, uint8_t slot) { return FLT_Code(list, slot) != 0; }

uint8_t FLT_UsedCount(FaultList list) {
  uint8_t count = 0;
  for (uint8_t slot = 0; slot < df::kFaultRecords; ++slot)
    if (FLT_SlotUsed(list, slot)) ++count;
  return count;
}

void FLT_Request(FaultList list) {
  // Each block comes in parts; the link asks for the next part itself. A
  // second request while the parts of the first are under way would make
  // the link refuse the answers of both: the running one brings the data.
  const uint8_t job = list == FaultList::Current ? kCurrentListJob : kHistoryJob;
  if (DIS_GetJobStatus(DIS_StatusIndex(job, 0)) >= kJobAwaited) return;
  DIS_QueueRequest(job, 0, 0);
}
