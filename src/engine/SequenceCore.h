#pragma once
// Inside of a Sequence: a timeline of steps and callbacks, played by start
// time (steps with equal starts in the order they were added). Internal to
// the tween module.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Tween.h"

namespace engine::detail {

class SequenceCore : public TweenCore {
 public:
  struct Item {
    double start = 0;
    std::shared_ptr<TweenCore> step;  // or a callback
    std::function<void()> callback;
    bool fired = false;
  };

  void Add(double start, std::shared_ptr<TweenCore> step, std::function<void()> fn);

  std::vector<Item> items;
  double lastStart = 0;
  bool sorted = true;

 protected:
  bool PlayChildren(double local, bool toEnd) override;
  void SeekChildren(double local) override;
  void RewindChildren() override;
  bool IsSequence() const override { return true; }
};

}  // namespace engine::detail
