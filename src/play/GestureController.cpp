/*
 * Reads the primary pointer once a frame and turns it into stroke calls on the hub. One flag, dg_,
 * gates all of it; it is a plain switch without a count, so the latest event to set or clear it
 * wins. The connections made in OnStart last through disabling, while those made in OnEnable are
 * dropped in OnDisable.
 */
#include "play/GestureController.h"

#include "engine/InputDispatcher.h"
#include "play/BoardPorts.h"
#include "play/GameEventController.h"
#include "play/PlayGameViewController.h"
#include "play/WordGestureReceiver.h"

namespace letterfall {

GestureController::GestureController(GameEventController& hub, PlayGameViewController& view,
                                     PlayOverlaySignals overlay, const BoardClue& clue)
    : SingleInstance("GestureController"), hub_(hub), view_(view), overlay_(overlay), clue_(clue) {}

void GestureController::OnStart() {
  standing_ += hub_.onLevelCompleted.Connect([this] { dg_ = true; });
  standing_ += view_.onViewWillDisAppear.Connect([this] { dg_ = true; });
}

void GestureController::OnEnable() {
  Instance = this;
  // The play screen coming back re-enables input stopped by the last word.
  dg_ = false;
  const PlayOverlaySignals& overlay = overlay_;
  // Each overlay signal is optional; a null one is skipped.
  if (overlay.popupViewClear) {
    whileEnabled_ += overlay.popupViewClear->Connect([this] { dg_ = false; });
  }
  if (overlay.popupViewOnScreen) {
    whileEnabled_ += overlay.popupViewOnScreen->Connect([this] { dg_ = true; });
  }
  if (overlay.guideViewPresent) {
    whileEnabled_ += overlay.guideViewPresent->Connect([this](const std::string& type) {
      // First-play steps leave the flag alone, since the player has to swipe during them.
      if (!PlayOverlaySignals::IsFirstPlayGuide(type)) dg_ = true;
    });
  }
  if (overlay.guideViewDismiss) {
    whileEnabled_ += overlay.guideViewDismiss->Connect([this](const std::string& type) {
      if (!PlayOverlaySignals::IsFirstPlayGuide(type)) dg_ = false;
    });
  }
  whileEnabled_ += hub_.onWordCollectCompleted.Connect([this] { dg_ = true; });
}

void GestureController::OnDisable() { whileEnabled_.Clear(); }

void GestureController::DisableButtonFor(double delay) {
  dg_ = true;
  // An inactive node starts no timer; input then stays off until OnEnable or another event clears
  // the flag.
  if (ActiveInHierarchy()) Invoke("EnableButton", delay, [this] { EnableButton(); });
}

bool GestureController::PointerOverInterface() {
  engine::InputDispatcher* input = engine::InputDispatcher::Current();
  if (!input) return false;
  // Tray keys take touches too, so they are excluded by type; otherwise no stroke could begin on a
  // key.
  return input->IsPointerOverTouchable([](const engine::Node& node) {
    return dynamic_cast<const WordGestureReceiver*>(&node) != nullptr;
  });
}

engine::Vector2 GestureController::ToTarget(engine::Vector2 canvasPoint) const {
  return targetRect ? targetRect->InverseTransformPoint(canvasPoint) : canvasPoint;
}

void GestureController::OnUpdate(float) {
  if (dg_) return;
  engine::InputDispatcher* input = engine::InputDispatcher::Current();
  GameEventController* hub = &hub_;
  if (!input) return;
  if (input->PointerWentDown()) {
    if (clue_.Animating() || PointerOverInterface()) return;
    pressed_ = true;
    // Must come before the held check below, which moves the last anchor and so needs this one in
    // place. The three checks are separate, so a press and release within one frame still run in
    // order.
    hub->AddAnchorPoint(ToTarget(input->PointerPosition()), true);
  }
  if (input->PointerHeld()) hub->UpdateLastAnchorPoint(ToTarget(input->PointerPosition()));
  if (input->PointerWentUp()) {
    pressed_ = false;
    hub->FingerLeftScreen();
  }
}

}  // namespace letterfall
