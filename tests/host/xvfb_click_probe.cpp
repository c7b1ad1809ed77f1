// Drives the X server like a user: real pointer events through the XTEST
// extension, and pixels read back from the screen. Loaded at run time so
// that the build needs no X development files.
//
//   xvfb_click_probe pixel X Y          prints the screen pixel as RRGGBB
//   xvfb_click_probe press X Y          moves the pointer there, presses button 1
//   xvfb_click_probe release X Y        moves the pointer there, releases button 1
//   xvfb_click_probe colours X Y W H    prints how many colours the area has
//   xvfb_click_probe keylatency X Y W H N
//                                       presses Down and Up by turns N times with the
//                                       pointer over the area and prints, per press,
//                                       the milliseconds until the area changed
#include <dlfcn.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

struct XImageHead;  // only used through XGetPixel
using Display = void;
using OpenDisplay = Display* (*)(const char*);
using DefaultRootWindow = unsigned long (*)(Display*);
using GetImage = XImageHead* (*)(Display*, unsigned long, int, int, unsigned, unsigned, unsigned long, int);
using GetPixel = unsigned long (*)(XImageHead*, int, int);
using Flush = int (*)(Display*);
using Sync = int (*)(Display*, int);
using FakeMotion = int (*)(Display*, int, int, int, unsigned long);
using FakeButton = int (*)(Display*, unsigned, int, unsigned long);
using FakeKey = int (*)(Display*, unsigned, int, unsigned long);
using KeysymToKeycode = unsigned char (*)(Display*, unsigned long);
using DestroyImage = int (*)(XImageHead*);

constexpr int kZPixmap = 2;
constexpr unsigned long kAllPlanes = ~0ul;

template <typename F>
F symbol(void* library, const char* name) {
  void* s = library != nullptr ? dlsym(library, name) : nullptr;
  if (s == nullptr) {
    std::fprintf(stderr, "xvfb_click_probe: %s not available\n", name);
    std::exit(2);
  }
  return reinterpret_cast<F>(s);
}

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void sleepMs(long ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000};
  nanosleep(&t, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) return 2;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  void* xtst = dlopen("libXtst.so.6", RTLD_NOW);
  Display* display = symbol<OpenDisplay>(x11, "XOpenDisplay")(nullptr);
  if (display == nullptr) return 2;
  const unsigned long root = symbol<DefaultRootWindow>(x11, "XDefaultRootWindow")(display);
  const auto sync = symbol<Sync>(x11, "XSync");
  const int x = std::atoi(argv[2]);
  const int y = std::atoi(argv[3]);
  const char* command = argv[1];

  if (std::strcmp(command, "press") == 0 || std::strcmp(command, "release") == 0) {
    symbol<FakeMotion>(xtst, "XTestFakeMotionEvent")(display, -1, x, y, 0);
    symbol<FakeButton>(xtst, "XTestFakeButtonEvent")(display, 1, std::strcmp(command, "press") == 0, 0);
    sync(display, 0);
    return 0;
  }
  if (std::strcmp(command, "keylatency") == 0 && argc > 6) {
    const auto w = static_cast<unsigned>(std::atoi(argv[4]));
    const auto h = static_cast<unsigned>(std::atoi(argv[5]));
    const int presses = std::atoi(argv[6]);
    const auto getImage = symbol<GetImage>(x11, "XGetImage");
    const auto getPixel = symbol<GetPixel>(x11, "XGetPixel");
    const auto destroy = symbol<DestroyImage>(x11, "XDestroyImage");
    const auto fakeKey = symbol<FakeKey>(xtst, "XTestFakeKeyEvent");
    const auto keycode = symbol<KeysymToKeycode>(x11, "XKeysymToKeycode");
    const unsigned keys[2] = {keycode(display, 0xff54), keycode(display, 0xff52)};  // Down, Up
    auto checksum = [&] {
      XImageHead* image = getImage(display, root, x, y, w, h, kAllPlanes, kZPixmap);
      if (image == nullptr) return 0ul;
      unsigned long sum = 0;
      for (unsigned j = 0; j < h; ++j)
        for (unsigned i = 0; i < w; ++i)
          sum = sum * 31 + (getPixel(image, static_cast<int>(i), static_cast<int>(j)) & 0xFFFFFF);
      destroy(image);
      return sum;
    };
    symbol<FakeMotion>(xtst, "XTestFakeMotionEvent")(display, -1, x + static_cast<int>(w / 2),
                                                     y + static_cast<int>(h / 2), 0);
    sync(display, 0);
    for (int n = 0; n < presses; ++n) {
      const unsigned key = keys[n % 2];
      const unsigned long before = checksum();
      fakeKey(display, key, 1, 0);
      sync(display, 0);
      const double start = nowMs();
      double took = -1;
      while (nowMs() - start < 2000) {
        if (checksum() != before) {
          took = nowMs() - start;
          break;
        }
        sleepMs(1);
      }
      fakeKey(display, key, 0, 0);
      sync(display, 0);
      std::printf("%.1f\n", took);
      std::fflush(stdout);
      sleepMs(400);
    }
    return 0;
  }
  const unsigned w = argc > 5 ? static_cast<unsigned>(std::atoi(argv[4])) : 1;
  const unsigned h = argc > 5 ? static_cast<unsigned>(std::atoi(argv[5])) : 1;
  XImageHead* image = symbol<GetImage>(x11, "XGetImage")(display, root, x, y, w, h, kAllPlanes, kZPixmap);
  if (image == nullptr) return 1;
  const auto getPixel = symbol<GetPixel>(x11, "XGetPixel");
  if (std::strcmp(command, "pixel") == 0) {
    std::printf("%06lX\n", getPixel(image, 0, 0) & 0xFFFFFF);
    return 0;
  }
  std::set<unsigned long> colours;
  for (unsigned j = 0; j < h; ++j)
    for (unsigned i = 0; i < w; ++i)
      colours.insert(getPixel(image, static_cast<int>(i), static_cast<int>(j)) & 0xFFFFFF);
  std::printf("%zu\n", colours.size());
  return 0;
}
