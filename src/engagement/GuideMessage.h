#pragma once
// GuideMessage: the speech panel of a guide: a rounded panel with a line of
// text in which a `<color="#rrggbb">word</color>` span is drawn in its
// colour (the guide texts colour the word to swipe); a sentence too long for
// one line puts the word and the rest on a second. Texts without the tag are
// one plain label, wrapped. Owned by its guide.
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"

namespace letterfall {

class GuideMessage : public engine::RoundedRect {
 public:
  explicit GuideMessage(engine::Vector2 size = {860, 150});

  // Text before the coloured span, the span, its colour and the text after.
  struct Parts {
    std::string before, word, after;
    engine::Color wordColor = engine::Color::White();
  };
  static Parts Split(const std::string& text);

  void SetText(const std::string& text);
  // The whole text without the colour tag.
  std::string PlainText() const;

 private:
  // Lays `count` labels of these widths side by side, centred at height y.
  static void PlaceRow(engine::Label* const* labels, const float* widths, int count, float y,
                       float height);

  engine::Label* before_ = nullptr;
  engine::Label* word_ = nullptr;
  engine::Label* after_ = nullptr;
};

}  // namespace letterfall
