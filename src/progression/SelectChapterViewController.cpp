/*
 * Sets up the chapter screen's own gradient backdrop, the chapter list and a title over them, then
 * passes each appearance and disappearance on to the list. The list is told before this screen
 * raises its own signal, so listeners to the screen run after the list has reacted.
 */
#include "progression/SelectChapterViewController.h"

#include "engine/Label.h"
#include "engine/Palette.h"
#include "engine/RoundedRect.h"
#include "presentation/CanvasCover.h"
#include "screens/ApplicationSceneManager.h"

namespace letterfall {

SelectChapterViewController::SelectChapterViewController(const ScreensContext& context)
    : SingleInstance("SelectChapterViewController"), context_(context) {}

void SelectChapterViewController::OnCreate() {
  engine::Node* canvas = CanvasObject();
  auto* backdrop = canvas->CreateChild<engine::RoundedRect>(
      "Backdrop",
      engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kChaptersSkyTop,
                              engine::palette::kChaptersSkyBottom));
  backdrop->StretchToParent();
  backdrop->CreateChild<CanvasCover>();
  view_ = canvas->CreateChild<ChapterSelectView>(context_);
  auto* title = canvas->CreateChild<engine::Label>("Title", "");
  title_ = title;
  title->SetSize({700, 120});
  // Both anchors sit at the middle of the top edge, so the title keeps 110 below the top and 60
  // left of centre whatever the canvas height.
  title->anchorMin = title->anchorMax = {0.5f, 1};
  title->anchoredPosition = {-60, -110};
  title->style.fontSize = 70;
  title->style.face = engine::FontFace::Display;
  title->style.color = engine::Color::White();
}

void SelectChapterViewController::ViewWillAppear() {
  title_->text = context_.Text("Chapters", "Chapters");  // the language of the moment
  // This screen paints its own backdrop, so the shared background canvas is switched off here;
  // level selection switches it on again.
  context_.scenes.HideBackgroundCanvas();
  FadeIn(0.1);
  view_->ActionOnViewWillAppear();
  view_->onViewWillAppear();
  onViewWillAppear.Raise();
}

void SelectChapterViewController::ViewWillDisappear() {
  // The list hears of the leaving before the fade-out starts.
  view_->onViewWillDisappear();
  FadeOut();
  onViewWillDisAppear.Raise();
}

}  // namespace letterfall
