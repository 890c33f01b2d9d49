/*
 * Shows the levels of the holder's current series as a grid under a coloured banner. Each
 * appearance refills the view: SetView paints the banner, setLevelCellParent fills the cells, and
 * LayoutGrid places them. The cells are kept between series, and activeCells_ tells how many of
 * them, from the front, belong to the present one; the entry and exit animations run over that
 * range.
 */
#include "progression/SelectLevelViewController.h"

#include "engine/Palette.h"
#include "play/GameInfoHolder.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

SelectLevelViewController::SelectLevelViewController(const ScreensContext& context)
    : SingleInstance("SelectLevelViewController"), context_(context) {}

void SelectLevelViewController::OnCreate() {
  engine::Node* canvas = CanvasObject();
  titleBanner = canvas->CreateChild<engine::RoundedRect>(
      "TitleBanner", engine::Paint::Solid(engine::palette::kDefaultSeries), 50);
  titleBanner->SetSize({760, 120});
  titleBanner->anchoredPosition = {0, 640};
  seriesNameText = titleBanner->CreateChild<engine::Label>("SeriesName");
  seriesNameText->StretchToParent();
  seriesNameText->style.fontSize = 64;
  seriesNameText->style.face = engine::FontFace::Display;
  LevelCellParent = canvas->CreateChild<engine::Node>("LevelGrid");
  LevelCellParent->SetSize({900, 1200});
  LevelCellParent->anchoredPosition = {0, -80};
}

void SelectLevelViewController::ViewWillAppear() {
  context_.scenes.ShowBackgroundCanvas();
  FadeIn();
  // Must come before the loop, which relies on the cells and activeCells_ set here.
  SetView();
  // Each cell starts 0.05 s after the one before, so cell 0 starts at once and cell 4 after 0.2 s.
  for (int i = 0; i < activeCells_; ++i) allCells_[i]->Appear(i * kCellStagger);
  onViewWillAppear.Raise();
}

void SelectLevelViewController::ViewWillDisappear() {
  for (int i = 0; i < activeCells_; ++i) allCells_[i]->Disappear(i * kCellStagger);
  FadeOut();
  onViewWillDisAppear.Raise();
}

void SelectLevelViewController::SetView() {
  GameInfoHolder* holder = &context_.holder;
  const ScreensContext& ctx = context_;
  // With no current series the banner, cells and activeCells_ stay as the last series left them.
  if (!holder->currentSeries) return;
  const WordSeries& series = *holder->currentSeries;
  seriesNameText->text = series.name;
  seriesNameText->style.color = ctx.look.CurrentSeriesTextColor();
  ctx.look.SetBackground();
  auto chapter = ctx.chapters ? series.Chapter(*ctx.chapters) : nullptr;
  engine::Color banner = ParseSeriesColor(series.fill_color).value_or(engine::Color::White());
  // Only a known chapter with an index above 9 keeps the series' own fill colour; index 9 or a
  // chapter that can't be found takes the colour from the look.
  if (!(chapter && chapter->indexOfAllChapter > 9)) banner = ctx.look.SeriesColor(series);
  titleBanner->paint = engine::Paint::Solid(banner);
  setLevelCellParent();
}

void SelectLevelViewController::setLevelCellParent() {
  GameInfoHolder* holder = &context_.holder;
  const ScreensContext& ctx = context_;
  if (!holder->currentSeries || !ctx.levels) return;
  const WordSeries& series = *holder->currentSeries;
  const auto& levels = ctx.levels->allLevelsData();
  // Cells are only ever added: after a series of 12, one of 20 makes 8 more, and a later one of 9
  // makes none and hides the rest below.
  while (static_cast<int>(allCells_.size()) < series.levels) {
    auto* cell = LevelCellParent->CreateChild<LevelSelectCell>(&context_);
    // Starts at zero size, so a new cell does not show before its Appear.
    cell->localScale = {0, 0};
    allCells_.push_back(cell);
  }
  for (size_t i = series.levels; i < allCells_.size(); ++i) allCells_[i]->SetActive(false);
  activeCells_ = 0;
  for (int i = 0; i < series.levels; ++i) {
    // firstLevelAtSet counts from 1 and the table from 0: a series starting at level 21 reads
    // indexes 20, 21 and on. An index beyond the table hides its cell.
    size_t index = static_cast<size_t>(i + series.firstLevelAtSet - 1);
    if (index >= levels.size()) {
      allCells_[i]->SetActive(false);
      continue;
    }
    allCells_[i]->SetActive(true);
    allCells_[i]->setView(levels[index], holder->currentSeries, i);
    activeCells_ = i + 1;
  }
  LayoutGrid(activeCells_);
}

void SelectLevelViewController::LayoutGrid(int count) {
  // Long series get a fourth column of smaller cells so the grid fits.
  const int columns = count > 15 ? 4 : kColumns;
  const float cell = count > 15 ? 235 : 290;
  const float scale = count > 15 ? 0.82f : 1.0f;
  // Rounds up, so a part-filled last row counts: 17 cells in 4 columns make 5 rows.
  int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    int row = i / columns, column = i % columns;
    // Centres the grid on its parent: 3 columns stand at x -290, 0 and 290, and 4 columns at
    // -352.5, -117.5, 117.5 and 352.5. Row 0 is the highest, and a short last row fills from the
    // left.
    allCells_[i]->anchoredPosition = {(column - (columns - 1) * 0.5f) * cell,
                                      ((rows - 1) * 0.5f - row) * cell};
    allCells_[i]->fullScale = scale;
  }
}

}  // namespace letterfall
