/*
 * Lays out a month of day cells from a save and marks today and the starred days. The constructor
 * builds the fixed frame; init then fills in the header, has Create place and colour the cells,
 * and finishes with DayState, which lights the stars. Create must come before DayState because it
 * resets the stars of reused cells. The panel keeps a pointer to the save, which therefore has to
 * outlive its use here.
 */
#include "daily/CalendarPanel.h"

#include <string>

#include "engine/Palette.h"
#include "engine/RoundedRect.h"

namespace letterfall {

CalendarPanel::CalendarPanel() : Node("CalendarPanel") {
  SetSize({960, 900});
  // Indexed by the cell type worked out in Create: 0 past, 1 today, 2 future.
  textC = {engine::palette::kCalendarFutureDay, engine::Color::White(),
           engine::palette::kCalendarInk};
  auto* header = CreateChild<engine::Node>("Header");
  header_ = header;
  header->SetAnchors({0.5f, 1}, {0.5f, 1});
  header->SetSize({900, 110});
  header->anchoredPosition = {0, 40};
  DayText = header->CreateChild<engine::Label>("DayText");
  DayText->SetSize({200, 110});
  DayText->anchoredPosition = {-320, 0};
  DayText->style.face = engine::FontFace::Display;
  DayText->style.fontSize = 96;
  DayText->style.color = engine::Color::White();
  MonthText = header->CreateChild<engine::Label>("MonthText");
  MonthText->SetSize({260, 110});
  MonthText->anchoredPosition = {60, 0};
  MonthText->style.face = engine::FontFace::Display;
  MonthText->style.fontSize = 72;
  MonthText->style.align = engine::TextAlign::MiddleRight;
  MonthText->style.color = engine::Color::White();
  YearText = header->CreateChild<engine::Label>("YearText");
  YearText->SetSize({260, 110});
  YearText->anchoredPosition = {330, 0};
  YearText->style.fontSize = 56;
  YearText->style.align = engine::TextAlign::MiddleLeft;
  YearText->style.color = engine::palette::kCalendarYear;

  // Seven cells with six gaps: 7 * 120 - 8 = 832. Computed once here, so a later change to dayItem
  // or space would move the cells but not the titles or the grid.
  const float width = 7 * (dayItem.x + space) - space;
  auto* weekdays = CreateChild<engine::Node>("Weekdays");
  weekdays->SetAnchors({0.5f, 1}, {0.5f, 1});
  weekdays->SetSize({width, 60});
  weekdays->anchoredPosition = {0, -50};
  for (int i = 0; i < 7; ++i) {
    auto* name = weekdays->CreateChild<engine::Label>("Weekday" + std::to_string(i));
    name->SetSize({dayItem.x, 60});
    name->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The title's centre, measured from the left edge: 56 for the first column, 776 for the last,
    // whose right edge then meets 832.
    name->anchoredPosition = {dayItem.x * 0.5f + i * (dayItem.x + space), 0};
    name->style.fontSize = 32;
    name->style.color =
        i == 0 || i == 6 ? engine::palette::kCalendarWeekend : engine::palette::kInkMuted;
    weekdayLabels[i] = name;
  }
  auto* grid = CreateChild<engine::Node>("Grid");
  grid->SetAnchors({0.5f, 1}, {0.5f, 1});
  grid->pivot = {0.5f, 1};
  grid->SetSize({width, 6 * (dayItem.y + space)});
  grid->anchoredPosition = {0, -96};
  Content = grid->CreateChild<engine::Node>("Content");
  Content->SetAnchors({0.5f, 1}, {0.5f, 1});
  Content->pivot = {0.5f, 1};
  Content->SetSize({width, 0});
}

// Days count from 1. Cells left over from a longer month are inactive and give null, such as day
// 31 while a 30-day month is shown.
CalendarItem* CalendarPanel::CellOfDay(int day) const {
  if (day < 1 || day > static_cast<int>(dayarr.size())) return nullptr;
  CalendarItem* cell = dayarr[day - 1];
  return cell->ActiveSelf() ? cell : nullptr;
}

void CalendarPanel::init(DailySave& save) {
  save_ = &save;
  const MonthKey shown = save.GetCurrent();
  DayText->text = std::to_string(save.GetNowDay());
  MonthText->text = std::to_string(shown.y);
  YearText->text = "/ " + std::to_string(shown.x);
  const auto first = engine::DateTime::FromParts(shown.x, shown.y, 1);
  const int firstday = first ? first->DayOfWeek() : 0;
  Create(save.curMonthDays, firstday, dayItem);
  // Rounds up to whole weeks: 31 days starting on a Saturday give (31 + 6 + 6) / 7 = 6 rows, while
  // 30 days starting on a Friday give 41 / 7 = 5.
  rows_ = (save.curMonthDays + firstday + 6) / 7;
  Content->SetSize({Content->Size().x, rows_ * (dayItem.y + space)});
  // Slots count from 0, so the sixth row begins at 35. With a first weekday of 6, the 30th is slot
  // 35 and the 29th is still slot 34.
  const bool todayInSixthRow = firstday + save.GetNowDay() - 1 >= 35;
  Content->anchoredPosition = rows_ == 6 && save.Getnow() == shown && todayInSixthRow
                                  ? engine::Vector2{0, kSixthRowShift}
                                  : engine::Vector2{0, 0};
  DayState();
}

void CalendarPanel::Create(int days, int firstday, engine::Vector2 size) {
  // Stays null when no cell of the laid-out month is today.
  curItem = nullptr;
  for (int i = 0; i < days; ++i) {
    CalendarItem* cell = nullptr;
    if (i < static_cast<int>(dayarr.size())) {
      cell = dayarr[i];
      // Hides the star left from the previous month; setColor below shows it again, dim, for a
      // past day. The number needs no update because cell i always stands for day i + 1.
      cell->setStarState(0);
      cell->SetActive(true);
    } else {
      cell = Content->CreateChild<CalendarItem>(size);
      cell->SetAnchors({0, 1}, {0, 1});
      cell->pivot = {0, 1};
      cell->localScale = {1, 1};
      cell->setText(i + 1);
      dayarr.push_back(cell);
    }
    // With a first weekday of 6, the 4th is slot 9: column 2, row 1, so x is 240 and y is -120 at
    // the default sizes.
    const int slot = firstday + i;
    cell->anchoredPosition = {static_cast<float>(slot % 7) * (size.x + space),
                              -static_cast<float>(slot / 7) * (size.y + space)};
    // Without a save each day is treated as a future one.
    const int c = save_ ? save_->CompareNew(i + 1) : 1;
    const int type = c < 0 ? 0 : c == 0 ? 1 : 2;
    if (type == 1) curItem = cell;
    cell->setColor(textC[type], type);
  }
  // Surplus cells are hidden, not destroyed, so a longer month can take them back.
  for (size_t i = static_cast<size_t>(days); i < dayarr.size(); ++i) dayarr[i]->SetActive(false);
}

void CalendarPanel::SetWeekdayNames(const std::string& names) {
  size_t start = 0;
  for (int i = 0; i < 7; ++i) {
    size_t end = names.find(',', start);
    weekdayLabels[i]->text = names.substr(start, end == std::string::npos ? end : end - start);
    // After the last name, start rests at the end of the string, where substr still works and
    // gives empty text. "Sun,Mon" fills two titles and blanks five; names past the seventh are
    // ignored.
    start = end == std::string::npos ? names.size() : end + 1;
  }
}

// Only lights stars and never clears one, so a day that lost its star needs Create to run first.
void CalendarPanel::DayState() {
  if (!save_) return;
  for (const DayBean& day : save_->GetCurrentMonth().Days) {
    if (day.stars <= 0) continue;
    if (CalendarItem* cell = CellOfDay(day.Day)) cell->setStarState(2);
  }
}

}  // namespace letterfall
