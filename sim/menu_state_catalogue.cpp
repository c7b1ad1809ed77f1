/*
 * Exposes the compiled-in menu-state catalogue as a read-only span.
 */
#include "sim/state_coverage.h"

namespace {
constexpr MenuStateInfo kMenuStates[] = {
#include "menu_state_catalogue.inc"
};
}  // namespace

std::span<const MenuStateInfo> SIM_MenuStates() { return kMenuStates; }
