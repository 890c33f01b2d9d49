// Cross-promotion configuration and tile readers (downloaded from the game server).
#include <cstdint>
#include <string_view>

#include "services/PushAssetCache.h"
#include "services/PushConfig.h"
#include "services/PushPanelCtrl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace letterfall;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // The same bytes are tried as a tile and then as a configuration, so one corpus serves both
  // readers.
  PushAssetCache::CheckTile(bytes, nullptr);
  // Refused text gives a false value, so the layout sees sizes and counts only from accepted
  // input.
  if (auto config = PushConfig::Parse(bytes)) {
    PanelSettingData psd;
    psd.CellSize = {config->panelSetting.ItemWidth, config->panelSetting.ItemHeight};
    PushPanelCtrl::CellScale(psd);
    PushPanelCtrl::LayoutFor(psd, 1080, static_cast<int>(config->PushList.size()));
  }
  return 0;
}
