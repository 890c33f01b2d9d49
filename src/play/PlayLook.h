#pragma once
// The colours of the series in play as the tray, the stroke line, the
// picked-letters strip and the play screen need them. The start-up installs
// a provider backed by the theme's colour tables; without one every series
// gets the default blue with white letters, so pieces work alone in tests.
#include <functional>

#include "engine/Color.h"
#include "engine/Palette.h"

namespace letterfall {

struct PlayLook {
  engine::Color seriesColor = engine::palette::kDefaultTheme;
  engine::Color seriesTextColor = engine::Color::White();
  // Style variant of the series' background: 1 for light backgrounds
  // (black tray letters), 0 otherwise.
  int sceneColor = 0;
  // The series is one of the special chapters whose letters are deep blue.
  bool deepBlueText = false;
  // The special font colour of those chapters.
  engine::Color specialYellowFontColor = engine::palette::kDeepBlueText;

  static PlayLook Current() { return provider_ ? provider_() : PlayLook{}; }
  // Installed by the start-up (and by tests); empty restores the default.
  static void SetProvider(std::function<PlayLook()> provider) { provider_ = std::move(provider); }

 private:
  static inline std::function<PlayLook()> provider_;
};

}  // namespace letterfall
