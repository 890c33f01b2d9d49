#pragma once
// RateView: the rating popup the completion screen asks for after the
// configured levels (onRateViewDisplay) while the player has not rated.
// Five stars lead to the game's store page; fewer to the support mail with
// a screenshot (the panel steps aside for the capture and a "one moment"
// panel shows until the mail is handed over). Submitting without a star
// only shakes the stars. Owned by the popup layer; on the popup stack
// while open.
#include <array>
#include <functional>
#include <string>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/Tween.h"
#include "screens/IPopupView.h"
#include "screens/UIViewButton.h"

namespace letterfall {

class RateView : public engine::Node, public IPopupView {
 public:
  static constexpr int kStars = 5;
  static constexpr double kShake = 0.5;
  static constexpr float kFade = 0.3f;

  struct Sources {
    std::function<std::string(const std::string&, const std::string&)> text;
    std::function<void()> rateUs;  // InviteToGooglePlay.rtUs
    // The support mail from the rating (ToolkitManager.SendSupportMail).
    std::function<void(std::function<void()> before, std::function<void()> after,
                       std::function<void()> captured)>
        sendSupportMail;
  };

  explicit RateView(Sources sources);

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
    return sources_.text ? sources_.text(key, fallback) : fallback;
  }

  Sources sources_;
  engine::RoundedRect* shadow_ = nullptr;
  std::array<engine::Sequence, kStars> starRotationController_{};
  bool shaking_ = false;
  bool submitting_ = false;
  bool closing_ = false;
};

}  // namespace letterfall
