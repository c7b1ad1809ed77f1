#include "host/preview_texts_watch.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "host/app_control.h"
#include "host/host_log.h"
#include "kernel/active_object.h"
#include "kernel/signals.h"

namespace {

bool readWhole(const std::string& path, std::string* content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  *content = out.str();
  return true;
}

}  // namespace

PreviewTextsWatch::PreviewTextsWatch(std::string path, const text_preview::Load& first, AppControl& app,
                                     HostLog& log, QObject* parent)
    : QObject(parent), path_(std::move(path)), app_(app), log_(log) {
  readWhole(path_, &content_);
  report(first, "Texts read from");
  connect(&timer_, &QTimer::timeout, this, &PreviewTextsWatch::poll);
  timer_.start(kPollMs);
}

void PreviewTextsWatch::poll() {
  std::string content;
  // An editor that replaces the file may leave it missing for a moment.
  if (!readWhole(path_, &content) || content == content_) return;
  content_ = std::move(content);
  text_preview::Load load = text_preview::parse(content_, path_);
  if (!load.texts) {
    log_.error(load.error + " (the texts shown stay)");
    return;
  }
  report(load, "Texts reloaded from");
  // The firmware reads the texts on its own thread: they change between two
  // of its rounds, and the screen shown is drawn again as it stands (a help
  // keeps its line, a dialog its value, keys pressed meanwhile stay queued).
  auto texts = load.texts;
  if (app_.running()) {
    app_.host().runOnAppThread([texts] {
      text_preview::install(texts);
      AO_Post(AO_BED, SIG_MENU_REDRAW, 0);
    });
  } else {
    text_preview::install(texts);
  }
}

void PreviewTextsWatch::report(const text_preview::Load& load, const char* what) {
  const std::string summary = std::string(what) + " " + text_preview::summary(load, path_);
  log_.log(summary);
  std::fprintf(stderr, "kalvero-sim: %s\n", summary.c_str());
  for (const std::string& finding : load.findings) {
    log_.warning(finding);
    std::fprintf(stderr, "%s\n", finding.c_str());
  }
}
