/*
 * Works out how long a sound lasts by reading the whole file into memory and choosing a parser
 * from its first bytes. The Ogg parser divides a page position near the end by the sample rate,
 * and the WAV parser walks the chunks to divide data size by byte rate. Both give 0 when the rate
 * is missing.
 */
#include "engine/audio/SoundFileInfo.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace engine {

namespace {

uint32_t Le32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}

uint64_t Le64(const unsigned char* p) { return Le32(p) | uint64_t(Le32(p + 4)) << 32; }

double OggDuration(const std::vector<unsigned char>& b) {
  // Identification header: "\x01vorbis" in the first page; rate at offset 12 of the packet.
  static const unsigned char kId[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
  uint32_t rate = 0;
  for (size_t i = 0; i + 16 < b.size() && i < 512; ++i) {
    if (std::memcmp(&b[i], kId, sizeof kId) == 0) {
      rate = Le32(&b[i + 12]);
      break;
    }
  }
  if (rate == 0) return 0;
  // Scans backwards, so the first page header met is the last in the file.
  for (size_t i = b.size() >= 27 ? b.size() - 27 : 0; i-- > 0;) {
    if (b[i] == 'O' && b[i + 1] == 'g' && b[i + 2] == 'g' && b[i + 3] == 'S' &&
        i + 14 <= b.size()) {
      uint64_t granule = Le64(&b[i + 6]);
      // All bits set means no packet ends on this page, so an earlier one is tried.
      if (granule == UINT64_MAX) continue;
      return static_cast<double>(granule) / rate;
    }
  }
  return 0;
}

double WavDuration(const std::vector<unsigned char>& b) {
  uint32_t byteRate = 0;
  for (size_t i = 12; i + 8 <= b.size();) {
    uint32_t size = Le32(&b[i + 4]);
    if (std::memcmp(&b[i], "fmt ", 4) == 0 && i + 20 <= b.size()) byteRate = Le32(&b[i + 16]);
    if (std::memcmp(&b[i], "data", 4) == 0)
      return byteRate ? static_cast<double>(size) / byteRate : 0;
    // Chunk bodies are padded to an even length: a 5-byte body advances 8 + 5 + 1 = 14.
    i += 8 + size + (size & 1);
  }
  return 0;
}

}  // namespace

double SoundFileInfo::Duration(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return 0;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return OggDuration(bytes);
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0) return WavDuration(bytes);
  return 0;
}

}  // namespace engine
