/*
 * Parses the desktop program's command line into HostOptions with CLI11. Options whose absence
 * must stay visible are read into sentinel locals (-1 or 0) and copied into the optional fields
 * only when they were given; the rest bind straight to their fields.
 */
#include "host/host_options.h"

#include <CLI/CLI.hpp>

#include "cli/command_line.h"
#include "sim/bus/bus_address.h"

std::optional<int> HOST_ParseOptions(int argc, char** argv, HostOptions* options) {
  CLI::App app{"kalvero-sim: the operating unit of the Kalvero 200 KM3D on the desktop"};
  int language = -1;
  int quitAfter = -1;
  // 0 means the option was not given, since the accepted range is 1..4.
  int zoom = 0;
  app.add_option("--lang", language, "Language 0..18 at every start of the unit")
      ->transform(CLI_WholeNumberIn(0, 18));
  app.add_option("--texts", options->textsFile,
                 "A translation (PO file) shown in place of its language's texts and reloaded whenever it is "
                 "saved; --lang defaults to its language")
      ->check(CLI::ExistingFile);
  app.add_option("--zoom", zoom, "Size of the device window and the LCD frame 1..4 (else the remembered one)")
      ->transform(CLI_WholeNumberIn(1, 4));
  app.add_option("--speed", options->speed, "Unit time speed 1, 10 or 60")->check(CLI::IsMember({1, 10, 60}));
  app.add_flag("--frame", options->frameWindow, "Frame window with LCD, colour and log frames");
  app.add_flag("--trace", options->trace, "State machine traces on standard error");
  app.add_flag("--no-message-boxes", options->noMessageBoxes,
               "Errors go to the log, standard error and SimError.log (so does any other option)");
  app.add_option("--quit-after", quitAfter, "End after this many milliseconds (no message boxes)")
      ->transform(CLI_WholeNumberIn(0, 24 * 3600 * 1000));
  app.add_option("--grab", options->grabFile, "With --quit-after: save the main window as PNG at the end");
  auto* controller =
      app.add_flag("--controller", options->controller, "Connect the simulated boiler controller at start");
  app.add_option("--service-port", options->servicePort, "pty (default), none, or a serial device path");
  app.add_option("--bus", options->bus,
                 "The unit's bus on a socket for a controller of your own: tcp:PORT, "
                 "tcp:HOST:PORT or unix:PATH (see docs/bus.md)")
      ->check(BUS_CheckAddress)
      ->excludes(controller);
  app.allow_extras();  // so that a mistyped option can be named with the one meant
  // An exit code from parsing is returned before the sentinels are copied, leaving the optional
  // fields untouched.
  if (const auto exitCode = CLI_ParseCommandLine(app, argc, argv, "kalvero-sim")) return exitCode;
  if (language >= 0) options->language = language;
  if (quitAfter >= 0) options->quitAfterMs = quitAfter;
  if (zoom > 0) options->zoom = zoom;
  return std::nullopt;
}

// argc counts the program name, so a bare start has argc 1; any option at all, even one that is
// not --no-message-boxes, turns the boxes off.
bool HOST_MessageBoxesWanted(int argc) { return argc <= 1; }
