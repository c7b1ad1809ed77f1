// A virtual day: the unit from power-on for 24 hours (the screen saver runs
// from the fifth minute on), without and with the simulated controller. Each
// run prints its wall time, the processor time of this process (the better
// figure on a shared machine) and how many times faster than real time it was.
// Nobody looks at the panel during the day, so the display driver is told so
// and leaves the panel memory alone, as a headless run without pictures may.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "sim/controller/sim_controller.h"
#include "sim/unit.h"
#include "sim/virtual_time_host.h"

namespace {

constexpr uint64_t kDayMs = 24ull * 60 * 60 * 1000;
constexpr int64_t kStartLocalSeconds = 1796889600;  // 2026-12-10 08:00, as kalvero-cli

void runDay(benchmark::State& state, bool withController) {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  for (auto _ : state) {
    VirtualTimeHost host(kStartLocalSeconds);
    host.setPanelWatched(false);
    std::unique_ptr<simctl::SimController> controller;
    if (withController) {
      controller = std::make_unique<simctl::SimController>();
      controller->attachTo(host);
    }
    host.schedule(kDayMs, [&host] { host.requestStop(); });
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    SIM_RunUnit(host);
    cpuSeconds += static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double perDay = wallSeconds / static_cast<double>(state.iterations());
  state.counters["day_s"] = perDay;
  state.counters["day_cpu_s"] = cpuSeconds / static_cast<double>(state.iterations());
  state.counters["x_real_time"] = static_cast<double>(kDayMs) / 1000.0 / perDay;
}

void BM_VirtualDay(benchmark::State& state) { runDay(state, false); }
void BM_VirtualDayWithController(benchmark::State& state) { runDay(state, true); }

BENCHMARK(BM_VirtualDay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_VirtualDayWithController)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
