#pragma once
// How a label's text is set: face, size in canvas units, colour, alignment in
// its rectangle, wrapping and best fit. Shared by the drawable Label, the
// renderer and text measuring.
#include <string>

#include "engine/Color.h"

namespace engine {

// The faces shipped in assets/fonts/. Every text face falls back, glyph by
// glyph, to the Latin and Cyrillic sans, the Japanese sans and the icon
// font, so any label can mix scripts and icons.
enum class FontFace { Regular, Bold, Display, Icons };

enum class TextAlign {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextStyle {
  FontFace face = FontFace::Bold;
  float fontSize = 48.0f;  // canvas units (the `<size=N>` tag overrides it per span)
  Color color = Color::Black();
  TextAlign align = TextAlign::MiddleCenter;
  bool wrap = false;     // break lines at spaces to fit the rectangle's width
  bool bestFit = false;  // shrink (down to minFontSize) until the text fits
  float minFontSize = 16.0f;
  float lineSpacing = 1.0f;  // multiple of the font's line height
  bool richText = true;      // honour `<size=N>` ... `</size>`
};

}  // namespace engine
