/*
 * Builds Markdown tables for the bus page and splices them into that page. Rows come from
 * BUS_FieldDocs; each gives a value's byte, shift and width. They are sorted by place, places
 * named twice are dropped, and the rows are rendered. The status record, the request mask and each
 * job's answer get their own tables, keyed by section name in BUS_Tables. BUS_UpdatePage replaces
 * the body of each generated section of an existing page with the matching table.
 */
#include "tools/bustables/bus_tables.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "data/dis_answer_copy.h"
#include "data/dis_jobs.h"
#include "tools/bustables/bus_field_docs.h"

namespace bustables {

namespace {

// A start marker must begin its line. The section name follows it up to the next blank.
constexpr char kEndMarker[] = "<!-- end generated -->";
constexpr char kStartMarker[] = "<!-- generated: ";

// The place of one documented value: its first byte, the shift of its lowest bit and its width in
// bits. doc points into the span that BUS_FieldDocs returns.
struct Row {
  uint8_t byte;
  uint8_t shift;
  uint8_t bits;
  const FieldDoc* doc;
};

// Widths over 8 bits cover bits/8 bytes. For example, byte 4 with 16 bits gives "4..5", and 8 bits
// or fewer give "4".
std::string bytesOf(const Row& row) {
  const int last = row.byte + (row.bits > 8 ? row.bits / 8 - 1 : 0);
  return last == row.byte ? std::to_string(row.byte) : std::to_string(row.byte) + ".." + std::to_string(last);
}

// For example, shift 2 with 3 bits gives "bits 2..4", and a 16-bit value gives "16 bit, low byte
// first".
std::string bitsOf(const Row& row) {
  if (row.bits == 1) return "bit " + std::to_string(row.shift);
  if (row.bits < 8)
    return "bits " + std::to_string(row.shift) + ".." + std::to_string(row.shift + row.bits - 1);
  if (row.bits == 8) return "byte";
  return std::to_string(row.bits) + " bit, low byte first";
}

// Wider values sort before narrower ones at the same byte and shift. The sort is stable, so equal
// places keep their BUS_FieldDocs order, and that is what makes unique keep the earlier doc's
// name.
void sortAndDrop(std::vector<Row>* rows) {
  std::stable_sort(rows->begin(), rows->end(), [](const Row& a, const Row& b) {
    if (a.byte != b.byte) return a.byte < b.byte;
    if (a.shift != b.shift) return a.shift < b.shift;
    return a.bits > b.bits;
  });
  // The same place under two names (the current circuit's record and
  // circuit 1's): the first name stands.
  rows->erase(std::unique(rows->begin(), rows->end(),
                          [](const Row& a, const Row& b) {
                            // Only an identical byte, shift and width counts as a duplicate. A
                            // whole byte and a bit inside it both stay.
                            return a.byte == b.byte && a.shift == b.shift && a.bits == b.bits;
                          }),
              rows->end());
}

// The leading rows go straight after the header, before the field rows.
std::string table(const std::vector<Row>& rows, const std::string& leading) {
  std::ostringstream out;
  out << "| byte | bits | value | meaning |\n|---|---|---|---|\n" << leading;
  for (const Row& row : rows)
    out << "| " << bytesOf(row) << " | " << bitsOf(row) << " | " << row.doc->name << " | " << row.doc->meaning
        << " |\n";
  return out.str();
}

// Only fields of the Status block go into this table. A last row covers the circuit groups that
// fill the record's tail. For example, a 40-byte record with 3 circuits of 8 bytes gives "16..39".
std::string statusRecordTable() {
  std::vector<Row> rows;
  for (const FieldDoc& doc : BUS_FieldDocs())
    if (doc.field.block == DatBlock::Status)
      rows.push_back({doc.field.byte, doc.field.shift, doc.field.bits, &doc});
  sortAndDrop(&rows);
  std::string text = table(rows, "");
  const int groups = kStatusRecordSize - kCircuitCount * kCircuitStatusSize;
  text += "| " + std::to_string(groups) + ".." + std::to_string(kStatusRecordSize - 1) +
          " | | circuit groups | " + std::to_string(kCircuitCount) + " × " +
          std::to_string(kCircuitStatusSize) +
          " bytes, circuits 1..3: the unit keeps the current circuit's group |\n";
  return text;
}

// All 16 mask bits get a row. Bits at or above kDisMaskBits are not read, and a bit whose job has
// no content or is not requestable requests nothing.
std::string requestMaskTable() {
  std::ostringstream out;
  out << "| bit | the unit then requests |\n|---|---|\n";
  for (uint8_t bit = 0; bit < 16; ++bit) {
    out << "| " << int{bit} << " | ";
    const char* content = BUS_JobContent(bit);
    if (bit >= kDisMaskBits)
      out << "nothing (the unit reads bits 0.." << kDisMaskBits - 1 << ")";
    else if (content == nullptr || !DIS_JobRequestable(bit))
      out << "nothing (job " << int{bit} << " is never requested)";
    else
      out << "job " << int{bit} << ": " << content;
    out << " |\n";
  }
  return out.str();
}

// For each documented job, DIS_AnswerPlaces tells where each field lands in answers. Jobs with no
// such field get no table. kHead adds the two leading bytes that echo the request.
std::string jobAnswerTables() {
  constexpr char kHead[] =
      "| 0 | | job and sequence | byte 1 of the request telegram, unchanged |\n"
      "| 1 | | circuit | byte 2 of the request telegram |\n";
  std::ostringstream out;
  for (const JobDoc& job : BUS_JobDocs()) {
    std::vector<Row> rows;
    for (const FieldDoc& doc : BUS_FieldDocs()) {
      DisAnswerPlace places[2];
      // At most 2 places are asked for, so count is at most 2. A field copied into two jobs'
      // answers shows in both tables.
      const uint8_t count = DIS_AnswerPlaces(doc.field.block, doc.field.byte, places, 2);
      for (uint8_t i = 0; i < count; ++i)
        if (places[i].job == job.job)
          rows.push_back({places[i].answerByte, doc.field.shift, doc.field.bits, &doc});
    }
    if (rows.empty()) continue;
    sortAndDrop(&rows);
    out << "\n#### Job " << int{job.job} << ": " << job.content << "\n\n" << table(rows, kHead);
  }
  return out.str();
}

}  // namespace

// The keys are the names a page's start markers must carry.
std::map<std::string, std::string> BUS_Tables() {
  return {{"status-record", statusRecordTable()},
          {"request-mask", requestMaskTable()},
          {"job-answers", jobAnswerTables()}};
}

// Lines outside sections are copied unchanged. A start marker line is kept, its table is inserted,
// and the old body is dropped up to the end marker, which is also kept. An unknown section name or
// a missing end marker sets *error and returns the page unchanged.
std::string BUS_UpdatePage(const std::string& page, std::string* error) {
  const auto tables = BUS_Tables();
  std::istringstream in(page);
  std::string out;
  std::string line;
  std::string open;  // the section being replaced
  while (std::getline(in, line)) {
    // The start marker itself is copied here, since open is still empty when it is read. Lines
    // after it are dropped until the end marker.
    if (open.empty()) out += line + "\n";
    if (line.rfind(kStartMarker, 0) == 0) {
      // For example, "<!-- generated: job-answers -->" leaves "job-answers -->", and cutting at
      // the first blank then gives "job-answers".
      open = line.substr(sizeof kStartMarker - 1);
      open = open.substr(0, open.find(" "));
      const auto table = tables.find(open);
      if (table == tables.end()) {
        *error = "unknown generated section '" + open + "'";
        return page;
      }
      out += table->second;
    } else if (line == kEndMarker && !open.empty()) {
      // The end marker is not copied at the top of the loop while a section is open, so it is
      // added here. Outside a section it is copied there only.
      out += line + "\n";
      open.clear();
    }
  }
  if (!open.empty()) {
    *error = "generated section '" + open + "' has no '" + kEndMarker + "'";
    return page;
  }
  // getline drops each newline and the loop adds one back to every line, so the last one is
  // removed again when the page did not end in a newline.
  if (!page.empty() && page.back() != '\n') out.pop_back();
  return out;
}

}  // namespace bustables
