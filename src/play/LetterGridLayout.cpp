/*
 * Turns a level's word list into a board of pooled letter cells, then drives those cells through
 * finds, hints, star coins, guide highlights and animations. Layout builds two views of the same
 * cells, a map by grid position and a list of cells for each word, and the later methods look
 * cells up in one or the other. A found word arrives through the judge's signals and a hint
 * through RandomRevealOneLetter; both change cells first and then write words that became complete
 * to the shared word record. Star marks, found words and saved hints are applied at the end of
 * Layout because they need both views filled.
 */
#include "play/LetterGridLayout.h"

#include <algorithm>
#include <cmath>

#include "content/Utf8Text.h"
#include "engine/Circle.h"
#include "engine/DrawLayers.h"
#include "engine/Random.h"
#include "engine/RoundedRect.h"
#include "engine/World.h"
#include "play/GameEventController.h"
#include "play/HintWordPieces.h"
#include "play/MatchedWordHandler.h"
#include "play/PickedUpLetterHandler.h"
#include "play/PlayLook.h"
#include "progress/GameData.h"
#include "progress/PlayerCoinManager.h"

namespace letterfall {
namespace {

// Looks at isReveal alone, so a cell marked only as isAboutToReveal, its letter still in flight,
// does not count as shown.
bool Shown(const GameLetterGridCell* cell) { return cell->isReveal; }

}  // namespace

LetterGridLayout::LetterGridLayout(GameData& data, GameEventController& hub,
                                   MatchedWordHandler& record, PickedUpLetterHandler& judge,
                                   PlayerCoinManager& coins, BoardWordFlight& wordFlight,
                                   Surroundings around)
    : SingleInstance("LetterGridLayout"),
      data_(data),
      hub_(hub),
      record_(record),
      judge_(judge),
      coins_(coins),
      wordFlight_(wordFlight),
      around_(std::move(around)) {}

// Builds the container, the pool and the hint effect that the other methods use through plain
// pointers. Layout calls this itself when it comes first.
void LetterGridLayout::OnCreate() {
  buttonCanRespond = true;
  containerTransform = CreateChild<engine::Node>("GridContainer");
  objectPool = CreateChild<engine::ObjectPoolSimple>("CellPool");
  objectPool->SetTemplate("GameLetterGridCell",
                          [] { return std::make_unique<GameLetterGridCell>(); });

  // The hint effect: a soft glow with a bright ring that bursts over the cell.
  hintObjectRect = CreateChild<engine::Node>("HintEffect");
  auto* glow = hintObjectRect->CreateChild<engine::RoundedRect>(
      "Glow", engine::Paint::Solid(engine::Color(1.0f, 0.95f, 0.6f, 0.6f)), 40.0f);
  glow->StretchToParent();
  glow->softness = 28.0f;
  auto* ring = hintObjectRect->CreateChild<engine::Circle>(
      "Burst", engine::Paint::Gradient(engine::GradientKind::Radial, engine::Color(1, 1, 1, 0.0f),
                                       engine::Color(1, 1, 0.8f, 0.9f)));
  ring->StretchToParent();
  ring->sizeDelta = {40, 40};
  ring->softness = 10.0f;
  hintObjectRect->overrideSorting = true;
  hintObjectRect->sortingOrder = engine::layers::kHintEffect;
  hintObjectRect->SetActive(false);
}

void LetterGridLayout::OnStart() {
  // Until the board is measured, a layout works with the default width and height of the class.
  Measure();
  connections_ += judge_.onPickupNewLevelWord.Connect(
      [this](const std::string& word) { OnNewWordMatch(word); });
  connections_ += judge_.onPickupExistedLevelWord.Connect(
      [this](const std::string& word) { OnMatchedWordMatchAgain(word); });
  // Both overlay signals are optional pointers; a board without them runs normally and just gets
  // no guide highlights.
  if (around_.overlay.guideViewPresent)
    connections_ += around_.overlay.guideViewPresent->Connect(
        [this](const std::string& type) { OnGuideViewPresent(type); });
  if (around_.overlay.guideViewDismiss)
    connections_ += around_.overlay.guideViewDismiss->Connect(
        [this](const std::string& type) { OnGuideViewDismiss(type); });
  connections_ += hub_.onWordCollectCompleted.Connect([this] { disableButtonOnGameComplete(); });
}

void LetterGridLayout::OnEnable() { buttonCanRespond = true; }

void LetterGridLayout::OnDisable() {
  // The check covers a disable that comes before OnCreate has built the effect.
  if (hintObjectRect) hintObjectRect->SetActive(false);
}

// Takes the limits from the node's current size and sets aside one CellSpaceY above and one below
// the rows. A node 910 high with a spacing of 5 leaves 900 for the rows and the gaps between them.
void LetterGridLayout::Measure() {
  const engine::Vector2 size = Size();
  maxGridLayoutWidth = size.x;
  maxGridLayoutHeight = size.y - 2 * CellSpaceY;
}

// ---------------------------------------------------------------- layout

GameLetterGridCell* LetterGridLayout::getCellObject() {
  auto* cell = objectPool->TakeAs<GameLetterGridCell>();
  cell->board = this;
  return cell;
}

// Hands the cells back but leaves levelCellDic pointing at them. The caller must clear both views
// afterwards, as Layout does, or a second call would return the same cells twice.
void LetterGridLayout::ReturnAllCell() {
  for (auto& [position, cell] : levelCellDic) {
    // A disappear tween still running must not fade the cell's next use.
    if (GetWorld()) {
      // Tweens are stopped by target, so the cell and the three parts that animate separately each
      // need their own call.
      GetWorld()->Tweens().KillTweensOf(cell);
      GetWorld()->Tweens().KillTweensOf(cell->viewRect);
      GetWorld()->Tweens().KillTweensOf(cell->LetterText);
      GetWorld()->Tweens().KillTweensOf(cell->StarBonusImage);
    }
    objectPool->Return(cell);
  }
}

void LetterGridLayout::SetSubviewLayout(std::shared_ptr<WordLevel> level) {
  Layout(std::move(level), false);
}

void LetterGridLayout::SetDailySubviewLayout(std::shared_ptr<WordLevel> level) {
  Layout(std::move(level), true);
}

// Works in a fixed order: size the cells, release the old ones, place the new ones word by word,
// mark stars, then reapply found words and saved hints. A null level leaves the current board as
// it is.
void LetterGridLayout::Layout(std::shared_ptr<WordLevel> level, bool daily) {
  if (!level) return;
  // The container doubles as the sign that OnCreate has run; without it there would be no pool to
  // take cells from and no parent to put them in.
  if (!containerTransform) OnCreate();
  levelData = std::move(level);
  const PlayLook look = PlayLook::Current();
  textColorIsDeepBlue = look.deepBlueText;

  // At least one row and one column are assumed, so the divisions below never divide by zero.
  const int rows = std::max(1, levelData->rowLength);
  const int columns = std::max(1, levelData->columnLength);
  const float sx = CellSpaceX, sy = CellSpaceY;
  // The tighter direction decides. With 6 columns in 1024 the width allows (1024 - 25) / 6 =
  // 166.5, and with 5 rows in 900 the height allows (900 - 20) / 5 = 176, so the cells become
  // 166.5, below the cap of 172.
  float s = std::min((maxGridLayoutWidth - sx * static_cast<float>(columns - 1)) / columns,
                     (maxGridLayoutHeight - sy * static_cast<float>(rows - 1)) / rows);
  // An area smaller than its own gaps would give a negative size, which becomes 0 here.
  s = std::max(0.0f, std::min(s, MaxCellSize));
  cellSize = s;
  // Counts a gap along both outer edges as well as between cells: 4 columns of 172 with a spacing
  // of 5 give 688 + 25 = 713.
  const engine::Vector2 containerSize{columns * s + sx * (columns + 1), rows * s + sy * (rows + 1)};
  containerTransform->SetSize(containerSize);
  if (IsClueMode()) around_.clue.SetDotPanelSize(containerSize.x, containerSize.y, s);

  ReturnAllCell();
  // Calls still pending from HintLastWord would otherwise animate cells that are now back in the
  // pool or already reused for another word.
  for (int i = 0; i < attentionCalls_; ++i) CancelInvoke("Attention_" + std::to_string(i));
  attentionCalls_ = 0;
  levelCellDic.clear();
  LevelPuzzle_CellDictionary.clear();

  const engine::Color fillColor = look.seriesColor;
  const float scale = s / GameLetterGridCell::kTemplateSize;
  const auto& items = levelData->PuzzleItems;
  for (size_t i = 0; i < items.size(); ++i) {
    const WordPuzzleItem& item = items[i];
    // The word is split into characters, so j counts letters and not bytes, and a letter of
    // several bytes still takes one cell.
    const std::vector<std::string> letters = SplitCharacters(item.puzzle);
    CellList cells;
    for (size_t j = 0; j < letters.size(); ++j) {
      const int step = static_cast<int>(j);
      const bool horizontal = item.Direction() == PuzzleDirection::Horizontal;
      // A horizontal word advances the column and a vertical one the row. The third letter of a
      // vertical word starting at column 2, row 3 lands at column 2, row 5.
      const Coordinate2D position{item.column + (horizontal ? step : 0),
                                  item.row + (horizontal ? 0 : step)};
      auto found = levelCellDic.find(position);
      // Where words cross they share one cell: the later word only adds its index and stores the
      // same pointer. A letter revealed through one word is therefore shown in the other as well.
      if (found != levelCellDic.end()) {
        found->second->belongList.push_back(static_cast<int>(i));
        cells.push_back(found->second);
        continue;
      }
      GameLetterGridCell* cell = getCellObject();
      levelCellDic[position] = cell;
      cell->coordinate = position;
      const std::string name = std::to_string(position.x) + "_" + std::to_string(position.y);
      cell->SetName("Cell_" + name);
      cell->btn->SetName("CellButton_" + name);
      cell->SetParent(containerTransform);
      cell->localScale = {scale, scale};
      // Positions count from the top left and y runs downwards, hence the minus sign. With s = 100
      // and gaps of 5, the cell at (2, 1) goes to x = 200 + 15 = 215 and y = -(100 + 10) = -110.
      cell->anchoredPosition = {s * position.x + sx * (position.x + 1),
                                -(s * position.y + sy * (position.y + 1))};
      if (IsClueMode()) {
        engine::Vector2 corners[4];
        cell->GetWorldCorners(corners);  // the dot starts at the cell's centre
        around_.clue.CreateParticleDot((corners[0] + corners[2]) * 0.5f, scale,
                                       GetDotDirection(position.x + 1, columns));
      }
      // Reset comes before the letter, word index and star mark are set, so that it cannot undo
      // them.
      cell->Reset();
      cells.push_back(cell);
      cell->SetViewToOrigin(letters[j], fillColor, false);
      cell->belongList = {static_cast<int>(i)};
      // On a daily board each cell becomes a star cell as it is created, so the star search
      // further down is skipped there.
      if (daily) cell->SetIsStarWord();
    }
    // A repeated word text keeps its first cells (level data has none).
    auto same = std::find_if(LevelPuzzle_CellDictionary.begin(), LevelPuzzle_CellDictionary.end(),
                             [&](const auto& entry) { return entry.first == item.puzzle; });
    // While no word repeats, entry i here belongs to PuzzleItems[i]. HighlightWord and the
    // selected clue index rely on that order.
    if (same == LevelPuzzle_CellDictionary.end())
      LevelPuzzle_CellDictionary.emplace_back(item.puzzle, std::move(cells));
  }

  // Stars are searched for only on the level at the unlock point, so a replayed earlier level gets
  // none. The search waits until all words are placed because it looks at neighbouring cells and
  // whole words.
  if (!daily && IsNewestLevel() && !AllLevelsComplete()) {
    if (around_.screen.LanguageType() == 0) {
      DetectiveStarWord();
    } else {
      InitSpecialWord();
    }
  }
  revealLastMatchedWord();
  FetchSavedHintWord();
}

void LetterGridLayout::ShowLetterGridWithAnimation() {
  if (!levelData) return;
  for (int x = 0; x < levelData->columnLength; ++x)
    for (int y = 0; y < levelData->rowLength; ++y)
      if (GameLetterGridCell* cell = CellAt({x, y})) cell->ViewWillAppear();
}

void LetterGridLayout::HideLetterGridWithAnimation() {
  if (!levelData || !ActiveInHierarchy()) return;
  StartCoroutine(DisappearColumns(levelData->columnLength, levelData->rowLength));
}

// Runs from the right column to the left with a wait after each; with 6 columns the last one
// starts after five waits, 0.3 in all. The sizes are copies and the cells are looked up at each
// step, so no cell pointer is held across a wait.
engine::Co LetterGridLayout::DisappearColumns(int columns, int rows) {
  for (int x = columns - 1; x >= 0; --x) {
    for (int y = rows - 1; y >= 0; --y)
      if (GameLetterGridCell* cell = CellAt({x, y})) cell->ViewWillDisappear();
    co_await engine::Wait(kDisappearColumnStep);
  }
}

// ---------------------------------------------------------------- star words

void LetterGridLayout::DetectiveStarWord() {
  if (!levelData) return;
  const auto& items = levelData->PuzzleItems;
  for (size_t i = 0; i < items.size() && i < LevelPuzzle_CellDictionary.size(); ++i) {
    const WordPuzzleItem& item = items[i];
    const int n = static_cast<int>(SplitCharacters(item.puzzle).size());
    const int c = item.column, r = item.row;
    // Stays true while no letter has a neighbour on either long side. A cell just past either end
    // rejects the word at once.
    bool alone = true;
    if (item.Direction() == PuzzleDirection::Horizontal) {
      // For three letters starting at column 2, row 4, these are columns 1 and 5 of row 4; the
      // loop then looks above and below columns 2 to 4.
      if (CellAt({c - 1, r}) || CellAt({c + n, r})) continue;
      for (int j = 0; j < n && alone; ++j) {
        const Coordinate2D at{c + j, r};
        if (CellAt(at.Top()) || CellAt(at.Bottom())) alone = false;
      }
    } else {
      if (CellAt({c, r - 1}) || CellAt({c, r + n})) continue;
      for (int j = 0; j < n && alone; ++j) {
        const Coordinate2D at{c, r + j};
        if (CellAt(at.Left()) || CellAt(at.Right())) alone = false;
      }
    }
    if (!alone) continue;
    if (const CellList* cells = CellsOf(item.puzzle))
      for (GameLetterGridCell* cell : *cells) cell->SetIsStarWord();
  }
}

// The letter case of the text carries a number: characters equal to their lower-case form are
// counted, and if there are none the whole length is used. "haUS" gives 2 and "HAUS" gives 4.
// Characters without case count as unchanged.
int LetterGridLayout::SpecialCount(const std::string& str) {
  const std::vector<std::string> characters = SplitCharacters(str);
  int unchanged = 0;
  for (const std::string& ch : characters)
    if (ToLowerUtf8(ch) == ch) ++unchanged;
  return unchanged == 0 ? static_cast<int>(characters.size()) : unchanged;
}

void LetterGridLayout::InitSpecialWord() {
  if (!levelData || levelData->specialWord.empty()) return;
  const std::string upper = ToUpperUtf8(levelData->specialWord);
  const bool onBoard =
      std::any_of(levelData->PuzzleItems.begin(), levelData->PuzzleItems.end(),
                  [&](const WordPuzzleItem& item) { return ToUpperUtf8(item.puzzle) == upper; });
  if (!onBoard) return;
  // This lookup is exact, so it finds the word only if the board spells it in upper case, even
  // though the test above ignores case.
  const CellList* cells = CellsOf(upper);
  if (!cells) return;
  // The count needs the level's own spelling, since the upper-case copy has lost the case that
  // carries it. A special word "haUS" puts stars on the first two cells of HAUS.
  const size_t k = static_cast<size_t>(SpecialCount(levelData->specialWord));
  for (size_t i = 0; i < cells->size() && i < k; ++i) (*cells)[i]->SetIsStarWord();
}

// Expects curX counted from 1, which is why Layout adds one. With 6 columns h is 3, so columns 1
// to 3 give 1 and columns 4 to 6 give 0. With an odd number of columns, the column equal to h is
// drawn at random with even odds.
int LetterGridLayout::GetDotDirection(int curX, int maxColumn) const {
  const int h = maxColumn / 2;
  if (curX < h) return 1;
  if (curX > h) return 0;
  if (maxColumn % 2 == 0) return 1;
  return engine::Random::Current().Range(0, 1000) < 500 ? 1 : 0;
}

// ---------------------------------------------------------------- taps and guides

void LetterGridLayout::ShowWordExplanationAcrossThisGrid(GameLetterGridCell* cell) {
  if (!buttonCanRespond || !cell) return;
  // This test comes before the clue-mode branch, so in the other languages a tap selects no clue
  // either.
  if (around_.screen.LanguageType() != 0) return;
  if (IsClueMode()) {
    const int index = cell->GetSelectIndex();
    if (index != -1) hub_.OnSelectIndexChange(index);
    return;
  }
  std::vector<std::string> words;
  for (const auto& [word, cells] : LevelPuzzle_CellDictionary) {
    // A cell at a crossing can belong to several words. Those with all letters landed are raised
    // together in one list; a word with a letter still flying is left out.
    if (std::find(cells.begin(), cells.end(), cell) == cells.end()) continue;
    if (std::all_of(cells.begin(), cells.end(), Shown)) words.push_back(word);
  }
  if (!words.empty()) wordsToExplain_.Raise(words);
}

void LetterGridLayout::HighlightWord(size_t wordIndex, bool on) {
  // The guides ask for words 0 and 1 without knowing how many the board has; a missing one is
  // ignored.
  if (wordIndex >= LevelPuzzle_CellDictionary.size()) return;
  for (GameLetterGridCell* cell : LevelPuzzle_CellDictionary[wordIndex].second) {
    if (on) {
      cell->SetViewForGuideAppear();
    } else {
      cell->SetViewForGuideDismiss();
    }
  }
}

void LetterGridLayout::HighlightStarWords(bool on) {
  for (size_t i = 0; i < LevelPuzzle_CellDictionary.size(); ++i) {
    const CellList& cells = LevelPuzzle_CellDictionary[i].second;
    // The first cell stands for the word, because a special word may carry stars on only its
    // leading letters.
    if (!cells.empty() && cells.front()->isStarWord) HighlightWord(i, on);
  }
}

// The first guide turns taps off, and they stay off past its own dismissal until the second guide
// is dismissed.
void LetterGridLayout::OnGuideViewPresent(const std::string& type) {
  if (type == "FirstEnterGame1") {
    HighlightWord(0, true);
    buttonCanRespond = false;
  } else if (type == "FirstEnterGame2") {
    Invoke("GuideSecondWord", kGuideSecondWordDelay, [this] { HighlightWord(1, true); });
  } else if (type == "FirstMeetStarWord") {
    HighlightStarWords(true);
  }
}

void LetterGridLayout::OnGuideViewDismiss(const std::string& type) {
  if (type == "FirstEnterGame1") {
    HighlightWord(0, false);
  } else if (type == "FirstEnterGame2") {
    // A dismissal within the short delay has to cancel the pending highlight, or the word would
    // light up after its guide has gone.
    CancelInvoke("GuideSecondWord");
    HighlightWord(1, false);
    buttonCanRespond = true;
  } else if (type == "FirstMeetStarWord") {
    HighlightStarWords(false);
  }
}

void LetterGridLayout::DisableButtonFor(double delay) {
  buttonCanRespond = false;
  Invoke("EnableButton", delay, [this] { EnableButton(); });
}

void LetterGridLayout::EnableButton() { buttonCanRespond = true; }

void LetterGridLayout::disableButtonOnGameComplete() { buttonCanRespond = false; }

// ---------------------------------------------------------------- lookups

const LetterGridLayout::CellList* LetterGridLayout::CellsOf(const std::string& word) const {
  // Searches in order for an exact match, letter case included. The result points into
  // LevelPuzzle_CellDictionary, so it must not be kept across a new layout.
  for (const auto& entry : LevelPuzzle_CellDictionary)
    if (entry.first == word) return &entry.second;
  return nullptr;
}

GameLetterGridCell* LetterGridLayout::CellAt(Coordinate2D position) const {
  auto it = levelCellDic.find(position);
  return it == levelCellDic.end() ? nullptr : it->second;
}

bool LetterGridLayout::BoardAllFilled() const {
  // all_of is true for an empty range, so a board without cells needs its own answer.
  if (levelCellDic.empty()) return false;
  return std::all_of(levelCellDic.begin(), levelCellDic.end(), [](const auto& entry) {
    return entry.second->gridState == LetterGridState::filledLetter;
  });
}

bool LetterGridLayout::IsNewestLevel() const {
  if (!levelData) return false;
  return levelData->order == data_.UnlockLevel();
}

bool LetterGridLayout::AllLevelsComplete() const {
  // The presence of the key is the whole answer; its stored value is not read.
  return data_.Store().HasKey(data_.IsAllLevelComplete());
}

bool LetterGridLayout::IsClueMode() const { return around_.clue.ClueMode(); }

int LetterGridLayout::SceneColor() const { return PlayLook::Current().sceneColor; }

engine::Color LetterGridLayout::SpecialYellowFontColor() const {
  return PlayLook::Current().specialYellowFontColor;
}

engine::Color LetterGridLayout::CurrentSeriesColor() const {
  return PlayLook::Current().seriesColor;
}

engine::Vector2 LetterGridLayout::CoinTargetWorld() const {
  if (engine::Node* target = coinTarget.Get()) return target->WorldPosition();
  return coinTargetPoint;
}

void LetterGridLayout::PlayCoinSound(double delay) { around_.screen.PlayCoinSound(delay); }

void LetterGridLayout::PlayCoinLandedSound() { around_.screen.PlayCoinLandedSound(); }

int LetterGridLayout::SelectedClueIndex() const { return around_.clue.SelectedClueIndex(); }

bool LetterGridLayout::IsUnfoundWordIndex(int index) const {
  if (!levelData || index < 0 || index >= static_cast<int>(levelData->PuzzleItems.size()))
    return false;
  const std::string& word = levelData->PuzzleItems[static_cast<size_t>(index)].puzzle;
  const auto& unfound = record_.unMatchedLevelWord;
  return std::find(unfound.begin(), unfound.end(), word) != unfound.end();
}

bool LetterGridLayout::IsFound(const std::string& word) const {
  return !record_.isNewMatchWord(word);
}

// ---------------------------------------------------------------- reveals

void LetterGridLayout::revealLastMatchedWord() {
  // Fills the cells directly, without a flight and without paying star coins, since these words
  // were found earlier.
  for (const std::string& word : record_.matchedLevelWord)
    if (const CellList* cells = CellsOf(word))
      for (GameLetterGridCell* cell : *cells) cell->SetViewToFillLetter();
}

void LetterGridLayout::OnNewWordMatch(const std::string& word) {
  const CellList* found = CellsOf(word);
  if (!found) return;
  // The copy stays valid even if something called below rebuilds the board's word list.
  const CellList cells = *found;
  // The marks must be set before the check that follows: it counts letters in flight, and so also
  // records a crossing word that these letters complete.
  for (GameLetterGridCell* cell : cells) cell->MarkAsRevealBeforeAnimationComplete();
  CheckUnexpectedMatchWord();
  // Stars are read before any letter lands: a landing letter hides its star.
  if (IsNewestLevel()) PayStarCoins(cells);
  wordFlight_.FlyWordToCells(cells);
}

// A word that starts with a star pays for each hidden star up to the first hidden cell without
// one; any other word pays for at most one star, the first hidden one it crosses. For four star
// cells with the second already shown, stars leave at 0, 0.2 and 0.3 and the count is 3.
void LetterGridLayout::PayStarCoins(const CellList& cells) {
  if (cells.empty()) return;
  int count = 0;
  if (cells.front()->isStarWord) {
    for (size_t i = 0; i < cells.size(); ++i) {
      GameLetterGridCell* cell = cells[i];
      // A hint pays the star of the cell it shows, so a shown cell must not be paid for again
      // here. It is skipped without ending the run.
      if (Shown(cell)) continue;
      if (!cell->isStarWord) break;
      cell->AnimateStar(static_cast<float>(static_cast<double>(i) * kStarFlightStep));
      ++count;
    }
  } else {
    // Starts at 1 because the first cell is already known to have no star.
    for (size_t i = 1; i < cells.size(); ++i) {
      GameLetterGridCell* cell = cells[i];
      if (Shown(cell) || !cell->isStarWord) continue;
      cell->AnimateStar(static_cast<float>(static_cast<double>(i) * kStarFlightStep));
      count = 1;
      break;
    }
  }
  if (count >= 1) coins_.PlayerRevealStarWord(count);
}

// Only reads; the callers do the recording. A find passes true, so letters in flight complete a
// word, while a hint passes false and accepts only letters that are already shown.
std::vector<std::string> LetterGridLayout::CollectCompletedUnfound(
    bool includeAboutToReveal) const {
  std::vector<std::string> words;
  for (const auto& [word, cells] : LevelPuzzle_CellDictionary) {
    if (IsFound(word)) continue;
    const bool complete = std::all_of(cells.begin(), cells.end(), [&](const GameLetterGridCell* c) {
      return c->isReveal || (includeAboutToReveal && c->isAboutToReveal);
    });
    if (complete) words.push_back(word);
  }
  return words;
}

void LetterGridLayout::RecordFound(const std::vector<std::string>& words) {
  if (!words.empty() && IsClueMode()) around_.clue.MatchWordByOtherWay(words);
}

// Records words completed through crossings but, unlike CheckNewMatchAfterHint, does not raise the
// level's completion.
void LetterGridLayout::CheckUnexpectedMatchWord() {
  std::vector<std::string> recorded;
  for (const std::string& word : CollectCompletedUnfound(true)) {
    // The list was collected before the first AddWord, so each word is tested against the record
    // again before it is added.
    if (!record_.isNewMatchWord(word)) continue;
    record_.AddWord(word);
    recorded.push_back(word);
  }
  RecordFound(recorded);
}

void LetterGridLayout::OnMatchedWordMatchAgain(const std::string& word) {
  if (const CellList* cells = CellsOf(word))
    for (GameLetterGridCell* cell : *cells) cell->shakeAnimation();
}

// ---------------------------------------------------------------- hints

void LetterGridLayout::RevealHintCell(GameLetterGridCell* cell) {
  cell->Hint();
  if (cell->isStarWord) {
    cell->AnimateStar(0.0f);
    coins_.PlayerRevealStarWord(1);
  }
}

void LetterGridLayout::RandomRevealOneLetter() {
  // The price, the letter, its star coins, the saved hint letters and a word it
  // completes are one commit.
  auto step = GameData::Step();
  // The step object lives until this method returns, so the clue-mode hint runs inside the same
  // commit.
  if (IsClueMode()) {
    RandomRevealOneLetter_ClueMode();
    return;
  }
  if (record_.levelCompleted()) return;
  // A balance equal to the price is enough. A refusal is reported before any letter or coin
  // changes.
  if (data_.CoinBalance() < data_.priceForHint() * data_.HintCostMultiply()) {
    hub_.FailToHint();
    return;
  }
  hub_.PlayerUseHint();
  Play(around_.playSound, "hint");

  size_t longest = 0;
  for (const auto& entry : LevelPuzzle_CellDictionary)
    longest = std::max(longest, entry.second.size());
  std::vector<const CellList*> words;
  for (const auto& entry : LevelPuzzle_CellDictionary) words.push_back(&entry.second);
  auto& random = engine::Random::Current();
  GameLetterGridCell* chosen = nullptr;
  // Goes through letter positions, not words: all first letters are tried before any second
  // letter. If every first letter is shown and one word still hides its second, that second letter
  // is chosen even when other words hide later ones.
  for (size_t i = 0; i < longest && !chosen; ++i) {
    // Shuffles the words anew for each position, so that among several words hiding the same
    // position the choice does not follow level order. Each swap draws an index from 0 to k - 1.
    for (size_t k = words.size(); k >= 2; --k)
      std::swap(words[k - 1], words[static_cast<size_t>(random.Range(0, static_cast<int>(k)))]);
    for (const CellList* cells : words) {
      // A letter already flying to its cell counts as shown.
      if (i < cells->size() && !(*cells)[i]->isReveal && !(*cells)[i]->isAboutToReveal) {
        chosen = (*cells)[i];
        break;
      }
    }
  }
  if (chosen) RevealHintCell(chosen);
  coins_.PlayerUseAHint();
  // Words completed by this letter have to be recorded before the save, which leaves found words
  // out.
  CheckNewMatchAfterHint();
  SaveHintWordPiece();
}

// Differs from the normal hint in its choice: the letter is drawn at random from the hidden ones
// of the selected clue's word, not from the earliest position on the whole board.
void LetterGridLayout::RandomRevealOneLetter_ClueMode() {
  if (record_.levelCompleted()) return;
  if (data_.CoinBalance() < data_.priceForHint() * data_.HintCostMultiply()) {
    hub_.FailToHint();
    return;
  }
  hub_.PlayerUseHint();
  Play(around_.playSound, "hint");
  const int selected = SelectedClueIndex();
  if (selected < 0 || selected >= static_cast<int>(LevelPuzzle_CellDictionary.size())) return;
  const CellList& cells = LevelPuzzle_CellDictionary[static_cast<size_t>(selected)].second;
  std::vector<GameLetterGridCell*> hidden;
  for (GameLetterGridCell* cell : cells)
    if (!cell->isReveal && !cell->isAboutToReveal) hidden.push_back(cell);
  if (hidden.empty()) return;
  GameLetterGridCell* cell = hidden[static_cast<size_t>(
      engine::Random::Current().Range(0, static_cast<int>(hidden.size())))];
  cell->Hint();
  // The clue cards are refreshed after the letter has been hinted, so they can take it into
  // account.
  around_.clue.UpdateClueCards();
  if (cell->isStarWord) {
    cell->AnimateStar(0.0f);
    coins_.PlayerRevealStarWord(1);
  }
  coins_.PlayerUseAHint();
  CheckNewMatchAfterHint();
  SaveHintWordPiece();
}

void LetterGridLayout::CheckNewMatchAfterHint() {
  const std::vector<std::string> complete = CollectCompletedUnfound(false);
  if (complete.empty()) return;
  std::vector<std::string> recorded;
  bool startsWithStar = false;
  for (const std::string& word : complete) {
    if (!record_.isNewMatchWord(word)) continue;
    record_.AddWord(word);
    recorded.push_back(word);
    const CellList* cells = CellsOf(word);
    if (IsNewestLevel() && cells && !cells->empty() && cells->front()->isStarWord)
      startsWithStar = true;
  }
  RecordFound(recorded);
  // A flight still in the air may land later; the level completes only once.
  if (recorded.empty() || !record_.levelCompleted() || record_.completionRaised) return;
  // Set before the hub is told, so that a handler leading back here cannot complete the level a
  // second time.
  record_.completionRaised = true;
  hub_.LevelCompleted();
  // Clue mode is tested first and waits 1.8 even when a star word was completed. Otherwise a
  // completed word that starts with a star extends the wait from 0.5 to 1.0.
  const double delay = IsClueMode()     ? kCompleteAfterHintClueDelay
                       : startsWithStar ? kCompleteAfterHintStarDelay
                                        : kCompleteAfterHintDelay;
  Invoke("SwitchToCompleteGameScene", delay, [this] { around_.screen.SwitchToCompleteScene(); });
}

// Stores the shown letters of each word not yet found: HOUSE with H and U visible is kept with
// positions 0 and 2. Letters shown through a crossing word are included, since isReveal does not
// tell how a letter appeared.
void LetterGridLayout::SaveHintWordPiece() {
  std::vector<HintWordPieces::Entry> entries;
  for (const auto& [word, cells] : LevelPuzzle_CellDictionary) {
    // Found words are restored from the word record by revealLastMatchedWord and need no entry
    // here.
    if (IsFound(word)) continue;
    HintWordPieces::Entry entry{word, {}};
    for (size_t i = 0; i < cells.size(); ++i)
      if (cells[i]->isReveal) entry.positions.push_back(static_cast<int>(i));
    if (!entry.positions.empty()) entries.push_back(std::move(entry));
  }
  // With nothing to save, the two stored strings are left as they are.
  if (entries.empty()) return;
  data_.Store().SetString(data_.HintWordSaveKey(), HintWordPieces::EncodeWords(entries));
  data_.Store().SetString(data_.HintWordIndexSaveKey(), HintWordPieces::EncodePositions(entries));
}

void LetterGridLayout::FetchSavedHintWord() {
  if (!data_.Store().HasKey(data_.HintWordSaveKey())) return;
  const auto entries =
      HintWordPieces::Decode(data_.Store().GetString(data_.HintWordSaveKey()),
                             data_.Store().GetString(data_.HintWordIndexSaveKey()));
  for (const auto& entry : entries) {
    // The saved text may name words of another board; these are skipped. A position beyond the end
    // of its word is ignored, and restoring a letter pays no coins.
    const CellList* cells = CellsOf(entry.word);
    if (!cells) continue;
    for (int position : entry.positions)
      if (position < static_cast<int>(cells->size()))
        (*cells)[static_cast<size_t>(position)]->SetViewToFillLetter();
  }
}

void LetterGridLayout::HintLastWord() {
  if (IsClueMode()) return;
  // Acts only when exactly one word is missing, so front() always has an element to return.
  if (record_.unMatchedLevelWord.size() != 1) return;
  const CellList* cells = CellsOf(record_.unMatchedLevelWord.front());
  if (!cells) return;
  // Keeps the largest count because the calls are named by index. If seven were scheduled earlier
  // and this word has four letters, Layout must still cancel all seven.
  attentionCalls_ = std::max(attentionCalls_, static_cast<int>(cells->size()));
  for (size_t i = 0; i < cells->size(); ++i) {
    // The call runs later, so it holds a reference that can be checked instead of a bare pointer
    // to a cell that may be gone by then.
    engine::NodeRef<GameLetterGridCell> cell((*cells)[i]);
    Invoke("Attention_" + std::to_string(i), static_cast<double>(i) * kAttentionStep, [cell] {
      if (auto* c = cell.Get()) c->SetViewToAttention();
    });
  }
}

void LetterGridLayout::HintOnCell(GameLetterGridCell* target) {
  if (!hintObjectRect || !target || !GetWorld()) return;
  hintObjectRect->SetActive(false);
  // The effect is 24 larger than the cell, which leaves a rim of 12 on each side.
  const float size = cellSize + 24.0f;
  hintObjectRect->sizeDelta = {size, size};
  hintObjectRect->SetWorldPosition(target->viewRect->WorldPosition());
  hintObjectRect->SetActive(true);
  // Restart the burst: grow and fade out.
  auto& tweens = GetWorld()->Tweens();
  // Tweens from an earlier hint would keep changing the scale and opacity that are reset next.
  tweens.KillTweensOf(hintObjectRect);
  hintObjectRect->localScale = {0.6f, 0.6f};
  hintObjectRect->opacity = 1.0f;
  tweens.Scale(hintObjectRect, 1.12f, 0.45);
  // The fade starts at 0.2 and lasts 1.2, so it ends at 1.4, just before the effect is hidden at
  // 1.5.
  tweens.Fade(hintObjectRect, 0.0f, 1.2).SetDelay(0.2);
  // A hide still pending from an earlier hint would cut this burst short.
  CancelInvoke("HideHintEffect");
  Invoke("HideHintEffect", kHintEffectDuration, [this] { hintObjectRect->SetActive(false); });
}

}  // namespace letterfall
