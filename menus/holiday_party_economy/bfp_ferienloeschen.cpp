// Deleting the holiday program: a yes/no query and its feedback.
#include "menus/framework/menu_query.h"
#include "menus/framework/menu_states.h"
#include "menus/heating/heating_states.h"
#include "menus/holiday_party_economy/holiday_party_economy_states.h"
#include "menus/holiday_party_economy/holiday_program.h"

namespace {

// "Nein" and Back return to the program's list through the container,
// which the query was opened from.
constexpr QueryDef kQuery{.drawTitle = &HP_DrawTitle,
                          .question = 161,  // "Löschen?"
                          .onYes = &HP_Delete,
                          .query = &BFP_FerienLoeschen,
                          .feedback = &BFP_JaNeinFeedback,
                          .afterFeedback = &BHKM_HKMenue};

}  // namespace

StateResult BFP_FerienLoeschen(Hsm* me, const Event* e) {
  HSM_TraceState("BFP_FerienLoeschen", e->sig);
  return Query_Question(me, e, &kQuery) ? nullptr : &BFP_FerienProgramm;
}

StateResult BFP_JaNeinFeedback(Hsm* me, const Event* e) {
  HSM_TraceState("BFP_JaNeinFeedback", e->sig);
  return Query_Feedback(me, e, &kQuery) ? nullptr : &BFP_FerienProgramm;
}
