// The desktop's side of the translators' preview: watches the PO file given
// with --texts and, whenever it is saved, puts its texts in place and
// redraws the screen shown; the check's findings go to the log and
// standard error, a file that cannot be read keeps the texts shown.
#pragma once

#include <QObject>
#include <QTimer>
#include <string>

#include "sim/text_preview.h"

class AppControl;
class HostLog;

class PreviewTextsWatch : public QObject {
 public:
  // How often the file is looked at: a save shows well within a second.
  static constexpr int kPollMs = 200;

  // `first` is the file as read at start (its texts already in place).
  PreviewTextsWatch(std::string path, const text_preview::Load& first, AppControl& app, HostLog& log,
                    QObject* parent = nullptr);

 private:
  void poll();
  void report(const text_preview::Load& load, const char* what);

  std::string path_;
  std::string content_;
  AppControl& app_;
  HostLog& log_;
  QTimer timer_;
};
