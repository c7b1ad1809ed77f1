// What each value of the controller's objects means, for the bus page: the
// places come from the data image's named fields (data/*_fields.h), which
// the unit reads and the simulated controller writes, so the page's tables
// move with them.
#pragma once

#include <cstdint>
#include <span>

#include "data/data_image.h"

namespace bustables {

struct FieldDoc {
  DatField field;
  const char* name;
  const char* meaning = "";
};

struct JobDoc {
  uint8_t job;
  const char* content;
};

// Every named value the controller writes: the status record's bits and
// the values of the job answers.
std::span<const FieldDoc> BUS_FieldDocs();
// What each data job brings, job by job.
std::span<const JobDoc> BUS_JobDocs();
const char* BUS_JobContent(uint8_t job);

}  // namespace bustables
