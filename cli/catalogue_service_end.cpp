/*
 * Adds the catalogue screens for ending service mode and for the commissioning assistant, each
 * reached by a fixed list of key presses. The commissioning screens start with the controller's
 * commissioning condition set, and they differ only in how many OK presses follow.
 */
#include "cli/catalogue_service_end.h"

#include "cli/catalogue_keys.h"
#include "platform/key_port.h"

void CLI_AddServiceEndScreens(std::vector<CatalogueScreen>& s) {
  const int down = kHardkeyDown, up = kHardkeyUp, ok = kHardkeyOk;
  s.push_back(
      CLI_InServiceMode("service_end_query", "End of service: query", {down, down, down, down, down, ok}));
  // The three end-of-service screens share five Down presses and an OK. Each later screen adds one
  // key to the list before it, so each picture shows the step after the previous one.
  s.push_back(
      CLI_InServiceMode("service_end_yes", "End of service: Ja", {down, down, down, down, down, ok, up}));
  s.push_back(CLI_InServiceMode("service_end_feedback", "End of service: taken over",
                                {down, down, down, down, down, ok, up, ok}));
  // The controller asks for commissioning from the start: the assistant
  // opens the language list, whose OK and feedback lead to the clock step.
  const CatalogueConditions requested = {{"commissioning", "requested"}};
  s.push_back(
      CLI_KeyScreen("commissioning_language", "Commissioning: language", kCatalogueReadyMs, {}, requested));
  s.push_back(CLI_KeyScreen("commissioning_clock_step", "Commissioning: time and date step",
                            kCatalogueReadyMs, {ok, ok}, requested));
  s.push_back(CLI_KeyScreen("commissioning_finished", "Commissioning: finished", kCatalogueReadyMs,
                            {ok, ok, ok, ok, ok}, requested));
}
