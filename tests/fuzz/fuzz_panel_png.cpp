// Fuzz target for the golden pictures the scenario runner compares screens
// with: the input is a PNG file. Loading ends in a picture of the size it
// reports or an error, whatever size the file claims.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "sim/panel_image.h"
#include "tests/fuzz/png_chunks.h"

namespace {

// The loader reads files by name; an in-memory file keeps runs off the disk.
const std::string& writeInput(const std::string& bytes) {
  static const int fd = memfd_create("fuzz_panel_png", 0);
  static const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (fd < 0 || ftruncate(fd, 0) != 0 ||
      pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
    std::perror("fuzz_panel_png: in-memory file");
    std::abort();
  }
  return path;
}

void check(const panel_image::Loaded& loaded, int width, int height) {
  if (!loaded.image) {
    if (loaded.error.empty()) std::abort();
    return;
  }
  const panel_image::Image& image = *loaded.image;
  if ((width > 0 && image.width != width) || (height > 0 && image.height != height) ||
      image.rgb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& path = writeInput(fuzz_png::withChunkChecksums(data, size));
  check(panel_image::loadPng(path, 240, 160), 240, 160);  // as the screenshot step compares
  check(panel_image::loadPng(path), 0, 0);
  return 0;
}
