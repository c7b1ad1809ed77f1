// The unit's own settings the controller reports at the end of the start-up
// exchange: the menu language goes through the text module's rule.
#include <gtest/gtest.h>

#include "data/data_fields.h"
#include "data/data_image.h"
#include "data/dis_settings.h"
#include "gui/core/text.h"
#include "tests/data/link/link_harness.h"

namespace {

struct LanguageCase {
  uint8_t reported;
  uint8_t shown;
};

class ControllerLanguage : public ::testing::TestWithParam<LanguageCase> {
 protected:
  LinkHarness link;
};

TEST_P(ControllerLanguage, BecomesTheLanguageOfTheTextsAndTheDataImage) {
  const LanguageCase& c = GetParam();
  TXT_SetLanguage(3);
  DAT_SetLanguage(3);
  DAT_Set(df::MenuLanguage, c.reported);
  DIS_ApplyControllerSettings();
  EXPECT_EQ(TXT_GetLanguage(), c.shown);
  EXPECT_EQ(DAT_GetLanguage(), c.shown) << "the circuit names compare against this copy";
}

// Above the last language the text module falls back to German.
INSTANTIATE_TEST_SUITE_P(Reported, ControllerLanguage,
                         ::testing::Values(LanguageCase{0, 0}, LanguageCase{14, 14}, LanguageCase{18, 18},
                                           LanguageCase{19, 0}, LanguageCase{255, 0}));

}  // namespace
