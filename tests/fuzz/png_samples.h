// Small PNG files for the smoke drivers of the picture fuzz targets, made
// in memory: greyscale or RGB, 8 bits, and a header whose size can lie.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "tests/fuzz/png_chunks.h"

namespace fuzz_png {

using Bytes = std::vector<uint8_t>;

constexpr size_t kWidthAt = 16;  // signature, chunk length and type
constexpr size_t kHeightAt = 20;
constexpr uint8_t kGrey = 0;
constexpr uint8_t kRgb = 2;

inline void putBigEndian(Bytes& b, size_t at, uint32_t v) {
  for (int k = 0; k < 4; ++k) b[at + k] = static_cast<uint8_t>(v >> (24 - 8 * k));
}

inline void appendChunk(Bytes& png, const char* type, const Bytes& data) {
  const size_t at = png.size();
  png.resize(at + 4);
  putBigEndian(png, at, static_cast<uint32_t>(data.size()));
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  png.insert(png.end(), 4, 0);  // checksum, filled in below
}

// Random pixels; `claimedWidth`/`claimedHeight` replace the true size in the header.
inline Bytes makePng(uint32_t width, uint32_t height, uint8_t colourType, std::mt19937& rng,
                     uint32_t claimedWidth = 0, uint32_t claimedHeight = 0) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header(13, 0);
  putBigEndian(header, 0, claimedWidth != 0 ? claimedWidth : width);
  putBigEndian(header, 4, claimedHeight != 0 ? claimedHeight : height);
  header[8] = 8;
  header[9] = colourType;
  appendChunk(png, "IHDR", header);
  const size_t rowBytes = width * (colourType == kRgb ? 3 : 1) + 1;  // filter byte first
  Bytes raw(rowBytes * height, 0);
  for (size_t i = 0; i < raw.size(); ++i)
    if (i % rowBytes != 0) raw[i] = static_cast<uint8_t>(rng());
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(packedSize);
  compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(packedSize);
  appendChunk(png, "IDAT", packed);
  appendChunk(png, "IEND", {});
  const std::string fixed = withChunkChecksums(png.data(), png.size());
  return Bytes(fixed.begin(), fixed.end());
}

}  // namespace fuzz_png
