#include "screens/GuiPopStackView.h"

#include "screens/UIViewController.h"

namespace letterfall {

void GuiPopStackView::OnEnable() {
  if (UIViewController* views = UIViewController::Instance) views->PushViewToPresentingStack(this);
}

void GuiPopStackView::OnDisable() {
  if (UIViewController* views = UIViewController::Instance) views->PopPresentingViewMatchNode(this);
}

}  // namespace letterfall
