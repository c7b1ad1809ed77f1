// Counter resets ("Daten zurücksetzen") of the diagnosis and of the extended
// information: a list of counters, a yes/no dialog per row and its
// feedback. "Ja" zeroes the value in the data image at once and asks the
// controller to reset its counter.
#include "data/dis_write.h"
#include "data/info_fields.h"
#include "gui/core/lcd.h"
#include "kernel/active_object.h"
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"
#include "menus/information/info_conditions.h"
#include "menus/information/info_list.h"
#include "menus/information/info_topics.h"
#include "menus/information/information_states.h"

namespace {

constexpr TextId kTitle = 64;  // "Daten zurücksetzen"

// The enumerators up to kDiffTemperature index kRequests, so kAll equals the number of single
// counters (11) and sizes that table. kAll itself stands for the whole sequence in kAllSteps.
enum Reset : uint8_t {
  kDamped,
  kBurnerHours,
  kStage2Hours,
  kStarts,
  kFuel,
  kPumpHours,
  kEnergy,
  kStagnation,
  kPumpStarts,
  kNightCirculation,
  kDiffTemperature,
  kAll,
};

// A request with this argument is sent as a bare command with no data.
constexpr uint8_t kNoArgument = 0;
// All solar counters share this command; the argument picks which counter is reset.
constexpr uint8_t kSolarResetCode = 229;

// The request of each counter and the value it clears.
struct ResetRequest {
  uint8_t code;
  uint8_t argument;  // kNoArgument: none
  DatField field;
};

// The entries have to follow the order of Reset, because send() indexes this table by the
// enumerator.
constexpr ResetRequest kRequests[kAll] = {
    {0xE8, kNoArgument, df::OutdoorTemperatureDamped}, {0xE0, kNoArgument, df::BurnerHours},
    {0xE1, kNoArgument, df::BurnerHoursStage2},        {0xE2, kNoArgument, df::BurnerStarts},
    {0xDF, kNoArgument, df::FuelConsumption},          {kSolarResetCode, 7, df::SolarPumpHours},
    {kSolarResetCode, 8, df::SolarEnergyTotal},        {kSolarResetCode, 11, df::SolarStagnationHours},
    {kSolarResetCode, 12, df::SolarPumpStarts},        {kSolarResetCode, 13, df::NightCirculationCount},
    {kSolarResetCode, 14, df::DiffTemperatureCount},
};

// "Alle Daten": every counter the plant has, in this order.
struct AllStep {
  Reset reset;
  bool (*applies)();
};
// steps with applies set to nullptr are always sent, the rest only while their condition holds.
// The one-stage and stage-1 rows share kBurnerHours, so "Alle Daten" sends that reset once.
constexpr AllStep kAllSteps[] = {
    {kDamped, &IC_OutdoorSensor},
    {kStarts, nullptr},
    {kBurnerHours, nullptr},
    {kStage2Hours, &IC_TwoStageBurner},
    {kFuel, &IC_FuelMetering},
    {kEnergy, &IC_SolarStatistics},
    {kPumpHours, &IC_SolarStatistics},
    {kPumpStarts, &IC_SolarStatistics},
    {kStagnation, &IC_SolarStatistics},
    {kNightCirculation, &IC_SolarStatistics},
    {kDiffTemperature, &IC_SolarStatistics},
};

// The data image is zeroed before the command goes out, so the list shows 0 before the controller
// answers.
void send(Reset reset) {
  const ResetRequest& r = kRequests[reset];
  DAT_Set(r.field, 0);
  if (r.argument == kNoArgument) {
    DIS_SendCommand(r.code, nullptr, 0);
  } else {
    DIS_SendCommandValue(r.code, r.argument);
  }
}

// A single reset sends one request; kAll walks kAllSteps in its order.
void run(Reset reset) {
  if (reset != kAll) {
    send(reset);
    return;
  }
  for (const AllStep& step : kAllSteps)
    if (step.applies == nullptr || step.applies()) send(step.reset);
}

// A row of a reset list: what it shows, its question and its reset.
struct ResetRow {
  InfoRow row;
  TextId question;
  Reset reset;
};

constexpr InfoValue hours(DatField f) { return Info_Of(InfoKind::Hours, f); }
constexpr InfoValue count(DatField f) { return Info_Of(InfoKind::Count, f); }

// Unlike the other rows, the question text differs from the label here: label 29, question 28.
constexpr ResetRow kDampedRow{
    {.label = 29,  // "Außentemperatur"
     .value = Info_Of(InfoKind::MeasuredSigned, df::OutdoorTemperatureDamped, df::OutdoorSensorFault),
     .visible = &IC_OutdoorSensor},
    28,
    kDamped};

// Rows of both lists; the dialog state is filled in per list.
constexpr ResetRow kBurner{{.label = 50,  // "Brenner"
                            .value = hours(df::BurnerHours),
                            .visible = &IC_OneStageBurner},
                           50,
                           kBurnerHours};
// Shares kBurnerHours with the one-stage row. The burner conditions decide which of the two rows
// is shown.
constexpr ResetRow kBurnerStage1{{.label = 52,  // "Brenner 1.Stufe"
                                  .value = hours(df::BurnerHours),
                                  .visible = &IC_TwoStageBurner},
                                 52,
                                 kBurnerHours};
constexpr ResetRow kBurnerStage2{{.label = 53,  // "Brenner 2.Stufe"
                                  .value = hours(df::BurnerHoursStage2),
                                  .visible = &IC_TwoStageBurner},
                                 53,
                                 kStage2Hours};
constexpr ResetRow kStartsRow{
    {.label = 54, .value = count(df::BurnerStarts)}, 54, kStarts};  // "Brennerstarts"
constexpr ResetRow kFuelRow{{.label = 55,                           // "Brennst.Verbr."
                             .value = count(df::FuelConsumption),
                             .visible = &IC_FuelMetering},
                            55,
                            kFuel};
constexpr ResetRow kPumpHoursRow{{.label = 238,  // "Solarpumpe"
                                  .value = hours(df::SolarPumpHours),
                                  .visible = &IC_SolarStatistics},
                                 238,
                                 kPumpHours};
constexpr ResetRow kEnergyRow{{.label = 237,  // "Solarenergie"
                               .value = Info_Of(InfoKind::EnergyTotal, df::SolarEnergyTotal),
                               .visible = &IC_SolarStatistics},
                              237,
                              kEnergy};
constexpr ResetRow kPumpStartsRow{{.label = 241,  // "Solarpumpe-Starts"
                                   .value = count(df::SolarPumpStarts),
                                   .visible = &IC_SolarStatistics},
                                  241,
                                  kPumpStarts};
constexpr ResetRow kStagnationRow{{.label = 243,  // "Solar-Stagnation"
                                   .value = hours(df::SolarStagnationHours),
                                   .visible = &IC_SolarStatistics},
                                  243,
                                  kStagnation};
constexpr ResetRow kNightRow{{.label = 182,  // "Nachtzirkulation"
                              .value = count(df::NightCirculationCount),
                              .visible = &IC_SolarStatistics},
                             182,
                             kNightCirculation};
constexpr ResetRow kDiffRow{{.label = 69,  // "Diff.T.Überwach."
                             .value = count(df::DiffTemperatureCount),
                             .visible = &IC_SolarStatistics},
                            69,
                            kDiffTemperature};
// Has no visible condition, so "Alle Daten" is always listed.
constexpr ResetRow kAllRow{{.label = 14}, 14, kAll};  // "Alle Daten"

// Works on a copy, so the shared row constants keep no dialog target; each list gets its own
// dialog and the reset help.
constexpr ResetRow to(ResetRow r, StateHandler dialog) {
  r.row.target = dialog;
  r.row.help = kHelpReset;
  return r;
}

// One reset list: its rows, the list and the dialog with its feedback.
template <size_t N>
struct ResetList {
  // A plain InfoRow array that InfoListDef can point to, kept index for index with rows.
  ResetRow rows[N];
  InfoRow infoRows[N];
};

// Constexpr, so both lists are built at compile time from the shared rows.
template <size_t N>
constexpr ResetList<N> makeList(const ResetRow (&rows)[N], StateHandler dialog) {
  ResetList<N> list{};
  for (size_t i = 0; i < N; ++i) {
    list.rows[i] = to(rows[i], dialog);
    list.infoRows[i] = list.rows[i].row;
  }
  return list;
}

constexpr ResetRow kServiceRows[] = {kDampedRow, kBurner,       kBurnerStage1, kBurnerStage2,  kStartsRow,
                                     kFuelRow,   kPumpHoursRow, kEnergyRow,    kPumpStartsRow, kStagnationRow,
                                     kNightRow,  kDiffRow,      kAllRow};
// The expert list has no damped outdoor, solar pump starts, stagnation, night circulation or
// difference-temperature rows, and it puts the two-stage rows first.
constexpr ResetRow kExpertRows[] = {kBurnerStage1, kBurnerStage2, kBurner,    kStartsRow,
                                    kFuelRow,      kPumpHoursRow, kEnergyRow, kAllRow};

constexpr auto kService = makeList(kServiceRows, &BGZ_LoeschenDialog);
constexpr auto kExpert = makeList(kExpertRows, &BEID_LoeschenDialog);

// Each list keeps its own memory, whose cursor the dialogs read back.
ListMenuMemory ServiceMemory;
ListMenuMemory ExpertMemory;

constexpr InfoListDef kServiceList{.title = kTitle,
                                   .rows = kService.infoRows,
                                   .count = Info_Count(kService.infoRows),
                                   .self = &BGZ_GrundstellungZaehlerMenue,
                                   .back = &BDM_DiagnoseMenue,
                                   .show = nullptr,
                                   .help = kHelpReset,
                                   .circuit = 0,
                                   .flags = kInfoDiagnosis | kInfoReenterOnTick,
                                   .memory = &ServiceMemory};
constexpr InfoListDef kExpertList{.title = kTitle,
                                  .rows = kExpert.infoRows,
                                  .count = Info_Count(kExpert.infoRows),
                                  .self = &BEID_ExpertInfoDatenResetMenue,
                                  .back = &BEIM_ExpertInfoMenue,
                                  .show = nullptr,
                                  .help = kHelpReset,
                                  .circuit = 0,
                                  .flags = kInfoExpert | kInfoSideKeysOpen,
                                  .memory = &ExpertMemory};

// The row the dialog asks about: the list's cursor, kept at its exit.
template <size_t N>
const ResetRow& chosen(const ResetList<N>& list, const ListMenuMemory& memory) {
  // A cursor beyond the last row falls back to the last row, which is "Alle Daten" in both lists.
  return list.rows[memory.cursor < N ? memory.cursor : N - 1];
}

void drawTitle() { Menu_DrawTitle(kTitle); }
// Runs on "Ja" and reads the cursor again, so the reset matches the row that was asked about.
void resetService() { run(chosen(kService, ServiceMemory).reset); }
void resetExpert() { run(chosen(kExpert, ExpertMemory).reset); }

// Not const: question starts as TEXT_NONE and is set by the dialog state on every event.
QueryDef ServiceDialog{.drawTitle = &drawTitle,
                       .question = TEXT_NONE,
                       .onYes = &resetService,
                       .query = &BGZ_LoeschenDialog,
                       .feedback = &BGZ_Feedback,
                       .afterFeedback = nullptr};
QueryDef ExpertDialog{.drawTitle = &drawTitle,
                      .question = TEXT_NONE,
                      .onYes = &resetExpert,
                      .query = &BEID_LoeschenDialog,
                      .feedback = &BEID_Feedback,
                      .afterFeedback = nullptr};

// The extended information keeps its long idle time-out in its dialogs too.
void expertFlag(const Event* e, bool expert) {
  if (!expert) return;
  // Entry posts one internal signal to AO_BED and exit posts the other, so the pair brackets the
  // dialog's time on screen.
  if (e->sig == SIG_ENTRY) AO_Post(AO_BED, SIG_MENU_INTERNAL_145, 0);
  if (e->sig == SIG_EXIT) AO_Post(AO_BED, SIG_MENU_INTERNAL_146, 0);
}

// The four left/right keys, which switch the answer between yes and no.
bool togglesAnswer(Signal sig) {
  return sig == SIG_KEY0_PRESS || sig == SIG_KEY2_PRESS || sig == SIG_KEY5_PRESS || sig == SIG_KEY6_PRESS;
}

// The shared yes/no query; a changed answer asks to go on with OK.
StateResult question(Hsm* me, const Event* e, const QueryDef* def, bool expert) {
  expertFlag(e, expert);
  // Events the query does not handle go up to BMM_Menuemonitor.
  if (!Query_Question(me, e, def)) return &BMM_Menuemonitor;
  // After the query has handled a toggle key, the hint asks the user to confirm with OK.
  if (togglesAnswer(e->sig)) {
    Menu_ShowHint(kHintContinueOk);
    Menu_FlushHint();
  }
  return nullptr;
}

// The feedback shows the answer without its frame.
StateResult feedback(Hsm* me, const Event* e, const QueryDef* def, bool expert) {
  expertFlag(e, expert);
  if (!Query_Feedback(me, e, def)) return &BMM_Menuemonitor;
  if (e->sig == SIG_INIT) {
    // On SIG_INIT, after the shared feedback has drawn, the answer box is drawn again without its
    // frame and only that box is refreshed.
    Query_DrawAnswerBox(Query_Answer(), false);
    LCD_RefreshArea(&kAnswerBox);
  }
  return nullptr;
}

}  // namespace

StateResult BGZ_GrundstellungZaehlerMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BGZ_GrundstellungZaehlerMenue", e->sig);
  return InfoList_Handle(me, e, &kServiceList);
}

StateResult BGZ_LoeschenDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BGZ_LoeschenDialog", e->sig);
  // Has to be set before the shared query runs, since the query reads it. The cursor is the one
  // the service list kept at its exit.
  ServiceDialog.question = chosen(kService, ServiceMemory).question;
  return question(me, e, &ServiceDialog, false);
}

StateResult BGZ_Feedback(Hsm* me, const Event* e) {
  HSM_TraceState("BGZ_Feedback", e->sig);
  return feedback(me, e, &ServiceDialog, false);
}

StateResult BEID_ExpertInfoDatenResetMenue(Hsm* me, const Event* e) {
  HSM_TraceState("BEID_ExpertInfoDatenResetMenue", e->sig);
  return InfoList_Handle(me, e, &kExpertList);
}

StateResult BEID_LoeschenDialog(Hsm* me, const Event* e) {
  HSM_TraceState("BEID_LoeschenDialog", e->sig);
  // Same as the service dialog, with the expert list's cursor, and the expert flag set.
  ExpertDialog.question = chosen(kExpert, ExpertMemory).question;
  return question(me, e, &ExpertDialog, true);
}

StateResult BEID_Feedback(Hsm* me, const Event* e) {
  HSM_TraceState("BEID_Feedback", e->sig);
  return feedback(me, e, &ExpertDialog, true);
}
