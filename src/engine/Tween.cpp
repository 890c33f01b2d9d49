/*
 * Plays tweens and sequences as a function of local time, and implements the handles that
 * configure them. Evaluate waits out the delay, captures start values once, maps the time to a
 * loop and a position in it, then either applies eased progress or passes the time on to a
 * sequence's children. Sequence builders place steps through Add, which keeps the timeline's
 * length, and children receive the sequence's time minus their own start. Callbacks may kill the
 * step that is running them, so Finished is checked again after user code has run. Handles share
 * the core with whoever drives it, and calls on an empty handle do nothing.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "engine/SequenceCore.h"

namespace engine {
namespace detail {

// A delay of 0.5 with three loops of 2 seconds gives 6.5.
double TweenCore::TotalDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + duration * std::max(1, loops);
}

// The end is exactly 1 whatever the curve returns there, which lets a value tween land on its
// target without rounding.
float TweenCore::Eased(double progress) const {
  if (progress >= 1.0) return 1.0f;
  float p = static_cast<float>(progress);
  return curve ? curve(p) : engine::Evaluate(ease, p);
}

// With duration 2 and three loops, local time 3 is cycle 1 at 1 second, backward under Yoyo. At
// the end the cycle stays on the last loop with the position at its full length, so two Yoyo loops
// finish at progress 0, back at the start value. A zero duration completes at once, even when
// endless.
TweenCore::Position TweenCore::PositionAt(double local) const {
  Position at;
  const int count = std::max(1, loops);
  if (duration <= 0) {
    at.complete = true;
    at.cycle = count - 1;
    at.pos = 0;
  } else if (loops >= 0 && Clock::Reached(local, duration * count)) {
    at.complete = true;
    at.cycle = count - 1;
    at.pos = duration;
  } else {
    double cycles = local / duration;
    at.cycle = static_cast<long>(std::floor(cycles));
    at.pos = local - static_cast<double>(at.cycle) * duration;
  }
  at.backward = loopType == LoopType::Yoyo && at.cycle % 2 == 1;
  return at;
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
    // Set before the callbacks so they cannot fire twice, and left set by Rewind, so later loops
    // reuse the captured start values. The list is copied because a callback may add to it. Begin
    // comes afterwards, so a value changed in OnStart is the one captured.
    begun = true;
    for (auto& fn : std::vector<std::function<void()>>(onStart)) fn();
    if (Finished()) return true;
    Begin();
  }
  Position at = PositionAt(local);
  if (IsSequence()) {
    if (at.cycle != cycle_) {
      // Close the loop we were in, then replay the timeline from its start.
      if (cycleBackward_) {
        SeekChildren(0);
      } else {
        // Playing to the end fires callbacks the last frame had not reached; this has to precede
        // RewindChildren, which clears their fired flags.
        PlayChildren(duration, true);
      }
      if (Finished()) return true;
      RewindChildren();
      cycle_ = at.cycle;
      cycleBackward_ = at.backward;
    }
    if (at.backward) {
      SeekChildren(duration - at.pos);
    } else {
      PlayChildren(at.pos, at.complete);
    }
  } else {
    double progress = duration > 0 ? at.pos / duration : 1.0;
    if (at.backward) progress = 1.0 - progress;
    Apply(Eased(progress));
  }
  if (Finished()) return true;
  // OnUpdate sees the final value before OnComplete runs, and may still kill the step, in which
  // case Finish does nothing.
  if (onUpdate) onUpdate();
  if (at.complete) Finish();
  return Finished();
}

void TweenCore::Seek(double t) {
  // Without captured start values there is nothing to show. A step that is done, unlike a killed
  // one, can still be sought, since a backward pass runs over finished children.
  if (!begun || killed) return;
  Position at = PositionAt(std::max(0.0, t - delay));
  if (IsSequence()) {
    SeekChildren(at.backward ? duration - at.pos : at.pos);
    return;
  }
  double progress = duration > 0 ? at.pos / duration : 1.0;
  if (at.backward) progress = 1.0 - progress;
  Apply(Eased(progress));
}

void TweenCore::Rewind() {
  // Killing is permanent: a killed step stays out of every later loop.
  if (killed) return;
  done = false;
  cycle_ = 0;
  cycleBackward_ = false;
  RewindChildren();
}

void TweenCore::Finish() {
  if (Finished()) return;
  // Marked first, so a callback that calls Complete or Kill on this same tween finds it finished
  // and does not start a second round.
  done = true;
  for (auto& fn : std::vector<std::function<void()>>(onComplete)) fn();
}

void TweenCore::CompleteNow() {
  if (Finished()) return;
  // An endless tween has no end to jump to, so it is cut to one loop. Going through Evaluate means
  // a step that never began still runs OnStart and captures its start, and one whose node is gone
  // ends silently.
  if (loops < 0) loops = 1;
  Evaluate(TotalDuration() + 1.0);
}

// ---- Sequence ----

void SequenceCore::Add(double start, std::shared_ptr<TweenCore> step, std::function<void()> fn) {
  // The step's length is read once, here, so its delay and loops have to be set before it is
  // added. An endless step makes the sequence's duration infinite.
  Item item;
  item.start = start;
  item.callback = std::move(fn);
  if (step) {
    // From here on the manager skips the step and drops it from its list; the sequence's shared
    // pointer keeps it alive.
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
    // Stable, so items with the same start play in the order they were added.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.start < b.start; });
    sorted = true;
  }
  // Indexed, with the step and callback copied out, because user code may add items and move the
  // vector's storage. The order by start lets the loop stop at the first item not reached. At
  // local time 0.5, a step starting at 0.3 is evaluated at 0.2.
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

void SequenceCore::SeekChildren(double local) {
  // Steps not yet reached show their start values, latest first, so that in a
  // chain on one property the step under way has the last word.
  for (size_t i = items.size(); i-- > 0;) {
    if (items[i].step && items[i].start > local) items[i].step->Seek(0);
  }
  // Reached steps go earliest first, so the one that started last writes last. In a chain of A
  // from 0 to 1 and B from 1 to 2, at 0.5 B's start value is written first and A's current value
  // replaces it.
  for (Item& item : items) {
    if (item.step && item.start <= local) item.step->Seek(local - item.start);
  }
}

void SequenceCore::RewindChildren() {
  for (Item& item : items) {
    item.fired = false;
    if (item.step) item.step->Rewind();
  }
}

}  // namespace detail

// ---- Handles ----

Tween& Tween::SetEase(Ease ease) {
  if (core_) core_->ease = ease;
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  if (core_) core_->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (core_) core_->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  if (core_) core_->delay = std::max(0.0, seconds);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (core_) {
    // Any negative count means endless, and 0 becomes one loop.
    core_->loops = count < 0 ? -1 : std::max(1, count);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetLink(Node* node) {
  if (core_) {
    core_->link = NodeRef<Node>(node);
    // Null removes the link; a sequence can then adopt one from a step added later.
    core_->hasLink = node != nullptr;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  // Empty functions are dropped because the stored ones are called without a check.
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

// The cast is unchecked, so a non-empty Sequence handle must hold a SequenceCore.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
  return static_cast<detail::SequenceCore*>(core.get());
}

}  // namespace

Sequence& Sequence::Append(const Tween& step) {
  if (!core_ || !step.Core()) return *this;
  auto* seq = AsSequence(core_);
  // Read before Add extends the duration. Appending 1 second and then 2 starts the second step at
  // 1, where a following Join also lands.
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
  // A Join after an interval therefore starts with the gap, not after it.
  seq->lastStart = seq->duration;
  seq->duration += std::max(0.0, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(double seconds) {
  if (!core_) return *this;
  auto* seq = AsSequence(core_);
  seconds = std::max(0.0, seconds);
  // Items, duration and lastStart shift together, so gaps between steps and the target of the next
  // Join are kept.
  for (auto& item : seq->items) item.start += seconds;
  seq->duration += seconds;
  seq->lastStart += seconds;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (!core_) return *this;
  auto* seq = AsSequence(core_);
  // lastStart is left alone, so a Join after a callback still pairs with the step before it.
  seq->Add(seq->duration, nullptr, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(double atTime, std::function<void()> fn) {
  if (!core_) return *this;
  AsSequence(core_)->Add(std::max(0.0, atTime), nullptr, std::move(fn));
  return *this;
}

}  // namespace engine
