#pragma once
// ThemePlayLook: the play pieces' look (PlayLook) read from the theme's colour
// tables (ColorConfig): the series colour, its text colour, the background's
// style variant and the deep-blue chapters. The start-up installs it once the
// colour tables exist; without a ColorConfig it gives the default look.
#include "play/PlayLook.h"

namespace letterfall {

struct ThemePlayLook {
  static PlayLook Current();
  // PlayLook::SetProvider(ThemePlayLook::Current).
  static void Install();
};

}  // namespace letterfall
