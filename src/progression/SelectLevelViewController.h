#pragma once
// The level-selection screen: the current series' name on a banner and a
// grid of its levels (SelectLevelView's cells, made on demand and reused
// for every series). Back returns to chapter selection. Registered as
// Instance; owned by the screens layer.
#include <functional>
#include <vector>

#include "engine/Label.h"
#include "engine/RoundedRect.h"
#include "engine/SingleInstance.h"
#include "progression/LevelSelectCell.h"
#include "progression/ProgressionScreen.h"

namespace letterfall {

class SelectLevelViewController
    : public engine::SingleInstance<SelectLevelViewController, ProgressionScreen> {
 public:
  static constexpr int kColumns = 3;
  static constexpr double kCellStagger = 0.05;

  struct Sources {
    const ProgressionContext* context = nullptr;  // required
    std::function<void()> showBackground;
    // The theme colour of a series (used for chapters 0-9).
    std::function<engine::Color(const WordSeries&)> themeColor;
  };

  explicit SelectLevelViewController(Sources sources);

  void ViewWillAppear() override;
  void ViewWillDisappear() override;

  // SelectLevelView's steps.
  void SetView();
  void setLevelCellParent();
  const std::vector<LevelSelectCell*>& allCells() const { return allCells_; }
  engine::Label* seriesNameText = nullptr;
  engine::RoundedRect* titleBanner = nullptr;
  engine::Node* LevelCellParent = nullptr;

 protected:
  void OnCreate() override;

 private:
  void LayoutGrid(int count);
  Sources sources_;
  std::vector<LevelSelectCell*> allCells_;
  int activeCells_ = 0;
};

}  // namespace letterfall
