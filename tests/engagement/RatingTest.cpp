// The rating popup and the support mail: the star choices, five stars to
// the store page, fewer to a mail draft with the screenshot and the
// player's facts, a capture that never comes, and the mail's text.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "../engine/TempDataFolder.h"
#include "../screens/TopLevelScreens.h"
#include "engagement/InviteToGooglePlay.h"
#include "engagement/RateView.h"
#include "engagement/ToolkitManager.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "platform/ExternalOpener.h"
#include "platform/SupportMailLink.h"
#include "screens/GUIEventHandler.h"
#include "screens/UIViewController.h"

namespace letterfall {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes the capture when the frame is "drawn", or never (a failing capture).
class FakeDevice : public engine::Device {
 public:
  std::string SystemLanguage() const override { return "English"; }
  engine::Vector2 ScreenSize() const override { return {1080, 1920}; }
  engine::LocalClock& Clock() override { return clock_; }
  void Quit() override {}
  // The callback has no name and is never called, so the device reports neither success nor
  // failure. The file turning up on disk is the only sign of a finished capture, and the code
  // under test has to manage with that.
  void CaptureScreen(const std::filesystem::path& file, std::function<void(bool)>) override {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // call returns. P is no hex digit, which ends the \x89 escape after one byte.
    if (writes) std::ofstream(file, std::ios::binary) << "\x89PNG fake";
  }
  bool writes = true;

 private:
  engine::LocalClock clock_;
};

// One set of facts for both the mail sent from the popup and the direct tests of Body, so a value
// changed here must also change in the texts expected below.
ToolkitManager::Facts SomeFacts() {
  return {.operatingSystem = "Linux 6.1",
          .model = "Desktop x86_64",
          .width = 1080,
          .height = 1920,
          .language = "en",
          .level = 12,
          .appVersion = "1.0",
          .countryCode = "DE",
          .purchases = 2};
}

// Puts the rating popup in front of an otherwise empty world, with every outward effect caught:
// links in the opener, the rated flag in the memory store, the capture in the fake device. Each
// test then only chooses a star, submits and steps the world.
class Rating : public ::testing::Test {
 protected:
  void SetUp() override {
    // The current device is a bare pointer to a member of this fixture. It is set before any node
    // exists and cleared in TearDown, while the device is still alive.
    engine::Device::SetCurrent(&device);
    auto* events = world.Root().CreateChild<GUIEventHandler>();
    top = std::make_unique<testing::TopLevelScreens>(world.Root());
    views = top->views;
    auto* mail = world.Root().CreateChild<ToolkitManager>(
        opener, facts,
        ToolkitManager::Setup{.dataDir = data.Path(), .contactTarget = "help@example.org"});
    rate = world.Root().CreateChild<RateView>(*views, *events, pages, *mail);
    // One frame runs between creating the popup and displaying it, and another after that, so each
    // test begins with the popup settled in front.
    world.StepFrames(1);
    rate->Display();
    world.StepFrames(1);
  }
  void TearDown() override { engine::Device::SetCurrent(nullptr); }
  // The mailto: link handed to the mail program, decoded enough to read.
  std::string Link() const { return opener.opened.empty() ? "" : opener.opened.back(); }

  engine::testing::TempDataFolder data;
  engine::MemoryStore store;
  FakeDevice device;
  platform::RecordingOpener opener;
  struct : ToolkitManager::SupportFacts {
    ToolkitManager::Facts Read() const override { return SomeFacts(); }
  } facts;
  InviteToGooglePlay pages{
      opener,
      store,
      {.ownAppId = "com.example.game", .storePagePrefix = "https://store.example/details?id="}};
  engine::World world;  // its popups use what is above to the end
  UIViewController* views = nullptr;
  // Declared after the world, so it is destroyed before it.
  std::unique_ptr<testing::TopLevelScreens> top;
  RateView* rate = nullptr;
};

TEST_F(Rating, TheLastStarChosenFillsThoseUpToIt) {
  ASSERT_EQ(views->FrontPopup(), rate);
  // Star numbers count from 0. Choosing 3 and then 1 must leave stars 0 and 1 filled and empty 2
  // and 3 again, which a popup that only ever adds stars would fail.
  rate->SetStarNumber(3);
  rate->SetStarNumber(1);
  for (int i = 0; i < RateView::kStars; ++i) EXPECT_EQ(rate->StarFilled(i), i <= 1) << i;
  EXPECT_EQ(rate->rateStar, 1);
}

TEST_F(Rating, SubmittingWithoutAStarOnlyShakesTheStars) {
  rate->Submit();
  EXPECT_TRUE(rate->Shaking());
  // The shake has to be over within 0.6 seconds, and the popup stays in front so the player can
  // still choose.
  world.StepSeconds(0.6);
  EXPECT_FALSE(rate->Shaking());
  EXPECT_EQ(views->FrontPopup(), rate);
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(Rating, FiveStarsOpenTheStorePage) {
  int rated = 0;
  auto counted = GUIEventHandler::Instance->onRateCompleted.Connect([&] { ++rated; });
  // Index 4 is the fifth star, the one choice in these tests that leads to the store page.
  rate->SetStarNumber(4);
  rate->Submit();
  EXPECT_EQ(rated, 1);
  EXPECT_EQ(opener.opened,
            (std::vector<std::string>{"https://store.example/details?id=com.example.game"}));
  EXPECT_EQ(store.GetInt(InviteToGooglePlay::kRated), 1);
  EXPECT_EQ(views->FrontPopup(), nullptr);
  EXPECT_EQ(opener.opened.size(), 1u) << "no mail besides the store page";
}

TEST_F(Rating, FewerStarsSendTheSupportMailWithTheScreenshot) {
  // Index 2 means three stars.
  rate->SetStarNumber(2);
  rate->Submit();
  EXPECT_FALSE(rate->mainViewObj->ActiveSelf()) << "the panel steps aside for the capture";
  // The mail is not sent inside Submit: the panel must be hidden before the capture is taken, and
  // the file must be there before the link is built. Four frames are enough for both with this
  // device, which writes at once.
  world.StepFrames(4);
  ASSERT_EQ(opener.opened.size(), 1u);
  // The explicit default of 0 lets this hold when the key was never written: sending a mail does
  // not count as having rated.
  EXPECT_EQ(store.GetInt(InviteToGooglePlay::kRated, 0), 0);
  EXPECT_EQ(views->FrontPopup(), nullptr);
  // rfind with position 0 looks for the text at the very start only, so a result of 0 means the
  // link begins with it. The parentheses of the subject arrive as %28 and %29.
  EXPECT_EQ(
      Link().rfind("mailto:help@example.org?subject=Game%20Support%20%28Letterfall%29&body=", 0),
      0u)
      << Link();
  // The link is still encoded here: the body's "Language:en" carries its colon as %3A.
  EXPECT_NE(Link().find("Language%3Aen"), std::string::npos) << "the facts are in the body";
  EXPECT_NE(Link().find("ScreenShot.png"), std::string::npos) << "the body names the screenshot";
}

TEST_F(Rating, AScreenshotThatNeverComesDelaysTheMailOnlyAFewSeconds) {
  device.writes = false;
  rate->SetStarNumber(0);
  rate->Submit();
  world.StepSeconds(1);
  EXPECT_TRUE(rate->waitASecondObj->ActiveSelf());
  EXPECT_TRUE(opener.opened.empty());
  // Together with the second already stepped this runs past the timeout by one second, so the mail
  // must have gone by now, and just once.
  world.StepSeconds(ToolkitManager::kScreenShotTimeout);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(Link().find("ScreenShot.png"), std::string::npos) << "sent without it";
  // Passes when either the whole popup or just its waiting sign is hidden, since hiding the popup
  // does not have to switch off its children.
  EXPECT_FALSE(rate->ActiveSelf() && rate->waitASecondObj->ActiveSelf());
}

TEST(SupportMailTest, TheBodyIsTheLeadInAndThePlayersFacts) {
  // The flag puts "-_-" in front of the ten line breaks. The facts follow one to a line, with no
  // break after the last.
  EXPECT_EQ(ToolkitManager::Body(true, SomeFacts()),
            "-_-" + std::string(10, '\n') +
                "Please don't delete the important info below!\nVersion:Linux 6.1\n"
                "Model:Desktop x86_64\nResolution:1080 * 1920\nLanguage:en\nLevel:12\n"
                "App Version:1.0\nCode:DE\nIAP:2");
  // Eleven characters cover the ten line breaks and the P of "Please", which shows that nothing
  // comes before the breaks when the flag is false.
  EXPECT_EQ(ToolkitManager::Body(false, SomeFacts()).substr(0, 11), std::string(10, '\n') + "P");
}

TEST(SupportMailTest, NoTextOfTheLinkCanAddAFieldOrARecipient) {
  platform::MailMessage message{.to = "a@example.org?cc=b@example.org",
                                .subject = "Hi&bcc=c@example.org",
                                .body = "one\ntwo&to=d@example.org #x",
                                .attachment = "no-such-file.png"};
  // Each part is encoded by itself before it is joined, so the only bare ?, & and = in the link
  // are its own. In the recipient ? becomes %3F while @ stays readable; in subject and body @
  // becomes %40 too. A line break in the body becomes %0D%0A.
  const std::string link = platform::SupportMailLink::Uri(message);
  EXPECT_EQ(link,
            "mailto:a@example.org%3Fcc%3Db@example.org?subject=Hi%26bcc%3Dc%40example.org"
            "&body=one%0D%0Atwo%26to%3Dd%40example.org%20%23x")
      << "a missing screenshot is not named";
  // Encoding goes byte by byte over UTF-8: ü is the two bytes C3 BC and ß is C3 9F, so each letter
  // gives two escapes.
  EXPECT_EQ(platform::SupportMailLink::Encode("Grüße"), "Gr%C3%BC%C3%9Fe");
}

TEST(StorePagesTest, OnlyAppIdsBecomePages) {
  engine::MemoryStore store;
  platform::RecordingOpener opener;
  InviteToGooglePlay pages(opener, store,
                           {.ownAppId = "com.example.game",
                            .storePagePrefix = "https://store.example/details?id=",
                            .newAppId = [] { return std::string("--help; rm -rf ~"); }});
  pages.Update();  // a configured id that is not one opens nothing
  EXPECT_EQ(opener.opened, (std::vector<std::string>{}));
  // Dots, digits and underscores may appear within an id, but a hyphen may not begin one.
  EXPECT_TRUE(InviteToGooglePlay::IsAppId("com.example.game_2"));
  EXPECT_FALSE(InviteToGooglePlay::IsAppId("-x"));
}

}  // namespace
}  // namespace letterfall
