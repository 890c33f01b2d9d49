// Cost of one frame of the engine core: the update walk, delayed calls and
// tweens, at the scale of a busy screen.
#include <benchmark/benchmark.h>

#include "engine/World.h"

namespace {

// 1,000 nodes each with an endless tween and a call repeating every frame.
void BM_FrameWithTweensAndCalls(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  int calls = 0;
  for (int i = 0; i < count; ++i) {
    engine::Node* node = world.Root().CreateChild<engine::Node>("N");
    world.Tweens()
        .LocalMove(node, {static_cast<float>(i), 100.0f}, 0.5 + (i % 7) * 0.1)
        .SetLoops(-1, engine::LoopType::Yoyo);
    node->InvokeRepeating("Tick", 0.0, engine::World::kFrameTime, [&calls] { ++calls; });
  }
  world.Step(engine::World::kFrameTime);
  for (auto _ : state) {
    world.Step(engine::World::kFrameTime);
  }
  benchmark::DoNotOptimize(calls);
  state.counters["tweens"] = static_cast<double>(world.Tweens().ActiveCount());
  state.counters["calls"] = static_cast<double>(world.GetScheduler().PendingCallCount());
}
BENCHMARK(BM_FrameWithTweensAndCalls)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A sequence per node: the shape of the tray shuffle (20 short steps).
void BM_FrameWithShuffleSequences(benchmark::State& state) {
  engine::World world;
  std::vector<engine::Node*> nodes;
  for (int i = 0; i < 100; ++i) nodes.push_back(world.Root().CreateChild<engine::Node>("Key"));
  for (auto _ : state) {
    state.PauseTiming();
    for (engine::Node* node : nodes) {
      engine::Sequence seq = world.Tweens().NewSequence();
      for (int s = 1; s <= 20; ++s) {
        seq.Append(world.Tweens().LocalMove(node, {s * 5.0f, s * 2.0f}, 0.3 / 20));
      }
    }
    state.ResumeTiming();
    for (int f = 0; f < 20; ++f) world.Step(engine::World::kFrameTime);
  }
}
BENCHMARK(BM_FrameWithShuffleSequences)->Unit(benchmark::kMicrosecond);

}  // namespace
