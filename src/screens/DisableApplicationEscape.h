#pragma once
// A marker for views during which the back key must not act: while active
// it holds ApplicationController's escape switch on, setting it back
// whenever something clears it, and clears it when it goes inactive.
#include "engine/Node.h"
#include "engine/Signal.h"

namespace letterfall {

class DisableApplicationEscape : public engine::Node {
 public:
  explicit DisableApplicationEscape(std::string name = "DisableApplicationEscape")
      : Node(std::move(name)) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Connection changed_;
};

}  // namespace letterfall
