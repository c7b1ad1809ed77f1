// The values of the information rows, by kind, and the drawing of a row.
#include <cstdio>
#include <cstring>

#include "data/info_fields.h"
#include "gui/core/gui.h"
#include "kernel/timer_task.h"
#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_screen.h"
#include "menus/information/info_format.h"
#include "menus/information/info_list.h"
#include "menus/information/info_short_query.h"
#include "menus/time_programs/schaltuhr.h"

namespace {

// Drawn as the value of every group row.
constexpr char kGroupArrow[] = "\u266D";
constexpr TextId kTextOn = 76, kTextOff = 24;
constexpr TextId kTextOpen = 23, kTextClose = 310, kTextRegulating = 217;
constexpr TextId kTextHours = 113, kTextPercent = 1, kTextKelvin = 142, kTextKWh = 156;
constexpr TextId kTextLabel1 = 130, kTextLabel2 = 131;

// Operating programs in the order they are tested.
constexpr TextId kTextScreed = 85, kTextHookUp = 91, kTextHoliday = 95, kTextExternal = 93;
constexpr TextId kTextParty = 197, kTextEconomy = 249, kTextHeatingAndHotWater = 114;
constexpr TextId kTextHotWaterOnly = 193, kTextOff2 = 10;
constexpr TextId kTextNormal = 192, kTextReduced = 216;
// Day groups of the time program: the week, workdays, weekend.
constexpr TextId kTextWeek = 180, kTextWorkdays = 175, kTextWeekend = 226;

// A field with 0 bits reads 0 without asking the data image, so an empty extra field counts as no
// fault and as off. ForCircuit selects the circuit's record.
uint32_t get(DatField f, uint8_t circuit) { return f.bits == 0 ? 0 : DAT_Get(df::ForCircuit(f, circuit)); }
bool flag(DatField f, uint8_t circuit) { return get(f, circuit) != 0; }

// Sign-extends by field width. For example, an 8-bit 0xFE gives -2.
int32_t signedOf(DatField f, uint8_t circuit) {
  const uint32_t v = get(f, circuit);
  if (f.bits == 8) return static_cast<int8_t>(v);
  if (f.bits == 16) return static_cast<int16_t>(v);
  return static_cast<int32_t>(v);
}

// The flags are tested in order and the first one set wins; with holiday and party both set, the
// holiday text is shown. If no flag is set, the program value decides, and an unknown value gives
// TEXT_NONE.
TextId programText(uint8_t c) {
  if (flag(df::RecordScreed, c)) return kTextScreed;
  if (flag(df::RecordExternalHookUp, c)) return kTextHookUp;
  if (flag(df::RecordHoliday, c)) return kTextHoliday;
  if (flag(df::RecordExternalProgram, c)) return kTextExternal;
  if (flag(df::RecordParty, c)) return kTextParty;
  if (flag(df::RecordEconomy, c)) return kTextEconomy;
  const uint32_t program = get(df::RecordProgram, c);
  if (program == df::kProgramHeatingAndHotWater || program == df::kProgramHeatingAndHotWaterAlt)
    return kTextHeatingAndHotWater;
  if (program == df::kProgramHotWaterOnly) return kTextHotWaterOnly;
  if (program == df::kProgramOff) return kTextOff2;
  return TEXT_NONE;
}

// Any phase other than normal shows the reduced text when the reduced flag is set, and the off
// text otherwise.
TextId statusText(uint8_t c) {
  if (get(df::RecordPhase, c) == df::kPhaseNormal) return kTextNormal;
  if (flag(df::RecordReduced, c)) return kTextReduced;
  return kTextOff2;
}

// Circuit 2 reads index 1 and every other circuit reads index 0. A uniform week gives the week
// text. Weekdays 6 and 7 count as the weekend. For example, on weekday 3 with non-uniform
// workdays, the name of weekday 3 is shown.
TextId dayGroupText(uint8_t c, uint8_t program) {
  DateTime today{};
  DTM_GetDateTime(&today);
  const uint8_t index = static_cast<uint8_t>(c == 2 ? 1 : 0);
  if (DAT_GroupIsUniform(kDayGroupWeek, index, program)) return kTextWeek;
  const bool weekend = today.weekday >= 6;
  if (!weekend && DAT_GroupIsUniform(kDayGroupWorkdays, index, program)) return kTextWorkdays;
  if (weekend && DAT_GroupIsUniform(kDayGroupWeekend, index, program)) return kTextWeekend;
  return Info_WeekdayText(today.weekday);
}

// The unit follows the number with no space between them.
void withText(const char* number, TextId unit, char* out, int size) {
  std::snprintf(out, static_cast<size_t>(size), "%s%s", number, unit == TEXT_NONE ? "" : TXT_Text(unit));
}

void unsignedWith(uint32_t v, TextId unit, char* out, int size) {
  char number[12];
  std::snprintf(number, sizeof number, "%u", static_cast<unsigned>(v));
  withText(number, unit, out, size);
}

void copyText(TextId id, char* out, int size) { TXT_GetText(id, out, static_cast<uint16_t>(size)); }

void formatClock(InfoKind kind, char* out, int size) {
  DateTime now{};
  DTM_GetDateTime(&now);
  if (kind == InfoKind::Time) {
    Info_FormatTime(now, out, size);
  } else {
    Info_FormatDateLong(now, out, size);
  }
}

// Set-points take the default branch and are formatted as whole degrees by Menu_FormatTemperature.
void formatTemperature(const InfoValue& v, uint8_t c, char* out, int size) {
  switch (v.kind) {
    case InfoKind::Measured:
      Info_FormatMeasured(static_cast<int>(get(v.field, c)), flag(v.extra, c), out, size);
      break;
    case InfoKind::MeasuredSigned:
      Info_FormatMeasured(signedOf(v.field, c), flag(v.extra, c), out, size);
      break;
    default:
      Menu_FormatTemperature(signedOf(v.field, c), true, out, size);
      break;
  }
}

}  // namespace

// out is emptied first, so kinds that write nothing, such as label rows or a DateShort of 0, give
// empty text, which Info_DrawRow then leaves undrawn.
void Info_FormatValue(const InfoValue& v, uint8_t c, char* out, int size) {
  out[0] = 0;
  char number[16];
  switch (v.kind) {
    case InfoKind::Measured:
    case InfoKind::MeasuredSigned:
    case InfoKind::Setpoint:
      formatTemperature(v, c, out, size);
      break;
    case InfoKind::Slope:
      Info_FormatTenths(get(v.field, c), TXT_DecimalSeparator(), out, size);
      break;
    case InfoKind::Level:
      std::snprintf(number, sizeof number, "%d", static_cast<int>(signedOf(v.field, c)));
      withText(number, kTextKelvin, out, size);
      break;
    case InfoKind::OnOff:
      copyText(flag(v.field, c) ? kTextOn : kTextOff, out, size);
      break;
    case InfoKind::Mixer:
      // The opening flag wins over the closing flag. With neither set, the mixer shows it is
      // regulating.
      copyText(flag(v.field, c) ? kTextOpen : flag(v.extra, c) ? kTextClose : kTextRegulating, out, size);
      break;
    case InfoKind::Hours:
      unsignedWith(get(v.field, c), kTextHours, out, size);
      break;
    case InfoKind::Count:
      unsignedWith(get(v.field, c), TEXT_NONE, out, size);
      break;
    case InfoKind::Percent:
      unsignedWith(get(v.field, c), kTextPercent, out, size);
      break;
    case InfoKind::EnergyTotal:
      unsignedWith(get(v.field, c), kTextKWh, out, size);
      break;
    case InfoKind::CodePlug:
      // Only the low 16 bits are used, written as four hexadecimal digits.
      Info_FormatFixed(get(v.field, c) & 0xFFFFu, 4, 16, out);
      break;
    case InfoKind::DateLong:
    case InfoKind::Time:
      formatClock(v.kind, out, size);
      break;
    case InfoKind::DateShort:
      // 0 means no date, so the value stays empty.
      if (get(v.field, c) != 0) {
        DateTime d{};
        CAL_SecondsToRecord(get(v.field, c), &d);
        Info_FormatDateShort(d, out, size);
      }
      break;
    case InfoKind::Program:
      copyText(programText(c), out, size);
      break;
    case InfoKind::Status:
      copyText(statusText(c), out, size);
      break;
    case InfoKind::DayGroup:
      copyText(dayGroupText(c, v.field.byte), out, size);
      break;
    case InfoKind::Group:
      std::snprintf(out, static_cast<size_t>(size), "%s", kGroupArrow);
      break;
    default:
      break;
  }
}

// Today's program of the circuit as the time programs draw it: the bar
// fills the top of the row, its scale and labels reach into the next.
constexpr int kDayBarOffset = 16;

void Info_DrawDayBar(uint8_t circuit, uint8_t program, const GUI_Rect& r) {
  DateTime today{};
  DTM_GetDateTime(&today);
  // Weekdays 1 to 7 become days 0 to 6, and any other value falls back to day 0.
  const uint8_t day = static_cast<uint8_t>(today.weekday >= 1 && today.weekday <= 7 ? today.weekday - 1 : 0);
  uint8_t phases[2 * kPeriods];
  for (uint8_t p = 0; p < kPeriods; ++p)
    for (uint8_t edge = 0; edge < 2; ++edge)
      phases[2 * p + edge] = DAT_GetSwitchingTime(static_cast<uint8_t>(circuit == 2 ? 1 : 0), program, day, p, edge);
  // The bar is drawn kDayBarOffset pixels above the row's top edge.
  Schaltuhr_DrawDayBar(r.y0 - kDayBarOffset, phases);
}

void Info_DrawRow(const InfoRow& row, uint8_t circuit, const GUI_Rect& r) {
  // Short query and day bar rows have their own drawing and no label or value.
  if (row.value.kind == InfoKind::ShortQuery) {
    Info_DrawShortQueryRow(row.value.field.byte, r);
    return;
  }
  if (row.value.kind == InfoKind::DayBar) {
    Info_DrawDayBar(circuit, row.value.field.byte, r);
    return;
  }
  char text[96];  // a circuit name of 20 characters and its label
  // A labelFor function, when set, supplies the label instead of the fixed label.
  TXT_GetText(row.labelFor != nullptr ? row.labelFor() : row.label, text, sizeof text);
  // A group row bound to its own circuit gets that circuit's label, but only when the plant has at
  // least two circuits.
  if (row.group != nullptr && row.group->circuit != 0 && MF_CircuitCount() >= 2) {
    const size_t n = std::strlen(text);
    std::snprintf(text + n, sizeof text - n, " %s",
                  TXT_Text(row.group->circuit == 2 ? kTextLabel2 : kTextLabel1));
  }
  Menu_DrawString(text, r, kAlignLeft);
  // The label buffer is reused for the value once the label has been drawn.
  Info_FormatValue(row.value, circuit, text, sizeof text);
  if (text[0] != 0) Menu_DrawString(text, r, kAlignRight);
}
