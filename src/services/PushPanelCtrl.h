#pragma once
// PushPanelCtrl: the cross-promotion strip, a row of app tiles at the
// bottom of its host screen. It owns its "ContentList" row; PushManager
// adds the tiles and asks it to lay them out. The strip's width follows the
// number of tiles so that two to four tiles spread across the screen; it
// slides up from the bottom edge each time it is shown. Owned by the host
// screen's node; re-created by the manager on every screen change.
#include "engine/Node.h"
#include "engine/RoundedRect.h"
#include "engine/Tween.h"
#include "engine/Vector2.h"

namespace letterfall {

enum class PushSizeMode { Auto = 0, Custom = 1, Server = 2 };

// The strip's layout data (shared between the manager and the strip).
struct PanelSettingData {
  engine::Vector2 DesignSize{220, 220};  // the size a tile picture is designed for
  PushSizeMode SizeMode = PushSizeMode::Server;
  engine::Vector2 PanelSize{1080, 200};
  engine::Vector2 CellSize{220, 220};
  engine::Vector2 CellSpacing{10, 10};
  float PanelHeight = 200;
};

class PushPanelCtrl : public engine::Node {
 public:
  static constexpr double kSlideDuration = 0.35;
  static constexpr float kBottomMargin = 24;  // above the screen's bottom edge

  struct Layout {
    engine::Vector2 size;     // the strip
    engine::Vector2 spacing;  // between cells
  };
  // The strip for `tiles` tiles on a host canvas `canvasWidth` wide.
  static Layout LayoutFor(const PanelSettingData& psd, float canvasWidth, int tiles);
  // How much a tile of DesignSize is scaled to its cell, per axis.
  static engine::Vector2 CellScale(const PanelSettingData& psd);

  PushPanelCtrl();

  engine::Node* contentGLG = nullptr;  // "ContentList": the row of tiles
  // Lays the tiles of ContentList out for `psd` on a canvas `canvasWidth` wide.
  void LayOut(const PanelSettingData& psd, float canvasWidth);
  // Shows the strip, sliding in from below; Hide takes it away at once.
  void Show();
  void Hide();
  const Layout& CurrentLayout() const { return layout_; }

 protected:
  void OnCreate() override;

 private:
  engine::RoundedRect* shade_ = nullptr;
  engine::RoundedRect* back_ = nullptr;
  Layout layout_{};
  engine::Tween slide_;
};

}  // namespace letterfall
