// The terminal while the view owns it: raw keys, the alternate screen and a
// hidden cursor; everything is put back when the session ends, and also
// when the program dies of a signal.
#pragma once

class TerminalSession {
 public:
  // Takes over standard input and output; false (and nothing changed) when
  // they are not a terminal.
  bool begin();
  void end();
  ~TerminalSession() { end(); }

  // Columns and rows of the terminal now.
  static bool size(int* columns, int* rows);

 private:
  bool active_ = false;
};
