// What the desktop program remembers between runs for its user (the size
// of the device window). Kept in the desktop's own settings, never in a
// file the unit reads.
#pragma once

#include <QString>
#include <optional>

class QScreen;

constexpr int kMinZoom = 1;
constexpr int kMaxZoom = 4;

class DesktopSettings {
 public:
  // `file` empty: the user's settings of the program; else an INI file
  // (tests).
  explicit DesktopSettings(QString file = {}) : file_(std::move(file)) {}

  // Unset when never chosen or out of range.
  std::optional<int> zoom() const;
  void setZoom(int zoom);

 private:
  QString file_;
};

// The zoom at which the device's LCD is about as large as the real one on
// a screen of this physical density (dots per inch) and device pixel ratio.
int HOST_NaturalZoom(double physicalDpi, double devicePixelRatio);

// The zoom to start with: the one asked for on the command line, else the
// remembered one, else the natural one of the screen.
int HOST_StartZoom(std::optional<int> asked, const DesktopSettings& settings, const QScreen* screen);
