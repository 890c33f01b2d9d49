#pragma once
// Adapts a screen controller of a lower layer (the play screen, later the
// progression screens) to the view contract: forwards the two calls to
// functions and schedules on the controller's own node. Owned by the state
// machine that uses it.
#include <functional>

#include "screens/IViewControllerDelegate.h"

namespace letterfall {

class DelegatingViewController : public IViewControllerDelegate {
 public:
  DelegatingViewController(engine::Node* node, std::function<void()> appear,
                           std::function<void()> disappear)
      : node_(node), appear_(std::move(appear)), disappear_(std::move(disappear)) {}

  void ViewWillAppear() override {
    if (appear_) appear_();
  }
  void ViewWillDisappear() override {
    if (disappear_) disappear_();
  }
  engine::Node* ControllerNode() override { return node_.Get(); }

 private:
  engine::NodeRef<engine::Node> node_;
  std::function<void()> appear_;
  std::function<void()> disappear_;
};

}  // namespace letterfall
