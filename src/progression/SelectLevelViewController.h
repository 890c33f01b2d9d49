#pragma once
// The level-selection screen: the current series' name on a banner and a
// grid of its levels (SelectLevelView's cells, made on demand and reused
// for every series). Back returns to chapter selection. Registered as
// Instance; owned by the screens layer.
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

  explicit SelectLevelViewController(const ScreensContext& context);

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
  const ScreensContext& context_;
  std::vector<LevelSelectCell*> allCells_;
  int activeCells_ = 0;
};

}  // namespace letterfall
