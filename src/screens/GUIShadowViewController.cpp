/*
 * Builds a titled popup once in the constructor and then runs it through activation and closing.
 * OnEnable re-arms the popup, starts the backdrop fade and pushes it on the stack of the
 * UIViewController instance, if there is one. A tap on the close button goes through that stack,
 * or straight to CloseView when there is none. CloseView only starts tweens; the end of the
 * backdrop's fade switches the node off.
 */
#include "screens/GUIShadowViewController.h"

#include <algorithm>

#include "engine/Palette.h"
#include "engine/World.h"
#include "presentation/CanvasCover.h"
#include "presentation/PopupFrame.h"
#include "screens/UIViewController.h"

namespace letterfall {

GUIShadowViewController::GUIShadowViewController(std::string name, std::string title,
                                                 engine::Vector2 panelSize)
    : Node(std::move(name)) {
  StretchToParent();
  shadow_ = CreateChild<engine::RoundedRect>(
      "BackgroundShadow", engine::Paint::Solid(engine::Color(0.02f, 0.03f, 0.08f)));
  shadow_->StretchToParent();
  shadow_->CreateChild<CanvasCover>();
  shadow_->touchable = true;  // the screen below takes no touches

  panel_ = CreateChild<engine::RoundedRect>(
      "Panel",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kPanelTop,
                              engine::Color::White()),
      48);
  panel_->SetSize(panelSize);
  // A child of the panel, so it follows the panel's scaling, yet it is drawn beneath it.
  auto* panelShadow = panel_->CreateChild<engine::RoundedRect>(
      "PanelShadow", engine::Paint::Solid(engine::Color(0, 0, 0, 0.35f)), 48);
  panelShadow->StretchToParent();
  panelShadow->anchoredPosition = {0, -14};
  panelShadow->softness = 30;
  panelShadow->drawBeneathParent = true;
  panelShadow->SetSiblingIndex(0);

  engine::TextStyle titleStyle;
  titleStyle.face = engine::FontFace::Display;
  titleStyle.fontSize = 64;
  titleStyle.color = engine::palette::kInk;
  title_ = panel_->CreateChild<engine::Label>("Title", std::move(title), titleStyle);
  title_->SetAnchors({0, 1}, {1, 1});
  title_->pivot = {0.5f, 1};
  title_->sizeDelta = {-160, 120};
  title_->anchoredPosition = {0, -30};

  body_ = panel_->CreateChild<engine::Node>("Body");
  body_->StretchToParent();
  // In an 880 x 1000 panel this leaves 800 x 800, shifted down by 50: 150 free above for the
  // title, 50 below.
  body_->sizeDelta = {-80, -200};
  body_->anchoredPosition = {0, -50};

  // U+F00D: the icon font's cross.
  close_ = panel_->CreateChild<UIViewButton>("CloseButton", engine::Vector2{110, 110},
                                             engine::palette::kClose, "\xEF\x80\x8D");
  close_->SetAnchors({1, 1}, {1, 1});
  PlaceCloseButton();
  PopupFrame::AddAppearAnimation(*panel_);
}

// Reads the panel's and this node's current rectangles, so it has to run again whenever either
// width may have changed.
void GUIShadowViewController::PlaceCloseButton() {
  const float panelRight = panel_->LocalPosition().x + panel_->GetRect().Max().x;
  const float room = GetRect().Max().x - panelRight;
  // On a 1080 wide screen a centred 880 panel has 100 of room, so the overhang is the full 35; a
  // 1040 panel has 20, which leaves 4.
  const float overhang = std::clamp(room - kCloseScreenMargin, 0.0f, kCloseOverhang);
  const float half = close_->Size().x * 0.5f;
  close_->anchoredPosition = {overhang - half, overhang - half};
}

void GUIShadowViewController::OnEnable() {
  closing_ = false;
  PlaceCloseButton();  // the panel's width is the subclass's, the screen's the host's
  close_->touchable = true;
  // The connection outlives a deactivation, so a popup opened again must not add a second handler.
  if (!closeTap_.Connected()) {
    closeTap_ = close_->onTap.Connect([this] {
      if (UIViewController* views = UIViewController::Instance) {
        views->PopPresentingViewMatchNode(this);
      } else {
        CloseView();
      }
    });
  }
  shadow_->opacity = 0;
  if (engine::World* world = GetWorld()) {
    world->Tweens().Fade(shadow_, shadowAlpha, kShadowFade);
  } else {
    shadow_->opacity = shadowAlpha;
  }
  if (UIViewController* views = UIViewController::Instance) views->PushViewToPresentingStack(this);
}

void GUIShadowViewController::OnDisable() {
  // A popup switched off from outside still leaves the stack.
  if (UIViewController* views = UIViewController::Instance) {
    // Pops only from the front; a popup that has already left the stack, or lies under another, is
    // not popped here.
    if (views->FrontPopup() == this) views->PopPresentingViewMatchNode(this);
  }
}

void GUIShadowViewController::CloseView() {
  if (closing_ || !ActiveSelf()) return;
  closing_ = true;
  engine::World* world = GetWorld();
  // Nothing would be seen of a fade here, so the popup is switched off at once.
  if (!world || !ActiveInHierarchy()) {
    SetActive(false);
    return;
  }
  world->Tweens().Scale(panel_, 0.7f, 0.2).SetEase(engine::Ease::InQuad);
  // This fade alone decides when the popup goes off; the panel's shrink has its own 0.2 s and is
  // not waited for.
  world->Tweens().Fade(shadow_, 0.0f, closeFade).OnComplete([this] { SetActive(false); });
  // The popup stops taking touches as soon as it starts closing.
  close_->touchable = false;
}

}  // namespace letterfall
