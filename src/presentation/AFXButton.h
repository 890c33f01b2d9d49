#pragma once
// AFXButton: gives a button its click sound. Placed as a child of the
// button node; when it starts it listens to the button's clicks and asks
// SoundManager for the sound of its UIAFX kind.
#include "engine/Node.h"
#include "engine/Signal.h"
#include "presentation/UIAFX.h"

namespace letterfall {

class AFXButton : public engine::Node {
 public:
  explicit AFXButton(UIAFX type = UIAFX::ui_click) : engine::Node("AFXButton"), UIAFXType(type) {}

  UIAFX UIAFXType;

 protected:
  void OnStart() override;

 private:
  engine::Connection click_;
};

}  // namespace letterfall
