// Fuzz target for the picture converter's sources: the input is a PBM or
// PNG file. Reading ends in a picture of 1..1024 pixels a side with one ink
// value per pixel, or a SourceError; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "mono_image.h"
#include "tests/fuzz/png_chunks.h"

namespace {

// Chosen by the first bytes, as the converter chooses for a file.
bitmapgen::MonoImage read(const std::string& bytes) {
  if (bytes.rfind("\x89PNG", 0) == 0) return bitmapgen::readPng("fuzz.png", bytes);
  return bitmapgen::readPbm("fuzz.pbm", bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const bitmapgen::MonoImage image = read(fuzz_png::withChunkChecksums(data, size));
    const bool sized = image.width >= 1 && image.height >= 1 && image.width <= bitmapgen::kMaxSide &&
                       image.height <= bitmapgen::kMaxSide;
    if (!sized || image.ink.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
      std::abort();
    for (uint8_t ink : image.ink)
      if (ink > 1) std::abort();
  } catch (const bitmapgen::SourceError&) {
  }
  return 0;
}
