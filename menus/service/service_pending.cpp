// Stand-ins for the service screens that are still being built: each
// traces its name and leaves every event to the menu monitor.
#include "kernel/hsm.h"
#include "menus/framework/menu_states.h"
#include "menus/service/service_states.h"

namespace {

StateResult pending(const char* name, const Event* e) {
  HSM_TraceState(name, e->sig);
  return &BMM_Menuemonitor;
}

}  // namespace

#define KALVERO_PENDING_STATE(NAME) \
  [[gnu::weak]] StateResult NAME(Hsm*, const Event* e) { return pending(#NAME, e); }

KALVERO_PENDING_STATE(BSVM_BeendenAbfrage)
KALVERO_PENDING_STATE(BSVM_ServiceBeendenFeedback)
KALVERO_PENDING_STATE(BIA_InbetriebnahmeAssistent)
