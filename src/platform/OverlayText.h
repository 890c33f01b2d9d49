#pragma once
// A wrapped, centred line of text for the vendor layers' own windows (the
// advert overlay, the store's confirmation).
#include <string>

#include "engine/Label.h"

namespace letterfall::platform {

inline engine::Label* AddOverlayText(engine::Node* parent, const char* name, std::string text,
                                     float size, float y, engine::FontFace face,
                                     engine::Color color, float width) {
  engine::TextStyle style;
  style.face = face;
  style.fontSize = size;
  style.color = color;
  style.wrap = true;
  auto* label = parent->CreateChild<engine::Label>(name, std::move(text), style);
  label->SetSize({width, size * 2.4f});
  label->anchoredPosition = {0, y};
  return label;
}

}  // namespace letterfall::platform
