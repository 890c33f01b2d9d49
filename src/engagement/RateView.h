#pragma once
// RateView: the rating popup the completion screen asks for after the
// configured levels (onRateViewDisplay) while the player has not rated.
// Five stars lead to the game's store page; fewer to the support mail with
// a screenshot (the panel steps aside for the capture and a "one moment"
// panel shows until the mail is handed over). Submitting without a star
// only shakes the stars. Owned by the popup layer; on the popup stack
// while open. The popup stack, the event hub, the store pages and the mail
// helper outlive it.
#include <array>
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/Tween.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class GUIEventHandler;
class InviteToGooglePlay;
class ToolkitManager;
class UIViewController;

class RateView : public engine::Node, public IPopupView {
 public:
  static constexpr int kStars = 5;
  static constexpr double kShake = 0.5;
  static constexpr float kFade = 0.3f;

  using TextLookup = std::function<std::string(const std::string&, const std::string&)>;

  // `text` gives the language texts (empty: the defaults).
  RateView(UIViewController& views, GUIEventHandler& events, InviteToGooglePlay& storePages,
           ToolkitManager& supportMail, TextLookup text = {});

  std::array<UIViewButton*, kStars> starImages{};
  int rateStar = 0;
  bool didSelectStar = false;
  engine::RoundedRect* mainViewObj = nullptr;
  engine::RoundedRect* waitASecondObj = nullptr;

  // Opens the popup (the handler of onRateViewDisplay).
  void Display();
  void SetStarNumber(int idx);
  void Submit();
  void ShakeStars();
  void TurnOffShakeStars();
  void ShowInvitationView();
  void ShowSuggestionView();
  void CloseView() override;
  engine::Node* PopupNode() override { return this; }
  bool StarFilled(int idx) const;
  bool Shaking() const { return shaking_; }

 protected:
  void OnEnable() override;

 private:
  void RefreshTexts();
  std::string Text(const std::string& key, const std::string& fallback) const {
    return text_ ? text_(key, fallback) : fallback;
  }

  UIViewController& views_;
  GUIEventHandler& events_;
  InviteToGooglePlay& storePages_;
  ToolkitManager& supportMail_;
  TextLookup text_;
  engine::RoundedRect* shadow_ = nullptr;
  std::array<engine::Sequence, kStars> starRotationController_{};
  bool shaking_ = false;
  bool submitting_ = false;
  bool closing_ = false;
};

}  // namespace letterfall
