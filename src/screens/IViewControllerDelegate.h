#pragma once
// The two-step view contract of a screen controller: set up and play the
// entry animation, or play the exit animation and deactivate. The state
// machine of the screen calls it; the controller's node owns the delayed
// appearance call, so it stops if the screen is switched off meanwhile.
#include "engine/Node.h"

namespace letterfall {

class IViewControllerDelegate {
 public:
  virtual ~IViewControllerDelegate() = default;
  virtual void ViewWillAppear() = 0;
  virtual void ViewWillDisappear() = 0;
  // The node that schedules the delayed ViewWillAppear.
  virtual engine::Node* ControllerNode() = 0;
};

}  // namespace letterfall
