#include "progression/ProgressionScreens.h"

#include "engine/HookAudit.h"
#include "engine/LocalClock.h"
#include "engine/Palette.h"
#include "engine/Random.h"
#include "monetisation/ADClient.h"
#include "presentation/BackgroundControl.h"
#include "presentation/SettingViewController.h"
#include "progress/GameData.h"
#include "screens/ApplicationController.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/ChapterStateMachine.h"
#include "screens/CompleteGameStateMachine.h"
#include "screens/DelegatingViewController.h"
#include "screens/GUIEventHandler.h"
#include "screens/HomeStateMachine.h"
#include "screens/LanguageDialogController.h"
#include "screens/LevelStateMachine.h"
#include "screens/UIViewButton.h"
#include "screens/UIViewController.h"
#include "services/PushManager.h"

namespace letterfall {

namespace {

// The settings popup on the popup stack. A close the popup refuses (during
// its opening fade) leaves it open, so it goes back on the stack.
class SettingsPopupEntry : public IPopupView {
 public:
  explicit SettingsPopupEntry(SettingViewController* popup) : popup_(popup) {}
  void CloseView() override {
    SettingViewController* popup = popup_.Get();
    if (!popup) return;
    bool refused = popup->didCloseSetting && !popup->IsClosing() && popup->ActiveSelf();
    popup->CloseView();
    if (refused && UIViewController::Instance && UIViewController::Instance->FrontPopup() != this)
      UIViewController::Instance->PushViewToPresentingStack(this);
  }
  engine::Node* PopupNode() override { return popup_.Get(); }

 private:
  engine::NodeRef<SettingViewController> popup_;
};

std::unique_ptr<IViewControllerDelegate> Delegate(ProgressionScreen* screen) {
  return std::make_unique<DelegatingViewController>(
      screen, [screen] { screen->ViewWillAppear(); }, [screen] { screen->ViewWillDisappear(); });
}

void AddSettingsButton(UIViewController& views) {
  if (views.ButtonAnimationController[0]) return;
  auto* slot = views.CreateChild<UIViewAnimatableButton>("SettingsButtonSlot");
  slot->SetAnchors({0, 0}, {0, 0});
  slot->SetSize({0, 0});
  slot->homePosition = {90, 1840};
  slot->slideOffset = {0, 300};
  slot->SetEntered(false);
  views.ButtonAnimationController[0] = slot;
  auto* button = slot->CreateChild<UIViewButton>("SettingsButton", engine::Vector2{116, 116},
                                                 engine::palette::kCornerButton,
                                                 "\xEF\x80\x93");  // cog
  UIViewController* target = &views;
  button->onTap.Connect([target] { target->OpenSettingPage(); }).Release();
}

}  // namespace

namespace {

// The launch's circumstances as the screens' sources give them; the advert
// removal is the advert client's.
class LaunchSetting final : public LaunchCircumstances, public PlayModes {
 public:
  LaunchSetting(std::function<bool()> isNewDay, std::function<engine::DateTime()> now,
                std::function<bool()> clue)
      : isNewDay_(std::move(isNewDay)), now_(std::move(now)), clue_(std::move(clue)) {}
  bool IsNewDay() const override { return isNewDay_ && isNewDay_(); }
  engine::DateTime Now() const override {
    return now_ ? now_() : engine::LocalClock::SystemNow();
  }
  int RandomInt(int min, int max) override { return engine::Random::Current().Range(min, max); }
  bool ClueMode() const override { return clue_ && clue_(); }
  bool AdRemoved() const override { return ADClient::Instance().DontShowADEveryAgain(); }

 private:
  std::function<bool()> isNewDay_;
  std::function<engine::DateTime()> now_;
  std::function<bool()> clue_;
};

}  // namespace

ProgressionScreens::Built ProgressionScreens::Build(const Sources& in) {
  Built built;
  built.context = std::make_unique<ProgressionContext>();
  ProgressionContext* ctx = built.context.get();
  ctx->language = &in.content->Language();
  ctx->levels = &in.content->Levels();
  ctx->chapters = &in.content->Chapters();
  ctx->config = in.config;
  ctx->playSound = in.playSound;
  ctx->isClueMode = in.isClueMode;
  ADClient::Instance().store = in.store;
  ctx->adRemovalBought = [] { return ADClient::Instance().DontShowADEveryAgain(); };
  ctx->seriesColor = in.seriesColor;
  ctx->currentSeriesTextColor = in.currentSeriesTextColor;
  ctx->setBackground = in.setBackground;

  ApplicationSceneManager* scenes = ApplicationSceneManager::Instance;
  UIViewController* views = UIViewController::Instance;
  auto showBackground = [] {
    if (ApplicationSceneManager::Instance)
      ApplicationSceneManager::Instance->ShowBackgroundCanvas();
  };
  auto hideBackground = [] {
    if (ApplicationSceneManager::Instance)
      ApplicationSceneManager::Instance->HideBackgroundCanvas();
  };

  // ---- Launch offers ----
  built.launchSetting = std::make_unique<LaunchSetting>(in.isNewDay, in.now, in.isClueMode);
  auto* setting = static_cast<LaunchSetting*>(built.launchSetting.get());
  built.launchPopups =
      std::make_unique<LaunchPopupChooser>(*setting, in.config(), *setting, *views);
  built.onSale =
      std::make_unique<OnSaleChecker>(*in.store, *GameData::Instance, in.config(), *views);
  if (GUIEventHandler::Instance) {
    OnSaleChecker* onSale = built.onSale.get();
    built.levelStart = GUIEventHandler::Instance->onEnterPlayGameView.Connect(
        [onSale] { onSale->OnSalePopupCheckOnLevelStart(UIViewController::Instance); });
  }
  LaunchPopupChooser* launch = built.launchPopups.get();

  // ---- Update reminder (decided when the home screen starts) ----
  if (in.startup && in.popupsLayer) {
    LanguageService* language = ctx->language;
    UpdateDialogController::Sources updateSources{
        .config = in.startup,
        .store = in.store,
        .language = [language] { return language->CurrentLanguage(); },
        .openStorePage = in.openStorePage,
        .setDisableEscape =
            [](bool value) {
              if (ApplicationController::Instance)
                ApplicationController::Instance->SetDisableEscape(value);
            }};
    engine::HookAudit::Check(updateSources);
    built.updatePopup =
        in.popupsLayer->CreateChild<UpdateDialogController>(std::move(updateSources));
    built.updatePopup->SetActive(false);
  }
  UpdateDialogController* update = built.updatePopup;

  // ---- Home ----
  HomeViewController::Sources home;
  home.manager.context = ctx;
  home.manager.isPopupViewAboutToShow = [launch] { return launch->isPopupViewAboutToShow(); };
  home.manager.reportTap = in.reportTap;
  home.reportFirstHome = in.reportFirstHome;
  home.manager.prepareDailySave = in.prepareDailySave;
  if (in.dailyLevelNumber) {
    auto number = in.dailyLevelNumber;
    home.manager.dailyLevelIndex = [number, ctx] { return number(*ctx); };
  }
  home.screenAspect = in.screenAspect;
  home.isShowUpdateDialog = in.isShowUpdateDialog;
  if (update) home.isShowUpdateDialog = [update] { return update->IsShowUpdateDialog(); };
  home.tryShowPopupViewOnLaunch = [launch] {
    launch->TryShowPopupViewOnLaunch(UIViewController::Instance);
  };
  home.hideBackground = hideBackground;
  home.store = in.store;
  home.changeMode = in.changeClueMode;
  home.manager.showNotification = in.showNotification;
  engine::HookAudit::Check(home);
  built.home = in.screensLayer->CreateChild<HomeViewController>(home);
  built.home->CanvasObject()->SetActive(false);

  // ---- Chapter selection ----
  SelectChapterViewController::Sources chapter;
  chapter.view.context = ctx;
  chapter.view.disableButtonFor = [](double delay) {
    if (UIViewController::Instance) UIViewController::Instance->DisableButtonFor(delay);
  };
  chapter.view.setDisableEscape = [](bool value) {
    if (ApplicationController::Instance) ApplicationController::Instance->SetDisableEscape(value);
  };
  chapter.view.finishSeriesAtChapterSelectPage = [] {
    if (GUIEventHandler::Instance) GUIEventHandler::Instance->FinishSeriesAtChapterSelectPage();
  };
  chapter.hideBackground = hideBackground;
  engine::HookAudit::Check(chapter);
  built.chapters = in.screensLayer->CreateChild<SelectChapterViewController>(chapter);
  built.chapters->CanvasObject()->SetActive(false);

  // ---- Level selection ----
  SelectLevelViewController::Sources level;
  level.context = ctx;
  level.showBackground = showBackground;
  level.themeColor = in.seriesColor;
  engine::HookAudit::Check(level);
  built.levels = in.screensLayer->CreateChild<SelectLevelViewController>(level);
  built.levels->CanvasObject()->SetActive(false);

  // ---- Completion ----
  CompleteLevelViewController::Sources complete;
  complete.view.context = ctx;
  complete.view.buttons.context = ctx;
  complete.view.buttons.rewardVideoReady = [] { return ADClient::Instance().RewardVideoReady(); };
  complete.view.buttons.coinTarget = in.coinTarget;
  complete.view.buttons.randomRange = [](float lo, float hi) {
    return engine::Random::Current().Range(lo, hi);
  };
  complete.view.tryInterstitial = [] { ADClient::Instance().TryShowInterstitialAD(); };
  complete.view.showRewardVideo = [] {
    ADClient::Instance().rewardType = RewardType::LevelComplete;
    ADClient::Instance().TryShowRewardVideo();
  };
  complete.view.rewardIsForLevelComplete = [] {
    return ADClient::Instance().rewardType == RewardType::LevelComplete;
  };
  complete.view.displayRateView = [] {
    if (GUIEventHandler::Instance) GUIEventHandler::Instance->DisplayRateView();
  };
  complete.analytics = in.analytics;
  complete.view.handStarToCalendar = in.handStarToCalendar;
  complete.showBackground = showBackground;
  complete.pushCrossPromotion = [] {
    return PushManager::Instance ? PushManager::Instance->Push() : -1;
  };
  complete.pullCrossPromotion = [] {
    if (PushManager::Instance) PushManager::Instance->Pull();
  };
  complete.setOriPos = in.setOriPos;
  complete.upByPush = in.upByPush;
  complete.resetByPull = in.resetByPull;
  complete.setBannerPM = [](bool show) { ADClient::Instance().SetBannerPM(show); };
  complete.openMainDictionary = [] {
    if (UIViewController::Instance) UIViewController::Instance->OpenMainDictionary();
  };
  engine::HookAudit::Check(complete);
  built.complete = in.screensLayer->CreateChild<CompleteLevelViewController>(complete);
  built.complete->CanvasObject()->SetActive(false);

  if (scenes) {
    HomeViewController* homeScreen = built.home;
    scenes->RegisterScene(SceneType::Home, homeScreen, [scenes, views, homeScreen] {
      return std::make_unique<HomeStateMachine>(*scenes, *views, Delegate(homeScreen));
    });
    SelectChapterViewController* chapterScreen = built.chapters;
    scenes->RegisterScene(SceneType::ChapterSelect, chapterScreen, [scenes, chapterScreen] {
      return std::make_unique<ChapterStateMachine>(*scenes, Delegate(chapterScreen));
    });
    SelectLevelViewController* levelScreen = built.levels;
    scenes->RegisterScene(SceneType::LevelSelect, levelScreen, [scenes, levelScreen] {
      return std::make_unique<LevelStateMachine>(*scenes, Delegate(levelScreen));
    });
    CompleteLevelViewController* completeScreen = built.complete;
    scenes->RegisterScene(SceneType::GameComplete, completeScreen, [completeScreen] {
      return std::make_unique<CompleteGameStateMachine>(
          Delegate(completeScreen), [completeScreen] { completeScreen->OnDictionaryBtnTap(); });
    });
  }

  // ---- Popups ----
  if (in.popupsLayer) {
    built.languagePopup =
        in.popupsLayer->CreateChild<LanguageDialogController>(in.content->Language(), *views);
    built.languagePopup->SetActive(false);
    if (views) views->LanguageDialogObj = built.languagePopup;
    if (in.settings) {
      auto entry = std::make_shared<SettingsPopupEntry*>(nullptr);
      SettingViewController::Sources settings;
      settings.settings = in.settings;
      settings.pushOnStack = [entry] {
        if (UIViewController::Instance && *entry)
          UIViewController::Instance->PushViewToPresentingStack(*entry);
      };
      settings.popFromStack = [entry] {
        if (UIViewController::Instance && *entry)
          UIViewController::Instance->PopPresentingViewMatchNode(*entry);
      };
      settings.openShop = [] {
        if (UIViewController::Instance) UIViewController::Instance->OpenIAP();
      };
      settings.openLanguageDialog = [] {
        if (UIViewController::Instance) UIViewController::Instance->ShowLanguageDialog();
      };
      settings.text = [ctx](const std::string& key, const std::string& fallback) {
        return ctx->Text(key, fallback);
      };
      LanguageService* language = ctx->language;
      settings.subscribeLanguageChange = [language](std::function<void()> handler) {
        return language->ChangeLanguageEvent().Connect(std::move(handler));
      };
      settings.keyboardKeys = in.keyboardKeys;
      settings.sendEmailRequest = in.sendSupportMail;
      settings.openPrivacyPolicy = in.openPrivacyPolicy;
      settings.restorePurchases = in.restorePurchases;
      engine::HookAudit::Check(settings);
      built.settingsPopup = in.popupsLayer->CreateChild<SettingViewController>(settings);
      // The stack entry lives as long as the popup (a child node keeps it).
      struct EntryHolder : engine::Node {
        explicit EntryHolder(SettingViewController* popup) : Node("StackEntry"), entry(popup) {}
        SettingsPopupEntry entry;
      };
      auto* holder = built.settingsPopup->CreateChild<EntryHolder>(built.settingsPopup);
      *entry = &holder->entry;
      built.settingsPopup->SetActive(false);
      if (views) views->settingPage = {built.settingsPopup, built.settingsPopup};
    }
    if (in.quit) {
      QuitDialogController::Sources quitSources{
          .text = [ctx](const std::string& key,
                        const std::string& fallback) { return ctx->Text(key, fallback); },
          .quit = in.quit};
      engine::HookAudit::Check(quitSources);
      built.quitPopup = in.popupsLayer->CreateChild<QuitDialogController>(quitSources);
      if (views) views->quitQuestion = built.quitPopup;
    }
    if (views) AddSettingsButton(*views);
  }
  return built;
}

namespace {

const char* StateLetter(WordSetState state) {
  return state == WordSetState::Complete ? "C" : state == WordSetState::Playing ? "P" : "L";
}

const char* LookLetter(LevelCellLook look) {
  return look == LevelCellLook::Completed ? "C" : look == LevelCellLook::Playing ? "P" : "L";
}

}  // namespace

std::vector<ProgressionScreens::DumpField> ProgressionScreens::DumpFields(const Built& built) {
  std::vector<DumpField> fields;
  if (HomeViewController* home = built.home) {
    HomeViewManager* manager = home->manager();
    fields.push_back({"home", "label", manager->LevelText ? manager->LevelText->text : ""});
    if (auto* points =
            dynamic_cast<engine::Label*>(home->CanvasObject()->FindDescendant("StarPoints")))
      fields.push_back({"home", "points", points->text});
    fields.push_back({"home", "dailyLocked",
                      manager->dailyLock && manager->dailyLock->ActiveSelf() ? "true" : "false"});
    fields.push_back({"home", "notice",
                      manager->noticeText && manager->noticeText->ActiveSelf()
                          ? manager->noticeText->text
                          : ""});
  }
  if (CompleteLevelViewController* complete = built.complete) {
    NextBtn* buttons = complete->view()->nextBtn;
    const char* names[] = {"next", "collect", "daily"};
    std::string shown = "none";
    for (int i = 0; i < 3; ++i)
      if (buttons->BtnGroups[i]->ActiveSelf()) shown = names[i];
    fields.push_back({"complete", "buttons", shown});
    if (auto* title =
            dynamic_cast<engine::Label*>(complete->view()->objects[0]->FindChild("Title")))
      fields.push_back({"complete", "title", title->text});
    fields.push_back({"complete", "continue", buttons->continueButton->iconLabel()->text});
    CompletedLevelProgress* progress = complete->view()->progress;
    fields.push_back({"complete", "progress",
                      progress->seriesCompletedObject->ActiveSelf()
                          ? progress->seriesCompletedText->text
                          : progress->seriesNameProgressText->text});
  }
  if (SettingViewController* settings = built.settingsPopup) {
    if (auto* title = dynamic_cast<engine::Label*>(settings->FindDescendant("Title")))
      fields.push_back({"settings", "title", title->text});
  }
  if (SelectChapterViewController* chapters = built.chapters) {
    if (auto* title = dynamic_cast<engine::Label*>(chapters->CanvasObject()->FindChild("Title")))
      fields.push_back({"chapters", "title", title->text});
    if (ChapterSelectViewCell* row = chapters->view()->currentPlayingCell) {
      std::string states;
      for (WordSetBtn* button : row->setOnTray)
        states += std::string(states.empty() ? "" : ",") + StateLetter(button->state);
      fields.push_back({"chapters", "current", row->chapter ? row->chapter->package_name : ""});
      fields.push_back({"chapters", "series", states});
    }
  }
  if (SelectLevelViewController* levels = built.levels) {
    std::string looks;
    for (LevelSelectCell* cell : levels->allCells()) {
      if (!cell->ActiveSelf()) continue;
      looks += std::string(looks.empty() ? "" : ",") + LookLetter(cell->look);
    }
    fields.push_back({"levels", "series", levels->seriesNameText->text});
    fields.push_back({"levels", "looks", looks});
    // RRGGBBAA of the title and its banner, and the scenery behind them.
    fields.push_back(
        {"levels", "titleColor", levels->seriesNameText->style.color.ToHex().substr(1)});
    fields.push_back({"levels", "bannerColor", levels->titleBanner->paint.color.ToHex().substr(1)});
    if (BackgroundControl::Instance)
      fields.push_back({"levels", "background", BackgroundControl::Instance->lastSeriesName});
  }
  return fields;
}

}  // namespace letterfall
