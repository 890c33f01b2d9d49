#pragma once
// A marker for views during which the back key must not act: while active
// it holds ApplicationController's escape switch on, setting it back
// whenever something clears it, and clears it when it goes inactive.
#include "engine/Node.h"
#include "engine/Signal.h"

namespace letterfall {

class ApplicationController;

class DisableApplicationEscape : public engine::Node {
 public:
  explicit DisableApplicationEscape(ApplicationController& app,
                                    std::string name = "DisableApplicationEscape")
      : Node(std::move(name)), app_(app) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ApplicationController& app_;
  engine::Connection changed_;
};

}  // namespace letterfall
