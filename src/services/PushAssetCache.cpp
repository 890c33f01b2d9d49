/*
 * Keeps the promotion's files on disk and decides whether what is there may be used. Tile access
 * by package goes through TilePath, which turns an unusable name into nothing before a path is
 * built. Tiles are checked by the same CheckTile on the way in and again on the way out, while the
 * configuration is limited here by size alone and its content is left to PushConfig::Parse.
 * Failures come back as empty results or false, with a reason or a log line.
 */
#include "services/PushAssetCache.h"

#include <array>
#include <fstream>

#include "engine/FileChecks.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/PushConfig.h"

namespace letterfall {

namespace {

// Most significant byte first, as PNG stores numbers: 00 00 04 00 gives 1024. The cast keeps a
// byte of 0x80 or more from being sign-extended over the higher bits. The caller makes sure that
// four bytes exist at `at`.
uint32_t BigEndian32(std::string_view bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Reads a regular file of at most `limit` bytes.
std::optional<std::string> ReadCapped(const std::filesystem::path& path, uint64_t limit,
                                      std::string* reason) {
  std::string why;
  if (!engine::IsRegularFileOrMissing(path, why)) {
    if (reason) *reason = "it is " + why;
    return std::nullopt;
  }
  std::error_code error;
  // The size is asked before the file is opened, so an oversized file is refused without being
  // read into memory. A missing file passes the check above and is reported here.
  const uint64_t size = std::filesystem::file_size(path, error);
  if (error) {
    if (reason) *reason = "it is missing";
    return std::nullopt;
  }
  if (size > limit) {
    if (reason) *reason = "it is larger than " + std::to_string(limit) + " bytes";
    return std::nullopt;
  }
  auto text = engine::ReadFileText(path);
  if (!text && reason) *reason = "it cannot be read";
  return text;
}

}  // namespace

// Looks at the header alone and decodes no pixels. The 33 bytes required are the 8-byte signature
// plus a whole IHDR chunk: 4 for the length, 4 for the type, 13 of data and 4 of checksum. That
// minimum also keeps the fixed offsets below in bounds.
bool PushAssetCache::CheckTile(std::string_view bytes, std::string* reason) {
  auto refuse = [reason](const char* why) {
    if (reason) *reason = why;
    return false;
  };
  if (bytes.size() > kMaxTileBytes) return refuse("the tile is too large");
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  // Signature, then the IHDR chunk: length 13, type, width, height.
  if (bytes.size() < 33 || bytes.substr(0, 8) != kSignature || bytes.substr(12, 4) != "IHDR")
    return refuse("the tile is not a PNG picture");
  // The IHDR data starts at 8 + 4 + 4 = 16, with the width first and the height four bytes later.
  const uint32_t width = BigEndian32(bytes, 16);
  const uint32_t height = BigEndian32(bytes, 20);
  if (width == 0 || height == 0 || width > kMaxTileSide || height > kMaxTileSide)
    return refuse("the tile's picture size is unusable");
  return true;
}

std::optional<std::string> PushAssetCache::ReadConfig() const {
  std::string reason;
  const std::filesystem::path path = dataDir_ / std::string(kConfigFile);
  std::error_code error;
  // No cached copy is normal on a first run, so it returns without the warning that an unusable
  // copy gets.
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  auto text = ReadCapped(path, PushConfig::kMaxBytes, &reason);
  if (!text) engine::LogWarning("cross-promotion: the cached PushConfig is not used: " + reason);
  return text;
}

bool PushAssetCache::WriteConfig(std::string_view text) const {
  if (engine::WriteFileAtomically(dataDir_ / std::string(kConfigFile), text)) return true;
  engine::LogWarning("File Write error: cannot write PushConfig");
  return false;
}

bool PushAssetCache::EnsureFolder() const {
  std::error_code error;
  const std::filesystem::path folder = dataDir_ / std::string(kAssetFolder);
  if (std::filesystem::is_directory(folder, error)) return true;
  engine::LogInfo("Create Directory");
  std::filesystem::create_directories(folder, error);
  if (error) engine::LogWarning("cross-promotion: cannot make PushAsset: " + error.message());
  return !error;
}

std::optional<std::filesystem::path> PushAssetCache::TilePath(std::string_view package) const {
  if (!PushConfig::IsSafePackageName(package)) return std::nullopt;
  return dataDir_ / std::string(kAssetFolder) / std::string(package);
}

// Tells the size without opening the tile, so a result does not mean that the picture is usable;
// LoadTile decides that.
std::optional<uint64_t> PushAssetCache::CachedSize(std::string_view package) const {
  auto path = TilePath(package);
  std::error_code error;
  if (!path || !std::filesystem::is_regular_file(*path, error)) return std::nullopt;
  const uint64_t size = std::filesystem::file_size(*path, error);
  if (error) return std::nullopt;
  return size;
}

bool PushAssetCache::StoreTile(std::string_view package, std::string_view bytes,
                               std::string* reason) const {
  auto path = TilePath(package);
  if (!path) {
    if (reason) *reason = "not a package id";
    return false;
  }
  // Checked before anything is written, so a refused download leaves an earlier tile of the same
  // package in place.
  if (!CheckTile(bytes, reason)) return false;
  if (!engine::WriteFileAtomically(*path, bytes)) {
    if (reason) *reason = "File Write error: cannot write the tile";
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> PushAssetCache::LoadTile(std::string_view package,
                                                              std::string* reason) const {
  auto path = TilePath(package);
  if (!path) {
    if (reason) *reason = "not a package id";
    return std::nullopt;
  }
  // Checked again because the file may have changed on disk since it was stored. The bytes are
  // dropped afterwards; the caller gets the path.
  auto bytes = ReadCapped(*path, kMaxTileBytes, reason);
  if (!bytes || !CheckTile(*bytes, reason)) return std::nullopt;
  return path;
}

}  // namespace letterfall
