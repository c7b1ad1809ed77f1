// The two display tests of the end test: a frame round the upper and the
// lower half of the panel. Each hands over to the other after 10 s.
#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/framework/menu_screen.h"
#include "menus/framework/menu_states.h"

namespace {

constexpr uint32_t kShowTicks = 100;  // 10 s

struct DisplayTest {
  const char* name;
  GUI_Rect frame;
  StateHandler next;
};

constexpr DisplayTest kUpperHalf{
    .name = "BHE_Displaytest_1", .frame = {0, 0, 239, 79}, .next = &BHE_Displaytest_2};
constexpr DisplayTest kLowerHalf{
    .name = "BHE_Displaytest_2", .frame = {0, 79, 239, 159}, .next = &BHE_Displaytest_1};

StateResult handle(const DisplayTest& test, Hsm* me, const Event* e) {
  HSM_TraceState(test.name, e->sig);
  switch (e->sig) {
    case SIG_ENTRY:
      Menu_ArmTimer(SIG_TIMER_C_SET, kShowTicks);
      return nullptr;
    case SIG_INIT:
      GUI_ClearScreen();
      GUI_DrawFrame(test.frame.x0, test.frame.y0, test.frame.x1, test.frame.y1);
      LCD_Refresh();
      return nullptr;
    case SIG_EXIT:
      Menu_CommonExit();
      return nullptr;
    case SIG_TIMER_C_TIMEOUT:
      HSM_Tran(me, &BHE_HerstellerEndkontrolle, test.next);
      return nullptr;
    default:
      return &BHE_HerstellerEndkontrolle;
  }
}

}  // namespace

StateResult BHE_Displaytest_1(Hsm* me, const Event* e) { return handle(kUpperHalf, me, e); }
StateResult BHE_Displaytest_2(Hsm* me, const Event* e) { return handle(kLowerHalf, me, e); }
