/*
 * Fills the data image with a fixed demonstration plant, so that the info screens have values to
 * show. Each table entry names a field and the raw value that DAT_Set stores in it, and the loader
 * writes the entries in table order. Most fields use df names, some of them for circuit 2 through
 * df::ForCircuit. The last six entries write 32-bit words straight into the job 15 block at byte
 * offsets 24 to 44, in steps of four.
 */
#include "data/info_demo_data.h"

#include "data/info_fields.h"

namespace {

// The value is the raw number handed to DAT_Set for that field, in whatever form the field stores
// it.
struct DemoValue {
  DatField field;
  uint32_t value;
};

// A plant with an outdoor sensor, fuel metering and solar statistics, a
// one-stage burner and a storage; circuit 2 has a mixer and a flow sensor.
constexpr DemoValue kValues[] = {
    {df::OutdoorSensorPresent, 1},
    {df::FuelMeteringPresent, 1},
    {df::SolarConfigured, 1},
    {df::SolarStatistics, 1},
    {df::OutdoorTemperature, 9},
    {df::OutdoorTemperatureDamped, 12},
    {df::BoilerSetTemperature, 60},
    {df::CommonDemandTemperature, 55},
    {df::InternalPump, 1},
    {df::RadioClockSignal, 1},
    {df::CirculationPump, 1},
    {df::ParticipantNumber, 1},
    {df::ExternalVoltagePercent, 0},
    {df::CodePlug, 0x0228},
    {df::BurnerHours, 1234},
    {df::BurnerStarts, 5678},
    {df::FuelConsumption, 2345},
    {df::SolarPumpHours, 321},
    {df::SolarEnergyTotal, 1530},
    {df::SolarPumpStarts, 2100},
    {df::SolarStagnationHours, 12},
    {df::NightCirculationCount, 3},
    {df::CollectorTemperature, 112},
    {df::SolarStorageTemperature, 98},
    {df::SolarPumpSpeed, 60},
    {df::SolarPump, 1},
    {df::SolarYield(0), 3400},
    {df::SolarYield(1), 5200},
    {df::SolarYield(2), 1800},
    {df::SolarYield(3), 0},
    {df::SolarYield(4), 4500},
    {df::SolarYield(5), 6100},
    {df::SolarYield(6), 2900},
    {df::SolarYield(7), 3800},
    {df::RecordCircuitPump, 1},
    {df::RecordExternalRoomSet, 20},
    {df::ForCircuit(df::RecordCircuitPump, 2), 1},
    {df::ForCircuit(df::RecordMixerOpening, 2), 1},
    {df::ForCircuit(df::RecordFlowSensor, 2), 1},
    {df::ForCircuit(df::RecordExternalRoomSet, 2), 19},
    {df::ForCircuit(df::RecordFlowTemperature, 2), 80},
    {df::ForCircuit(df::RecordReturnTemperature, 2), 64},
    // The controller's short-query values (job 15).
    {DAT_Long(DatBlock::Job15, 24), 0x1A07C3},
    {DAT_Long(DatBlock::Job15, 28), 0xB4010C2A},
    {DAT_Long(DatBlock::Job15, 32), 0x5E00D27F},
    {DAT_Long(DatBlock::Job15, 36), 0x31571288},
    {DAT_Long(DatBlock::Job15, 40), 0x0B05A3E7},
    {DAT_Long(DatBlock::Job15, 44), 0x00C4A906},
};

}  // namespace

// Only the fields listed in kValues are written; every other field of the image keeps what it held
// before.
void DAT_LoadInfoDemoData() {
  for (const DemoValue& v : kValues) DAT_Set(v.field, v.value);
}
