// The update reminder: shown for the listed versions until its count is
// used up, restarted by a version change, and impossible to dismiss from
// 100 reminders on.
#include <gtest/gtest.h>

#include <filesystem>

#include "../screens/TopLevelScreens.h"
#include "engine/MemoryStore.h"
#include "engine/World.h"
#include "progression/UpdateDialogController.h"
#include "screens/ApplicationController.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/UIViewController.h"

namespace letterfall {
namespace {

// Splices the reminder count into otherwise fixed JSON. The listed versions are written without
// dots, so the tests below treat app version 1.5 as listed through "15", while 1.6 has no entry.
std::string Config(int remindTimes) {
  return R"({"init_coins":200,"hint_coins":50,"brilliance_number":[1],"notification":[{},{},{},{}],)"
         R"("Update":{"NewAppID":"app.next",)"
         R"("Popup":{"Title":{"US":"New version"},"Content":{"US":"Update now"},"Button":{"US":"Go"}},)"
         R"("Type":[{"RemindTimes":)" +
         std::to_string(remindTimes) + R"(,"RemindVersion":"14,15"}]}})";
}

// The store pages: the one opened is noted.
struct StorePages : ScreensServices {
  std::string opened;
  void OpenStorePage(const std::string& appId) override { opened = appId; }
  void ShowNotification(const std::string&) override {}
  void SendSupportMail() override {}
  void OpenPrivacyPolicy() override {}
  void OpenHelp() override {}
};

// One run of the app: a fresh tree on the same store.
struct AppRun {
  // The world is declared first because the members below are built on it; it is also destroyed
  // last, after them.
  engine::World world;
  testing::TopLevelScreens top{world.Root()};
  engine::Resources resources{std::filesystem::path(LETTERFALL_SOURCE_DIR) / "assets"};
  BareStartupSteps steps;
  SystemStartupPlatform platform{world.GetClock()};
  GameConfig* config = nullptr;
  UpdateDialogController* dialog = nullptr;
  StorePages storePages;
  // A reference into storePages, so it has to be declared after it.
  std::string& opened = storePages.opened;
  // The store comes from outside and outlives the run. Counts saved by one AppRun are found by the
  // next, which is how a restart of the app is imitated.
  AppRun(engine::KeyValueStore& store, const std::string& version, int remindTimes) {
    auto* app = world.Root().CreateChild<ApplicationController>(*top.scenes, *top.views);
    config = world.Root().CreateChild<GameConfig>(
        store, resources, GameConfig::Setup{.appVersion = version}, steps, platform, nullptr);
    world.StepFrames(1);
    // The configuration goes in before the dialog is created, so the dialog finds the reminder
    // count and the listed versions from the start.
    config->UpdateAppEditor(Config(remindTimes));
    dialog = world.Root().CreateChild<UpdateDialogController>(
        UpdateDialogController::Needs{.config = *config,
                                      .store = store,
                                      .views = *top.views,
                                      .app = *app,
                                      .services = storePages});
  }
};

TEST(UpdateDialogTest, ShownAtTheFirstTwoStartsOfTheVersionOnly) {
  engine::MemoryStore store;
  std::vector<bool> shown;
  for (int start = 0; start < 3; ++start) {
    // Each pass builds and destroys a whole run while the store lives on. With a count of 2,
    // starts 0 and 1 show the dialog and start 2 does not.
    AppRun run(store, "1.5", 2);
    shown.push_back(run.dialog->IsShowUpdateDialog());
    if (shown.back()) {
      // The configured title is "New version"; the dialog puts it in capitals.
      EXPECT_EQ(run.dialog->titleText->text, "NEW VERSION");
      run.world.StepSeconds(0.4);
      run.dialog->CloseView();
      EXPECT_EQ(run.dialog->updateFlag, -1);
      EXPECT_FALSE(run.dialog->IsShowUpdateDialog());  // not again in this run
    }
  }
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
  // An update to 1.6 restarts the count, but 1.6 is not listed: nothing shows.
  AppRun next(store, "1.6", 2);
  // Starting with another version is enough to bring the stored count to 0, and an unlisted
  // version leaves it there.
  EXPECT_EQ(store.GetInt(GameConfig::VersionRemindCount), 0);
  EXPECT_FALSE(next.dialog->IsShowUpdateDialog());
}

// At a count of 100 the close button is hidden, the back key is held off and CloseView has no
// effect. Even opening the store page leaves the dialog standing.
TEST(UpdateDialogTest, HundredRemindersCannotBeDismissed) {
  engine::MemoryStore store;
  AppRun run(store, "1.5", 100);
  ASSERT_TRUE(run.dialog->IsShowUpdateDialog());
  run.world.StepSeconds(0.4);
  EXPECT_FALSE(run.dialog->closeObj->ActiveSelf());
  EXPECT_TRUE(ApplicationController::Instance->disableEscape());
  run.dialog->CloseView();
  // The wait gives a closing animation time to end; a dialog that was merely still on its way out
  // would be caught by the next check.
  run.world.StepSeconds(0.5);
  EXPECT_TRUE(run.dialog->ActiveSelf());
  run.dialog->OnUpdateBtnClick();
  EXPECT_EQ(run.opened, "app.next");
  EXPECT_TRUE(run.dialog->ActiveSelf());
}

}  // namespace
}  // namespace letterfall
