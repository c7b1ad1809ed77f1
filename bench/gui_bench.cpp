// Costs of the graphics layer: a full refresh, a typical menu screen, a
// wrapped help text, and the memory floor of a refresh: a plain copy of the
// frame buffer it reads (240 x 160 pixels of 4 bytes, 150 KB).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>

#include "gui/core/gui.h"
#include "gui/core/lcd.h"
#include "menus/saver_help_feedback/saver_figure.h"
#include "platform/host_services.h"
#include "platform/panel_memory.h"
#include "sim/virtual_time_host.h"

namespace {

constexpr int kPixels = LCD_XSIZE * LCD_YSIZE;
constexpr size_t kFrameBufferBytes = kPixels * sizeof(uint32_t);

// The fastest of several timed batches, in nanoseconds per call: on a shared
// machine the minimum is the figure that repeats.
template <typename F>
double fastestNanoseconds(F&& call) {
  constexpr int kBatches = 30;
  constexpr int kCallsPerBatch = 50;
  double best = 1e300;
  for (int b = 0; b < kBatches; ++b) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kCallsPerBatch; ++i) call();
    const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count() / kCallsPerBatch);
  }
  return best;
}

std::vector<uint32_t> FloorFrom(kPixels, 1);
std::vector<uint32_t> FloorTo(kPixels);

void copyFrameBuffer() {
  std::memcpy(FloorTo.data(), FloorFrom.data(), kFrameBufferBytes);
  benchmark::ClobberMemory();
}

const char kHelpText[] =
    "Mit dem Betriebsprogramm legen Sie fest, wie Heizung und Warmwasser arbeiten. Im Automatikbetrieb "
    "folgt die Anlage den Zeitprogrammen, im Dauerbetrieb hält sie die eingestellte Temperatur. Drücken "
    "Sie OK, um ein Programm zu wählen, und Zurück, um ohne Änderung zu verlassen. Ein Symbol zeigt den "
    "aktiven Betrieb an.";

class GraphicsFixture {
 public:
  GraphicsFixture() {
    HOST_Install(&host_);
    GUI_Startup();
    GUI_SelectUtf8();
  }
  ~GraphicsFixture() { HOST_Install(nullptr); }

 private:
  VirtualTimeHost host_{0};
};

void drawMenuScreen() {
  static const char* const kLines[] = {"Heizung", "Warmwasser", "Zeitprogramme", "Einstellungen"};
  GUI_ClearScreen();
  const GUI_Rect title{0, 0, 239, 26};
  GUI_DrawTextInRect("Hauptmenü", &title, 14);
  GUI_DrawHorizontal(27, 0, 239);
  for (int i = 0; i < 4; ++i) {
    const GUI_Rect line{4, static_cast<int16_t>(28 + 26 * i), 235, static_cast<int16_t>(53 + 26 * i)};
    GUI_DrawTextInRect(kLines[i], &line, 12);
  }
  GUI_InvertArea(0, 54, 239, 79);
  GUI_DrawHorizontal(132, 0, 239);
  const GUI_Rect hint{0, 133, 239, 159};
  GUI_DrawTextInRect("Auswahl mit OK", &hint, 14);
}

// Also reports the refresh against the floor (both the fastest of repeated batches).
void BM_FullRefresh(benchmark::State& state) {
  GraphicsFixture gfx;
  drawMenuScreen();
  for (auto _ : state) LCD_Refresh();
  state.SetItemsProcessed(state.iterations() * kPixels);
  const double refresh = fastestNanoseconds([] { LCD_Refresh(); });
  const double floor = fastestNanoseconds(&copyFrameBuffer);
  state.counters["fastest_ns"] = refresh;
  state.counters["floor_ns"] = floor;
  state.counters["x_floor"] = refresh / floor;
}
BENCHMARK(BM_FullRefresh);

void fillFrameBuffer() {
  std::fill(FloorTo.begin(), FloorTo.end(), 0u);
  benchmark::ClobberMemory();
}

void BM_ClearScreen(benchmark::State& state) {
  GraphicsFixture gfx;
  for (auto _ : state) GUI_ClearScreen();
  const double clear = fastestNanoseconds([] { GUI_ClearScreen(); });
  state.counters["x_floor"] = clear / fastestNanoseconds(&fillFrameBuffer);
}
BENCHMARK(BM_ClearScreen);

// Frames of the screen saver as it turns: only what changed is drawn and refreshed.
void BM_SaverFrame(benchmark::State& state) {
  GraphicsFixture gfx;
  SAV_ClearScreen();
  int angle = 0;
  for (auto _ : state) {
    SAV_ShowFigure(angle);
    angle = angle + 2 > 180 ? angle + 2 - 180 : angle + 2;
  }
}
BENCHMARK(BM_SaverFrame);

// The same frames drawn whole, as after anything else drew on the screen.
void BM_SaverFrameWhole(benchmark::State& state) {
  GraphicsFixture gfx;
  SAV_ClearScreen();
  int angle = 0;
  for (auto _ : state) {
    SAV_ForgetFigure();
    SAV_ShowFigure(angle);
    angle = angle + 2 > 180 ? angle + 2 - 180 : angle + 2;
  }
}
BENCHMARK(BM_SaverFrameWhole);

void BM_MenuScreen(benchmark::State& state) {
  GraphicsFixture gfx;
  for (auto _ : state) drawMenuScreen();
}
BENCHMARK(BM_MenuScreen);

void BM_MenuScreenAndRefresh(benchmark::State& state) {
  GraphicsFixture gfx;
  for (auto _ : state) {
    drawMenuScreen();
    LCD_Refresh();
  }
}
BENCHMARK(BM_MenuScreenAndRefresh);

void BM_WrappedHelpText(benchmark::State& state) {
  static_assert(sizeof kHelpText - 1 >= 290 && sizeof kHelpText - 1 <= 330);
  GraphicsFixture gfx;
  const GUI_Rect content{0, 28, 239, 131};
  for (auto _ : state) GUI_DrawTextWrapped(kHelpText, &content, 12, GUI_WRAPMODE_WORD);
}
BENCHMARK(BM_WrappedHelpText);

// The floor of a refresh: copying the frame buffer it reads without any logic.
void BM_RefreshFloor(benchmark::State& state) {
  for (auto _ : state) copyFrameBuffer();
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFrameBufferBytes));
}
BENCHMARK(BM_RefreshFloor);

// The floor of clearing the screen: filling the frame buffer.
void BM_ClearFloor(benchmark::State& state) {
  for (auto _ : state) {
    std::fill(FloorTo.begin(), FloorTo.end(), static_cast<uint32_t>(state.iterations() & 1));
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(kFrameBufferBytes));
}
BENCHMARK(BM_ClearFloor);

}  // namespace

BENCHMARK_MAIN();
