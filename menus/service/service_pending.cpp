// Stand-ins for the service screens that are still being built: each
// traces its name and leaves every event to the menu monitor.
#include "kernel/hsm.h"
#include "menus/framework/menu_states.h"
#include "menus/service/service_states.h"

namespace {

// Each placeholder handles no event itself. It traces its name and signal and returns the menu
// monitor, which then takes the event.
StateResult pending(const char* name, const Event* e) {
  HSM_TraceState(name, e->sig);
  return &BMM_Menuemonitor;
}

}  // namespace

// The definitions are weak, so a strong definition of the same state elsewhere in the link
// replaces this one without a duplicate-symbol clash.
#define KALVERO_PENDING_STATE(NAME) \
  [[gnu::weak]] StateResult NAME(Hsm*, const Event* e) { return pending(#NAME, e); }

// #NAME turns the macro argument into the traced text, so the trace shows the state's own function
// name.
KALVERO_PENDING_STATE(BAT_AktorenTest)
KALVERO_PENDING_STATE(BAT_AktorenMenue)
KALVERO_PENDING_STATE(BAT_TestAktor)
KALVERO_PENDING_STATE(BAP_Abgaspruefung)
KALVERO_PENDING_STATE(BAP_Startabfrage)
KALVERO_PENDING_STATE(BAP_Abgasmessung)
KALVERO_PENDING_STATE(BBF_Befuellung)
KALVERO_PENDING_STATE(BBF_BefuellungAbfrage)
KALVERO_PENDING_STATE(BBF_BefuellungAktiv)
KALVERO_PENDING_STATE(BEG_Entlueftung)
KALVERO_PENDING_STATE(BEG_EntlueftungAbfrage)
KALVERO_PENDING_STATE(BEG_EntlueftungAktiv)
KALVERO_PENDING_STATE(BMH_Startabfrage)
KALVERO_PENDING_STATE(BMH_HeizleistungDialog)
KALVERO_PENDING_STATE(BMG_Startabfrage)
KALVERO_PENDING_STATE(BMG_GeblaesedrehzahlDialog)
KALVERO_PENDING_STATE(BTC_AufbauTeilnehmerListe)
KALVERO_PENDING_STATE(BTC_TeilnehmerCheckMenue)
KALVERO_PENDING_STATE(BTC_Teilnehmercheck)
KALVERO_PENDING_STATE(BTC_TeilnehmercheckFeedback)
KALVERO_PENDING_STATE(BTC_FeedbackListeLeer)
KALVERO_PENDING_STATE(BTC_FeedbackLoeschen)
KALVERO_PENDING_STATE(BTC_TeilnehmerWink)
