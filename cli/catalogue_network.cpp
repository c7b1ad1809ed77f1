#include "cli/catalogue_network.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/key_port.h"

namespace {

// With the controller the basic display redraws on every status record and
// drops keys queued then; service mode is entered once it has settled.
constexpr uint64_t kSettled = 14500;
constexpr uint64_t kGap = 400;
// Each answer of the controller takes about a second: the list is built
// and a feedback has gone within 6 s.
constexpr uint64_t kKeyGap = 6000;

using Conditions = std::vector<std::pair<std::string, std::string>>;

const Conditions kNetwork = {{"network-module", "ready"},
                             {"participants", "[2, {number: 10, answers: off}, 11]"}};

// Menu+OK, the service menu's "Servicefunktionen", its "Teilnehmer-Check",
// then `keys` with time for the controller's answers between them.
CatalogueScreen participantCheck(const char* name, const char* description, std::initializer_list<int> keys,
                                 uint64_t lastWaitMs, Conditions conditions = kNetwork) {
  CatalogueScreen screen{name, description, {}, 0, std::move(conditions)};
  screen.steps.push_back({kSettled, kHardkeyMenuOk, 4500, false});
  uint64_t at = kSettled + 5000;
  for (int k : {kHardkeyDown, kHardkeyDown, kHardkeyDown, kHardkeyDown, kHardkeyOk, kHardkeyOk}) {
    screen.steps.push_back({at, k, 0, false});
    at += kGap;
  }
  for (int k : keys) {
    at += kKeyGap;
    screen.steps.push_back({at, k, 0, false});
  }
  screen.snapshotMs = at + lastWaitMs;
  return screen;
}

}  // namespace

void CLI_AddNetworkScreens(std::vector<CatalogueScreen>& s) {
  const int down = kHardkeyDown, ok = kHardkeyOk;
  s.push_back(participantCheck("participant_build", "Participant check: building the list", {}, 200));
  s.push_back(participantCheck("participant_list", "Participant check: the participants", {}, 4500));
  s.push_back(participantCheck("participant_checking", "Participant check: checking one", {ok}, 300));
  s.push_back(participantCheck("participant_check_ok", "Participant check: it replied", {ok}, 2000));
  s.push_back(participantCheck("participant_check_failed", "Participant check: no reply to ten checks",
                               {down, ok}, 11000));
  s.push_back(participantCheck("participant_checked_list", "Participant check: the list with results",
                               {ok, down, ok}, 11000 + 4000));
  s.push_back(participantCheck("participant_none", "Participant check: no participant", {}, 1500,
                               {{"network-module", "ready"}, {"participants", "[]"}}));
  s.push_back(participantCheck("participant_list_deleted", "Participant check: list deleted",
                               {down, down, down, ok}, 500));
  // The request comes once the basic display has settled, as from another
  // device of the network.
  CatalogueScreen wink{"participant_wink",
                       "Wink requested by the network",
                       {},
                       kSettled + 2000,
                       {{"network-module", "ready"}}};
  wink.steps.push_back({.atMs = kSettled,
                        .hardkey = -1,
                        .holdMs = 0,
                        .requestSaver = false,
                        .controller = {{"wink-request", "on"}}});
  s.push_back(wink);
}
