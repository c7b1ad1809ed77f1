// Pictures of the panel as PNG files (libpng).
#include <png.h>

#include <filesystem>

#include "platform/panel_memory.h"
#include "sim/panel_image.h"

namespace panel_image {

namespace {

constexpr uint32_t kLargestWidth = PanelMemory::kWidth * kMaxZoom;
constexpr uint32_t kLargestHeight = PanelMemory::kHeight * kMaxZoom;

}  // namespace

std::string savePng(const Image& image, const std::string& path) {
  if (image.width <= 0 || image.height <= 0) return "cannot save an empty picture to " + path;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  if (png_image_write_to_file(&png, path.c_str(), 0, image.rgb.data(), 0, nullptr) == 0) {
    const std::string reason = png.message;
    png_image_free(&png);
    return "cannot write " + path + ": " + reason;
  }
  return {};
}

std::vector<uint8_t> encodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0) return {};
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  // The first call measures, the second writes.
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&png, nullptr, &size, 0, image.rgb.data(), 0, nullptr) == 0) {
    png_image_free(&png);
    return {};
  }
  std::vector<uint8_t> bytes(size);
  if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgb.data(), 0, nullptr) == 0) {
    png_image_free(&png);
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
