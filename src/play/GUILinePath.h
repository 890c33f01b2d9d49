#pragma once
// GUILinePath: the stroke line of a swipe, a chain of straight segments from
// key to key ending at the finger, drawn with a soft glow in the series
// colour. Its anchor list is the selected keys' positions followed by the
// finger point; a step back drops the last key's point and tells the
// selection which key to drop. Lives on the tray in the keys' coordinate
// frame, built with the hub and the play screen's controller (both outlive
// it); registered as Instance. Owns its segment nodes.
#include <vector>

#include "engine/Line.h"
#include "engine/Node.h"
#include "engine/SingleInstance.h"
#include "play/PlayOverlaySignals.h"

namespace letterfall {

class GameEventController;
class PlayGameViewController;

class GUILinePath : public engine::SingleInstance<GUILinePath> {
 public:
  // At least as many links as the longest tray can have letters.
  static constexpr int kSegmentCount = 16;

  GUILinePath(GameEventController& hub, PlayGameViewController& view,
              PlayOverlaySignals overlay = {});

  struct Segment {
    engine::Node* node = nullptr;
    engine::Line* glow = nullptr;
    engine::Line* core = nullptr;
  };
  std::vector<Segment> LineSegment;
  std::vector<engine::Vector2> anchorPointsList;
  bool useLineSegment = true;
  engine::Line* lineDrawer = nullptr;

  void addAnchorPoint(engine::Vector2 point, bool isMousePosition);
  void updateLastAnchorPoint(engine::Vector2 point);
  void removeAnchorPoint(bool atLastIndex);
  void cleanAllAnchorPoints();
  void Reset() { cleanAllAnchorPoints(); }
  void SetLineColor();
  void GenerateCurve();

  void onGuideViewPresent(const std::string& type);
  void onGuideViewDismiss(const std::string& type);

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  GameEventController& hub_;
  PlayGameViewController& view_;
  PlayOverlaySignals overlay_;
  engine::ScopedConnections standing_;
  engine::ScopedConnections whileEnabled_;
};

}  // namespace letterfall
