// A desktop window rests (no steps, no drawing) when nobody can see it:
// minimised or hidden at once, unfocused only after a while; the music
// pauses only while it is out of sight. One launch per data folder: a later
// one finds the running game and asks it to show its window.
#include <gtest/gtest.h>

#include <memory>

#include "../engine/TempDataFolder.h"
#include "app/hosts/SingleLaunch.h"
#include "app/hosts/WindowRest.h"

namespace letterfall::app {
namespace {

TEST(WindowRest, OutOfSightRestsAtOnceUnfocusedOnlyAfterAWhile) {
  const double after = WindowRest::kUnfocusedRestAfter;
  WindowRest rest;
  EXPECT_FALSE(rest.Resting(0));
  EXPECT_LT(rest.SecondsUntilRest(0), 0);

  rest.SetFocused(false, 100);
  EXPECT_FALSE(rest.Resting(100 + after - 1)) << "a window beside another stays alive a while";
  EXPECT_DOUBLE_EQ(rest.SecondsUntilRest(100 + after - 1), 1);
  EXPECT_FALSE(rest.MusicPaused()) << "a visible window keeps its music";
  EXPECT_TRUE(rest.Resting(100 + after));
  rest.SetFocused(false, 200);  // told again: the wait does not start over
  EXPECT_TRUE(rest.Resting(100 + after));
  rest.SetFocused(true, 300);
  EXPECT_FALSE(rest.Resting(300));

  struct Case {
    const char* what;
    bool minimised, hidden;
  };
  for (Case c : {Case{"minimised", true, false}, Case{"hidden", false, true}}) {
    WindowRest out;
    out.SetMinimised(c.minimised);
    out.SetHidden(c.hidden);
    EXPECT_TRUE(out.Resting(0)) << c.what;
    EXPECT_TRUE(out.MusicPaused()) << c.what;
    out.SetMinimised(false);
    out.SetHidden(false);
    EXPECT_FALSE(out.Resting(0)) << c.what;
    EXPECT_FALSE(out.MusicPaused()) << c.what;
  }
}

TEST(SingleLaunch, ALaterLaunchOnTheSameFolderRaisesTheRunningGame) {
  engine::testing::TempDataFolder folder, other;
  auto first = std::make_unique<SingleLaunch>(folder.Path());
  ASSERT_FALSE(first->AnotherIsRunning());
  EXPECT_FALSE(first->TakeRaiseRequest());
  {
    SingleLaunch second(folder.Path() / "." / "");  // the same folder, spelt otherwise
    EXPECT_TRUE(second.AnotherIsRunning());
  }
  EXPECT_TRUE(first->TakeRaiseRequest());
  EXPECT_FALSE(first->TakeRaiseRequest()) << "one request, answered once";
  SingleLaunch elsewhere(other.Path());
  EXPECT_FALSE(elsewhere.AnotherIsRunning()) << "another folder is another game";
  first.reset();
  SingleLaunch after(folder.Path());
  EXPECT_FALSE(after.AnotherIsRunning()) << "the folder is free once the game has ended";
}

}  // namespace
}  // namespace letterfall::app
