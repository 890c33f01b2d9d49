/*
 * Ties a view's place on the popup stack to its activation.
 */
#include "screens/GuiPopStackView.h"

namespace letterfall {

void GuiPopStackView::OnEnable() { stack_.PushViewToPresentingStack(this); }

void GuiPopStackView::OnDisable() { stack_.PopPresentingViewMatchNode(this); }

}  // namespace letterfall
