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
#include "platform/MailDraft.h"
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
  void CaptureScreen(const std::filesystem::path& file, std::function<void(bool)>) override {
    if (writes) std::ofstream(file, std::ios::binary) << "\x89PNG fake";
  }
  bool writes = true;

 private:
  engine::LocalClock clock_;
};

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

class Rating : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Device::SetCurrent(&device);
    auto* events = world.Root().CreateChild<GUIEventHandler>();
    top = std::make_unique<testing::TopLevelScreens>(world.Root());
    views = top->views;
    auto* mail = world.Root().CreateChild<ToolkitManager>(
        opener, facts,
        ToolkitManager::Setup{.dataDir = data.Path(), .contactTarget = "help@example.org"});
    rate = world.Root().CreateChild<RateView>(*views, *events, pages, *mail);
    world.StepFrames(1);
    rate->Display();
    world.StepFrames(1);
  }
  void TearDown() override { engine::Device::SetCurrent(nullptr); }
  std::filesystem::path Mail() const { return data.Path() / platform::MailDraft::kFileName; }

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
  std::unique_ptr<testing::TopLevelScreens> top;
  RateView* rate = nullptr;
};

TEST_F(Rating, TheLastStarChosenFillsThoseUpToIt) {
  ASSERT_EQ(views->FrontPopup(), rate);
  rate->SetStarNumber(3);
  rate->SetStarNumber(1);
  for (int i = 0; i < RateView::kStars; ++i) EXPECT_EQ(rate->StarFilled(i), i <= 1) << i;
  EXPECT_EQ(rate->rateStar, 1);
}

TEST_F(Rating, SubmittingWithoutAStarOnlyShakesTheStars) {
  rate->Submit();
  EXPECT_TRUE(rate->Shaking());
  world.StepSeconds(0.6);
  EXPECT_FALSE(rate->Shaking());
  EXPECT_EQ(views->FrontPopup(), rate);
  EXPECT_TRUE(opener.opened.empty());
}

TEST_F(Rating, FiveStarsOpenTheStorePage) {
  int rated = 0;
  auto counted = GUIEventHandler::Instance->onRateCompleted.Connect([&] { ++rated; });
  rate->SetStarNumber(4);
  rate->Submit();
  EXPECT_EQ(rated, 1);
  EXPECT_EQ(opener.opened,
            (std::vector<std::string>{"https://store.example/details?id=com.example.game"}));
  EXPECT_EQ(store.GetInt(InviteToGooglePlay::kRated), 1);
  EXPECT_EQ(views->FrontPopup(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(Mail()));
}

TEST_F(Rating, FewerStarsSendTheSupportMailWithTheScreenshot) {
  rate->SetStarNumber(2);
  rate->Submit();
  EXPECT_FALSE(rate->mainViewObj->ActiveSelf()) << "the panel steps aside for the capture";
  world.StepFrames(4);
  ASSERT_EQ(opener.opened, (std::vector<std::string>{Mail().string()}));
  EXPECT_EQ(store.GetInt(InviteToGooglePlay::kRated, 0), 0);
  EXPECT_EQ(views->FrontPopup(), nullptr);
  const std::string mail = ReadAll(Mail());
  EXPECT_NE(mail.find("To: help@example.org\r\n"), std::string::npos);
  EXPECT_NE(mail.find("Subject: Game Support (Quillmaze)\r\n"), std::string::npos);
  EXPECT_NE(mail.find("filename=\"ScreenShot.png\""), std::string::npos);
}

TEST_F(Rating, AScreenshotThatNeverComesDelaysTheMailOnlyAFewSeconds) {
  device.writes = false;
  rate->SetStarNumber(0);
  rate->Submit();
  world.StepSeconds(1);
  EXPECT_TRUE(rate->waitASecondObj->ActiveSelf());
  EXPECT_TRUE(opener.opened.empty());
  world.StepSeconds(ToolkitManager::kScreenShotTimeout);
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(ReadAll(Mail()).find("ScreenShot.png"), std::string::npos) << "sent without it";
  EXPECT_FALSE(rate->ActiveSelf() && rate->waitASecondObj->ActiveSelf());
}

TEST(SupportMailTest, TheBodyIsTheLeadInAndThePlayersFacts) {
  EXPECT_EQ(ToolkitManager::Body(true, SomeFacts()),
            "-_-" + std::string(10, '\n') +
                "Please don't delete the important info below!\nVersion:Linux 6.1\n"
                "Model:Desktop x86_64\nResolution:1080 * 1920\nLanguage:en\nLevel:12\n"
                "App Version:1.0\nCode:DE\nIAP:2");
  EXPECT_EQ(ToolkitManager::Body(false, SomeFacts()).substr(0, 11), std::string(10, '\n') + "P");
}

TEST(SupportMailTest, NoTextOfTheMailCanAddAHeader) {
  platform::MailMessage message{.to = "a@example.org\r\nBcc: b@example.org",
                                .subject = "Hi\nBcc: c@example.org",
                                .body = "Bcc: d@example.org\n",
                                .attachment = "no-such-file.png"};
  const std::string mail = platform::MailDraft::Compose(message, "b");
  EXPECT_EQ(mail.find("\r\nBcc:"), std::string::npos) << mail;
  EXPECT_EQ(mail.find("multipart"), std::string::npos) << "a missing attachment is left out";
  EXPECT_NE(platform::MailDraft::Compose({.subject = "Grüße"}, "b").find("Subject: =?UTF-8?B?"),
            std::string::npos)
      << "a non-ASCII subject is encoded";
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
  EXPECT_TRUE(InviteToGooglePlay::IsAppId("com.example.game_2"));
  EXPECT_FALSE(InviteToGooglePlay::IsAppId("-x"));
}

}  // namespace
}  // namespace letterfall
