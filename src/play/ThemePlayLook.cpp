/*
 * Fills a PlayLook from the theme's colour tables, keeping the defaults while no table is
 * registered.
 */
#include "play/ThemePlayLook.h"

#include "presentation/ColorConfig.h"
#include "presentation/ColorUtils.h"

namespace letterfall {

PlayLook ThemePlayLook::Current() {
  PlayLook look;
  ColorConfig* colors = ColorConfig::Instance;
  if (!colors) return look;
  look.seriesColor = colors->currentSeriesColor();
  look.seriesTextColor = colors->currentSeriesTextColor();
  look.sceneColor = colors->currentSceneColor();
  look.deepBlueText = colors->textColorShouldBeDeepBlue();
  look.specialYellowFontColor = ColorUtils::ParseHtml(ColorConfig::specialYellowFontColor);
  return look;
}

// Hands over the function, not a finished look, so each request reads the colours current at that
// moment.
void ThemePlayLook::Install() { PlayLook::SetProvider(&ThemePlayLook::Current); }

}  // namespace letterfall
