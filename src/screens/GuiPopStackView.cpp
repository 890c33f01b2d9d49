/*
 * Ties the node's active state to the popup stack; without a UIViewController instance, enabling
 * and disabling leave the stack alone.
 */
#include "screens/GuiPopStackView.h"

#include "screens/UIViewController.h"

namespace letterfall {

void GuiPopStackView::OnEnable() {
  if (UIViewController* views = UIViewController::Instance) views->PushViewToPresendingStack(this);
}

void GuiPopStackView::OnDisable() {
  if (UIViewController* views = UIViewController::Instance) views->PopPresendingViewMatchNode(this);
}

}  // namespace letterfall
