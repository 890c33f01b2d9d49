/*
 * Wires the progression screens and popups into the running game. Build makes the shared context
 * first, then the launch helpers, the screens, the scene registrations and last the popups,
 * because later parts take references to earlier ones. Nodes belong to the layers they are created
 * in, while the plain helper objects belong to the returned Built. The scene manager gets a
 * factory for each screen, which wraps the screen in a delegate for a new state machine.
 * DumpFields later reads the same Built to report what the screens hold as text.
 */
#include "progression/ProgressionScreens.h"

#include "engine/Palette.h"
#include "engine/Random.h"
#include "play/GameInfoHolder.h"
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

namespace letterfall {

namespace {

// The settings popup on the popup stack. A close the popup refuses (during
// its opening fade) leaves it open, so it goes back on the stack.
class SettingsPopupEntry : public IPopupView {
 public:
  SettingsPopupEntry(SettingViewController* popup, UIViewController& views)
      : popup_(popup), views_(views) {}
  // Closes the popup through its own CloseView and pushes the entry back if the popup was in the
  // refusing state. An entry whose popup is gone does nothing.
  void CloseView() override {
    SettingViewController* popup = popup_.Get();
    if (!popup) return;
    // Worked out before the popup's CloseView runs, since that call can change the values it is
    // made from.
    bool refused = popup->didCloseSetting && !popup->IsClosing() && popup->ActiveSelf();
    popup->CloseView();
    // The front check keeps the entry from being stacked twice when it is still on top.
    if (refused && views_.FrontPopup() != this) views_.PushViewToPresentingStack(this);
  }
  engine::Node* PopupNode() override { return popup_.Get(); }

 private:
  // A node reference, not a plain pointer: Get can return null, and CloseView checks for that.
  engine::NodeRef<SettingViewController> popup_;
  UIViewController& views_;
};

// The settings popup's buttons: the view controller's shop and language
// popups, the outside services and the store's restore.
class ScreenSettingsActions : public SettingsActions {
 public:
  ScreenSettingsActions(UIViewController& views, ScreensServices& services,
                        ScreensMonetisation& shop, ScreensHost& host)
      : views_(views), services_(services), shop_(shop), host_(host) {}
  // The popup's stack entry, once the popup exists.
  void SetEntry(IPopupView* entry) { entry_ = entry; }

  // Before SetEntry is called there is nothing to stack, so push and pop do nothing.
  void PushOnStack() override {
    if (entry_) views_.PushViewToPresentingStack(entry_);
  }
  void PopFromStack() override {
    if (entry_) views_.PopPresentingViewMatchNode(entry_);
  }
  void OpenShop() override { views_.OpenIAP(); }
  // Looked up at each call, so a shop page set on the view controller after Build still counts.
  bool HasShop() override { return views_.IAPPage != nullptr; }
  void OpenLanguageDialog() override { views_.ShowLanguageDialog(); }
  void SendSupportMail() override { services_.SendSupportMail(); }
  void OpenPrivacyPolicy() override { services_.OpenPrivacyPolicy(); }
  void OpenHelp() override { services_.OpenHelp(); }
  void RestorePurchases() override { shop_.RestorePurchases(); }
  std::string Version() override { return host_.Version(); }
  void ResetProgress() override { host_.ResetProgress(); }

 private:
  UIViewController& views_;
  ScreensServices& services_;
  ScreensMonetisation& shop_;
  ScreensHost& host_;
  // Not owned: the entry sits in a child node of the settings popup.
  IPopupView* entry_ = nullptr;
};

// A state machine takes ownership of its delegate, but the screen belongs to the node tree. The
// wrapper can be deleted with the machine and leave the screen alone. It holds a plain pointer, so
// the screen must outlive it.
std::unique_ptr<IViewControllerDelegate> Delegate(ProgressionScreen* screen) {
  return std::make_unique<DelegatingViewController>(
      screen, [screen] { screen->ViewWillAppear(); }, [screen] { screen->ViewWillDisappear(); });
}

void AddSettingsButton(UIViewController& views) {
  // Index 0 is the settings button's place; if it is already filled, a second button is not made.
  if (views.ButtonAnimationController[0]) return;
  auto* slot = views.CreateChild<UIViewAnimatableButton>("SettingsButtonSlot");
  slot->SetAnchors({0, 1}, {0, 1});  // the top bar, on screens of any height
  slot->SetSize({0, 0});
  // Measured from the top left corner with y pointing up: 90 to the right of it and 80 below the
  // top edge.
  slot->homePosition = {90, -80};
  slot->slideOffset = {0, 300};
  slot->SetEntered(false);
  views.ButtonAnimationController[0] = slot;
  auto* button = slot->CreateChild<UIViewButton>("SettingsButton", engine::Vector2{116, 116},
                                                 engine::palette::kCornerButton,
                                                 "\xEF\x80\x93");  // cog
  UIViewController* target = &views;
  // Release lets go of the connection handle, so the handler stays connected without anyone
  // storing it. The view controller is an ancestor of the button, so the captured pointer lasts as
  // long as the button.
  button->onTap.Connect([target] { target->OpenSettingPage(); }).Release();
}

}  // namespace

namespace {

// The launch's circumstances as the features tell them.
class LaunchSetting final : public LaunchCircumstances, public PlayModes {
 public:
  LaunchSetting(ScreensDaily& daily, ScreensHost& host, ScreensClue& clue,
                ScreensMonetisation& shop)
      : daily_(daily), host_(host), clue_(clue), shop_(shop) {}
  // These answers are fetched from the features at each call and not stored, so a change after
  // Build, such as a purchase, is seen.
  bool IsNewDay() const override { return daily_.IsNewDay(); }
  engine::DateTime Now() const override { return host_.Now(); }
  int RandomInt(int min, int max) override { return engine::Random::Current().Range(min, max); }
  bool ClueMode() const override { return clue_.IsClueMode(); }
  bool AdRemoved() const override { return shop_.AdRemovalBought(); }

 private:
  ScreensDaily& daily_;
  ScreensHost& host_;
  ScreensClue& clue_;
  ScreensMonetisation& shop_;
};

}  // namespace

// Needs must be complete, and the scene manager and view controller must exist, before this runs.
// The order of the sections matters: the home screen takes the launch chooser and the update
// popup, and the scene factories take the finished screens.
ProgressionScreens::Built ProgressionScreens::Build(const Needs& in) {
  Built built;
  // Kept on the heap so that its address stays the same when Built is returned or moved; the
  // screens are handed a reference to it.
  built.context = std::make_unique<ScreensContext>(
      ScreensContext{ProgressionContext{.language = &in.content.Language(),
                                        .levels = &in.content.Levels(),
                                        .chapters = &in.content.Chapters(),
                                        .config = in.config,
                                        .look = in.look,
                                        .clue = in.clue,
                                        .shop = in.shop},
                     ProgressionGame{.data = in.data,
                                     .holder = in.holder,
                                     .coins = in.coins,
                                     .scenes = in.scenes,
                                     .views = in.views,
                                     .app = in.app,
                                     .events = in.events}});
  ScreensContext* ctx = built.context.get();
  built.look = &in.look;
  ApplicationSceneManager& scenes = in.scenes;
  UIViewController* views = &in.views;

  // ---- Launch offers ----
  built.launchSetting = std::make_unique<LaunchSetting>(in.daily, in.host, in.clue, in.shop);
  // One object plays two roles for the chooser, launch circumstances and play modes. Built stores
  // it under the first type only, so the cast is needed to pass it as both.
  auto* setting = static_cast<LaunchSetting*>(built.launchSetting.get());
  // The configuration is fetched here, during Build, so `config` must hold a function: calling an
  // empty std::function throws.
  built.launchPopups =
      std::make_unique<LaunchPopupChooser>(*setting, in.config(), *setting, *views);
  built.onSale = std::make_unique<OnSaleChecker>(in.store, in.data, in.config(), *views);
  OnSaleChecker* onSale = built.onSale.get();
  // The handler uses the sale checker by plain pointer. The connection is the last member of Built
  // and so is destroyed before the checker.
  built.levelStart = in.events.onEnterPlayGameView.Connect(
      [onSale, views] { onSale->OnSalePopupCheckOnLevelStart(views); });
  LaunchPopupChooser& launch = *built.launchPopups;

  // ---- Update reminder (decided when the home screen starts) ----
  if (in.startup) {
    // Made only when a startup configuration was given; otherwise updatePopup stays null and the
    // home screen receives that null.
    built.updatePopup = in.popupsLayer.CreateChild<UpdateDialogController>(
        UpdateDialogController::Needs{.config = *in.startup,
                                      .store = in.store,
                                      .views = in.views,
                                      .app = in.app,
                                      .services = in.services,
                                      .language = ctx->language});
    built.updatePopup->SetActive(false);
  }

  // ---- Home ----
  built.home = in.screensLayer.CreateChild<HomeViewController>(
      HomeViewController::Needs{.manager = {.context = *ctx,
                                            .launch = launch,
                                            .daily = in.daily,
                                            .services = in.services,
                                            .analytics = in.analytics},
                                .host = in.host,
                                .store = in.store,
                                .update = built.updatePopup});
  // Only the canvas is switched off, here and for the other three screens. The controller node
  // itself stays on, and FadeIn switches the canvas on when the screen appears.
  built.home->CanvasObject()->SetActive(false);

  // ---- Chapter and level selection ----
  built.chapters = in.screensLayer.CreateChild<SelectChapterViewController>(*ctx);
  built.chapters->CanvasObject()->SetActive(false);
  built.levels = in.screensLayer.CreateChild<SelectLevelViewController>(*ctx);
  built.levels->CanvasObject()->SetActive(false);

  // ---- Completion ----
  built.complete = in.screensLayer.CreateChild<CompleteLevelViewController>(
      CompleteLevelViewController::Needs{.context = *ctx,
                                         .daily = in.daily,
                                         .analytics = in.analytics,
                                         .promotion = in.promotion,
                                         .coinTarget = in.coinTarget});
  built.complete->CanvasObject()->SetActive(false);

  // The factories run after Build has returned, so they capture copies of plain pointers.
  // Capturing `built` or `in` by reference would leave them pointing at something gone.
  ApplicationSceneManager* sceneManager = &scenes;
  HomeViewController* homeScreen = built.home;
  // Each call of the factory makes a new state machine with a new delegate around the same home
  // screen.
  scenes.RegisterScene(SceneType::Home, homeScreen, [sceneManager, views, homeScreen] {
    return std::make_unique<HomeStateMachine>(*sceneManager, *views, Delegate(homeScreen));
  });
  SelectChapterViewController* chapterScreen = built.chapters;
  scenes.RegisterScene(SceneType::ChapterSelect, chapterScreen, [sceneManager, chapterScreen] {
    return std::make_unique<ChapterStateMachine>(*sceneManager, Delegate(chapterScreen));
  });
  SelectLevelViewController* levelScreen = built.levels;
  scenes.RegisterScene(SceneType::LevelSelect, levelScreen, [sceneManager, levelScreen] {
    return std::make_unique<LevelStateMachine>(*sceneManager, Delegate(levelScreen));
  });
  CompleteLevelViewController* completeScreen = built.complete;
  // This machine also gets a callback for the dictionary button, which it passes on to the
  // completion screen.
  scenes.RegisterScene(SceneType::GameComplete, completeScreen, [completeScreen] {
    return std::make_unique<CompleteGameStateMachine>(
        Delegate(completeScreen), [completeScreen] { completeScreen->OnDictionaryBtnTap(); });
  });

  // ---- Popups ----
  built.languagePopup =
      in.popupsLayer.CreateChild<LanguageDialogController>(in.content.Language(), *views);
  built.languagePopup->SetActive(false);
  views->LanguageDialogObj = built.languagePopup;

  // The popup needs its actions when it is constructed, and the stack entry needs the popup. So
  // the actions come first, then the popup, then the entry, which SetEntry hands back to the
  // actions.
  auto actions = std::make_unique<ScreenSettingsActions>(in.views, in.services, in.shop, in.host);
  built.settingsPopup = in.popupsLayer.CreateChild<SettingViewController>(
      SettingViewController::Needs{.settings = in.settings,
                                   .actions = *actions,
                                   .language = ctx->language,
                                   .keyboardKeys = in.keyboardKeys});
  // The stack entry lives as long as the popup (a child node keeps it).
  struct EntryHolder : engine::Node {
    EntryHolder(SettingViewController* popup, UIViewController& views)
        : Node("StackEntry"), entry(popup, views) {}
    SettingsPopupEntry entry;
  };
  // As a child of the popup the holder goes away with it, so the entry needs no owner in Built.
  auto* holder = built.settingsPopup->CreateChild<EntryHolder>(built.settingsPopup, in.views);
  actions->SetEntry(&holder->entry);
  // The move changes only the owner, not the object's address, so the popup's reference to the
  // actions stays valid. `actions` is null from here on, which is why SetEntry comes before it.
  built.settingsActions = std::move(actions);
  built.settingsPopup->SetActive(false);
  views->settingPage = {built.settingsPopup, built.settingsPopup};

  built.quitPopup = in.popupsLayer.CreateChild<QuitDialogController>(*ctx, in.host);
  views->quitQuestion = built.quitPopup;
  AddSettingsButton(*views);
  return built;
}

namespace {

// Any state other than Complete and Playing is reported as "L".
const char* StateLetter(WordSetState state) {
  return state == WordSetState::Complete ? "C" : state == WordSetState::Playing ? "P" : "L";
}

const char* LookLetter(LevelCellLook look) {
  return look == LevelCellLook::Completed ? "C" : look == LevelCellLook::Playing ? "P" : "L";
}

}  // namespace

// Collects the fields group by group: home, complete, settings, chapters, levels. A null screen
// leaves out its group, and a label that is not found by name leaves out its field. Whether a
// screen's canvas is showing is not checked, so hidden screens are reported too.
std::vector<ProgressionScreens::DumpField> ProgressionScreens::DumpFields(const Built& built) {
  std::vector<DumpField> fields;
  if (HomeViewController* home = built.home) {
    HomeViewManager* manager = home->manager();
    fields.push_back({"home", "label", manager->LevelText ? manager->LevelText->text : ""});
    if (auto* points =
            dynamic_cast<engine::Label*>(home->CanvasObject()->FindDescendant("StarPoints")))
      fields.push_back({"home", "points", points->text});
    // Only a lock that exists and is switched on counts as "true"; a missing one gives "false".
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
    // ShowOnly leaves a single group on, so one name is found; "none" remains until a view has
    // been chosen. ActiveSelf is the group's own switch, so the choice is still reported while the
    // screen is hidden.
    for (int i = 0; i < 3; ++i)
      if (buttons->BtnGroups[i]->ActiveSelf()) shown = names[i];
    fields.push_back({"complete", "buttons", shown});
    if (auto* title =
            dynamic_cast<engine::Label*>(complete->view()->objects[0]->FindChild("Title")))
      fields.push_back({"complete", "title", title->text});
    fields.push_back({"complete", "continue", buttons->continueButton->iconLabel()->text});
    CompletedLevelProgress* progress = complete->view()->progress;
    // The progress view has two texts, and the completed object's switch tells which one applies.
    fields.push_back({"complete", "progress",
                      progress->seriesCompletedObject->ActiveSelf()
                          ? progress->seriesCompletedText->text
                          : progress->seriesNameProgressText->text});
  }
  if (SettingViewController* settings = built.settingsPopup) {
    if (auto* title = dynamic_cast<engine::Label*>(settings->FindDescendant("Title")))
      fields.push_back({"settings", "title", title->text});
    // The field is always present, but empty while the about panel is closed.
    fields.push_back({"settings", "about", settings->aboutPanel->ActiveSelf()
                                               ? settings->aboutText->text
                                               : std::string()});
  }
  if (SelectChapterViewController* chapters = built.chapters) {
    if (auto* title = dynamic_cast<engine::Label*>(chapters->CanvasObject()->FindChild("Title")))
      fields.push_back({"chapters", "title", title->text});
    // Without a current row both the "current" and the "series" field are left out.
    if (ChapterSelectViewCell* row = chapters->view()->currentPlayingCell) {
      std::string states;
      // The comma goes before each letter but the first: Complete, Playing and one other state
      // give "C,P,L".
      for (WordSetBtn* button : row->setOnTray)
        states += std::string(states.empty() ? "" : ",") + StateLetter(button->state);
      fields.push_back({"chapters", "current", row->chapter ? row->chapter->package_name : ""});
      fields.push_back({"chapters", "series", states});
    }
  }
  if (SelectLevelViewController* levels = built.levels) {
    std::string looks;
    for (LevelSelectCell* cell : levels->allCells()) {
      // Switched-off cells are skipped, so the number of letters is the number of cells in use.
      if (!cell->ActiveSelf()) continue;
      looks += std::string(looks.empty() ? "" : ",") + LookLetter(cell->look);
    }
    fields.push_back({"levels", "series", levels->seriesNameText->text});
    fields.push_back({"levels", "looks", looks});
    // RRGGBBAA of the title and its banner, and the scenery behind them.
    fields.push_back(
        {"levels", "titleColor", levels->seriesNameText->style.color.ToHex().substr(1)});
    // As for the title, substr(1) drops the character in front of the eight hex digits.
    fields.push_back({"levels", "bannerColor", levels->titleBanner->paint.color.ToHex().substr(1)});
    // Build sets `look`; a Built made without it simply has no background field.
    if (built.look) fields.push_back({"levels", "background", built.look->SceneryName()});
  }
  return fields;
}

}  // namespace letterfall
