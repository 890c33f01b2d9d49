#pragma once
// Handles to running tweens and sequences. A tween interpolates one value
// from where it stands when the tween begins (after its delay) to a target
// over a duration, with an ease (default OutQuad). Handles are cheap shared
// references; the TweenManager that made a tween drives it every frame.
//
// Time is measured from the frame the tween was created on, so a step that
// ends mid-frame hands its leftover time to the next step of a sequence and a
// sequence never drifts by a frame. A tween linked to a node (every node tween
// is linked to its target) ends silently, without callbacks, once that node is
// deleted.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Node.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

// One playable step: a value tween or a sequence.
class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Plays the step at local time t (seconds since it started, delay
  // included). Returns true once it has finished or been killed.
  bool Evaluate(double t);
  // Shows the values at local time t without callbacks or state changes
  // (a sequence playing backwards in a yoyo loop).
  void Seek(double t);
  // Ready to play again from the start, keeping the captured start values
  // (a sequence's next loop).
  void Rewind();
  // Jumps to the end: final values, remaining callbacks, OnComplete.
  void CompleteNow();
  void KillSilently() { killed = true; }
  bool Finished() const { return done || killed; }
  // Delay plus all loops; infinity for endless loops.
  double TotalDuration() const;
  bool LinkGone() const { return hasLink && link.Expired(); }

  double delay = 0;
  double duration = 0;
  Ease ease = kDefaultEase;
  std::function<float(float)> curve;  // replaces the ease when set
  bool unscaled = false;              // runs on unscaled time
  int loops = 1;                      // -1: endless
  LoopType loopType = LoopType::Restart;
  NodeRef<Node> link;
  bool hasLink = false;
  bool inSequence = false;
  bool begun = false;
  bool done = false;
  bool killed = false;
  double startTime = 0;          // clock time at creation (top-level tweens)
  double startUnscaledTime = 0;  // the same on the unscaled clock
  std::vector<std::function<void()>> onStart;
  std::vector<std::function<void()>> onComplete;
  std::function<void()> onUpdate;

 protected:
  // Called once when the step begins (captures start values).
  virtual void Begin() {}
  // Applies eased progress 0..1 of one loop.
  virtual void Apply(float eased) {}
  // Sequences play their children instead of a single progress value.
  virtual bool PlayChildren(double local, bool toEnd) { return true; }
  virtual void SeekChildren(double local) {}
  virtual void RewindChildren() {}
  virtual bool IsSequence() const { return false; }

 private:
  struct Position {
    long cycle = 0;
    double pos = 0;  // seconds into the cycle
    bool backward = false;
    bool complete = false;
  };
  Position PositionAt(double local) const;
  float Eased(double progress) const;
  void Finish();

  long cycle_ = 0;  // sequences: the loop being played
  bool cycleBackward_ = false;
};

}  // namespace detail

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  Tween& SetEase(Ease ease);
  // A custom curve from progress 0..1 to eased progress (an animation curve).
  Tween& SetEase(std::function<float(float)> curve);
  // Runs on unscaled time, unaffected by the clock's time scale.
  Tween& SetUnscaledTime(bool unscaled = true);
  Tween& SetDelay(double seconds);
  // count -1 loops forever. A looping sequence replays its timeline (Restart)
  // or plays it backwards every other time (Yoyo); its callbacks fire on the
  // forward passes only.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  // Ends silently when this node is deleted.
  Tween& SetLink(Node* node);
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);

  // Stops where it stands; with complete=true jumps to the end instead.
  void Kill(bool complete = false);
  // Jumps to the end at once, firing callbacks and OnComplete.
  void Complete();
  // Not yet finished, killed or completed.
  bool IsActive() const { return core_ && !core_->Finished(); }
  double Duration() const { return core_ ? core_->duration : 0; }
  explicit operator bool() const { return static_cast<bool>(core_); }

  const std::shared_ptr<detail::TweenCore>& Core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

// A timeline of steps. Build it in the frame it is created: Append puts a
// step after the current end, Join runs it alongside the previous step,
// Insert places it at a given time. A zero-length step (callback, instant
// tween) fires exactly once when the timeline reaches it, whatever the frame
// length. Unless SetLink names one, a sequence links to the target of the
// first node tween added, so it ends silently with that node.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : Tween(std::move(core)) {}

  Sequence& Append(const Tween& step);
  Sequence& Join(const Tween& step);
  Sequence& Insert(double atTime, const Tween& step);
  Sequence& AppendInterval(double seconds);
  Sequence& PrependInterval(double seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(double atTime, std::function<void()> fn);

  // Fluent setters returning the sequence.
  Sequence& SetLoops(int count, LoopType type = LoopType::Restart) {
    Tween::SetLoops(count, type);
    return *this;
  }
  Sequence& SetDelay(double seconds) {
    Tween::SetDelay(seconds);
    return *this;
  }
  Sequence& SetLink(Node* node) {
    Tween::SetLink(node);
    return *this;
  }
  Sequence& OnComplete(std::function<void()> fn) {
    Tween::OnComplete(std::move(fn));
    return *this;
  }
};

}  // namespace engine
