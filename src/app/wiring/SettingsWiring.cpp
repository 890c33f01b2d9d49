// The sound and music switches of the settings popup, heard at once: the
// music follows the "Music" switch as it changes (sound effects read their
// switch each time they play).
#include "app/wiring/WiringUnits.h"
#include "presentation/BGMControl.h"
#include "progress/GameSetting.h"

namespace letterfall::app {

void SettingsWiring::Build(Wiring& w) {
  // The music starts with the loading screen, before the settings exist.
  auto* music = dynamic_cast<BGMControl*>(w.root.FindChild("BGMControl"));
  if (!music) return;
  music->Follow(w.settings->SettingChange);
}

}  // namespace letterfall::app
