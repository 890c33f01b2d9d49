#pragma once
// TipsView: a one-time tip panel; its "Got it" button removes it for good
// (GotIt destroys the panel). Owned by whatever screen shows the tip.
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class TipsView : public engine::RoundedRect {
 public:
  TipsView(const std::string& text, const std::string& gotIt);
  void GotIt() { Destroy(); }

  engine::Label* content = nullptr;
  UIViewButton* gotItButton = nullptr;
};

}  // namespace letterfall
