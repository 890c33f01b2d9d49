/*
 * Builds the node tree of a run and reports its state. Build loads content and config, then
 * creates the progress and puzzle singletons, the background, screen buttons and popups, and last
 * the play screen, which it registers with the scene manager. The nodes are joined by Sources
 * callbacks that either capture a node built earlier or look up an Instance when called, which is
 * how a part can reach one built after it. The constructor turns an exception from Build into an
 * error text, and the destructor empties the tree while the stores still exist. FillDump and
 * TrayKeys only read, and cope with parts that are absent.
 */
#include "app/GameBootstrap.h"

#include <algorithm>

#include "app/ScreenButtonsBuilder.h"
#include "content/ContentReadError.h"
#include "content/ContentStores.h"
#include "content/Utf8Text.h"
#include "engine/Circle.h"
#include "engine/GUIBezierPathTool.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "play/BonusWordBtn.h"
#include "play/CoinSoundControl.h"
#include "play/FlyBonusWordController.h"
#include "play/FlyWordController.h"
#include "play/GameController.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/GestureController.h"
#include "play/HintPriceObject.h"
#include "play/LetterGridLayout.h"
#include "play/LetterTray.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PickedUpLetterSelection.h"
#include "play/PlayGameView.h"
#include "play/PlayGameViewController.h"
#include "play/PlayLook.h"
#include "play/PlayerCoinText.h"
#include "play/PuzzleHooks.h"
#include "play/ThemePlayLook.h"
#include "play/WordGestureReceiver.h"
#include "presentation/BackgroundControl.h"
#include "presentation/ColorConfig.h"
#include "presentation/SoundManager.h"
#include "progress/GameData.h"
#include "progress/GameSetting.h"
#include "progress/PlayerCoinManager.h"
#include "screens/ApplicationController.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/DelegatingViewController.h"
#include "screens/GUIEventHandler.h"
#include "screens/GUIShadowViewController.h"
#include "screens/PlayStateMachine.h"
#include "screens/UIViewController.h"
#include "progression/ChapterSelectView.h"
#include "services/ConfigRecord.h"

namespace letterfall::app {

namespace {

// Shared as the playSound source of the nodes below. The manager is looked up per call, so an
// effect asked for while there is none is silently dropped.
void PlayEffect(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(std::string(name));
}

// Runs once, when the start step of every object built before it is over:
// the first screen switch of the run.
class StartUpStep : public engine::Node {
 public:
  explicit StartUpStep(std::function<void()> step) : Node("StartUp"), step_(std::move(step)) {}

 protected:
  void OnStart() override {
    if (step_) step_();
  }

 private:
  std::function<void()> step_;
};

// Mirrors the bonus button's pending count on its badge.
class BonusBadge : public engine::Node {
 public:
  // The label needs a parent node, which is switched along with it, and both must outlive this
  // badge.
  explicit BonusBadge(engine::Label* label) : Node("BonusBadge"), label_(label) {}

 protected:
  void OnUpdate(float) override {
    BonusWordBtn* button = BonusWordBtn::Instance;
    const std::string text = button ? button->bonusWordNumberText : std::string();
    // Compared first because this runs on every update, while the count seldom changes.
    if (label_->text != text) label_->text = text;
    // Hiding the parent takes the label and whatever surrounds it off the screen together. No
    // button and an empty count text look the same here.
    label_->Parent()->visible = !text.empty();
  }

 private:
  engine::Label* label_;
};

// One coin flying from `from` to `to` along an arc, as the bonus payout does.
void FlyCoin(engine::Node* layer, engine::Node* from, engine::Node* to, double delay,
             double duration) {
  // Positions are read once, so a target that moves during the flight is not followed. With no
  // world or a missing end point no coin is made.
  engine::World* world = layer->GetWorld();
  if (!world || !from || !to) return;
  const engine::Vector2 s = from->WorldPosition();
  const engine::Vector2 d = to->WorldPosition();
  const engine::Vector2 mid = (s + d) * 0.5f;
  const float distance = engine::Vector2::Distance(s, d);
  // The control point is the midpoint shifted in y by half the distance. From (0, 0) to (4, 0) the
  // midpoint is (2, 0) and the distance 4, so the control point is (2, 2); longer flights get
  // higher arcs.
  auto path =
      engine::GUIBezierPathTool::bezierPathForPoints({s, {mid.x, mid.y + 0.5f * distance}, d}, 10);
  auto* coin = layer->CreateChild<engine::Circle>(
      "FlyingCoin",
      engine::Paint::Gradient(engine::GradientKind::Radial, engine::Color::FromBytes(255, 236, 120),
                              engine::Color::FromBytes(230, 160, 20)));
  coin->SetSize({70, 70});
  coin->SetWorldPosition(s);
  coin->localScale = {0.5f, 0.5f};
  coin->opacity = 0.5f;
  auto& tweens = world->Tweens();
  engine::Sequence move = tweens.NewSequence();
  // Every path point takes duration / 20, which is 0.025 for a duration of 0.5, so the length of
  // the flight follows from the number of points in the path.
  for (auto& p : path) move.Append(tweens.Move(coin, p, duration / 20));
  move.SetDelay(delay);
  // The move sequence alone ends the coin's life, after its last step. The scale and fade
  // sequences only change it.
  move.AppendCallback([coin] { coin->Destroy(); });
  // Size goes from 0.5 to 0.7 and back, and opacity from 0.5 to 1 and then 0, each in two halves
  // of the duration. All three sequences carry the same delay, so they start together.
  tweens.NewSequence()
      .Append(tweens.Scale(coin, 0.7f, duration / 2))
      .Append(tweens.Scale(coin, 0.5f, duration / 2))
      .SetDelay(delay);
  tweens.NewSequence()
      .Append(tweens.Fade(coin, 1.0f, duration / 2))
      .Append(tweens.Fade(coin, 0.0f, duration / 2))
      .SetDelay(delay);
}

}  // namespace

// ready_ is set only after Build has returned. When it throws, the message is kept in error_ and
// logged, and the nodes made so far stay in the tree until the destructor removes them.
GameBootstrap::GameBootstrap(GameHost& host, engine::KeyValueStore& store, Options options)
    : world_(&host.GetWorld()) {
  try {
    Build(host, store, options);
    ready_ = true;
  } catch (const std::exception& failure) {
    error_ = failure.what();
    engine::LogError(std::string("start-up: ") + error_);
  }
}

GameBootstrap::~GameBootstrap() {
  // The provider is set on the class and not on a node, so removing the tree would not clear it.
  PlayLook::SetProvider({});
  // The world belongs to the host, which must therefore outlive this object. The loop below
  // removes every child of the root, including nodes that others have added there.
  engine::Node& root = world_->Root();
  // The tree goes before the stores its nodes refer to, newest first, so
  // nothing is told about the loss of an object it was built after.
  while (root.ChildCount() > 0) root.RemoveChild(root.ChildAt(root.ChildCount() - 1));
}

// The order of the steps matters: several nodes take an Instance, a pointer or a signal address
// from one made earlier, at the moment they are created.
void GameBootstrap::Build(GameHost& host, engine::KeyValueStore& store, const Options& options) {
  const engine::Resources& resources = host.GetResources();
  engine::Settings settings = engine::Settings::Load(resources.Root(), host.DataDir());
  const std::string language =
      options.deviceLanguage.empty() ? host.SystemLanguage() : options.deviceLanguage;

  // Kept in a member because nodes below hold the raw pointer `content` for the whole run; the
  // destructor body empties the tree before members are destroyed.
  content_ = std::make_unique<ContentStores>(
      resources, settings.GetString("archive_password"), store, language, [] { return false; },
      PuzzleHooks::ForDictionary());
  content_->Load();
  ContentStores* content = content_.get();
  std::function<const ConfigClass&()> configOf = options.config;
  std::function<bool()> configReady = options.configReady;
  // Only without a config from the caller is an own record made. Its Ready() then replaces even a
  // configReady the caller did pass, so that value and readiness come from the same source.
  if (!configOf) {
    config_ = std::make_unique<ConfigRecord>(resources, host.DataDir());
    config_->UpdateAppEditor("");
    ConfigRecord* config = config_.get();
    configOf = [config]() -> const ConfigClass& { return config->config(); };
    configReady = [config] { return config->Ready(); };
  }
  // A caller's config without a readiness check counts as ready from the start.
  if (!configReady) configReady = [] { return true; };

  engine::Node& root = world_->Root();

  // ---- Progress and the puzzle core (whole run) ----
  root.CreateChild<GameData>(GameData::Sources{
      .store = &store,
      .languageCode = [content] { return std::string(content->Language().GetLanguageName()); },
      .lastLevelOfGame = [content] { return content->Chapters().TotalLevels(); },
      .config = configOf,
      .nowTicks = {}});
  root.CreateChild<GameSetting>(store);
  // gameData is read from GameData::Instance here and now, so the GameData node has to be created
  // before this one.
  root.CreateChild<PlayerCoinManager>(PlayerCoinManager::Sources{
      .gameData = GameData::Instance,
      .config = configOf,
      .levelCount =
          [content] { return static_cast<int>(content->Levels().allLevelsData().size()); }});

  // Made ahead of the handlers below, which capture this pointer directly.
  auto* scenes = root.CreateChild<ApplicationSceneManager>(ApplicationSceneManager::Sources{});
  // The UIViewController does not exist yet, so these handlers look it up when called instead of
  // capturing it.
  root.CreateChild<GameEventController>(GameEventController::StandingHandlers{
      .showBonusWordBtn =
          [] {
            if (UIViewController::Instance) UIViewController::Instance->ShowBonusWordBtn();
          },
      .showIAPViewOnCoinNotEnough =
          [] {
            if (UIViewController::Instance)
              UIViewController::Instance->ShowIAPViewOnCoinNotEnough();
          },
      .guideOnBonusWordReveal = {},
      .disableButtonOnGameComplete =
          [] {
            if (UIViewController::Instance)
              UIViewController::Instance->disableButtonOnGameComplete();
          },
      .reportHintUse = {},
      .sceneOnLevelCompleted = [scenes] { scenes->OnLevelCompleted(); }});
  root.CreateChild<GameInfoHolder>(GameInfoHolder::Sources{
      .levels = [content]() -> const std::vector<std::shared_ptr<WordLevel>>& {
        // The explicit reference return type matters: a deduced one would copy the vector, and the
        // caller would get a reference to a temporary that is already gone.
        return content->Levels().allLevelsData();
      },
      .chapters = &content->Chapters(),
      .subscribeLanguageChange =
          [content](std::function<void()> handler) {
            return content->Language().ChangeLanguageEvent().Connect(std::move(handler));
          },
      .isBackFromDaily = {},
      .recordDailyStar = {},
      .reportCompleteGameCount = {},
      .reportLevelPassed = {},
      .setFinishSeries = [] { ChapterSelectView::FinishSeries = true; },
      .setFinishChapter = [] { ChapterSelectView::FinishChapter = true; }});
  root.CreateChild<ColorConfig>(ColorConfig::Sources{
      .chapters = &content->Chapters(),
      .currentSeries =
          [] {
            return GameInfoHolder::Instance ? GameInfoHolder::Instance->currentSeries
                                            : std::shared_ptr<WordSeries>();
          },
      .subscribeLanguageChange =
          [content](std::function<void()> handler) {
            return content->Language().ChangeLanguageEvent().Connect(std::move(handler));
          }});
  ThemePlayLook::Install();
  root.CreateChild<GameController>(GameController::Sources{
      .playSound = PlayEffect, .isClueMode = {}, .switchToCompleteScene = [scenes] {
        scenes->SwitchToCompleteGameScene();
      }});
  root.CreateChild<GUIEventHandler>();

  // ---- Background, screens, screen buttons, popups ----
  auto* background = root.CreateChild<engine::Node>("BackgroundCanvas");
  background->StretchToParent();
  auto* backdrop = background->CreateChild<BackgroundControl>(
      BackgroundControl::Sources{.currentBackground = [] {
        GameInfoHolder* holder = GameInfoHolder::Instance;
        return holder && holder->currentSeries ? holder->currentSeries->bgimg : std::string();
      }});
  backdrop->StretchToParent();
  // The scene manager gets the canvas before it is switched off. It comes on later through
  // showBackgroundCanvas, which the play screen is given below.
  scenes->backgroundCanvas = background;
  background->SetActive(false);

  auto* screensLayer = root.CreateChild<engine::Node>("Screens");
  screensLayer->StretchToParent();

  auto* views = root.CreateChild<UIViewController>(UIViewController::Sources{
      .playSound = PlayEffect,
      .bonusWordButtonAllowed =
          [] {
            GameInfoHolder* holder = GameInfoHolder::Instance;
            GameData* data = GameData::Instance;
            // Allowed only in the newest unlocked level, and no longer once the store has the key
            // for all levels complete. With level 12 unlocked, level 12 qualifies and level 7 does
            // not.
            return holder && data && holder->currentLevel() &&
                   holder->currentLevel()->order == data->UnlockLevel() &&
                   !data->Store().HasKey(data->IsAllLevelComplete());
          },
      .currentViewName = [] { return GameData::Instance ? GameData::Instance->CurrentView() : ""; },
      .setStoreShowNormalView = {}});
  views->overrideSorting = true;
  // The orders set in this function are 5 for the controller with the screen buttons, 15 for coin
  // flights and 20 for popups. A new layer has to fit into this sequence.
  views->sortingOrder = 5;
  // Needs the views node as parent. The node pointers it returns feed the board, the bonus button
  // and the coin and price texts below.
  ScreenButtons buttons = BuildScreenButtons(*views);

  auto* popups = root.CreateChild<engine::Node>("Popups");
  popups->StretchToParent();
  popups->overrideSorting = true;
  popups->sortingOrder = 20;
  // Every popup starts switched off, so none is on screen before it is asked for.
  auto makePopup = [popups](const std::string& name, const std::string& title) {
    auto* popup = popups->CreateChild<GUIShadowViewController>(name, title);
    popup->SetActive(false);
    return popup;
  };
  views->MainDictionaryPage = makePopup("DictionaryPopup", "Dictionary");
  views->BonusWordDictionaryPage = makePopup("BonusWordsPopup", "Bonus words");
  views->IAPPage = makePopup("StorePopup", "Coin store");
  // Both slots hold the same popup. The second is filled afterwards because calling makePopup
  // twice would create two nodes.
  views->settingPage = {makePopup("SettingsPopup", "Settings"), nullptr};
  views->settingPage[1] = views->settingPage[0];

  // Must be filled before the gesture controller, the selection and the play view are created, as
  // each is given it on construction.
  PlayOverlaySignals overlay;
  overlay.popupViewClear = &views->onPopupViewClear;
  overlay.popupViewOnScreen = &views->onPopupViewOnScreen;

  root.CreateChild<ApplicationController>();

  // ---- The play screen (built switched off; the first switch turns it on) ----
  auto* play = screensLayer->CreateChild<PlayGameViewController>(PlayGameViewController::Sources{
      .showBackgroundCanvas = [scenes] { scenes->ShowBackgroundCanvas(); },
      .reportDailyPlay = {},
      .openMainDictionary = [views] { views->OpenMainDictionary(); },
      .openBonusWordDictionary = [views] { views->OpenBonusWordDictionary(); }});
  play->SetActive(false);
  WordDictionary* dictionary = &content->Dictionary();

  // The board is created further down, so these callbacks find it by Instance; until then
  // boardAllFilled answers false.
  play->CreateChild<MatchedWordHandler>(MatchedWordHandler::Sources{
      .isClueMode = {},
      .hintLastWord =
          [] {
            if (LetterGridLayout::Instance) LetterGridLayout::Instance->HintLastWord();
          },
      .boardAllFilled =
          [] {
            return LetterGridLayout::Instance && LetterGridLayout::Instance->BoardAllFilled();
          }});
  play->CreateChild<PickedUpLetterHandler>(
      PickedUpLetterHandler::Sources{.playSound = PlayEffect,
                                     .dictionary = PuzzleHooks::BonusDictionaryOf(*dictionary),
                                     .cleanedWords = [] {
                                       // The selection is created after this judge, hence the
                                       // lookup at call time.
                                       if (PickedUpLetterSelection::Instance)
                                         PickedUpLetterSelection::Instance->OnJudgeCleaned();
                                     }});
  // The gesture area is not known yet; targetRect is set once the play view has its tray.
  auto* gesture = play->CreateChild<GestureController>(GestureController::Sources{overlay, {}});
  play->CreateChild<PickedUpLetterSelection>(overlay);
  auto* coinSounds = play->CreateChild<CoinSoundControl>(PlaySound(PlayEffect), [] {
    // Without a SoundManager sound counts as on, which is harmless because PlayEffect then plays
    // nothing.
    return !SoundManager::Instance || SoundManager::Instance->SoundOn();
  });

  auto* board = play->CreateChild<LetterGridLayout>(LetterGridLayout::Sources{
      .languageType = [content] { return static_cast<int>(content->Language().CurrentLanguage()); },
      .isClueMode = {},
      .unlockLevel = {},
      .allLevelsComplete = {},
      .flyWord =
          [](const LetterGridLayout::CellList& cells, std::function<void()> landed) {
            std::vector<FlyWordTarget> targets;
            for (GameLetterGridCell* cell : cells) {
              // Each target carries its own callback to fill its cell, apart from `landed`, which
              // is for the whole word. The cell is captured as a raw pointer and must last until
              // the flight is over.
              targets.push_back(
                  {cell->Letter, cell->View(), [cell] { cell->SetViewToFillLetter(); }});
            }
            // Used without a null check, so a FlyWordController has to exist before the first word
            // flies.
            FlyWordController::Instance->AnimationWordToCell(std::move(targets), std::move(landed));
          },
      .openSimpleDictionary = {},
      .playSound = PlayEffect,
      .playCoinSound = [coinSounds](double delay) { coinSounds->PlayCoinSound(delay); },
      .playCoinLandedSound = [coinSounds] { coinSounds->PlayCoinDoneSound(0); },
      .switchToCompleteScene = [scenes] { scenes->SwitchToCompleteGameScene(); }});
  board->coinTarget = buttons.coinTarget;

  auto* view = play->CreateChild<PlayGameView>(PlayGameView::Sources{
      .playSound = PlayEffect,
      .overlay = overlay,
      .setBackground =
          [] {
            if (BackgroundControl::Instance) BackgroundControl::Instance->SetBackgroundImage();
          },
      .layoutBoard =
          [board, dictionary](bool daily) {
            // Done ahead of the level check, so the recorded bonus words are fetched even when
            // there is no level to lay out.
            dictionary->FetchLastRecordBonusWord();
            GameInfoHolder* holder = GameInfoHolder::Instance;
            if (!holder || !holder->currentLevel()) return;
            // Keep the order: measure, lay out, then animate what has been laid out. Daily and
            // normal levels differ only in the layout call.
            board->Measure();
            if (daily) {
              board->SetDailySubviewLayout(holder->currentLevel());
            } else {
              board->SetSubviewLayout(holder->currentLevel());
            }
            board->ShowLetterGridWithAnimation();
          },
      .text =
          [content](const std::string& key, const std::string& fallback) {
            return content->Language().GetStringByKey(key, fallback);
          },
      .foundBonusWordCount =
          [dictionary] { return static_cast<int>(dictionary->playerDiscoveredBonusWord().size()); },
      .showBonusWordBtn = [views] { views->ShowBonusWordBtn(); },
      .updateBonusBadge =
          [] {
            if (BonusWordBtn::Instance) BonusWordBtn::Instance->UpdateText();
          },
      .selectChapter = [scenes] { scenes->SwitchToSelectChapterScene(); },
      .openDictionary = [views] { views->OpenDictionary(); },
      .enterPlayGameView =
          [] {
            if (GUIEventHandler::Instance) GUIEventHandler::Instance->EnterPlayGameView();
          },
      .resetLevelCompleted = [scenes] { scenes->IsLevelCompletedSetToFalse(); },
      .onWordFlying = [scenes] { scenes->OnWordFlying(); },
      .onWordStopFlying = [scenes] { scenes->OnWordStopFlying(); },
      .bannerHeight = {},
      .bannerShown = {},
      .isClueMode = {},
      .screenRatio = {}});
  view->SetBoard(board);
  // Closes the gap left when the gesture controller was made: the tray belongs to the view, which
  // needed the board's callbacks first.
  gesture->targetRect = view->tray->letterTransform;

  // Copied out of `buttons`, which is a local of this function, so that the lambdas below hold the
  // node pointers themselves.
  engine::Node* bonusButton = buttons.bonusButton;
  engine::Node* coinTarget = buttons.coinTarget;
  engine::Node* flyLayer = root.CreateChild<engine::Node>("CoinFlights");
  flyLayer->overrideSorting = true;
  flyLayer->sortingOrder = 15;
  // flyCoin ignores its int argument: every coin takes the same way from the bonus button to the
  // coin target in 0.5, and only the delay sets them apart.
  play->CreateChild<BonusWordBtn>(BonusWordBtn::Sources{
      .foundBonusWords = [dictionary]() -> const std::vector<std::string>& {
        // Returns the dictionary's own list by reference, so the button sees words found later
        // without being told.
        return dictionary->playerDiscoveredBonusWord();
      },
      .flyBonusWord =
          [bonusButton](const std::string& word, std::function<void()> landed) {
            FlyBonusWordController::Instance->OnFoundNewBonusWord(word, bonusButton, landed);
          },
      .flyCoin = [flyLayer, bonusButton, coinTarget](
                     int, double delay) { FlyCoin(flyLayer, bonusButton, coinTarget, delay, 0.5); },
      .playCoinSound = [coinSounds](double delay) { coinSounds->PlayCoinSound(delay); },
      .playCoinDoneSound = [coinSounds](double delay) { coinSounds->PlayCoinDoneSound(delay); },
      .pulse =
          [bonusButton] {
            // Grows to 1.1 in 0.2 and returns to 1.0 in 0.1, so 0.3 in all. The end value is
            // fixed, so the button finishes at normal size even if a pulse starts during another.
            engine::World* world = bonusButton->GetWorld();
            if (!world) return;
            auto& tweens = world->Tweens();
            tweens.NewSequence()
                .Append(tweens.Scale(bonusButton, 1.1f, 0.2))
                .Append(tweens.Scale(bonusButton, 1.0f, 0.1));
          },
      .payBonusWords =
          [](int count) {
            // Without a coin manager the payout is skipped, not put off.
            if (PlayerCoinManager::Instance)
              PlayerCoinManager::Instance->PlayerFindBonusWord(count);
          }});
  views->CreateChild<BonusBadge>(buttons.bonusBadge);
  views->CreateChild<PlayerCoinText>(buttons.coinText, buttons.coinTarget, configReady);
  // The price is passed as a function and read from the config when needed, since the config may
  // not be ready while the tree is being built.
  views->CreateChild<HintPriceObject>(
      buttons.hintPrice, buttons.hintCountDown, buttons.hintCountDownObject,
      [configOf] { return configOf().hint_coins; }, configReady);

  // The factory makes a new controller and state machine on each call, while the play node itself
  // is reused. The controller only passes appearing and disappearing on to that node.
  scenes->RegisterScene(SceneType::GamePlay, play, [play, board, views] {
    auto controller = std::make_unique<DelegatingViewController>(
        play, [play] { play->ViewWillAppear(); }, [play] { play->ViewWillDisappear(); });
    PlayStateMachine::Actions actions;
    // The hint goes straight to the board; the other three actions go through the play screen.
    actions.hint = [board] { board->RandomRevealOneLetter(); };
    actions.shuffle = [play] { play->Shuffle(); };
    actions.dictionary = [play] { play->OnDictionaryBtnTap(); };
    actions.bonusWords = [play] { play->OnBonusWordBtnTap(); };
    return std::make_unique<PlayStateMachine>(SceneType::GamePlay, std::move(controller),
                                              std::move(actions));
  });

  // The switch waits for a start step instead of being made here, where the nodes above have not
  // started yet. Without this option the play screen stays off until something else switches to
  // it.
  if (options.enterPlayAtStart) {
    root.CreateChild<StartUpStep>([scenes] { scenes->SwitchToPlayGameScene(); });
  }
}

// ---- Probe ----

void GameBootstrap::FillDump(DumpValue& dump) const {
  // A key is left out when the object behind it does not exist, so a reader must allow for missing
  // keys. Only "tray" is written in every case, if need be as an empty list.
  if (ApplicationSceneManager* scenes = ApplicationSceneManager::Instance) {
    dump["scene"] = SceneTypeName(scenes->PresentingSceneType());
  }
  GameInfoHolder* holder = GameInfoHolder::Instance;
  GameData* data = GameData::Instance;
  if (holder && holder->currentLevel()) dump["level"] = holder->currentLevel()->order;
  if (data) {
    dump["mode"] = data->curGameMode() == GameMode::Daily ? "Daily" : "Normal";
    dump["coins"] = static_cast<double>(data->CoinBalance());
    dump["points"] = data->BrilliancePoint();
  }
  if (UIViewController* views = UIViewController::Instance) {
    dump["popups"] = DumpValue::ArrayOf(views->PopupNames());
  }
  // levelData is checked as well because a board that has not been given a level has no size to
  // report.
  if (LetterGridLayout* board = LetterGridLayout::Instance; board && board->levelData) {
    DumpValue grid = DumpValue::Object();
    grid["rows"] = board->levelData->rowLength;
    grid["columns"] = board->levelData->columnLength;
    std::vector<std::pair<Coordinate2D, GameLetterGridCell*>> cells(board->levelCellDic.begin(),
                                                                    board->levelCellDic.end());
    // Sorted by row and then by column, so the output does not depend on the order of the
    // dictionary: (3, 0) comes before (0, 1), and (0, 1) before (2, 1).
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
      return a.first.y != b.first.y ? a.first.y < b.first.y : a.first.x < b.first.x;
    });
    DumpValue list = DumpValue::Array();
    for (const auto& [position, cell] : cells) {
      DumpValue item = DumpValue::Object();
      item["x"] = position.x;
      item["y"] = position.y;
      item["letter"] = cell->Letter;
      item["revealed"] = cell->isReveal;
      item["star"] = cell->isStarWord;
      list.Push(item);
    }
    grid["cells"] = list;
    dump["board"] = grid;
  }
  std::vector<std::string> tray;
  // Only the letters are dumped, in upper case as TrayKeys gives them.
  for (const TrayKeyInfo& key : TrayKeys()) tray.push_back(key.letter);
  dump["tray"] = DumpValue::ArrayOf(tray);
  if (MatchedWordHandler* record = MatchedWordHandler::Instance) {
    dump["found"] = DumpValue::ArrayOf(record->matchedLevelWord);
  }
  // Null when start-up failed before the content stores were made; a dump can still be taken then.
  if (content_)
    dump["bonus"] = DumpValue::ArrayOf(content_->Dictionary().playerDiscoveredBonusWord());
}

std::vector<TrayKeyInfo> GameBootstrap::TrayKeys() const {
  std::vector<TrayKeyInfo> keys;
  LetterTray* tray = LetterTray::Instance;
  // A tray that exists but is not active in the tree counts as having no keys, so letters are
  // reported only while the play screen is on.
  if (!tray || !tray->ActiveInHierarchy()) return keys;
  for (WordGestureReceiver* key : tray->letterObjectRects) {
    // The letter is put in upper case, so it can differ from the key's own character: "a" is
    // reported as "A". The pointer still belongs to the tray and should not be kept beyond the
    // current keys.
    keys.push_back({ToUpperUtf8(key->character), key});
  }
  return keys;
}

}  // namespace letterfall::app
