// The translator's texts on the page: a PO file chosen in the page takes the
// place of its language's texts, checked as the build checks them.
#include <emscripten.h>

#include <string>

#include "kernel/active_object.h"
#include "kernel/signals.h"
#include "sim/text_preview.h"

namespace {

std::string report;  // handed to the page, read at once

}  // namespace

extern "C" {

// The page calls this while the unit waits between two of its rounds. The
// answer's first line is the file's language (0..18), or -1 when the file
// cannot be used; the lines after it are the error or the check's findings.
EMSCRIPTEN_KEEPALIVE const char* web_set_texts(const char* fileName, const char* bytes, int size) {
  const std::string name = fileName;
  text_preview::Load load =
      text_preview::parse(std::string_view(bytes, size > 0 ? static_cast<size_t>(size) : 0), name);
  if (!load.texts) {
    report = "-1\n" + load.error + "\nThe texts shown stay.";
    return report.c_str();
  }
  report = std::to_string(load.texts->language->index) + "\n" + text_preview::summary(load, name);
  for (const std::string& finding : load.findings) report += "\n" + finding;
  text_preview::install(std::move(load.texts));
  // The screen shown draws itself again as it stands, in the new texts.
  AO_Post(AO_BED, SIG_MENU_REDRAW, 0);
  return report.c_str();
}

}  // extern "C"
