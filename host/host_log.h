// The host's log window text, its error file "SimError.log" and the
// host's message boxes. log/warning/error may be called from any thread.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "host/log_buffer.h"

// The host's own boxes carry the exclamation icon; the unit's boxes are
// plain OK boxes.
enum class MessageIcon { Exclamation, None };

class HostLog : public QObject {
  Q_OBJECT
 public:
  // Shows a message box (text, title, icon); replaced in tests.
  using MessageSink = std::function<void(const QString&, const QString&, MessageIcon)>;

  explicit HostLog(QObject* parent = nullptr);
  ~HostLog() override;

  void log(const std::string& text);
  void warning(const std::string& text);
  void error(const std::string& text);
  void clear();
  std::string text() const;

  // An error found before the unit starts (a device picture that cannot
  // be read): reported as an error now, and the log of every start names
  // it again after "Application started".
  void addStartNote(const std::string& text);
  // A fresh log for a new start of the unit.
  void beginStart();

  // A message box with the host's title "TavixSim". With message boxes
  // off the text goes to the log and standard error instead.
  void message(const QString& text, const QString& title = QStringLiteral("TavixSim"),
               MessageIcon icon = MessageIcon::Exclamation);

  void setMessageBoxes(bool on) { messageBoxes_ = on; }
  bool messageBoxes() const { return messageBoxes_; }
  void setMessageSink(MessageSink sink) { sink_ = std::move(sink); }
  void setEcho(bool on) { echo_ = on; }
  void setErrorFilePath(const std::string& path) { errorFilePath_ = path; }
  int errorCount() const { return errorCount_; }
  // How long after its box an error counts as the same cause again.
  void setRepeatWindowMs(int64_t ms) { repeatWindowMs_ = ms; }
  // Ends the error file (at exit).
  void closeErrorFile();

 signals:
  void changed();

 private:
  void append(const std::string& text);
  std::string stamp() const;
  void writeErrorFile(const std::string& text);
  void showOnGuiThread(const QString& text, const QString& title, MessageIcon icon);
  // False while the same error repeats in a burst (a bad picture reports
  // every scan line): one box per cause. The same error coming again
  // later (the user tried again) is a new cause.
  bool boxWanted(const std::string& text);
  void boxDone(const std::string& text);

  mutable std::mutex mutex_;
  LogBuffer buffer_;
  QElapsedTimer clock_;
  std::FILE* errorFile_ = nullptr;
  std::string errorFilePath_ = "SimError.log";
  bool messageBoxes_ = true;
  bool echo_ = false;
  int errorCount_ = 0;
  // When the last box of each error text closed, in ms of clock_.
  std::map<std::string, int64_t> lastBoxes_;  // under mutex_
  int64_t repeatWindowMs_ = 2000;
  std::vector<std::string> startNotes_;  // window thread
  MessageSink sink_;
};
