#pragma once
// A plain popup marker: pushes itself on the popup stack when activated and
// asks to be removed when deactivated. Its close operation does nothing, so
// such a view closes itself by its own controls.
#include "screens/IPopupView.h"

namespace letterfall {

class GuiPopStackView : public engine::Node, public IPopupView {
 public:
  explicit GuiPopStackView(PopupStack& stack, std::string name = "GuiPopStackView")
      : Node(std::move(name)), stack_(stack) {}
  void CloseView() override {}
  engine::Node* PopupNode() override { return this; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  PopupStack& stack_;
};

}  // namespace letterfall
