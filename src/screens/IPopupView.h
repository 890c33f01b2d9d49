#pragma once
// The popup contract: close yourself (normally start the closing animation
// and deactivate at its end). A popup pushes itself on the popup stack when
// its view becomes active and asks the stack to remove it when it closes;
// because both the stack and the popup's own button call CloseView, it must
// ignore a second call.
#include "engine/Node.h"

namespace letterfall {

class IPopupView {
 public:
  virtual ~IPopupView() = default;
  virtual void CloseView() = 0;
  // The popup's view node (hidden while another popup is in front of it).
  virtual engine::Node* PopupNode() = 0;
};

// The stack of open popups (the top-level view controller keeps it).
class PopupStack {
 public:
  virtual ~PopupStack() = default;
  virtual void PushViewToPresentingStack(IPopupView* view) = 0;
  virtual void PopPresentingViewMatchNode(IPopupView* view) = 0;
  virtual IPopupView* FrontPopup() const = 0;
};

}  // namespace letterfall
