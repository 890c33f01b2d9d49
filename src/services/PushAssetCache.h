#pragma once
// The cross-promotion files in the data folder: the configuration's cached
// copy ("PushConfig") and one tile picture per promoted package under
// "PushAsset/". Tiles come from the game server, so each is checked before
// it is kept or drawn: at most kMaxTileBytes, a PNG whose header gives a
// sane size, written through a temporary file and a rename. A tile's file
// name is its package id, refused unless PushConfig::IsSafePackageName, so
// no name reaches outside "PushAsset/". Plain object, main thread.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace letterfall {

class PushAssetCache {
 public:
  static constexpr std::string_view kConfigFile = "PushConfig";
  static constexpr std::string_view kAssetFolder = "PushAsset";
  static constexpr size_t kMaxTileBytes = 512 * 1024;
  static constexpr uint32_t kMaxTileSide = 1024;

  explicit PushAssetCache(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

  // The cached configuration text, if a readable one of a usable size is there.
  std::optional<std::string> ReadConfig() const;
  // Keeps a downloaded configuration; false (logged "File Write error:") on failure.
  bool WriteConfig(std::string_view text) const;

  // Makes sure "PushAsset/" exists; false when it cannot be made.
  bool EnsureFolder() const;
  // The tile file of `package` (nothing for a name that is not a package id).
  std::optional<std::filesystem::path> TilePath(std::string_view package) const;
  // The cached tile's size in bytes, if a regular file is there.
  std::optional<uint64_t> CachedSize(std::string_view package) const;
  // Checks and keeps a downloaded tile; false with the reason in *reason.
  bool StoreTile(std::string_view package, std::string_view bytes, std::string* reason) const;
  // The cached tile's path when it is there and passes CheckTile.
  std::optional<std::filesystem::path> LoadTile(std::string_view package,
                                                std::string* reason) const;

  // A usable tile picture: size within the cap and a PNG header of sane size.
  static bool CheckTile(std::string_view bytes, std::string* reason);

 private:
  std::filesystem::path dataDir_;
};

}  // namespace letterfall
