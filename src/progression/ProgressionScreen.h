#pragma once
// The common frame of a progression screen controller: a canvas node whose
// opacity fades in when the screen appears (drawing order 1 at the end) and
// out when it leaves (drawing order 0, canvas switched off), with the
// onViewWillAppear / onViewWillDisAppear events the screen's views listen
// to. Owned by the screens layer of the World's tree.
#include <string>

#include "engine/Node.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "screens/IViewControllerDelegate.h"

namespace letterfall {

class ProgressionScreen : public engine::Node, public IViewControllerDelegate {
 public:
  explicit ProgressionScreen(std::string name);

  engine::Signal<void()> onViewWillAppear;
  engine::Signal<void()> onViewWillDisAppear;
  double fadeInDuration = 0.5;
  double fadeOutDuration = 0.5;

  // The screen's content (the ViewOpacityGroup and CanvasObject in one).
  engine::Node* CanvasObject() const { return canvas_; }
  engine::Node* ControllerNode() override { return this; }

 protected:
  // Fades the canvas in after `delay` (0: at once).
  void FadeIn(double delay = 0);
  // Fades out, then switches the canvas off; `done` runs at the end.
  void FadeOut(std::function<void()> done = {});

 private:
  engine::Node* canvas_ = nullptr;
  engine::Tween fade_;
};

}  // namespace letterfall
