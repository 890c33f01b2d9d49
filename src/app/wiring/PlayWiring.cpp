// The play screen: board, tray, swipe input, word judging, bonus words and
// the screen buttons' counters.
#include "app/wiring/WiringUnits.h"
#include "content/ContentStores.h"
#include "content/LanguageService.h"
#include "engine/Circle.h"
#include "engine/Palette.h"
#include "play/BonusBadge.h"
#include "play/BonusWordBtn.h"
#include "play/CoinSoundControl.h"
#include "play/FlyBonusWordController.h"
#include "play/FlyWordController.h"
#include "play/GameEventController.h"
#include "play/GameInfoHolder.h"
#include "play/GestureController.h"
#include "play/HintPriceObject.h"
#include "play/LetterGridLayout.h"
#include "play/LetterTray.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PickedUpLetterSelection.h"
#include "play/PickupLetterTextController.h"
#include "play/PlayGameView.h"
#include "play/PlayGameViewController.h"
#include "presentation/ScreenColumn.h"
#include "play/PlayerCoinText.h"
#include "play/PuzzleHooks.h"
#include "presentation/BackgroundControl.h"
#include "presentation/ScaleControl.h"
#include "presentation/SoundManager.h"
#include "progress/GameData.h"
#include "progress/PlayerCoinManager.h"
#include "progression/HomeViewManager.h"
#include "screens/ApplicationSceneManager.h"
#include "screens/BottomArea.h"
#include "screens/CoinShower.h"
#include "screens/DelegatingViewController.h"
#include "screens/GUIEventHandler.h"
#include "screens/PlayModes.h"
#include "screens/PlayStateMachine.h"
#include "screens/UIViewController.h"
#include "services/ConfigClass.h"

namespace letterfall::app {

namespace {

// The sound manager is looked up on each call, so this function can be handed to the judge, the
// board and the view at build time whether or not the manager exists yet. While the instance is
// null the effect is dropped silently.
void PlayEffect(std::string_view name) {
  if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(std::string(name));
}

// The bonus button's pictures: the word flies in by the play screen's bonus
// flight, the payout's coins by the coin shower's arc on the coin layer.
class BonusButtonFlights final : public engine::Node, public BonusWordFlights {
 public:
  // All four are kept as references, so the flight controller, the button, the coin layer and the
  // counter must outlive this node. BuildBonusWords creates it under the view controller and
  // passes it to the bonus button as its BonusWordFlights.
  BonusButtonFlights(FlyBonusWordController& words, engine::Node& button, engine::Node& coinLayer,
                     engine::Node& counter)
      : Node("BonusButtonFlights"),
        words_(words),
        button_(button),
        coinLayer_(coinLayer),
        counter_(counter) {}

  // The landed callback is moved on to the flight controller and is not called here, so whether
  // and when it fires depends on that controller.
  void FlyWordIntoButton(const std::string& word, std::function<void()> landed) override {
    words_.OnFoundNewBonusWord(word, &button_, std::move(landed));
  }
  void FlyCoinToCounter(double delay) override {
    // A fresh coin is made per call, and ownership passes to PlayArc with the move below, so
    // nothing here may touch it afterwards.
    auto coin = std::make_unique<engine::Circle>(
        "FlyingCoin",
        engine::Paint::Gradient(engine::GradientKind::Radial, engine::palette::kCoinLight,
                                engine::palette::kCoinDark));
    coin->SetSize({70, 70});
    // Both end points are worked out at the moment of this call, not after the delay. They are
    // world positions because the button and the counter need not share a parent with the coin
    // layer.
    CoinShower::PlayArc(&coinLayer_, button_.WorldPosition(), counter_.WorldPosition(),
                        CoinShower::Arc{.delay = delay}, std::move(coin));
  }

 private:
  FlyBonusWordController& words_;
  engine::Node& button_;
  engine::Node& coinLayer_;
  engine::Node& counter_;
};

// The board the play unit builds after the word record; until it is built
// nothing is filled.
class BoardBuiltLater final : public BoardFill {
 public:
  explicit BoardBuiltLater(const Wiring& w) : w_(w) {}
  // The board pointer is read again at each call. The record is given this object before
  // PlayWiring::Build assigns the board, so the null test answers false during that gap;
  // afterwards the same object passes the question to the real board.
  bool AllFilled() const override { return w_.board && w_.board->BoardAllFilled(); }

 private:
  const Wiring& w_;
};

// Both members refer to children of the play controller. The struct is passed around as const, yet
// it still gives mutable access to them, because constness does not reach through a reference.
struct Judging {
  MatchedWordHandler& record;
  PickedUpLetterHandler& judge;
};

Judging BuildJudging(Wiring& w, PlayGameViewController* play) {
  WordDictionary* dictionary = &w.content->Dictionary();
  // The board's constructor needs the record, and the record needs to ask about the board.
  // BoardBuiltLater breaks that circle by holding the wiring instead of the board.
  auto* record = play->CreateChild<MatchedWordHandler>(*w.data, *w.hub, *w.holder, *w.controller,
                                                       *w.boardClue, w.Keep<BoardBuiltLater>(w));

  // The judge outlives this function, so its source of bonus words comes from w.Keep instead of
  // being a local.
  auto& bonusWords = w.Keep<DictionaryBonusWords>(*dictionary);
  auto* judge = play->CreateChild<PickedUpLetterHandler>(*w.data, *w.hub, *w.holder, *record,
                                                         bonusWords, PlaySound(PlayEffect));
  return {*record, *judge};
}

// The screen around the board: the language, the coin sounds and the
// completion screen.
class BoardSurroundings final : public BoardScreen {
 public:
  BoardSurroundings(LanguageService& language, CoinSoundControl& coinSounds,
                    ApplicationSceneManager& scenes)
      : language_(language), coinSounds_(coinSounds), scenes_(scenes) {}
  // The language is asked for at each call, so a change during play is seen. The number is the
  // enumerator's own value, so reordering the language enum changes what the board receives.
  int LanguageType() const override { return static_cast<int>(language_.CurrentLanguage()); }
  void PlayCoinSound(double delay) override { coinSounds_.PlayCoinSound(delay); }
  void PlayCoinLandedSound() override { coinSounds_.PlayCoinDoneSound(0); }
  void SwitchToCompleteScene() override { scenes_.SwitchToCompleteGameScene(); }

 private:
  LanguageService& language_;
  CoinSoundControl& coinSounds_;
  ApplicationSceneManager& scenes_;
};

// Runs after BuildView, because the board takes the view's flyWord in its constructor, and after
// w.coinSounds is set, because that pointer is dereferenced below.
LetterGridLayout* BuildBoard(Wiring& w, PlayGameViewController* play, const Judging& judging,
                             PlayGameView& view) {
  auto& screen = w.Keep<BoardSurroundings>(w.content->Language(), *w.coinSounds, *w.scenes);
  auto* board = play->CreateChild<LetterGridLayout>(
      *w.data, *w.hub, judging.record, judging.judge, *w.coins, *view.flyWord,
      LetterGridLayout::Surroundings{
          .screen = screen, .clue = *w.boardClue, .playSound = PlayEffect, .overlay = w.overlay});
  // The record was built before the board and was not given it, so its signal for the last word is
  // joined to the board here. The lambda keeps a raw pointer: the board must stay alive as long as
  // the connection can fire.
  w.connections += judging.record.LastWordDue().Connect([board] { board->HintLastWord(); });
  board->coinTarget = w.buttons.coinTarget;
  // The view was constructed without a board, so it receives one now; this closes the loop between
  // the two.
  view.SetBoard(*board);
  return board;
}

// What the play screen needs around it: the scene manager, the top-level
// view controller, the scenery, the screen events, the language, the
// advert banner and the clue mode.
class PlayScreenSurroundings final : public PlayScreenRoutes,
                                     public PlayScreenScene,
                                     public PlayScreenShape {
 public:
  // One object implements three interfaces, so BuildView passes the same instance as routes, scene
  // and shape. The services are held by reference and asked at call time, so a change of banner or
  // clue mode shows at the next question.
  PlayScreenSurroundings(ApplicationSceneManager& scenes, UIViewController& views,
                         BackgroundControl& backdrop, GUIEventHandler& events,
                         LanguageService& language, const BannerRoom& banner,
                         const PlayModes& modes)
      : scenes_(scenes),
        views_(views),
        backdrop_(backdrop),
        events_(events),
        language_(language),
        banner_(banner),
        modes_(modes) {}

  void SetBackground() override { backdrop_.SetBackgroundImage(); }
  std::string Text(const std::string& key, const std::string& fallback) const override {
    return language_.GetStringByKey(key, fallback);
  }
  void ShowBonusWordBtn() override { views_.ShowBonusWordBtn(); }
  void SelectChapter() override { scenes_.SwitchToSelectChapterScene(); }
  void OpenDictionary() override { views_.OpenDictionary(); }

  void EnteredPlayScreen() override { events_.EnterPlayGameView(); }
  void ResetLevelCompleted() override { scenes_.IsLevelCompletedSetToFalse(); }
  void WordFlightStarted() override { scenes_.OnWordFlying(); }
  void WordFlightEnded() override { scenes_.OnWordStopFlying(); }

  bool BannerShown() const override { return banner_.BannerToShow(); }
  float BannerHeight() const override { return banner_.BannerHeight(); }
  bool ClueMode() const override { return modes_.ClueMode(); }
  // Wide screens (tablets) shrink the tray and the board to the height they have.
  float ScreenRatio() const override { return ScaleControl::currentRatio(); }

 private:
  ApplicationSceneManager& scenes_;
  UIViewController& views_;
  BackgroundControl& backdrop_;
  GUIEventHandler& events_;
  LanguageService& language_;
  const BannerRoom& banner_;
  const PlayModes& modes_;
};

// Needs the finished judging pair. The content, scenes, views, backdrop, events, banner, modes and
// trays are dereferenced here and must already be set, while the store and the overlay are passed
// on just as the wiring holds them.
PlayGameView* BuildView(Wiring& w, PlayGameViewController* play, const Judging& judging) {
  ContentStores* content = w.content;
  auto& around = w.Keep<PlayScreenSurroundings>(*w.scenes, *w.views, *w.backdrop, *w.events,
                                                content->Language(), *w.banner, *w.modes);
  auto* view = play->CreateChild<PlayGameView>(*play, *w.hub, *w.data, *w.holder, judging.record,
                                               content->Dictionary(),
                                               PlayGameView::Surroundings{.routes = around,
                                                                          .scene = around,
                                                                          .shape = around,
                                                                          .trays = *w.trays,
                                                                          .store = w.store,
                                                                          .playSound = PlayEffect,
                                                                          .overlay = w.overlay});
  // The picked letters are joined to the judge after construction, since the view's constructor
  // receives the record but not the judge.
  view->pickedLetters->Follow(judging.judge);
  // The screen's buttons stand in the play screen's frame while it shows.
  UIViewController* views = w.views;
  // Each layout signal puts the frame's size, scale and horizontal centre on the view controller,
  // so the buttons move with the play screen. The release connection below puts the column back;
  // the two belong together, or the buttons would keep the play frame on other screens.
  w.connections += view->FrameLaidOut().Connect([views](const PlayScreenArrangement& frame) {
    ScreenColumn::Frame(*views, frame.frameSize, frame.frameScale, frame.frameCentreX);
  });
  w.connections += view->FrameReleased().Connect([views] { ScreenColumn::Column(*views); });
  // A language chosen while playing renames the level at once.
  w.connections += content->Language().ChangeLanguageEvent().Connect([view] {
    // A hidden play screen skips the update, so this handler leaves its title alone when the
    // language is changed elsewhere.
    if (view->ActiveInHierarchy()) view->UpdateTitle();
  });
  return view;
}

// Creation order follows the references: the flights first, since the button takes them, then the
// button, since the badge takes its count signal. The coin sounds, the coins and the fly layer
// must be set beforehand.
void BuildBonusWords(Wiring& w, const Judging& judging, PlayGameView& view) {
  auto* flights = w.views->CreateChild<BonusButtonFlights>(
      *view.flyBonusWord, *w.buttons.bonusButton, *w.flyLayer, *w.buttons.coinTarget);
  // Under the view controller, not the play screen: the coins of a completed
  // level fly on the completion screen, where the play screen is switched off.
  auto* button = w.views->CreateChild<BonusWordBtn>(
      *w.buttons.bonusButton, w.content->Dictionary().playerDiscoveredBonusWord(), *flights,
      *w.coinSounds, *w.coins);
  // Published for the progression wiring, which joins the completion screen's bonus check to this
  // button and skips that step when the pointer is null.
  w.bonusButton = button;
  // The judge is not given the button, so this connection is what carries a bonus word that was
  // already found over to it, together with the word itself.
  w.connections += judging.judge.onPickupExistedDictionaryWord.Connect(
      [button](const std::string& word) { button->BonusWordAlreadyExist(word); });
  // A new level's bonus words are paid with its completion.
  w.connections += w.holder->BonusCreditDue().Connect([button] { button->PayBonusCredit(); });
  // The badge is given the button's signal, not the button, so a count change that does not raise
  // BadgeCountChanged leaves the badge as it was.
  w.views->CreateChild<BonusBadge>(*w.buttons.bonusBadge, button->BadgeCountChanged());
  // The found words are reloaded as the screen is prepared: the badge follows.
  w.connections += view.Prepared().Connect([button] { button->UpdateText(); });
}

void BuildCounters(Wiring& w) {
  // This is a copy of the getter, so the price lambda below owns what it calls and does not refer
  // back to the wiring. The configuration is fetched when the lambda runs, which lets hint_coins
  // follow values that arrive after the build.
  std::function<const ConfigClass&()> config = w.config;
  w.views->CreateChild<PlayerCoinText>(*w.data, w.buttons.coinText, w.buttons.coinTarget,
                                       w.configReady);
  w.views->CreateChild<HintPriceObject>(
      *w.data, w.buttons.hintPrice, w.buttons.hintCountDown, w.buttons.hintCountDownObject,
      [config] { return config().hint_coins; }, w.configReady);
}

// The play screen's controller opens the scenery and the two dictionaries.
class PlayScreenDoorsOf final : public PlayScreenDoors {
 public:
  PlayScreenDoorsOf(ApplicationSceneManager& scenes, UIViewController& views)
      : scenes_(scenes), views_(views) {}
  void ShowBackgroundCanvas() override { scenes_.ShowBackgroundCanvas(); }
  void OpenMainDictionary() override { views_.OpenMainDictionary(); }
  void OpenBonusWordDictionary() override { views_.OpenBonusWordDictionary(); }

 private:
  ApplicationSceneManager& scenes_;
  UIViewController& views_;
};

// The play screen's buttons act on the board and the play screen's controller.
class PlayButtons final : public PlayScreenActions {
 public:
  PlayButtons(PlayGameViewController& play, LetterGridLayout& board) : play_(play), board_(board) {}
  // The hint goes straight to the board, while the other three actions pass through the play
  // controller.
  void RevealHintLetter() override { board_.RandomRevealOneLetter(); }
  void Shuffle() override { play_.Shuffle(); }
  void OpenDictionary() override { play_.OnDictionaryBtnTap(); }
  void OpenBonusWords() override { play_.OnBonusWordBtnTap(); }

 private:
  PlayGameViewController& play_;
  LetterGridLayout& board_;
};

// The clue mode plays on the same screen in its clue layout: one machine per type.
void RegisterScene(Wiring& w, SceneType type, PlayGameViewController& play,
                   LetterGridLayout& board) {
  // The factory captures these shared pointers by value and so keeps both objects alive; the
  // machines it makes are handed plain references and must not outlive them. Each registration
  // gets its own pair, though both pairs work on the same controller, board and data.
  auto buttons = std::make_shared<PlayButtons>(play, board);
  auto daily = std::make_shared<StoreDailyPlayMode>(*w.data);
  ApplicationSceneManager* scenes = w.scenes;
  w.scenes->RegisterScene(type, &play, [type, &play, buttons, daily, scenes] {
    // A new controller is made per machine because the machine takes ownership of it. It forwards
    // appearing and disappearing to the shared play controller, which stays in the node tree when
    // a machine is destroyed.
    auto controller = std::make_unique<DelegatingViewController>(
        &play, [&play] { play.ViewWillAppear(); }, [&play] { play.ViewWillDisappear(); });
    // The isBackFromDaily flag is looked at when a machine is made, not when the scene is
    // registered.
    return std::make_unique<PlayStateMachine>(type, std::move(controller), *scenes, *buttons,
                                              *daily, HomeViewManager::isBackFromDaily);
  });
}

}  // namespace

// The order of steps matters: judging, coin sounds, view, board, bonus words, counters, then the
// scenes. Later steps dereference what earlier ones stored in the wiring, without null checks.
void PlayWiring::Build(Wiring& w) {
  // Built switched off; the first switch turns it on.
  auto* play = w.screensLayer->CreateChild<PlayGameViewController>(
      w.Keep<PlayScreenDoorsOf>(*w.scenes, *w.views));
  // Switching off comes before the children are created, so the whole screen is assembled under an
  // inactive parent.
  play->SetActive(false);
  w.play = play;

  const Judging judging = BuildJudging(w, play);
  // The gestures are created before the view, so their target is not known yet; targetRect is
  // filled in further down, once the tray exists.
  auto* gestures = play->CreateChild<GestureController>(*w.hub, *play, w.overlay, *w.boardClue);
  play->CreateChild<PickedUpLetterSelection>(*w.hub, *play, judging.judge, w.overlay);
  // Coin sounds play on every screen that flies coins.
  w.coinSounds = w.views->CreateChild<CoinSoundControl>(PlaySound(PlayEffect), [] {
    // With no sound manager this answers that sound is on; PlayEffect then drops the effect
    // anyway.
    return !SoundManager::Instance || SoundManager::Instance->SoundOn();
  });

  w.playView = BuildView(w, play, judging);
  w.board = BuildBoard(w, play, judging, *w.playView);
  gestures->targetRect = w.playView->tray->letterTransform;
  BuildBonusWords(w, judging, *w.playView);
  BuildCounters(w);
  // The two scene types share one controller and one board. What differs is the type given to the
  // machine and the adapters its factory holds.
  RegisterScene(w, SceneType::GamePlay, *play, *w.board);
  RegisterScene(w, SceneType::ClueGamePlay, *play, *w.board);
}

}  // namespace letterfall::app
