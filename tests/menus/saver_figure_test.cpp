// The screen saver's frames, drawn change by change, against the same frames
// drawn whole (clear the rectangle, draw both bands, refresh the rectangle):
// the frame buffer, the panel and the number of refreshes must agree after
// every frame, also when something else drew or changed the drawing context
// between two frames.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "gui/core/gui.h"
#include "gui/core/gui_context.h"
#include "gui/core/lcd.h"
#include "gui/core/lcd_frame_buffer.h"
#include "menus/saver_help_feedback/saver_figure.h"
#include "platform/host_services.h"
#include "sim/virtual_time_host.h"

namespace {

// Refreshes of whichever host is installed.
int Refreshes;

class CountingHost : public VirtualTimeHost, public VirtualTimeHost::Listener {
 public:
  CountingHost() : VirtualTimeHost(0) { setListener(this); }
  void onPanelRefreshed(uint64_t) override { ++Refreshes; }
};

struct Screen {
  std::vector<uint32_t> frameBuffer;
  std::vector<uint8_t> panel;
  int refreshes;
  bool operator==(const Screen&) const = default;
};

Screen capture() {
  Screen s{{}, {}, Refreshes};
  for (int y = 0; y < LCD_YSIZE; ++y) s.frameBuffer.insert(s.frameBuffer.end(), LCD_GetRow(y), LCD_GetRow(y) + LCD_XSIZE);
  const auto& pixels = HOST().panel()->pixels;
  s.panel.assign(&pixels[0][0], &pixels[0][0] + sizeof pixels);
  return s;
}

// The frame as the saver drew it before frames were drawn change by change.
void drawWhole(int angle) {
  const uint8_t pen = GUI_SelectPenSize(7);
  GUI_ClearAreaRect(&kSaverFigureRect);
  GUI_DrawArcBand(119, 79, 30, 30, angle, angle + 90);
  GUI_DrawArcBand(119, 79, 30, 30, angle + 180, angle + 270);
  GUI_SelectPenSize(pen);
  LCD_RefreshArea(&kSaverFigureRect);
}

int nextAngle(int a) { return a + 2 > 180 ? a + 2 - 180 : a + 2; }

struct Disturbance {
  const char* name;
  int afterFrame;                // before which frame it happens
  std::function<void()> action;  // nullptr: the saver just turns
};

void PrintTo(const Disturbance& d, std::ostream* os) { *os << d.name; }

class SaverFigureTest : public ::testing::TestWithParam<Disturbance> {
 protected:
  // Starts from a cleared screen with a text on it, then runs `frames` frames (through the
  // saver or drawn whole), disturbed once; returns the screen after every frame.
  std::vector<Screen> run(bool whole, int frames) {
    CountingHost host;
    Refreshes = 0;
    HOST_Install(&host);
    GUI_Startup();
    GUI_DrawTextAt("Text", 10, 10);
    SAV_ForgetFigure();
    if (whole) {
      GUI_ClearScreen();
      LCD_Refresh();
    } else {
      SAV_ClearScreen();
    }
    std::vector<Screen> screens;
    int angle = 0;
    for (int frame = 0; frame < frames; ++frame) {
      if (frame == GetParam().afterFrame && GetParam().action) GetParam().action();
      if (whole) {
        drawWhole(angle);
      } else {
        SAV_ShowFigure(angle);
      }
      screens.push_back(capture());
      angle = nextAngle(angle);
    }
    HOST_Install(nullptr);
    return screens;
  }
};

TEST_P(SaverFigureTest, EveryFrameEqualsTheFrameDrawnWhole) {
  // Two turns and a bit: every angle, the wrap from 180 back to 2, and frames after the disturbance.
  constexpr int kFrames = 2 * 90 + 12;
  const std::vector<Screen> whole = run(true, kFrames);
  const std::vector<Screen> changed = run(false, kFrames);
  ASSERT_EQ(whole.size(), changed.size());
  for (size_t i = 0; i < whole.size(); ++i) {
    ASSERT_EQ(changed[i].refreshes, whole[i].refreshes) << "frame " << i;
    ASSERT_TRUE(changed[i].frameBuffer == whole[i].frameBuffer) << "frame buffer differs after frame " << i;
    ASSERT_TRUE(changed[i].panel == whole[i].panel) << "panel differs after frame " << i;
  }
}

const GUI_Rect kLeftHalf{0, 0, 119, 159};
const GUI_Rect kTopRows{0, 0, 239, 60};

INSTANTIATE_TEST_SUITE_P(
    Disturbances, SaverFigureTest,
    ::testing::Values(
        Disturbance{"None", -1, nullptr},
        Disturbance{"PixelsInTheRectangle", 7, [] { GUI_FillArea(100, 40, 130, 60); }},
        Disturbance{"PixelsInTheRectangleRefreshed", 95,
                    [] {
                      GUI_FillArea(100, 40, 130, 60);
                      LCD_Refresh();
                    }},
        Disturbance{"XorMode", 9, [] { GUI_SelectDrawMode(DM_XOR); }},
        Disturbance{"ReversedColours", 9, [] { GUI_SelectDrawMode(DM_REV); }},
        Disturbance{"Foreground", 30, [] { GUI_SetForeground(0x123456); }},
        Disturbance{"ClipCutsTheRectangle", 11, [] { GUI_SetClip(&kLeftHalf); }},
        Disturbance{"OuterClipCutsTheRectangle", 11, [] { GUI_Ctx.outerClip = &kTopRows; }},
        Disturbance{"ScreenClearedWithoutRefresh", 50, [] { GUI_ClearScreen(); }},
        Disturbance{"AnotherPanel", 60,
                    [] {
                      // A fresh host, as after a restart of the unit in another simulation.
                      static CountingHost other;
                      std::memset(other.panel()->pixels, 0, sizeof other.panel()->pixels);
                      HOST_Install(&other);
                    }}),
    [](const ::testing::TestParamInfo<Disturbance>& param) { return std::string(param.param.name); });

}  // namespace
