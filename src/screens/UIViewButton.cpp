/*
 * Builds a button out of a gradient face and child nodes, then turns raw pointer signals into
 * press feedback and onTap. Press and Release share pointerDown and the delayed call named
 * ShowPointerDownImage, and OnDisable resets both. The signals are connected in OnCreate, after
 * the constructor has made the parts that the handlers use.
 */
#include "screens/UIViewButton.h"

#include "engine/World.h"

namespace letterfall {

// Sizes follow the shorter side: a 200 by 80 button gets a corner radius of 40, a font size of
// 36.8 and a label 40 narrower than its face.
UIViewButton::UIViewButton(std::string name, engine::Vector2 size, engine::Color face,
                           std::string icon, engine::Color iconColor)
    : RoundedRect(std::move(name),
                  engine::Paint::Gradient(engine::GradientKind::Vertical,
                                          engine::Color::Lerp(face, engine::Color::Black(), 0.18f),
                                          engine::Color::Lerp(face, engine::Color::White(), 0.2f)),
                  std::min(size.x, size.y) * 0.5f) {
  SetSize(size);
  touchable = true;
  // Equal sides make the face a full circle, so the hit test is round too and the empty corners
  // take no press.
  hitShape = size.x == size.y ? engine::HitShape::Circle : engine::HitShape::Rect;

  auto* shadow = CreateChild<engine::RoundedRect>(
      "Shadow", engine::Paint::Solid(engine::Color(0, 0, 0, 0.28f)), cornerRadius);
  shadow->StretchToParent();
  shadow->anchoredPosition = {0, -8};
  shadow->softness = 14;
  shadow->SetSiblingIndex(0);
  shadow->drawBeneathParent = true;

  pressed_ = CreateChild<engine::RoundedRect>(
      "Pressed", engine::Paint::Solid(engine::Color(0, 0, 0, 0.2f)), cornerRadius);
  pressed_->StretchToParent();
  pressed_->visible = false;

  engine::TextStyle style;
  // A short string whose first byte is 0xE0 or more starts with a three- or four-byte UTF-8
  // character and is taken as an icon glyph. "OK" starts with 0x4F and gets the bold text face.
  style.face = icon.size() <= 4 && static_cast<unsigned char>(icon[0]) >= 0xE0
                   ? engine::FontFace::Icons
                   : engine::FontFace::Bold;
  style.fontSize = std::min(size.x, size.y) * 0.46f;
  style.color = iconColor;
  icon_ = CreateChild<engine::Label>("Icon", std::move(icon), style);
  icon_->StretchToParent();
  // A wide button's text keeps clear of its rounded ends.
  if (size.x != size.y) icon_->sizeDelta = {-std::min(size.x, size.y) * 0.5f, 0};
  // Every popup's close button sounds as a close.
  clickSound_ =
      CreateChild<AFXButton>(Name() == "CloseButton" ? UIAFX::close_click : UIAFX::ui_click);
}

void UIViewButton::RemoveClickSound() {
  if (!clickSound_) return;
  clickSound_->Destroy();
  clickSound_ = nullptr;
}

// The caption copies the icon's style for its colour but sets the bold face, since the icon may
// use the glyph font. At font size 20 the icon moves up by 9 to make room.
engine::Label* UIViewButton::AddCaption(const std::string& text, float fontSize) {
  engine::TextStyle style = icon_->style;
  style.face = engine::FontFace::Bold;
  style.fontSize = fontSize;
  auto* caption = CreateChild<engine::Label>("Caption", text, style);
  caption->SetAnchors({0, 0}, {1, 0});
  caption->pivot = {0.5f, 0};
  caption->sizeDelta = {0, fontSize * 1.3f};
  caption->anchoredPosition = {0, 6};
  icon_->anchoredPosition = {0, fontSize * 0.45f};
  return caption;
}

void UIViewButton::OnCreate() {
  connections_ += onPointerDown.Connect([this](const engine::PointerEvent&) { Press(); });
  connections_ += onPointerUp.Connect([this](const engine::PointerEvent&) { Release(); });
  connections_ += onClick.Connect([this](const engine::PointerEvent&) { Click(); });
}

void UIViewButton::OnDisable() {
  // A button disabled in mid-press must not come back looking pressed, nor have the pending call
  // show the image later.
  pointerDown = false;
  pressed_->visible = false;
  CancelInvoke("ShowPointerDownImage");
}

void UIViewButton::Press() {
  pointerDown = true;
  if (!DelayShowPointerDownImage) {
    pressed_->visible = true;
    return;
  }
  Invoke("ShowPointerDownImage", kPressedImageDelay, [this] {
    if (pointerDown) pressed_->visible = true;
  });
}

void UIViewButton::Release() {
  pointerDown = false;
  // A tap shorter than the delay ends here before the pressed image has shown.
  CancelInvoke("ShowPointerDownImage");
  pressed_->visible = false;
}

void UIViewButton::Click() {
  if (ScaleWhenPointerClick && GetWorld()) {
    // A click during a running pulse starts again from scale 1, not from the size reached so far.
    pulse_.Kill();
    localScale = {1, 1};
    auto& tweens = GetWorld()->Tweens();
    pulse_ = tweens.NewSequence()
                 .Append(tweens.Scale(this, 1.25f, 0.3))
                 .Append(tweens.Scale(this, 1.0f, 0.25));
  }
  onTap.Raise();
}

}  // namespace letterfall
