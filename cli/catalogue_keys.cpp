/*
 * Turns a key list into timed catalogue steps: one short press every kGapMs from a start time,
 * with the snapshot kSnapshotAfterMs after the slot that would follow the last press. The
 * service-mode variant also prepends a held Menu+OK.
 */
#include "cli/catalogue_keys.h"

#include "platform/key_port.h"

namespace {

constexpr uint64_t kGapMs = 400;
constexpr uint64_t kSnapshotAfterMs = 500;
// Menu+OK held this long switches service mode on.
constexpr uint32_t kServiceHoldMs = 4500;

}  // namespace

CatalogueScreen CLI_KeyScreen(const char* name, const char* description, uint64_t startMs,
                              const std::vector<int>& keys, CatalogueConditions controller) {
  CatalogueScreen s{name, description, {}, 0, std::move(controller)};
  uint64_t at = startMs;
  for (int k : keys) {
    s.steps.push_back({at, k, 0, false});
    at += kGapMs;
  }
  s.snapshotMs = at + kSnapshotAfterMs;
  return s;
}

CatalogueScreen CLI_InServiceMode(const char* name, const char* description, const std::vector<int>& keys,
                                  CatalogueConditions controller) {
  CatalogueScreen s = CLI_KeyScreen(name, description, kCatalogueServiceReadyMs, keys, std::move(controller));
  // Inserted at the front so the steps stay in time order, since the Menu+OK at kCatalogueReadyMs
  // precedes the first key at kCatalogueServiceReadyMs.
  s.steps.insert(s.steps.begin(), {kCatalogueReadyMs, kHardkeyMenuOk, kServiceHoldMs, false});
  return s;
}
