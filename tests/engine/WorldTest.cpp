/*
 * Steps a World by hand and checks what its callbacks and clocks report. In the frame test every
 * callback appends a word to one shared journal, so the order of phases becomes a plain comparison
 * of two lists. The other tests check which world is current as worlds come and go, and how scaled
 * and unscaled time drift apart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

class Recorder : public Node {
 public:
  explicit Recorder(Journal* journal) : Node("Recorder"), journal_(journal) {}

 protected:
  void OnStart() override { journal_->push_back("start"); }
  void OnUpdate(float) override { journal_->push_back("update"); }
  void OnDestroy() override { journal_->push_back("destroy"); }

 private:
  Journal* journal_;
};

Co Routine(Journal* journal) {
  co_await NextFrame();
  journal->push_back("coroutine");
  co_await EndOfFrame();
  journal->push_back("end of frame");
}

TEST(WorldTest, OneFrameRunsItsPhasesInTheDocumentedOrder) {
  // Declared before the world so that it is destroyed after it: the node, the coroutine and the
  // lambdas all point to it.
  Journal journal;
  World world;
  auto* node = world.Root().CreateChild<Recorder>(&journal);
  Connection begin = world.onFrameBegin.Connect([&](float) { journal.push_back("frame begin"); });
  Connection end = world.onFrameEnd.Connect([&] { journal.push_back("frame end"); });
  node->Invoke("call", 0, [&] { journal.push_back("delayed call"); });
  node->StartCoroutine(Routine(&journal));
  world.Tweens().Float(0, 1, 0, [&](float) { journal.push_back("tween"); });
  world.Step(World::kFrameTime);
  // Started between frames, the coroutine's "next frame" is this one.
  EXPECT_EQ(journal, (Journal{"frame begin", "start", "update", "delayed call", "coroutine",
                              "tween", "end of frame", "frame end"}));
  // Emptied so that the second list shows the second frame alone.
  journal.clear();
  node->Destroy();  // marked nodes are no longer updated
  world.Step(World::kFrameTime);
  EXPECT_EQ(journal, (Journal{"frame begin", "destroy", "frame end"}));
}

TEST(WorldTest, FirstWorldIsCurrentUntilItDies) {
  EXPECT_EQ(World::Current(), nullptr);
  {
    World first;
    World second;
    EXPECT_EQ(World::Current(), &first);
  }
  EXPECT_EQ(World::Current(), nullptr);
}

TEST(WorldTest, TimeScaleSlowsScaledTimeOnly) {
  World world;
  world.GetClock().SetTimeScale(0.5);
  // Sixty frames make one unscaled second, which the scale of 0.5 turns into 0.5 scaled seconds.
  world.StepFrames(60);
  EXPECT_NEAR(world.Time(), 0.5, 1e-9);
  EXPECT_NEAR(world.GetClock().UnscaledTime(), 1.0, 1e-9);
}

}  // namespace
}  // namespace engine
