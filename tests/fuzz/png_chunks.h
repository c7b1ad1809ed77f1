// PNG inputs for the picture fuzz targets. libpng refuses a chunk whose
// checksum is wrong before our readers see its numbers, and a mutated
// input almost never carries the right one; so the targets put the right
// checksums in and the fuzzer's changes reach the readers.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz_png {

inline uint32_t bigEndian(const std::string& b, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 8 | static_cast<uint8_t>(b[at + 3]);
}

constexpr char kSignature[] = "\x89PNG\r\n\x1A\n";
constexpr size_t kSignatureSize = sizeof kSignature - 1;

// A PNG input with every whole chunk's checksum recomputed; any other input,
// and the other bytes, stay as they are.
inline std::string withChunkChecksums(const uint8_t* data, size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.compare(0, kSignatureSize, kSignature) != 0) return bytes;
  size_t at = kSignatureSize;
  while (at + 12 <= bytes.size()) {
    const size_t length = bigEndian(bytes, at);
    if (length > bytes.size() - at - 12) break;
    const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
    const auto crc = static_cast<uint32_t>(crc32(0, typeAndData, static_cast<uInt>(length + 4)));
    for (int k = 0; k < 4; ++k) bytes[at + 8 + length + k] = static_cast<char>(crc >> (24 - 8 * k));
    at += length + 12;
  }
  return bytes;
}

}  // namespace fuzz_png
