// Pictures of the panel as PNG files (libpng).
#include <png.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "platform/panel_memory.h"
#include "sim/panel_image.h"

namespace panel_image {

namespace {

constexpr uint32_t kLargestWidth = PanelMemory::kWidth * kMaxZoom;
constexpr uint32_t kLargestHeight = PanelMemory::kHeight * kMaxZoom;

// A picture of the panel has two shades: written as one bit per pixel with
// a two-colour palette it is a twentieth of the RGB data to compress. Any
// other picture (a diff with its red) is written as RGB.
bool twoShades(const Image& image, std::vector<uint8_t>* indices, uint8_t palette[6]) {
  const size_t pixels = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
  indices->resize(pixels);
  int colours = 0;
  const uint8_t* rgb = image.rgb.data();
  for (size_t i = 0; i < pixels; ++i, rgb += 3) {
    int index = 0;
    while (index < colours && std::memcmp(palette + index * 3, rgb, 3) != 0) ++index;
    if (index == colours) {
      if (colours == 2) return false;
      std::memcpy(palette + index * 3, rgb, 3);
      ++colours;
    }
    (*indices)[i] = static_cast<uint8_t>(index);
  }
  if (colours == 1) std::memcpy(palette + 3, palette, 3);
  return true;
}

std::string writeFailure(png_image& png, const std::string& path) {
  const std::string reason = png.message;
  png_image_free(&png);
  return "cannot write " + path + ": " + reason;
}

// How a picture goes into libpng: two shades as palette indices, else RGB.
// Files and in-memory copies are written alike, byte for byte.
struct Encoding {
  png_image png{};
  std::vector<uint8_t> indices;
  uint8_t palette[6] = {};
  const void* pixels = nullptr;
  const void* colormap = nullptr;
};

void prepare(const Image& image, Encoding* e) {
  e->png.version = PNG_IMAGE_VERSION;
  e->png.width = static_cast<png_uint_32>(image.width);
  e->png.height = static_cast<png_uint_32>(image.height);
  e->png.flags = PNG_IMAGE_FLAG_FAST;
  if (twoShades(image, &e->indices, e->palette)) {
    e->png.format = PNG_FORMAT_RGB_COLORMAP;
    e->png.colormap_entries = 2;
    e->pixels = e->indices.data();
    e->colormap = e->palette;
  } else {
    e->png.format = PNG_FORMAT_RGB;
    e->pixels = image.rgb.data();
  }
}

}  // namespace

std::string savePng(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0) return "cannot save an empty picture to " + path;
  Encoding e;
  prepare(image, &e);
  if (png_image_write_to_file(&e.png, path.c_str(), 0, e.pixels, 0, e.colormap) == 0)
    return writeFailure(e.png, path);
  return {};
}

std::string savePanelPng(const PanelMemory& panel, const std::string& path) {
  const uint32_t dark = panel.darkShade.load();
  const uint32_t light = panel.lightShade.load();
  const uint8_t* first = &panel.pixels[0][0];
  const bool indices = std::all_of(first, first + PanelMemory::kWidth * PanelMemory::kHeight,
                                   [](uint8_t v) { return v <= 1; });
  // The driver writes 0 and 1; anything else is rendered as the panel shows it.
  if (!indices || dark == light) return savePng(render(panel), path);
  const uint8_t palette[6] = {static_cast<uint8_t>(dark >> 16), static_cast<uint8_t>(dark >> 8),
                              static_cast<uint8_t>(dark),       static_cast<uint8_t>(light >> 16),
                              static_cast<uint8_t>(light >> 8), static_cast<uint8_t>(light)};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = PanelMemory::kWidth;
  png.height = PanelMemory::kHeight;
  png.flags = PNG_IMAGE_FLAG_FAST;
  png.format = PNG_FORMAT_RGB_COLORMAP;
  png.colormap_entries = 2;
  const std::lock_guard<std::mutex> guard(panel.mutex);
  // The panel holds 0 (dark) and 1 (light) per pixel: the palette's indices.
  if (png_image_write_to_file(&png, path.c_str(), 0, &panel.pixels[0][0], PanelMemory::kWidth, palette) == 0)
    return writeFailure(png, path);
  return {};
}

std::vector<uint8_t> encodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0) return {};
  Encoding e;
  prepare(image, &e);
  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&e.png, nullptr, &size, 0, e.pixels, 0, e.colormap) == 0) {
    png_image_free(&e.png);
    return {};
  }
  std::vector<uint8_t> bytes(size);
  if (png_image_write_to_memory(&e.png, bytes.data(), &size, 0, e.pixels, 0, e.colormap) == 0) {
    png_image_free(&e.png);
    return {};
  }
  bytes.resize(size);
  return bytes;
}

Loaded loadPng(const std::string& path, int expectedWidth, int expectedHeight) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {std::nullopt, "no such picture: " + path};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    const std::string reason = png.message;
    png_image_free(&png);
    return {std::nullopt, "not a readable PNG picture: " + path + " (" + reason + ")"};
  }
  // The header may claim up to a million pixels a side; no screenshot is
  // larger than the panel at the largest zoom, so nothing larger is decoded.
  if (png.width > kLargestWidth || png.height > kLargestHeight) {
    const std::string size = std::to_string(png.width) + "x" + std::to_string(png.height);
    png_image_free(&png);
    return {std::nullopt, path + " is " + size + ", larger than any screenshot (" +
                              std::to_string(kLargestWidth) + "x" + std::to_string(kLargestHeight) + ")"};
  }
  png.format = PNG_FORMAT_RGB;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (png_image_finish_read(&png, nullptr, image.rgb.data(), 0, nullptr) == 0) {
    const std::string reason = png.message;
    png_image_free(&png);
    return {std::nullopt, "damaged PNG picture: " + path + " (" + reason + ")"};
  }
  const bool wrongSize = (expectedWidth > 0 && image.width != expectedWidth) ||
                         (expectedHeight > 0 && image.height != expectedHeight);
  if (wrongSize) {
    return {std::nullopt, path + " is " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                              ", expected " + std::to_string(expectedWidth) + "x" +
                              std::to_string(expectedHeight)};
  }
  return {std::move(image), {}};
}

Comparison compareWithPng(const std::string& expectedPath, const Image& actual, const std::string& diffPath) {
  const Loaded expected = loadPng(expectedPath, actual.width, actual.height);
  if (!expected.image) return {-1, expected.error};
  Image diff;
  const long differing = compare(*expected.image, actual, &diff);
  if (differing > 0 && !diffPath.empty()) {
    const std::string error = savePng(diff, diffPath);
    if (!error.empty()) return {differing, error};
  }
  return {differing, {}};
}

}  // namespace panel_image
