#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/SequenceCore.h"

namespace engine {
namespace detail {

double TweenCore::TotalDuration() const {
  if (IsSequence()) return delay + duration;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + duration * std::max(1, loops);
}

bool TweenCore::Evaluate(double t) {
  if (Finished()) return true;
  if (LinkGone()) {
    killed = true;
    return true;
  }
  if (!Clock::Reached(t, delay)) return false;
  double local = std::max(0.0, t - delay);
  if (!begun) {
    begun = true;
    for (auto& fn : std::vector<std::function<void()>>(onStart)) fn();
    if (Finished()) return true;
    Begin();
  }
  if (IsSequence()) {
    bool toEnd = Clock::Reached(local, duration);
    PlayChildren(local, toEnd);
    if (Finished()) return true;
    if (onUpdate) onUpdate();
    if (toEnd) Finish();
    return Finished();
  }
  bool complete = false;
  double progress = 1.0;
  long cycle = 0;
  if (duration <= 0) {
    complete = true;
    cycle = std::max(1, loops) - 1;
  } else if (loops >= 0 && Clock::Reached(local, duration * std::max(1, loops))) {
    complete = true;
    cycle = std::max(1, loops) - 1;
  } else {
    double cycles = local / duration;
    cycle = static_cast<long>(std::floor(cycles));
    progress = cycles - static_cast<double>(cycle);
  }
  if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1.0 - progress;
  Apply(progress >= 1.0 ? 1.0f : engine::Evaluate(ease, static_cast<float>(progress)));
  if (Finished()) return true;
  if (onUpdate) onUpdate();
  if (complete) Finish();
  return Finished();
}

void TweenCore::Finish() {
  if (Finished()) return;
  done = true;
  for (auto& fn : std::vector<std::function<void()>>(onComplete)) fn();
}

void TweenCore::CompleteNow() {
  if (Finished()) return;
  if (loops < 0) loops = 1;
  Evaluate(TotalDuration() + 1.0);
}

// ---- Sequence ----

void SequenceCore::Add(double start, std::shared_ptr<TweenCore> step, std::function<void()> fn) {
  Item item;
  item.start = start;
  item.callback = std::move(fn);
  if (step) {
    step->inSequence = true;
    if (!hasLink && step->hasLink) {
      link = step->link;
      hasLink = true;
    }
    duration = std::max(duration, start + step->TotalDuration());
  } else {
    duration = std::max(duration, start);
  }
  item.step = std::move(step);
  if (!items.empty() && items.back().start > start) sorted = false;
  items.push_back(std::move(item));
}

bool SequenceCore::PlayChildren(double local, bool toEnd) {
  if (!sorted) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    sorted = true;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    if (!toEnd && !Clock::Reached(local, items[i].start)) break;
    if (items[i].step) {
      std::shared_ptr<TweenCore> step = items[i].step;
      if (!step->Finished()) {
        if (toEnd) {
          step->CompleteNow();  // also ends endless loops
        } else {
          step->Evaluate(local - items[i].start);
        }
      }
    } else if (!items[i].fired) {
      items[i].fired = true;
      std::function<void()> fn = items[i].callback;
      if (fn) fn();
    }
    if (Finished()) return false;
  }
  return true;
}

}  // namespace detail

// ---- Handles ----

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  if (core_) core_->delay = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (core_) {
    core_->loops = count < 0 ? -1 : std::max(1, count);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetLink(Node* node) {
  if (core_) {
    core_->link = NodeRef<Node>(node);
    core_->hasLink = node != nullptr;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (core_ && fn) core_->onStart.push_back(std::move(fn));
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (core_) core_->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (core_ && fn) core_->onComplete.push_back(std::move(fn));
  return *this;
}

void Tween::Kill(bool complete) {
  if (!core_) return;
  if (complete) {
    core_->CompleteNow();
  } else {
    core_->KillSilently();
  }
}

void Tween::Complete() { Kill(true); }

namespace {

detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
  return static_cast<detail::SequenceCore*>(core.get());
}

}  // namespace

Sequence& Sequence::Append(const Tween& step) {
  if (!core_ || !step.Core()) return *this;
  auto* seq = AsSequence(core_);
  double start = seq->duration;
  seq->Add(start, step.Core(), nullptr);
  seq->lastStart = start;
  return *this;
}

Sequence& Sequence::Join(const Tween& step) {
  if (!core_ || !step.Core()) return *this;
  auto* seq = AsSequence(core_);
  seq->Add(seq->lastStart, step.Core(), nullptr);
  return *this;
}

Sequence& Sequence::Insert(double atTime, const Tween& step) {
  if (!core_ || !step.Core()) return *this;
  auto* seq = AsSequence(core_);
  seq->Add(std::max(0.0, atTime), step.Core(), nullptr);
  seq->lastStart = std::max(0.0, atTime);
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (!core_) return *this;
  auto* seq = AsSequence(core_);
  seq->lastStart = seq->duration;
  seq->duration += std::max(0.0, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
  if (!core_) return *this;
  auto* seq = AsSequence(core_);
  seconds = std::max(0.0, seconds);
  for (auto& item : seq->items) item.start += seconds;
  seq->duration += seconds;
  seq->lastStart += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (!core_) return *this;
  auto* seq = AsSequence(core_);
  seq->Add(seq->duration, nullptr, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(double atTime, std::function<void()> fn) {
  if (!core_) return *this;
  AsSequence(core_)->Add(std::max(0.0, atTime), nullptr, std::move(fn));
  return *this;
}

}  // namespace engine
