#pragma once
// Places and sizes the bottom area of the screen (tray and buttons) around
// the banner advert, and lifts it on the completion screen while the
// cross-promotion strip shows. Positions are in the 1080 x 1920 design
// space. Owned by the top-level view controller; refers to the layout's
// bottom node, owns nothing.
#include <functional>

#include "engine/Node.h"
#include "engine/Tween.h"

namespace letterfall {

class BottomArea {
 public:
  static constexpr float kClueHeight = 858;
  static constexpr float kLiftClue = 45;
  static constexpr float kLiftNormal = 190;
  static constexpr double kLiftDuration = 0.5;

  struct Sources {
    std::function<bool()> isClueMode;
    std::function<bool()> bannerToShow;         // the advert policy shows a banner
    std::function<float()> bannerHeight;        // design units
    std::function<float()> keyOffset;           // the banner layout helper's k
    std::function<float()> screenAspect;        // screen width / height
    std::function<float()> screenDesignHeight;  // screen height in design units
    std::function<bool()> adRemovalBought;
    std::function<void()> pullCrossPromotion;
  };

  BottomArea(engine::Node* bottomViewRect, Sources sources)
      : rect_(bottomViewRect), sources_(std::move(sources)) {}

  // Height for a screen of aspect factor r (design aspect / screen aspect, at most 1).
  static float BottomHeight(bool clueOrBanner, float r);
  void layoutBottomViewRect();
  void NormalModeLayout();
  void ClueModeLayout();
  void handleBannerAdLayout();

  void SetOriPos();
  void UpByPush();
  void ResetByPull();
  float oriPosY = 0;

 private:
  bool AdRemoved() const { return sources_.adRemovalBought && sources_.adRemovalBought(); }
  bool Banner() const { return sources_.bannerToShow && sources_.bannerToShow(); }
  void MoveY(float y);

  engine::NodeRef<engine::Node> rect_;
  Sources sources_;
  engine::Tween move_;
};

}  // namespace letterfall
