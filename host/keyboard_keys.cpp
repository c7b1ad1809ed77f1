/*
 * Maps desktop keys to device hardkeys through a fixed table and gives the keyboard help text
 * shown to the user.
 */
#include "host/keyboard_keys.h"

#include <Qt>

#include "platform/key_port.h"

namespace {

struct KeyBinding {
  int qtKey;
  int hardkey;
};

// Several Qt keys may name the same hardkey (Return and Enter both give OK); the help text below
// lists these bindings and must be kept in step with the table.
constexpr KeyBinding kBindings[] = {
    {Qt::Key_Up, kHardkeyUp},          {Qt::Key_Down, kHardkeyDown},   {Qt::Key_Left, kHardkeyLeft},
    {Qt::Key_Right, kHardkeyRight},    {Qt::Key_Return, kHardkeyOk},   {Qt::Key_Enter, kHardkeyOk},
    {Qt::Key_Backspace, kHardkeyBack}, {Qt::Key_Escape, kHardkeyBack}, {Qt::Key_F1, kHardkeyHelp},
    {Qt::Key_Home, kHardkeyMenu},      {Qt::Key_M, kHardkeyMenu},
};

}  // namespace

// Linear scan of the table; a key not in it gives nullopt, so the caller can leave that key alone.
std::optional<int> HOST_HardkeyForKey(int qtKey) {
  for (const KeyBinding& binding : kBindings)
    if (binding.qtKey == qtKey) return binding.hardkey;
  return std::nullopt;
}

QString HOST_KeyboardHelpText() {
  return QStringLiteral(
      "Device keys\n"
      "  Arrow keys\tUp, Down, Left, Right\n"
      "  Enter\tOK\n"
      "  Backspace, Esc\tBack\n"
      "  F1\tHelp\n"
      "  Home, M\tMenu\n"
      "Holding a key holds the device key.\n\n"
      "Application\n"
      "  F3\tRestart\n"
      "  F4\tPause\n"
      "  F5\tResume\n"
      "  Ctrl+C\tCopy the LCD to the clipboard\n"
      "  Ctrl+S\tSave a screenshot of the LCD\n"
      "  Ctrl+L\tLog window\n"
      "  Ctrl+1..4\tSize of the device (or the LCD frame), 1x to 4x;\n"
      "\talso by dragging the device's bottom right corner\n"
      "  Alt+F4\tExit");
}
