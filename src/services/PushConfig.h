#pragma once
// PushConfig: the cross-promotion configuration, which apps the strip
// promotes, in display order, how it is sized and whether installed apps
// still show. It comes from the game server, so it is outside input: Parse
// refuses a text that is too large or is not the expected JSON, and drops
// (naming it in `refused`) an entry whose package could not serve as a file
// name inside "PushAsset/" (a tile's file is named after its package) or as
// a store key. Plain data.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letterfall {

struct PushItem {
  std::string packageName;        // store package id; the tile's file name and install-state key
  float assetSize = 0;            // expected byte size of the tile file
  bool PushMode_Install = false;  // show even when installed
};

struct PanelSetting {
  float PanelWidth = 1080, PanelHeight = 200;
  float ItemWidth = 220, ItemHeight = 220;
  float SpacingWidth = 10, SpaceHeight = 10;
};

struct PushConfig {
  static constexpr size_t kMaxBytes = 64 * 1024;
  static constexpr size_t kMaxItems = 32;

  std::vector<PushItem> PushList;
  PanelSetting panelSetting;  // "PanelSetting"
  int minPushCount = 0;
  bool PushMode_random = false;
  bool PushMode_Install = false;
  std::vector<std::string> refused;  // package names dropped from the list

  // The configuration in `text`, or nothing with the reason in *reason.
  static std::optional<PushConfig> Parse(std::string_view text, std::string* reason = nullptr);
  // A package id usable as a plain file name and a store key: letters,
  // digits, '.', '_', '-', holding a dot but not starting with one (so never
  // "." or ".."), at most 150 bytes.
  static bool IsSafePackageName(std::string_view name);
};

}  // namespace letterfall
