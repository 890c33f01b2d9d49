/*
 * Sizes a strip to the number of tiles it holds and slides it into view. OnCreate builds the
 * backing and the content row; LayOut counts that row's children, picks a layout, resizes the node
 * and places each tile. Show takes its hidden starting point from the height LayOut has set, so
 * LayOut comes first. Show and Hide share one tween handle, so either can stop a slide still
 * running.
 */
#include "services/PushPanelCtrl.h"

#include <algorithm>

#include "engine/TweenManager.h"
#include "engine/World.h"

namespace letterfall {

PushPanelCtrl::Layout PushPanelCtrl::LayoutFor(const PanelSettingData& psd, float canvasWidth,
                                               int tiles) {
  const float w = canvasWidth;
  const float h = psd.PanelSize.y;
  // The subtracted 440, 660 and 880 are two, three and four tiles at the default design width of
  // 220, so the gaps share what is left. On a 1080 canvas two tiles give a strip of 712.8 and a
  // gap of 272.8, and 220 + 272.8 + 220 fills it.
  switch (tiles) {
    case 1:
      return {{psd.DesignSize.x, h}, {0, psd.CellSpacing.y}};
    case 2:
      return {{0.66f * w, h}, {0.66f * w - 440, psd.CellSpacing.y}};
    case 3:
      return {{0.78f * w, h}, {(0.78f * w - 660) * 0.5f, psd.CellSpacing.y}};
    case 4:
      return {{w, h}, {(w - 880) * 0.33f, psd.CellSpacing.y}};
    default:
      if (psd.SizeMode == PushSizeMode::Auto)
        return {{w, psd.PanelHeight}, {0.1f * psd.PanelHeight, 0.1f * psd.PanelHeight}};
      return {{w, h}, psd.CellSpacing};
  }
}

engine::Vector2 PushPanelCtrl::CellScale(const PanelSettingData& psd) {
  engine::Vector2 cell = psd.SizeMode == PushSizeMode::Auto
                             ? engine::Vector2{psd.PanelHeight, psd.PanelHeight}
                             : psd.CellSize;
  // A design size of zero or less gives scale 1 instead of a division by zero.
  auto ratio = [](float size, float design) { return design > 0 ? size / design : 1.0f; };
  return {ratio(cell.x, psd.DesignSize.x), ratio(cell.y, psd.DesignSize.y)};
}

PushPanelCtrl::PushPanelCtrl() : Node("PushPanel") {
  // Bottom centre of the host screen, above everything else on it.
  anchorMin = anchorMax = {0.5f, 0.0f};
  pivot = {0.5f, 0.0f};
}

void PushPanelCtrl::OnCreate() {
  // A soft shadow and a frosted card behind the tiles.
  shade_ = CreateChild<engine::RoundedRect>(
      "Shadow", engine::Paint::Solid(engine::Color(0, 0, 0, 0.28f)), 40.0f);
  shade_->StretchToParent();
  shade_->sizeDelta = {24, 24};
  shade_->anchoredPosition = {0, -6};
  shade_->softness = 18;
  back_ = CreateChild<engine::RoundedRect>(
      "Card",
      engine::Paint::Gradient(engine::GradientKind::Vertical,
                              engine::Color(0.86f, 0.90f, 0.98f, 1.0f),
                              engine::Color(0.97f, 0.98f, 1.0f, 1.0f)),
      36.0f);
  back_->StretchToParent();
  contentGLG = FindChild("ContentList");
  if (!contentGLG) contentGLG = CreateChild<engine::Node>("ContentList");
  contentGLG->StretchToParent();
}

void PushPanelCtrl::LayOut(const PanelSettingData& psd, float canvasWidth) {
  if (!contentGLG) return;
  const std::vector<engine::Node*>& tiles = contentGLG->Children();
  const int n = static_cast<int>(tiles.size());
  layout_ = LayoutFor(psd, canvasWidth, n);
  // The card frames the tiles with a margin; the cells keep the design size.
  const engine::Vector2 cell = psd.DesignSize;
  SetSize({layout_.size.x + 40, layout_.size.y + 24});
  // The row is centred on the middle anchor: two 220 tiles with a 272.8 gap stand at -246.4 and
  // 246.4.
  const float row = n * cell.x + std::max(0, n - 1) * layout_.spacing.x;
  float x = -row * 0.5f + cell.x * 0.5f;
  for (engine::Node* tile : tiles) {
    tile->anchorMin = tile->anchorMax = {0.5f, 0.5f};
    tile->pivot = {0.5f, 0.5f};
    tile->anchoredPosition = {x, 0};
    x += cell.x + layout_.spacing.x;
  }
}

void PushPanelCtrl::Show() {
  SetAsLastSibling();
  SetActive(true);
  const float height = Size().y;
  // The pivot is at the bottom, so a strip 224 high starts at -244, its top 20 below the edge.
  anchoredPosition = {0, -height - 20};
  if (engine::World* world = GetWorld()) {
    slide_.Kill();
    slide_ = world->Tweens().AnchorPos(this, {0, kBottomMargin}, kSlideDuration);
    slide_.SetEase(engine::Ease::OutCubic);
  } else {
    anchoredPosition = {0, kBottomMargin};
  }
}

void PushPanelCtrl::Hide() {
  slide_.Kill();
  SetActive(false);
}

}  // namespace letterfall
