#pragma once
// GestureController: follows the primary pointer every frame during a
// stroke over the tray and reports it as play events: the press (the finger
// point as the stroke's last anchor), the finger's movement, and the
// release (the judge runs, then the line clears). Input stops while a popup
// or a guide other than the first-play steps is on screen, once the level's
// last word is found and while the play screen disappears. One per play
// screen, built with the hub and the play screen's controller (both outlive
// it); published as Instance when created and when enabled (for the keys).
#include <functional>

#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "play/PlayOverlaySignals.h"

namespace letterfall {

class BoardClue;
class GameEventController;
class PlayGameViewController;

class GestureController : public engine::SingleInstance<GestureController> {
 public:
  // Presses wait while the clue cards move.
  GestureController(GameEventController& hub, PlayGameViewController& view,
                    PlayOverlaySignals overlay, const BoardClue& clue);

  // The rectangle whose local space finger points are reported in (the
  // parent of the tray keys, so points and key positions line up).
  engine::Node* targetRect = nullptr;

  bool Pressed() const { return pressed_; }
  void SetPressed(bool pressed) { pressed_ = pressed; }
  bool disableGesture() const { return dg_; }
  void SetDisableGesture(bool disabled) { dg_ = disabled; }
  void DisableButtonFor(double delay);
  void EnableButton() { dg_ = false; }

  // Is the pointer over an interface element that takes touches (tray keys
  // do not count).
  static bool PointerOverInterface();
  // A canvas point in targetRect's local space.
  engine::Vector2 ToTarget(engine::Vector2 canvasPoint) const;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate(float dt) override;

 private:
  GameEventController& hub_;
  PlayGameViewController& view_;
  PlayOverlaySignals overlay_;
  const BoardClue& clue_;
  bool pressed_ = false;
  bool dg_ = false;
  engine::ScopedConnections standing_;
  engine::ScopedConnections whileEnabled_;
};

}  // namespace letterfall
