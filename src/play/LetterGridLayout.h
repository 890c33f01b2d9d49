#pragma once
// LetterGridLayout: the crossword board of the play screen. For a level it
// sizes the cells to its own area, places one cell per occupied grid
// position, records which words pass through each cell, marks the star cells
// (English: words that stand alone; other languages: the level's special
// word), re-applies what was found and hinted in this level, and plays the
// board's appear and disappear animations. It reveals found words (with their
// star coins), shakes words found again, sells hints (the earliest hidden
// letter position first), saves the hinted letters so a restart shows them,
// points at the last missing word and completes a level finished by hints.
//
// The play screen creates it as a node, sizes its rect (the board area) and
// calls the layout operations; the board measures itself when it starts (call
// Measure() again after resizing). When it starts, the board itself connects
// the judge's new-word and found-again notifications, the guide notifications
// of its overlay signals and the hub's onWordCollectCompleted: owners must not
// connect those to it a second time. It is built with the puzzle core it
// works on (progress store, event hub, word record, judge, coin manager),
// the word flight and the ports of BoardPorts.h. Registered as
// LetterGridLayout::Instance (for the dump and the clue screens). Owns its
// cells, their pool and the hint effect.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "content/WordLevel.h"
#include "engine/Node.h"
#include "engine/ObjectPoolSimple.h"
#include "engine/Signal.h"
#include "engine/SingleInstance.h"
#include "play/BoardPorts.h"
#include "play/BoardWordFlight.h"
#include "play/Coordinate2D.h"
#include "play/GameLetterGridCell.h"
#include "play/PlayOverlaySignals.h"
#include "play/PlaySound.h"

namespace letterfall {

class GameData;
class GameEventController;
class MatchedWordHandler;
class PickedUpLetterHandler;
class PlayerCoinManager;

class LetterGridLayout : public engine::SingleInstance<LetterGridLayout> {
 public:
  static constexpr double kHintEffectDuration = 1.5;
  static constexpr double kDisappearColumnStep = 0.06;
  static constexpr double kStarFlightStep = 0.1;
  static constexpr double kAttentionStep = 0.1;
  static constexpr double kGuideSecondWordDelay = 0.1;
  static constexpr double kCompleteAfterHintDelay = 0.5;
  static constexpr double kCompleteAfterHintStarDelay = 1.0;
  static constexpr double kCompleteAfterHintClueDelay = 1.8;

  using CellList = std::vector<GameLetterGridCell*>;

  // What the board is built with besides the puzzle core; all must outlive it.
  struct Surroundings {
    BoardScreen& screen;
    BoardClue& clue;
    PlaySound playSound;
    // The guide controller's present and dismiss (may be null).
    PlayOverlaySignals overlay;
  };

  // All of these must outlive the board.
  LetterGridLayout(GameData& data, GameEventController& hub, MatchedWordHandler& record,
                   PickedUpLetterHandler& judge, PlayerCoinManager& coins,
                   BoardWordFlight& wordFlight, Surroundings around);

  // A tap on a fully shown cell of the normal mode asks for the meanings of
  // its shown words (English only).
  engine::Sink<void(const std::vector<std::string>&)> WordsToExplain() {
    return wordsToExplain_.AsSink();
  }

  // ---- Layout numbers ----
  float MaxCellSize = 172.0f;
  float CellSpaceX = 5.0f;
  float CellSpaceY = 5.0f;
  float maxGridLayoutWidth = 1024.0f;
  float maxGridLayoutHeight = 900.0f;
  float cellSize = 0.0f;  // of the current layout

  // ---- State ----
  std::shared_ptr<WordLevel> levelData;
  // Where star icons fly (the coin counter tagged "CoinTarget"); while it is
  // unset they fly to coinTargetPoint (world units).
  engine::NodeRef<engine::Node> coinTarget;
  engine::Vector2 coinTargetPoint{960.0f, 1830.0f};
  engine::Node* containerTransform = nullptr;
  engine::ObjectPoolSimple* objectPool = nullptr;
  engine::Node* hintObjectRect = nullptr;
  std::unordered_map<Coordinate2D, GameLetterGridCell*, Coordinate2DHash> levelCellDic;
  // Each level word's cells in letter order, in PuzzleItems order.
  std::vector<std::pair<std::string, CellList>> LevelPuzzle_CellDictionary;
  bool textColorIsDeepBlue = false;
  bool buttonCanRespond = true;

  // ---- Layout and animation ----
  void Measure();
  void SetSubviewLayout(std::shared_ptr<WordLevel> level);
  void SetDailySubviewLayout(std::shared_ptr<WordLevel> level);
  void ShowLetterGridWithAnimation();
  void HideLetterGridWithAnimation();
  void ReturnAllCell();
  GameLetterGridCell* getCellObject();

  // ---- Taps, guides, gating ----
  void ShowWordExplanationAcrossThisGrid(GameLetterGridCell* cell);
  void OnGuideViewPresent(const std::string& type);
  void OnGuideViewDismiss(const std::string& type);
  void DisableButtonFor(double delay);
  void EnableButton();
  void disableButtonOnGameComplete();
  int GetDotDirection(int curX, int maxColumn) const;

  // ---- Star words ----
  void DetectiveStarWord();
  void InitSpecialWord();
  static int SpecialCount(const std::string& str);

  // ---- Reveals and hints ----
  void OnNewWordMatch(const std::string& word);
  void OnMatchedWordMatchAgain(const std::string& word);
  void RandomRevealOneLetter();
  void RandomRevealOneLetter_ClueMode();
  void CheckUnexpectedMatchWord();
  void CheckNewMatchAfterHint();
  void SaveHintWordPiece();
  void FetchSavedHintWord();
  void revealLastMatchedWord();
  void HintLastWord();
  void HintOnCell(GameLetterGridCell* target);

  // ---- Lookups ----
  // The cells of a level word; null when it is not on the board.
  const CellList* CellsOf(const std::string& word) const;
  GameLetterGridCell* CellAt(Coordinate2D position) const;
  // Every cell of every word is in the filled state (the word record's
  // second completion test). False for an empty board.
  bool BoardAllFilled() const;
  bool IsNewestLevel() const;
  bool AllLevelsComplete() const;

  // ---- What the cells ask ----
  bool IsClueMode() const;
  int SceneColor() const;
  engine::Color SpecialYellowFontColor() const;
  engine::Color CurrentSeriesColor() const;
  engine::Vector2 CoinTargetWorld() const;
  void PlayCoinSound(double delay);
  void PlayCoinLandedSound();
  int SelectedClueIndex() const;
  bool IsUnfoundWordIndex(int index) const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Layout(std::shared_ptr<WordLevel> level, bool daily);
  void PayStarCoins(const CellList& cells);
  bool IsFound(const std::string& word) const;
  std::vector<std::string> CollectCompletedUnfound(bool includeAboutToReveal) const;
  void RecordFound(const std::vector<std::string>& words);
  void HighlightWord(size_t wordIndex, bool on);
  void HighlightStarWords(bool on);
  void RevealHintCell(GameLetterGridCell* cell);
  engine::Co DisappearColumns(int columns, int rows);
  GameData& data_;
  GameEventController& hub_;
  MatchedWordHandler& record_;
  PickedUpLetterHandler& judge_;
  PlayerCoinManager& coins_;
  BoardWordFlight& wordFlight_;
  Surroundings around_;
  engine::Signal<void(const std::vector<std::string>&)> wordsToExplain_;
  engine::ScopedConnections connections_;
  int attentionCalls_ = 0;  // pending "Attention_<i>" calls of HintLastWord
};

}  // namespace letterfall
