#pragma once
// PlayGameView: composes the play screen for the level in play: the board
// area (stretched between the top bar and the tray, its content scaled to
// fit), the tray frame with the tray, the stroke line, the picked-letters
// strip and the two word flights, the level title, the chapter button and
// the dictionary ("Aa") button that slides in once a word is found. Places
// tray and board for the screen shape and banner, and locks its buttons
// while guides show and once the level's last word is found. As the screen
// appears it reloads the level's found bonus words, lays out the level in
// play on the board and announces that it is ready. Lives under the play
// screen's controller and owns the nodes it builds; it is built with the
// puzzle objects it reads and the ports of PlayScreenPorts.h (all must
// outlive it), and the board itself is handed in (SetBoard).
#include <memory>
#include <string>

#include "engine/KeyValueStore.h"
#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/SingleInstance.h"
#include "engine/Tween.h"
#include "play/LetterTray.h"
#include "play/PlayOverlaySignals.h"
#include "play/PlayScreenLayout.h"
#include "play/PlayScreenPorts.h"
#include "play/PlaySound.h"

namespace letterfall {

class GameData;
class GameEventController;
class GameInfoHolder;
class GUILinePath;
class LetterGridLayout;
class MatchedWordHandler;
class PlayGameViewController;
class WordDictionary;
class PickupLetterTextController;
class FlyWordController;
class FlyBonusWordController;

class PlayGameView : public engine::SingleInstance<PlayGameView> {
 public:
  static constexpr double kAaSlideDuration = 0.35;

  // What the screen is built with besides the puzzle objects; all must
  // outlive it.
  struct Surroundings {
    PlayScreenRoutes& routes;
    PlayScreenScene& scene;
    const PlayScreenShape& shape;
    LetterTrayMaker& trays;
    // The first-run steps: "IsFirstIn_Letterfall" ends at the first play
    // page of a fresh install (FirstPlayPage).
    engine::KeyValueStore& store;
    PlaySound playSound;
    PlayOverlaySignals overlay;
  };

  PlayGameView(PlayGameViewController& controller, GameEventController& hub, GameData& data,
               GameInfoHolder& holder, MatchedWordHandler& record, WordDictionary& dictionary,
               Surroundings around);

  // The first play page of a fresh install is shown (for the analytics).
  engine::Sink<void()> FirstPlayPage() { return firstPlayPage_.AsSink(); }
  // The screen is prepared for the level in play (board laid out, buttons and
  // title set): the bonus badge follows the found words from here.
  engine::Sink<void()> Prepared() { return prepared_.AsSink(); }
  // The phone frame of each layout while the screen shows (where the
  // screen's buttons belong), and its release when the screen hides.
  engine::Sink<void(const PlayScreenArrangement&)> FrameLaidOut() { return frameLaidOut_.AsSink(); }
  engine::Sink<void()> FrameReleased() { return frameReleased_.AsSink(); }

  engine::Node* SelectChapterObj = nullptr;  // "ChapterButton"
  engine::Node* AaBtn = nullptr;             // "DictionaryButton"
  engine::Label* LevelText = nullptr;
  engine::Node* gridLayoutRect = nullptr;
  engine::Node* wordViewRect = nullptr;
  engine::Node* letterTrayRect = nullptr;
  LetterTray* tray = nullptr;
  GUILinePath* line = nullptr;
  PickupLetterTextController* pickedLetters = nullptr;
  FlyWordController* flyWord = nullptr;
  FlyBonusWordController* flyBonusWord = nullptr;
  bool buttonCanResponse = true;
  float offset = PlayScreenLayout::kDefaultOffset;
  PlayScreenLayout currentLayout;
  PlayScreenArrangement currentArrangement;

  // Puts the board in the board area; the screen lays out the level on it.
  void SetBoard(LetterGridLayout& board);

  void prepareGameView();
  void TryShowAaBtn();
  void TryHideAaBtn();
  void OnWordMatched() { SlideAa(true); }
  bool AaShown() const { return aaIn_; }
  void TryShowBonusWordBtn();
  void OpenDictionary();
  void SelectChapter();
  void handleBannerAdLayout();
  void disableButtonOnGameComplete() { buttonCanResponse = false; }
  void DisableButtonFor(double delay);
  void EnableButton() { buttonCanResponse = true; }
  void UpdateTitle();

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate(float dt) override;

 private:
  engine::Node* MakeButton(engine::Node* parent, const std::string& name, engine::Vector2 size,
                           engine::Color face, const std::string& icon);
  void SlideAa(bool in);
  std::string Text(const std::string& key, const std::string& fallback) const;

  void LayoutBoard(bool daily);

  PlayGameViewController& controller_;
  GameEventController& hub_;
  GameData& data_;
  GameInfoHolder& holder_;
  MatchedWordHandler& record_;
  WordDictionary& dictionary_;
  Surroundings around_;
  LetterGridLayout* board_ = nullptr;
  engine::Signal<void()> prepared_;
  engine::Signal<void(const PlayScreenArrangement&)> frameLaidOut_;
  engine::Signal<void()> frameReleased_;
  engine::Vector2 laidOutCanvas_{};
  bool onScreen_ = false;
  engine::Signal<void()> firstPlayPage_;
  bool aaIn_ = false;
  engine::Vector2 aaHome_{};
  engine::Tween aaSlide_;
  engine::ScopedConnections standing_;
  engine::ScopedConnections whileEnabled_;
};

}  // namespace letterfall
