// The message banner: slides down, stays, slides back; a second message
// while it slides only changes the text.
#include <gtest/gtest.h>

#include "engagement/GameNotification.h"
#include "engine/World.h"

namespace letterfall {
namespace {

TEST(GameNotificationTest, TheLockedDailyNoticeSlidesDownStaysAndGoesBack) {
  engine::World world;
  auto* banner = world.Root().CreateChild<GameNotification>();
  banner->text = [](const std::string& key, const std::string&) {
    return key == "Unlocked at Level" ? std::string("Ab Level {0} freigeschaltet") : key;
  };
  world.StepFrames(1);
  const float hidden = banner->rt->anchoredPosition.y;
  EXPECT_GT(hidden, banner->rt->Size().y);
  EXPECT_EQ(banner->TextOnScreen(), "");

  banner->DailyUnlock();
  world.StepSeconds(0.5);
  EXPECT_NEAR(banner->rt->anchoredPosition.y, 0, 1);
  EXPECT_EQ(banner->TextOnScreen(), "Ab Level 15 freigeschaltet");
  banner->onWrongWordLength();  // while it is down
  world.StepSeconds(0.5);
  EXPECT_NEAR(banner->rt->anchoredPosition.y, 0, 1) << "no second slide";
  EXPECT_EQ(banner->TextOnScreen(), "Wrong_word_length!");
  world.StepSeconds(0.6);
  EXPECT_NEAR(banner->rt->anchoredPosition.y, hidden, 1);
  EXPECT_EQ(banner->TextOnScreen(), "");
}

}  // namespace
}  // namespace letterfall
