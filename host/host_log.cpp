/*
 * Collects the log text in a buffer under a mutex and mirrors each error to an error file and to a
 * message box or standard error, limiting repeated boxes. Each entry gets a stamp of milliseconds
 * since construction. Boxes are shown through a replaceable sink, always on the object's own
 * thread; calls from other threads are queued there.
 */
#include "host/host_log.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QThread>

namespace {

void showBox(const QString& text, const QString& title, MessageIcon icon) {
  QMessageBox box(icon == MessageIcon::Exclamation ? QMessageBox::Warning : QMessageBox::NoIcon, title, text,
                  QMessageBox::Ok);
  box.exec();
}

}  // namespace

HostLog::HostLog(QObject* parent) : QObject(parent), sink_(showBox) { clock_.start(); }

HostLog::~HostLog() { closeErrorFile(); }

// Each entry starts on a new line; after 1234 ms the stamp is "\n1234:   ".
std::string HostLog::stamp() const { return "\n" + std::to_string(clock_.elapsed()) + ":   "; }

void HostLog::append(const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    buffer_.append(text);
  }
  // changed is emitted after the lock is released, so a slot that reads text() on the same thread
  // does not block on the non-recursive mutex_.
  emit changed();
}

void HostLog::log(const std::string& text) {
  if (echo_) std::fputs(text.c_str(), stderr);
  append(stamp() + text);
}

void HostLog::warning(const std::string& text) { append(stamp() + kLogHighlight + text); }

void HostLog::error(const std::string& text) {
  append(stamp() + kLogHighlight + text);
  // Without boxes the error goes to standard error instead. errorCount_ counts only the boxes that
  // are shown, not every error.
  if (!messageBoxes_) {
    std::fprintf(stderr, "kalvero-sim: %s\n", text.c_str());
  } else if (boxWanted(text)) {
    ++errorCount_;
    message(QString::fromStdString(text));
    boxDone(text);
  }
  writeErrorFile(text);
}

bool HostLog::boxWanted(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  const auto last = lastBoxes_.find(text);
  // With the default 2000 ms, a box closed at 5000 ms holds back the same text until 7000 ms. The
  // time is stored here as well, so a box queued from another thread still blocks repeats before
  // it closes.
  if (last != lastBoxes_.end() && clock_.elapsed() - last->second < repeatWindowMs_) return false;
  lastBoxes_[text] = clock_.elapsed();
  return true;
}

// Called when the box has closed (on the window thread the box is modal),
// so that the burst that went on behind it counts from its end.
void HostLog::boxDone(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  lastBoxes_[text] = clock_.elapsed();
}

void HostLog::clear() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    buffer_.clear();
  }
  emit changed();
}

void HostLog::addStartNote(const std::string& text) {
  // The note is kept because beginStart clears the log; without it the note would be gone after
  // the next start.
  startNotes_.push_back(text);
  error(text);
}

void HostLog::beginStart() {
  clear();
  log("Application started");
  // Notes are repeated as warnings, so a restart shows no new box and writes nothing more to the
  // error file.
  for (const std::string& note : startNotes_) warning(note);
}

std::string HostLog::text() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return buffer_.text();
}

void HostLog::message(const QString& text, const QString& title, MessageIcon icon) {
  if (!messageBoxes_) {
    // Unattended: nobody would see a box, so the text also goes where a
    // script looks.
    std::fprintf(stderr, "kalvero-sim: %s: %s\n", qPrintable(title), qPrintable(text));
    warning(text.toStdString());
    return;
  }
  if (QThread::currentThread() == thread()) {
    showOnGuiThread(text, title, icon);
  } else {
    QMetaObject::invokeMethod(
        this, [this, text, title, icon] { showOnGuiThread(text, title, icon); }, Qt::QueuedConnection);
  }
}

void HostLog::showOnGuiThread(const QString& text, const QString& title, MessageIcon icon) {
  if (sink_) sink_(text, title, icon);
}

void HostLog::writeErrorFile(const std::string& text) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The file is opened on the first error, replacing any earlier file. If it cannot be opened,
  // each later error tries again.
  if (errorFile_ == nullptr) errorFile_ = std::fopen(errorFilePath_.c_str(), "w");
  if (errorFile_ == nullptr) return;
  // Each text is preceded by CRLF and flushed at once, so the file holds every error even if
  // closeErrorFile is never reached.
  std::fprintf(errorFile_, "\r\n%s", text.c_str());
  std::fflush(errorFile_);
}

void HostLog::closeErrorFile() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (errorFile_ != nullptr) std::fclose(errorFile_);
  errorFile_ = nullptr;
}
