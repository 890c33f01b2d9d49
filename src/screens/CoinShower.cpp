/*
 * Builds coin flights from a smoothed path and parallel tweens for movement, fade and scale. Both
 * entry points compute three anchors, have the Bezier tool turn them into points, and split the
 * flight time evenly among those points. PlayArc works in world space with a coin handed to it,
 * while Play makes its coins and works in the parent's local space. Coins belong to the parent
 * node and destroy themselves at the end, so callers have nothing to release.
 */
#include "screens/CoinShower.h"

#include <algorithm>
#include <memory>

#include "engine/GUIBezierPathTool.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall {

namespace {

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

}  // namespace

std::vector<engine::Vector2> CoinShower::Anchors(engine::Vector2 start, engine::Vector2 target) {
  // From (0, 200) to (100, 0) the corner is (0, 0) and the middle (50, 100), so the control point
  // is (30, 60), bending the path towards the lower left. If one end is itself that corner, the
  // three anchors lie on a straight line.
  engine::Vector2 corner{std::min(start.x, target.x), std::min(start.y, target.y)};
  engine::Vector2 middle = Lerp(start, target, 0.5f);
  return {start, Lerp(corner, middle, 0.6f), target};
}

std::vector<engine::Vector2> CoinShower::ArcAnchors(engine::Vector2 from, engine::Vector2 to,
                                                    float rise) {
  const engine::Vector2 middle = Lerp(from, to, 0.5f);
  // From (0, 0) to (100, 0) with rise 0.5 the middle anchor is (50, 50). The rise is added to y
  // whatever the flight's direction.
  return {from, {middle.x, middle.y + rise * engine::Vector2::Distance(from, to)}, to};
}

engine::Node* CoinShower::PlayArc(engine::Node* parent, engine::Vector2 from, engine::Vector2 to,
                                  const Arc& arc, std::unique_ptr<engine::Node> coin) {
  engine::World* world = parent ? parent->GetWorld() : nullptr;
  // On this early return the coin is still owned by the unique_ptr and is destroyed with it.
  if (!world || !coin) return nullptr;
  auto path =
      engine::GUIBezierPathTool::bezierPathForPoints(ArcAnchors(from, to, arc.rise), arc.segments);
  engine::Node* flying = parent->AddChild(std::move(coin));
  flying->SetName("FlyingCoin");
  flying->SetWorldPosition(from);
  flying->localScale = {arc.startScale, arc.startScale};
  flying->opacity = arc.startOpacity;
  // An empty path would divide by zero; otherwise the steps add up to the full duration.
  const double step = path.empty() ? arc.duration : arc.duration / path.size();
  const double half = arc.duration / 2;
  auto& tweens = world->Tweens();
  engine::Sequence move = tweens.NewSequence();
  for (const auto& point : path) move.Append(tweens.Move(flying, point, step));
  move.SetDelay(arc.delay);
  // The move, scale and fade share one delay and total duration, so the coin is removed as it
  // finishes fading out.
  move.AppendCallback([flying] { flying->Destroy(); });
  tweens.NewSequence()
      .Append(tweens.Scale(flying, arc.peakScale, half))
      .Append(tweens.Scale(flying, arc.startScale, half))
      .SetDelay(arc.delay);
  tweens.NewSequence()
      .Append(tweens.Fade(flying, 1.0f, half))
      .Append(tweens.Fade(flying, 0.0f, half))
      .SetDelay(arc.delay);
  return flying;
}

void CoinShower::Play(engine::Node* parent, engine::Vector2 from, float spread,
                      engine::Node* target, const Style& style, const Sources& sources) {
  engine::World* world = parent ? parent->GetWorld() : nullptr;
  if (!world || !target || !sources.makeCoin) return;
  auto random = [&](float lo, float hi) {
    // Without a random source the midpoint is used: the coins start exactly at `from`, and the
    // default scale is about 0.773.
    return sources.randomRange ? sources.randomRange(lo, hi) : (lo + hi) * 0.5f;
  };
  // The coins move with LocalMove, so the target's world position must first be brought into the
  // parent's space.
  engine::Vector2 targetLocal = parent->InverseTransformPoint(target->WorldPosition());
  for (int i = 0; i < kCoinCount; ++i) {
    engine::Node* coin = parent->AddChild(std::unique_ptr<engine::Node>(sources.makeCoin()));
    coin->SetName("Coin");
    float scale = random(style.minScale, style.maxScale);
    coin->localScale = {scale, scale};
    coin->opacity = 0;
    engine::Vector2 start{from.x + random(-spread * 0.5f, spread * 0.5f),
                          from.y + random(-spread * 0.5f, spread * 0.5f)};
    coin->SetLocalPosition(start);
    auto points = engine::GUIBezierPathTool::bezierPathForPoints(Anchors(start, targetLocal), 5);
    double delay = i * kStagger;
    double step = points.empty() ? style.duration : style.duration / points.size();
    auto& tweens = world->Tweens();
    engine::Sequence path = tweens.NewSequence();
    for (const auto& point : points) path.Append(tweens.LocalMove(coin, point, step));
    // The coin may be gone before the callbacks run, so they go through this reference and check
    // it instead of using the raw pointer.
    engine::NodeRef<engine::Node> ref(coin);
    // The sound function and names are copied because the callbacks run after Play returns, when
    // `sources` may no longer exist.
    auto playSound = sources.playSound;
    std::string arrive = sources.arriveSound;
    path.SetDelay(delay).OnComplete([ref, playSound, arrive] {
      if (playSound) playSound(arrive);
      if (engine::Node* landed = ref.Get())
        landed->Invoke("DestroyCoin", 0.1, [ref] {
          if (engine::Node* c = ref.Get()) c->Destroy();
        });
    });
    engine::Sequence fade = tweens.NewSequence();
    // With the default style the coin takes 0.4 s to appear and 0.1 s to vanish.
    fade.Append(tweens.Fade(coin, 1, style.duration * style.fadeInShare))
        .Append(tweens.Fade(coin, 0, style.duration * (1 - style.fadeInShare)))
        .SetDelay(delay);
    if (style.endScale >= 0) tweens.Scale(coin, style.endScale, style.duration).SetDelay(delay);
    std::string fly = sources.flySound;
    parent->Invoke("CoinSound" + std::to_string(i), delay, [playSound, fly] {
      if (playSound) playSound(fly);
    });
  }
}

}  // namespace letterfall
