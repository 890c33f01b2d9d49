// Backgrounds: animated or still by the phone's memory, changed only with the
// background word; every background word has a drawn scenery; clouds drift
// and wrap; birds fly about every 33 s.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "engine/Random.h"
#include "engine/World.h"
#include "presentation/BackgroundControl.h"
#include "presentation/BackgroundScenery.h"
#include "presentation/DynamicBirdController.h"
#include "presentation/DynamicCloud.h"

namespace letterfall {
namespace {

// Serves as the control's source of the current series. A test changes bgimg and calls
// SetBackgroundImage() to show another background.
struct BackgroundFixture : SeriesInPlay {
  std::string bgimg = "PINE.jpg";
  engine::World world;
  BackgroundControl* control = nullptr;

  BackgroundFixture() {
    control = world.Root().CreateChild<BackgroundControl>(*this);
    world.StepFrames(1);
  }
  // Builds a new series at every call, so a changed bgimg is seen at the next request.
  std::shared_ptr<WordSeries> CurrentSeries() const override {
    auto series = std::make_shared<WordSeries>();
    series->bgimg = bgimg;
    return series;
  }
};

TEST(Background, AStrongPhoneShowsTheAnimatedSceneryOnce) {
  BackgroundFixture f;
  f.control->SetBackgroundImage();
  engine::Node* animated = f.control->lastSeriesBackgroundObject;
  ASSERT_NE(animated, nullptr);
  // The background word is the file name without its extension: PINE.jpg gives PINE.
  EXPECT_EQ(animated->Name(), "DynamicBG_PINE");
  EXPECT_NE(animated->FindOfType<DynamicCloud>(), nullptr);
  EXPECT_NE(animated->FindOfType<DynamicBirdController>(), nullptr);
  EXPECT_TRUE(f.control->pictureName.empty());
  // The scenery hangs under backgroundImage, whose own colour turns transparent so that only the
  // scenery is seen.
  EXPECT_FLOAT_EQ(f.control->backgroundImage->color.a, 0.0f);
  f.control->SetBackgroundImage();  // same word: nothing rebuilt
  EXPECT_EQ(f.control->lastSeriesBackgroundObject, animated);

  f.bgimg = "SHORE.jpg";
  f.control->SetBackgroundImage();
  // Gives the replaced scenery a frame to leave the tree; the single child checked below is then
  // the new one.
  f.world.StepFrames(1);
  EXPECT_EQ(f.control->lastSeriesBackgroundObject->Name(), "DynamicBG_SHORE");
  EXPECT_EQ(f.control->backgroundImage->ChildCount(), 1u);
}

TEST(Background, ASmallPhoneShowsTheStillPicture) {
  BackgroundFixture f;
  // Has to be set before SetBackgroundImage(), which chooses between animation and picture.
  f.control->highPerformance = false;  // a 1.5 GB phone
  f.control->SetBackgroundImage();
  EXPECT_EQ(f.control->pictureName, "bg/PINE");
  EXPECT_EQ(f.control->lastSeriesBackgroundObject, nullptr);
  EXPECT_EQ(f.control->backgroundImage->color, engine::Color::White());
  auto* still = f.control->backgroundImage->FindOfType<BackgroundScenery>();
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->Word(), "PINE");
}

TEST(Background, AWordWithoutAnimationFallsBackToThePicture) {
  BackgroundFixture f;
  f.bgimg = "NOWHERE.jpg";
  f.control->SetBackgroundImage();
  // The picture name is set even though this word has no drawn scenery either.
  EXPECT_EQ(f.control->pictureName, "bg/NOWHERE");
  EXPECT_EQ(f.control->lastSeriesBackgroundObject, nullptr);
}

TEST(BackgroundScenery, EveryBackgroundWordHasItsOwnLook) {
  const char* words[] = {"RISE",  "GROW",   "SHINE", "DEW",   "FLOW",  "FOG",   "PINE",  "LIFE",
                         "BARK",  "THICK",  "WILD",  "COVER", "ARCH",  "CLIFF", "WIND",  "RAVINE",
                         "PASS",  "PILLAR", "CLOUD", "RAYS",  "DUSK",  "SUN",   "VIVID", "RED",
                         "SHORE", "FROND",  "PALM",  "BEACH", "COAST", "CREST", "FJORD", "CLIMB",
                         "SCALE", "PEAK",   "FALL",  "FIELD", "FROST", "CHILL", "BITE",  "FLAKE",
                         "WHITE", "BLOOM",  "PETAL", "LILY",  "SEED",  "VINE",  "LUSH",  "GREEN"};
  std::set<std::string> skies;
  for (const char* word : words) {
    ASSERT_TRUE(BackgroundScenery::HasStyle(word)) << word;
    BackgroundScenery scenery(word);
    // The look is judged by two colours joined, so two words may share a sky or a foreground but
    // not both.
    skies.insert(scenery.GetPalette().skyTop.ToHex() + scenery.GetPalette().near.ToHex());
  }
  // A set drops duplicates, so fewer than 48 entries means that two words look alike.
  EXPECT_EQ(skies.size(), std::size(words));
  EXPECT_FALSE(BackgroundScenery::HasStyle("NOWHERE"));
}

TEST(DynamicCloud, EntersFromOutsideFadesInThenDriftsAndWraps) {
  engine::World world;
  auto* sky = world.Root().CreateChild<engine::Node>("Sky");
  // The cloud takes its course from its parent's width, so the sky must span the 1080 units of the
  // canvas first.
  sky->StretchToParent();
  auto* cloud = sky->CreateChild<DynamicCloud>(0.05f);  // 54 units a second
  world.StepFrames(1);
  // Half the width plus a margin of 170 puts the cloud outside the screen; from edge to edge it
  // travels 2 * 710 = 1420 units.
  const float edge = 540 + 170;
  EXPECT_FLOAT_EQ(cloud->width, 1080);
  EXPECT_FLOAT_EQ(cloud->cloudSpeed, 54);
  EXPECT_FLOAT_EQ(cloud->LocalPosition().x, -edge);
  EXPECT_FLOAT_EQ(cloud->opacity, 0);
  world.StepSeconds(0.95);
  EXPECT_FLOAT_EQ(cloud->LocalPosition().x, -edge);  // still waiting
  // Two seconds have now passed: one of waiting and one of drifting, which at 54 units a second is
  // 54 units.
  world.StepSeconds(1.05);
  EXPECT_FLOAT_EQ(cloud->opacity, 1);
  EXPECT_NEAR(cloud->LocalPosition().x, -edge + 54, 2);
  // Stops half a second, or 27 units, short of the far edge. The next second carries the cloud 27
  // units past the wrap, so both margins of 40 hold.
  world.StepSeconds((1420.0 - 54) / 54 - 0.5);
  EXPECT_GT(cloud->LocalPosition().x, edge - 40);
  world.StepSeconds(1.0);
  EXPECT_LT(cloud->LocalPosition().x, -edge + 40);  // wrapped to the entry edge

  auto* back = sky->CreateChild<DynamicCloud>(-0.5f);
  world.StepFrames(1);
  EXPECT_FLOAT_EQ(back->LocalPosition().x, edge);
  // One second of waiting, one crossing at 540 units a second and 0.1 s more: the cloud has
  // wrapped and is 54 units in from its entry edge.
  world.StepSeconds(1.0 + 1420.0 / 540 + 0.1);
  EXPECT_GT(back->LocalPosition().x, edge - 60);
}

TEST(DynamicCloud, CloudsMoveTogetherOnTheSceneryBeatKeepingTheirCourse) {
  engine::World world;
  auto* sky = world.Root().CreateChild<engine::Node>("Sky");
  sky->StretchToParent();
  auto* slow = sky->CreateChild<DynamicCloud>(0.02f);
  auto* fast = sky->CreateChild<DynamicCloud>(-0.05f);
  world.StepSeconds(1.5);  // both drift now
  int moves = 0;
  for (int frame = 0; frame < 60; ++frame) {
    const float slowAt = slow->LocalPosition().x, fastAt = fast->LocalPosition().x;
    world.StepFrames(1);
    const bool slowMoved = slow->LocalPosition().x != slowAt;
    // Both clouds must move in the same frame or both stand still, though their speeds and
    // directions differ.
    EXPECT_EQ(slowMoved, fast->LocalPosition().x != fastAt) << frame;
    moves += slowMoved;
  }
  EXPECT_EQ(moves, 20);  // a third of the frames, evenly
  // On a beat a cloud stands where the whole time since its start put it.
  const double drifted = world.Time() - slow->startTime - 1.0;
  // The first second is the wait, so it is taken off the drift time. The tolerance is the way
  // covered in a twentieth of a second, about 1.08 units.
  EXPECT_NEAR(slow->LocalPosition().x, -(540 + 170) + 0.02 * 1080 * drifted, 0.02 * 1080 / 20.0);
}

TEST(DynamicBirds, OneFlockFliesAboutEvery33Seconds) {
  // A fixed seed makes the gaps between flights the same in each run.
  engine::Random random(99);
  engine::Random::SetCurrent(&random);
  engine::World world;
  auto* area = world.Root().CreateChild<engine::Node>("Area");
  area->StretchToParent();
  auto* birds = area->CreateChild<DynamicBirdController>();
  birds->crowd.push_back(area->CreateChild<BirdFlock>(5, true, 1300.0f, 1u));
  birds->crowd.push_back(area->CreateChild<BirdFlock>(3, false, 1100.0f, 2u));
  world.StepFrames(2);
  EXPECT_TRUE(birds->crowd[0]->IsPlaying() || birds->crowd[1]->IsPlaying());
  double last = world.Time();
  double next = birds->nextPlayTime;
  // The gap is 33 s give or take a tenth, so 29.7 to 36.3 s. The extra 0.05 s is for the frames
  // stepped between the choice of the time and this reading.
  EXPECT_GE(next - last, 33 * 0.9 - 0.05);
  EXPECT_LE(next - last, 33 * 1.1 + 0.05);
  int plays = 1;
  // 400 seconds at 60 frames a second. A changed nextPlayTime is the sign that a flock has just
  // set off.
  for (int i = 0; i < 60 * 400; ++i) {
    const double before = birds->nextPlayTime;
    world.StepFrames(1);
    if (birds->nextPlayTime != before) {
      ++plays;
      const double gap = birds->nextPlayTime - world.Time();
      EXPECT_GE(gap, 33 * 0.9 - 1e-6);
      EXPECT_LE(gap, 33 * 1.1 + 1e-6);
    }
  }
  // Gaps of 29.7 to 36.3 s fit 11 to 13 times into 400 s. With the first flight that makes 12 to
  // 14, so the lower bound has one to spare.
  EXPECT_GE(plays, 11);
  EXPECT_LE(plays, 14);
  // The current generator is a pointer to a local, so it must be taken back before the test
  // returns.
  engine::Random::SetCurrent(nullptr);
}

}  // namespace
}  // namespace letterfall
