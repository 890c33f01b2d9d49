#pragma once
// The month grid of the calendar: today's date over seven columns of day
// cells, Sunday first, one cell per day of the shown month, past days in one
// colour, today highlighted, later days in a third; starred days show their
// star. A month whose sixth row holds today is shifted up so that row shows
// whole. Cells are made once and reused. Owned by the calendar's manager.
#include <array>
#include <string>
#include <vector>

#include "daily/CalendarItem.h"
#include "daily/DailySave.h"
#include "engine/Label.h"

namespace letterfall {

class CalendarPanel : public engine::Node {
 public:
  static constexpr float kSixthRowShift = 138;

  CalendarPanel();

  CalendarItem* curItem = nullptr;
  engine::Vector2 dayItem{112, 112};   // the cell size
  std::array<engine::Color, 3> textC;  // past, today, future
  engine::Node* Content = nullptr;
  engine::Label* DayText = nullptr;
  engine::Label* MonthText = nullptr;
  engine::Label* YearText = nullptr;
  std::vector<CalendarItem*> dayarr;
  float space = 8;
  std::array<engine::Label*, 7> weekdayLabels{};  // Sunday first

  // Lays the shown month of `save` out.
  void init(DailySave& save);
  void Create(int days, int firstday, engine::Vector2 size);
  void DayState();
  // Column titles from a list of seven names, Sunday first, joined with ",".
  void SetWeekdayNames(const std::string& names);
  // Rows of the laid-out month.
  int Rows() const { return rows_; }
  CalendarItem* CellOfDay(int day) const;
  engine::Node* Header() const { return header_; }

 private:
  DailySave* save_ = nullptr;
  engine::Node* header_ = nullptr;
  int rows_ = 0;
};

}  // namespace letterfall
