#pragma once
// Places and sizes the bottom area of the screen (tray and buttons) around
// the banner advert, and lifts it on the completion screen while the
// cross-promotion strip shows. Positions are in the 1080 x 1920 design
// space. Owned by the top-level view controller; refers to the layout's
// bottom node, owns nothing.
#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "screens/PlayModes.h"

namespace letterfall {

// The banner advert the bottom area makes room for.
class BannerRoom {
 public:
  virtual ~BannerRoom() = default;
  virtual bool BannerToShow() const = 0;   // the advert policy shows a banner
  virtual float BannerHeight() const = 0;  // design units
  virtual float KeyOffset() const = 0;     // the banner layout helper's k
};

// The shape of the screen the bottom area is placed on.
class ScreenShape {
 public:
  virtual ~ScreenShape() = default;
  virtual float Aspect() const = 0;        // screen width / height
  virtual float DesignHeight() const = 0;  // screen height in design units
};

class BottomArea {
 public:
  static constexpr float kClueHeight = 858;
  static constexpr float kLiftClue = 45;
  static constexpr float kLiftNormal = 190;
  static constexpr double kLiftDuration = 0.5;

  // The three outlive the object.
  BottomArea(engine::Node* bottomViewRect, const PlayModes& modes, const BannerRoom& banner,
             const ScreenShape& screen)
      : rect_(bottomViewRect), modes_(modes), banner_(banner), screen_(screen) {}

  // The normal layout without a banner: the cross-promotion strip may come.
  engine::Sink<void()> CrossPromotionRoom() { return crossPromotionRoom_.AsSink(); }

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
  bool AdRemoved() const { return modes_.AdRemoved(); }
  bool Banner() const { return banner_.BannerToShow(); }
  void MoveY(float y);

  engine::NodeRef<engine::Node> rect_;
  const PlayModes& modes_;
  const BannerRoom& banner_;
  const ScreenShape& screen_;
  engine::Signal<void()> crossPromotionRoom_;
  engine::Tween move_;
};

}  // namespace letterfall
