/*
 * Steps the active heating circuit forward or back with wrap-around and, with two circuits
 * present, switches to it and shows the feedback.
 */
#include "menus/framework/menu_circuit.h"

#include "menus/framework/menu_conditions.h"
#include "menus/framework/menu_state.h"
#include "menus/framework/menu_states.h"

uint8_t Menu_NeighbourCircuit(bool next) {
  const uint8_t count = kNamedCircuitCount;
  const uint8_t current = DAT_GetCurrentCircuit();
  // A current circuit outside 1..count counts as the first. With count 2 and current 0, either
  // direction gives 2.
  const uint8_t index = static_cast<uint8_t>((current >= 1 && current <= count) ? current - 1 : 0);
  // Adding count - 1 steps back one place without going below zero.
  const uint8_t neighbour = static_cast<uint8_t>((index + (next ? 1 : count - 1)) % count);
  return static_cast<uint8_t>(neighbour + 1);
}

void Menu_ChangeCircuit(Hsm* me, bool next) {
  if (MF_CircuitCount() < 2) return;
  DAT_ChangeCircuit(Menu_NeighbourCircuit(next));
  HSM_Tran(me, &BKE_Kontrasteinstellung, &BFA_Feedbackanzeige, kInitFresh);
}
