/*
 * Builds tweens from getter and setter functions, registers them with their creation times, and
 * advances them from the clock. The public factories go through MakeValue, MakeNodeValue or
 * MakePath and then Add, while NewSequence registers its own core. Advance gives each running
 * top-level tween the time since its start and removes the finished ones afterwards. Killing only
 * marks a tween, so the list never shrinks while callbacks are running. Steps taken over by a
 * sequence are skipped throughout and leave the list at the next Advance.
 */
#include "engine/TweenManager.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/SequenceCore.h"

namespace engine {
namespace {

// Not clamped, so an ease that overshoots carries through: from 10 to 20 at 1.1 gives 21.
float LerpValue(float a, float b, float t) { return a + (b - a) * t; }
Vector2 LerpValue(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
Color LerpValue(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Interpolates one value of type V, using the LerpValue overload for that type. The start is read
// when the step begins, so a tween in a sequence picks up what earlier steps left behind.
template <typename V>
class ValueTween : public detail::TweenCore {
 public:
  std::function<V()> getter;
  std::function<void(V)> setter;
  V from{};
  V to{};

 protected:
  void Begin() override {
    // Without a getter, from keeps the value set at creation, as Float needs.
    if (getter) from = getter();
  }
  void Apply(float eased) override {
    // Writes the target itself at 1, because a + (b - a) can miss b by a rounding error.
    if (setter) setter(eased == 1.0f ? to : LerpValue(from, to, eased));
  }
};

// Even speed along the polyline from the start position through the points.
class PathTween : public detail::TweenCore {
 public:
  std::function<Vector2()> getter;
  std::function<void(Vector2)> setter;
  std::vector<Vector2> points;

 protected:
  void Begin() override {
    // lengths_ runs parallel to polyline_ and holds the distance from the start to each vertex.
    // From (0,0) through (3,4) and (3,10) it is 0, 5, 11.
    polyline_.clear();
    polyline_.push_back(getter());
    polyline_.insert(polyline_.end(), points.begin(), points.end());
    lengths_.assign(1, 0.0f);
    for (size_t i = 1; i < polyline_.size(); ++i) {
      lengths_.push_back(lengths_.back() + Vector2::Distance(polyline_[i - 1], polyline_[i]));
    }
  }
  void Apply(float eased) override {
    // Unlike a value tween, a path does not overshoot: eases that leave 0..1 hold at its ends.
    float t = std::clamp(eased, 0.0f, 1.0f);
    // A path of zero length has no segment to divide by, so the node stays at the front until the
    // end is reached.
    if (t >= 1.0f || lengths_.back() <= 0.0f) {
      setter(t >= 1.0f ? polyline_.back() : polyline_.front());
      return;
    }
    float distance = t * lengths_.back();
    // Finds the first vertex strictly beyond the distance. With lengths 0, 5, 11 and t 0.5, the
    // distance 5.5 gives i = 2 and f = 0.5 / 6, about 0.08 along the second segment. As
    // lengths_[0] is 0 and the distance is not negative, i is at least 1 and i - 1 is valid.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
    size_t i = static_cast<size_t>(it - lengths_.begin());
    if (i >= polyline_.size()) {
      setter(polyline_.back());
      return;
    }
    float span = lengths_[i] - lengths_[i - 1];
    float f = span > 0 ? (distance - lengths_[i - 1]) / span : 1.0f;
    setter(Vector2::Lerp(polyline_[i - 1], polyline_[i], f));
  }

 private:
  std::vector<Vector2> polyline_;
  std::vector<float> lengths_;
};

template <typename V>
std::shared_ptr<ValueTween<V>> MakeValue(std::function<V()> getter, std::function<void(V)> setter,
                                         V to, double duration) {
  auto core = std::make_shared<ValueTween<V>>();
  core->getter = std::move(getter);
  core->setter = std::move(setter);
  core->to = to;
  // A negative duration becomes 0, which makes the tween finish on its first evaluation.
  core->duration = std::max(0.0, duration);
  return core;
}

template <typename V, typename Get, typename Set>
std::shared_ptr<ValueTween<V>> MakeNodeValue(Node* node, Get get, Set set, V to, double duration) {
  // The closures hold a NodeRef, not the raw pointer, so a node deleted mid-tween is noticed:
  // reads give a default value and writes are dropped. The same reference becomes the link that
  // ends the tween.
  NodeRef<Node> ref(node);
  auto core = MakeValue<V>(
      [ref, get]() {
        Node* n = ref.Get();
        return n ? get(*n) : V{};
      },
      [ref, set](V value) {
        if (Node* n = ref.Get()) set(*n, value);
      },
      to, duration);
  core->link = ref;
  core->hasLink = node != nullptr;
  return core;
}

}  // namespace

// Only a reference is kept, so the clock must outlive the manager.
TweenManager::TweenManager(const Clock& clock) : clock_(clock) {}

TweenManager::~TweenManager() = default;

Tween TweenManager::Add(std::shared_ptr<detail::TweenCore> core) {
  // Both clocks are stamped because SetUnscaledTime can be called on the returned handle later.
  // The list and the handle share the core, so settings chained after creation still take effect.
  core->startTime = clock_.Time();
  core->startUnscaledTime = clock_.UnscaledTime();
  tweens_.push_back(core);
  return Tween(std::move(core));
}

Tween TweenManager::Float(float from, float to, double duration,
                          std::function<void(float)> setter) {
  auto core = MakeValue<float>(nullptr, std::move(setter), to, duration);
  // Set directly, since there is no getter to read a start from.
  core->from = from;
  return Add(core);
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                       double duration) {
  return Add(MakeValue<float>(std::move(getter), std::move(setter), to, duration));
}

Tween TweenManager::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                       Vector2 to, double duration) {
  return Add(MakeValue<Vector2>(std::move(getter), std::move(setter), to, duration));
}

Tween TweenManager::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                       double duration) {
  return Add(MakeValue<Color>(std::move(getter), std::move(setter), to, duration));
}

Tween TweenManager::Move(Node* node, Vector2 worldTo, double duration) {
  // Both ends are world positions and the result is written as one, so a parent moving meanwhile
  // does not shift the path.
  return Add(MakeNodeValue(
      node, [](Node& n) { return n.WorldPosition(); },
      [](Node& n, Vector2 v) { n.SetWorldPosition(v); }, worldTo, duration));
}

Tween TweenManager::LocalMove(Node* node, Vector2 to, double duration) {
  return Add(MakeNodeValue(
      node, [](Node& n) { return n.LocalPosition(); },
      [](Node& n, Vector2 v) { n.SetLocalPosition(v); }, to, duration));
}

Tween TweenManager::AnchorPos(Node* node, Vector2 to, double duration) {
  return Add(MakeNodeValue(
      node, [](Node& n) { return n.anchoredPosition; },
      [](Node& n, Vector2 v) { n.anchoredPosition = v; }, to, duration));
}

Tween TweenManager::Scale(Node* node, Vector2 to, double duration) {
  return Add(MakeNodeValue(
      node, [](Node& n) { return n.localScale; }, [](Node& n, Vector2 v) { n.localScale = v; }, to,
      duration));
}

Tween TweenManager::Scale(Node* node, float to, double duration) {
  return Scale(node, Vector2{to, to}, duration);
}

Tween TweenManager::Rotate(Node* node, float degrees, double duration) {
  // Degrees are interpolated as plain numbers, with no shortest way round: 350 to 10 turns back
  // through 180.
  return Add(MakeNodeValue(
      node, [](Node& n) { return n.localRotation; }, [](Node& n, float v) { n.localRotation = v; },
      degrees, duration));
}

Tween TweenManager::Size(Node* node, Vector2 to, double duration) {
  return Add(MakeNodeValue(
      node, [](Node& n) { return n.sizeDelta; }, [](Node& n, Vector2 v) { n.sizeDelta = v; }, to,
      duration));
}

Tween TweenManager::Fade(Node* node, float opacity, double duration) {
  return Add(MakeNodeValue(
      node, [](Node& n) { return n.opacity; }, [](Node& n, float v) { n.opacity = v; }, opacity,
      duration));
}

Tween TweenManager::ColorTo(Node* node, Color to, double duration) {
  return Add(MakeNodeValue(
      node, [](Node& n) { return n.color; }, [](Node& n, Color v) { n.color = v; }, to, duration));
}

namespace {

std::shared_ptr<PathTween> MakePath(Node* node, std::vector<Vector2> points, double duration,
                                    bool world) {
  NodeRef<Node> ref(node);
  auto core = std::make_shared<PathTween>();
  // The start point and the points in the list have to be in the same space, so one flag picks
  // world or local for both reading and writing.
  core->getter = [ref, world]() {
    Node* n = ref.Get();
    if (!n) return Vector2{};
    return world ? n->WorldPosition() : n->LocalPosition();
  };
  core->setter = [ref, world](Vector2 v) {
    Node* n = ref.Get();
    if (!n) return;
    if (world) {
      n->SetWorldPosition(v);
    } else {
      n->SetLocalPosition(v);
    }
  };
  core->points = std::move(points);
  core->duration = std::max(0.0, duration);
  core->link = ref;
  core->hasLink = node != nullptr;
  return core;
}

}  // namespace

Tween TweenManager::LocalPath(Node* node, std::vector<Vector2> points, double duration) {
  return Add(MakePath(node, std::move(points), duration, false));
}

Tween TweenManager::Path(Node* node, std::vector<Vector2> worldPoints, double duration) {
  return Add(MakePath(node, std::move(worldPoints), duration, true));
}

Sequence TweenManager::NewSequence() {
  // Registered here instead of through Add, which would return a plain Tween. The sequence's time
  // runs from this moment, not from its first step.
  auto core = std::make_shared<detail::SequenceCore>();
  core->ease = Ease::Linear;
  core->startTime = clock_.Time();
  core->startUnscaledTime = clock_.UnscaledTime();
  tweens_.push_back(core);
  return Sequence(std::move(core));
}

void TweenManager::KillTweensOf(const Node* node, bool complete) {
  // Indexed, with the size read again each round and the core copied, because completion callbacks
  // may create tweens and move the storage.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<detail::TweenCore> core = tweens_[i];
    // A step inside a sequence is left alone even if it is linked to the node; the sequence is
    // ended only if its own link is that node.
    if (core->inSequence || core->Finished() || !core->hasLink || core->link.Get() != node)
      continue;
    if (complete) {
      core->CompleteNow();
    } else {
      core->KillSilently();
    }
  }
}

void TweenManager::KillAll() {
  // Only marked: this may run from a callback inside Advance.
  for (auto& core : tweens_) core->KillSilently();
}

bool TweenManager::IsTweening(const Node* node) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [node](const auto& core) {
    // A node animated only by a step of a sequence linked elsewhere counts as not tweening.
    return !core->inSequence && !core->Finished() && core->hasLink && core->link.Get() == node;
  });
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& core) {
    return !core->inSequence && !core->Finished();
  }));
}

namespace {

// A tween with no link counts as shown, while one whose node has been deleted does not, although
// it stays unfinished until the next Advance.
bool IsShown(const detail::TweenCore& core) {
  if (core.inSequence || core.Finished()) return false;
  const Node* node = core.hasLink ? core.link.Get() : nullptr;
  return !core.hasLink || (node && node->ActiveInHierarchy());
}

// Looks at the tween's own loops only, so a sequence is judged by its loop count and not by its
// steps.
bool Endless(const detail::TweenCore& core) { return core.loops < 0; }

}  // namespace

TweenManager::Shown TweenManager::ShownCounts() const {
  Shown shown;
  for (const auto& core : tweens_) {
    if (!IsShown(*core)) continue;
    ++(Endless(*core) ? shown.endless : shown.ending);
  }
  return shown;
}

std::vector<const Node*> TweenManager::ShownTargets() const {
  std::vector<const Node*> targets;
  for (const auto& core : tweens_) {
    if (IsShown(*core)) targets.push_back(core->hasLink ? core->link.Get() : nullptr);
  }
  return targets;
}

void TweenManager::HoldEndless(bool hold) {
  // A repeated hold must not move heldAt_, or the time already spent standing would be lost on
  // release.
  if (hold == holding_) return;
  holding_ = hold;
  if (hold) {
    heldAt_ = clock_.Time();
    heldAtUnscaled_ = clock_.UnscaledTime();
    return;
  }
  // Each loop's clock moves on by the time it stood (one made meanwhile
  // stood since it was made).
  for (const auto& core : tweens_) {
    if (core->inSequence || !Endless(*core)) continue;
    // Held at 10 and released at 25, a loop started at 4 moves to 19, so its local time is 6 both
    // before and after. One made at 12 during the hold moves to 25 and begins at 0. Both clocks
    // are shifted because the tween may run on either.
    core->startTime += clock_.Time() - std::max(heldAt_, core->startTime);
    core->startUnscaledTime +=
        clock_.UnscaledTime() - std::max(heldAtUnscaled_, core->startUnscaledTime);
  }
}

void TweenManager::Advance() {
  const double now = clock_.Time();
  const double unscaledNow = clock_.UnscaledTime();
  // Fixed before the loop, so tweens created by callbacks get their first evaluation in the next
  // Advance. They may still move the vector's storage, hence the index and the copied pointer.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<detail::TweenCore> core = tweens_[i];
    if (core->inSequence || core->Finished()) continue;
    if (holding_ && Endless(*core)) continue;
    // Computed from the start time instead of summing frame steps, so no error builds up.
    core->Evaluate(core->unscaled ? unscaledNow - core->startUnscaledTime : now - core->startTime);
  }
  // Removal waits until the loop is over, since erasing earlier would shift the indices still to
  // be visited.
  std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& core) {
    return core->inSequence || core->Finished();
  });
}

}  // namespace engine
