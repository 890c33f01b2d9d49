/*
 * Draws one chapter as a row that is built once and then bound to chapter after chapter. Binding
 * derives each series' state from the unlock level and takes a button for it from the shared pool;
 * BeforeReuseCell gives the buttons back and undoes what binding and animations changed. The
 * unlock animations start from a before-state layout and act on currentPlayingSetBtn, so one of
 * the Find methods has to select a button first. The buttons on the tray keep the order of the
 * chapter's series, which lets the code step to a neighbour.
 */
#include "progression/ChapterSelectViewCell.h"

#include <algorithm>

#include "engine/Palette.h"
#include "engine/TweenManager.h"
#include "engine/World.h"
#include "progression/WordSetObjectPool.h"

namespace letterfall {

namespace {

// Row pictures: procedural landscapes in eight moods.
engine::Paint PictureFor(int index) {
  // Each entry holds the red, green and blue of the gradient's first colour, then those of its
  // second.
  static const int kColors[][6] = {{40, 90, 160, 120, 200, 240},  {60, 130, 90, 180, 220, 140},
                                   {150, 80, 60, 250, 190, 120},  {90, 60, 140, 200, 150, 230},
                                   {30, 110, 130, 130, 220, 210}, {140, 110, 40, 240, 220, 130},
                                   {120, 50, 90, 240, 150, 180},  {50, 70, 100, 150, 170, 200},
                                   {80, 120, 60, 200, 230, 150},  {110, 80, 50, 230, 200, 160}};
  // The second modulo keeps negative indexes in the table: -1, which BackgroundIndex returns when
  // there are no pictures, becomes 9.
  const int* c = kColors[((index % 10) + 10) % 10];
  return engine::Paint::Gradient(engine::GradientKind::Horizontal,
                                 engine::Color::FromBytes(c[0], c[1], c[2]),
                                 engine::Color::FromBytes(c[3], c[4], c[5]));
}

}  // namespace

// Creates the fixed nodes only. Text, picture and series buttons arrive with SetupCellView, so a
// row can exist without a chapter.
ChapterSelectViewCell::ChapterSelectViewCell(const ScreensContext* context, WordSetObjectPool& pool)
    : Node("ChapterRow"), context_(context), pool_(pool) {
  SetSize({1040, kRowHeight - 20});
  Build();
}

// The first `count` chapters get their own picture; later ones cycle through all but picture 0.
// With 10 pictures, index 9 gives 9, 10 gives 10 % 9 = 1, 17 gives 8, and 18 leaves remainder 0
// and so gives 9. A count of 1 returns early because the modulo would divide by zero.
int ChapterSelectViewCell::BackgroundIndex(int index, int count) {
  if (count <= 0) return -1;
  if (index < count) return index;
  if (count == 1) return 0;
  int r = index % (count - 1);
  return r == 0 ? count - 1 : r;
}

// Returns one state per series, in the chapter's order, for unlock level v. A chapter wholly ahead
// of v is locked and one wholly behind it is complete; only the chapter containing v is worked out
// series by series.
std::vector<WordSetState> ChapterSelectViewCell::SeriesStates(const WordChapter& chapter, int v,
                                                              bool allLevelsComplete) {
  std::vector<WordSetState> states;
  for (const auto& series : chapter.wordSeriesInChapter) {
    if (v < chapter.firstLevelAtChapter) {
      states.push_back(WordSetState::Lock);
    } else if (v > chapter.lastLevelAtChapter) {
      states.push_back(WordSetState::Complete);
    } else {
      // `a` is the last level before the series. For a series of 5 levels starting at 21, a is 20:
      // v = 25 is still Playing, since 20 + 5 is not below 25, and v = 26 makes it Complete. The
      // next series, starting at 26, is locked at v = 25 and Playing at 26.
      int a = series->firstLevelAtSet - 1;
      // When the game is finished the unlock level still lies inside the last chapter, so its
      // final series would read as Playing without the allLevelsComplete test.
      if (allLevelsComplete || a + series->levels < v)
        states.push_back(WordSetState::Complete);
      else if (v < a + 1)
        states.push_back(WordSetState::Lock);
      else
        states.push_back(WordSetState::Playing);
    }
  }
  return states;
}

void ChapterSelectViewCell::Build() {
  bgImg = CreateChild<engine::RoundedRect>("Picture", engine::Paint{}, 40);
  bgImg->StretchToParent();
  bgImgColorMask =
      CreateChild<engine::RoundedRect>("Mask", engine::Paint::Solid(engine::Color::Black()), 40);
  bgImgColorMask->StretchToParent();
  bgImgColorMask->opacity = 0.5f;
  chapterNameText = CreateChild<engine::Label>("ChapterName");
  chapterNameText->SetSize({700, 80});
  chapterNameText->anchoredPosition = {-120, 150};
  chapterNameText->style.fontSize = 60;
  chapterNameText->style.face = engine::FontFace::Display;
  chapterNameText->style.color = engine::Color::White();
  chapterNameText->style.align = engine::TextAlign::MiddleLeft;
  chapterProgressText = CreateChild<engine::Label>("Progress");
  chapterProgressText->SetSize({300, 60});
  chapterProgressText->anchoredPosition = {340, 150};
  chapterProgressText->style.fontSize = 44;
  chapterProgressText->style.color = engine::Color::White();
  wordSetTrayIMGRt = CreateChild<engine::RoundedRect>(
      "Tray", engine::Paint::Solid(engine::palette::kGlassTray), 90);
  // The full size is the resting state: SetupCellView may narrow the tray, and BeforeReuseCell
  // restores it.
  wordSetTrayIMGRt->SetSize(kTraySize);
  wordSetTrayIMGRt->anchoredPosition = {0, -60};
  wordsetGrid = wordSetTrayIMGRt->CreateChild<engine::Node>("SeriesGrid");
  wordsetGrid->StretchToParent();
  chapterCompletedBadge = CreateChild<engine::Label>("Badge", "\xEF\x82\x91");  // trophy
  chapterCompletedBadge->SetSize({120, 120});
  chapterCompletedBadge->anchoredPosition = kBadgePosition;
  chapterCompletedBadge->style.face = engine::FontFace::Icons;
  chapterCompletedBadge->style.fontSize = 90;
  chapterCompletedBadge->style.color = engine::palette::kSparkle;
  chapterCompletedBadge->SetActive(false);
  CompletedChapterGroup = CreateChild<engine::Node>("CompletedGroup");
  CompletedChapterGroup->StretchToParent();
  // Invisible until playCompletedChapterAnimation shows it for a moment.
  CompletedChapterGroup->opacity = 0;
  CompleteChapterText = CompletedChapterGroup->CreateChild<engine::Label>("CompleteText");
  CompleteChapterText->SetSize({900, 120});
  CompleteChapterText->style.fontSize = 70;
  CompleteChapterText->style.face = engine::FontFace::Display;
  CompleteChapterText->style.color = engine::Color::White();
}

std::string ChapterSelectViewCell::RangeText() const {
  if (!chapter) return {};
  return FormatText("{0}-{1}", std::to_string(chapter->firstLevelAtChapter),
                    std::to_string(chapter->lastLevelAtChapter));
}

void ChapterSelectViewCell::AddButton(std::shared_ptr<WordSeries> series, WordSetState state,
                                      bool onEnter) {
  WordSetBtn* button = pool_.New(wordsetGrid);
  // A button that enters at scale 0 needs a later setOnTrayScaleToOne to become visible.
  button->localScale = onEnter ? engine::Vector2{0, 0} : engine::Vector2{1, 1};
  button->setView(std::move(series), state);
  setOnTray.push_back(button);
}

// Centres the buttons on the tray, at most 200 apart and closer when they would not fit. Four
// buttons on a tray 600 wide get a step of min(200, 560 / 4) = 140 and sit at -210, -70, 70 and
// 210. An empty tray skips the division.
void ChapterSelectViewCell::LayoutButtons() {
  float width = wordSetTrayIMGRt->Size().x;
  size_t n = setOnTray.size();
  float step = n > 0 ? std::min(200.0f, (width - 40) / n) : 0;
  for (size_t i = 0; i < n; ++i)
    setOnTray[i]->anchoredPosition = {(i - (n - 1) * 0.5f) * step, -10};
}

// Expects a new row or one that went through BeforeReuseCell: it adds buttons without removing old
// ones, and neither widens a narrowed tray nor hides a badge left on.
void ChapterSelectViewCell::SetupCellView(std::shared_ptr<WordChapter> newChapter, bool onEnter,
                                          bool finishLayout, int unlockLevel,
                                          bool allLevelsComplete, int pictureCount) {
  chapter = std::move(newChapter);
  if (!chapter) return;
  SetName("Chapter_" + std::to_string(chapter->indexOfAllChapter));
  chapterNameText->text = chapter->package_name;
  CompleteChapterText->text =
      FormatText(context_->Text("chapter_COMPLETE!", "{0} COMPLETE!"), chapter->package_name);
  pictureIndex = BackgroundIndex(chapter->indexOfAllChapter, pictureCount);
  bgImg->paint = PictureFor(pictureIndex);
  // Up to four series fit a tray at 60% width, and the badge moves to the position that goes with
  // it.
  if (chapter->wordSeriesInChapter.size() <= 4) {
    wordSetTrayIMGRt->SetSize({kTraySize.x * 0.6f, kTraySize.y});
    chapterCompletedBadge->anchoredPosition = kNarrowBadgePosition;
  }
  // The finish layout draws the series (or chapter) just finished in its
  // before-state, so the unlock animation can move it on.
  int v = finishLayout ? unlockLevel - 1 : unlockLevel;
  // With unlock level 26 and a finish layout, v is 25: a series covering 21 to 25 is drawn as
  // Playing and the next one as locked, ready for unlockNextSeries.
  auto states = SeriesStates(*chapter, v, allLevelsComplete);
  chapterProgressText->SetActive(true);
  // A chapter still ahead hides its progress text and keeps the dark mask;
  // playStartPlayingChapterAnimation later reverses both.
  if (v < chapter->firstLevelAtChapter) {
    chapterProgressText->SetActive(false);
    bgImgColorMask->opacity = 0.5f;
  } else if (v > chapter->lastLevelAtChapter) {
    chapterProgressText->text = context_->Text("COMPLETE", "COMPLETE");
    chapterCompletedBadge->SetActive(true);
    bgImgColorMask->opacity = 0;
  } else {
    chapterProgressText->text = RangeText();
    bgImgColorMask->opacity = 0;
  }
  for (size_t i = 0; i < states.size(); ++i)
    AddButton(chapter->wordSeriesInChapter[i], states[i], onEnter);
  // Must follow the tray resize and the last AddButton, because the spacing depends on the tray's
  // width and the number of buttons.
  LayoutButtons();
  // Needed for the last chapter, which the unlock level never passes, so the branch above does not
  // show its badge.
  if (allLevelsComplete) chapterCompletedBadge->SetActive(true);
}

// Buttons pop in from left to right, each starting 0.15 s after the one before: the fourth starts
// at 0.45 s and is done at 0.7 s. Outside a World there are no tweens, so the final scale is set
// directly.
void ChapterSelectViewCell::setOnTrayScaleToOne() {
  engine::World* world = GetWorld();
  for (size_t i = 0; i < setOnTray.size(); ++i) {
    if (!world) {
      setOnTray[i]->localScale = {1, 1};
      continue;
    }
    world->Tweens()
        .Scale(setOnTray[i], 1.0f, 0.25)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(i * 0.15);
  }
}

// Resets whatever binding or an animation may have left behind; a new visual change elsewhere in
// this class needs its counterpart here, or it shows up on the next chapter.
void ChapterSelectViewCell::BeforeReuseCell() {
  for (WordSetBtn* button : setOnTray) {
    button->disableAnimationObject();
    pool_.Return(button);
  }
  // The pool may hand these buttons to another row, so no pointer to them may remain here.
  setOnTray.clear();
  currentPlayingSetBtn = nullptr;
  pictureIndex = -1;
  bgImgColorMask->opacity = 0.5f;
  wordSetTrayIMGRt->SetSize(kTraySize);
  wordSetTrayIMGRt->localScale = {1, 1};
  chapterProgressText->SetActive(true);
  chapterProgressText->localScale = {1, 1};
  chapterCompletedBadge->SetActive(false);
  chapterCompletedBadge->color = engine::Color::White();
  chapterCompletedBadge->localScale = {1, 1};
  chapterCompletedBadge->opacity = 1;
  CompleteChapterText->localScale = {1, 1};
  CompletedChapterGroup->opacity = 0;
  chapterCompletedBadge->anchoredPosition = kBadgePosition;
}

// Acts only on a visible text with a series selected, so call it after FindCurrentPlayingSeries;
// locked rows, whose text is hidden, are left alone.
void ChapterSelectViewCell::UpdateProgressText() {
  if (chapterProgressText->ActiveSelf() && chapter && currentPlayingSetBtn)
    chapterProgressText->text = RangeText();
}

// Selects the button by series name. The selection is cleared first, so a name that is not in this
// row leaves it null instead of pointing at the previous choice.
void ChapterSelectViewCell::FindCurrentPlayingSeries(const std::string& seriesName) {
  currentPlayingSetBtn = nullptr;
  for (WordSetBtn* button : setOnTray) {
    if (button->data && button->data->name == seriesName) {
      currentPlayingSetBtn = button;
      return;
    }
  }
}

void ChapterSelectViewCell::FindLastPlayedSeries(const std::string& seriesName) {
  FindCurrentPlayingSeries(seriesName);
  auto at = std::find(setOnTray.begin(), setOnTray.end(), currentPlayingSetBtn);
  // The first button has no predecessor and stays selected itself.
  if (at != setOnTray.end() && at != setOnTray.begin()) currentPlayingSetBtn = *(at - 1);
}

void ChapterSelectViewCell::unlockNextSeries() {
  auto at = std::find(setOnTray.begin(), setOnTray.end(), currentPlayingSetBtn);
  // Nothing happens without a selection or when the last series is selected, since its successor
  // lies in the next chapter and is unlocked by playStartPlayingChapterAnimation.
  if (at == setOnTray.end() || at + 1 == setOnTray.end()) return;
  currentPlayingSetBtn->updateViewFromPlayingToComplete();
  currentPlayingSetBtn = *(at + 1);
  currentPlayingSetBtn->updateViewFromLockedToPlaying();
}

// The final states of buttons, text and badge are set before the World check, so a row outside a
// World still ends up looking complete, just without motion.
void ChapterSelectViewCell::playCompletedChapterAnimation() {
  for (WordSetBtn* button : setOnTray) button->SetToComplete();
  engine::World* world = GetWorld();
  chapterProgressText->text = context_->Text("COMPLETE", "COMPLETE");
  chapterCompletedBadge->SetActive(true);
  if (!world) return;
  auto& tweens = world->Tweens();
  CompletedChapterGroup->opacity = 1;
  CompleteChapterText->localScale = {0, 0};
  // The message grows for 0.5 s and then fades for 0.5 s, while the text and badge tweens run
  // beside it and finish at 0.5 s.
  tweens.NewSequence()
      .Append(tweens.Scale(CompleteChapterText, 1.0f, 0.5))
      .Append(tweens.Fade(CompletedChapterGroup, 0, 0.5));
  chapterProgressText->localScale = {0, 0};
  tweens.Scale(chapterProgressText, 1.0f, 0.5);
  chapterCompletedBadge->color = engine::Color::White();
  chapterCompletedBadge->opacity = 0.5f;
  chapterCompletedBadge->localScale = {1.5f, 1.5f};
  tweens.Scale(chapterCompletedBadge, 1.0f, 0.5);
  tweens.Fade(chapterCompletedBadge, 1.0f, 0.5);
}

// Lights up a locked row: the mask fades while the tray swells, and the series unlocks at the
// peak, 0.3 s in. The whole sequence takes 0.6 s.
void ChapterSelectViewCell::playStartPlayingChapterAnimation() {
  engine::World* world = GetWorld();
  if (!world) return;
  auto& tweens = world->Tweens();
  tweens.Fade(bgImgColorMask, 0, 0.3);
  tweens.NewSequence()
      .Append(tweens.Scale(wordSetTrayIMGRt, 1.17f, 0.3))
      .AppendCallback([this] {
        // The selection is read when the callback runs, and the row may have been reused by then,
        // which leaves it null.
        if (currentPlayingSetBtn) currentPlayingSetBtn->updateViewFromLockedToPlaying();
        chapterProgressText->SetActive(true);
        chapterProgressText->text = RangeText();
      })
      .Append(tweens.Scale(wordSetTrayIMGRt, 1.0f, 0.3));
}

// The texts were composed when the row was bound, so a change of language has to compose them
// again. An unbound row has nothing to refresh.
void ChapterSelectViewCell::OnLanguageChanged() {
  if (!chapter) return;
  CompleteChapterText->text =
      FormatText(context_->Text("chapter_COMPLETE!", "{0} COMPLETE!"), chapter->package_name);
  // Only a finished chapter reads "COMPLETE"; the others keep their range.
  chapterProgressText->text =
      chapterCompletedBadge->ActiveSelf() ? context_->Text("COMPLETE", "COMPLETE") : RangeText();
}

}  // namespace letterfall
