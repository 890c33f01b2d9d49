/*
 * Keeps a list of anchor points in step with the hub's selection events and redraws the whole line
 * after each change. The list is the only source of the shape: GenerateCurve derives the segments,
 * or the single drawer, from it and keeps nothing else. Subscriptions to the hub and the play view
 * are made once at start, while those to popups and guides last only as long as the node is
 * enabled.
 */
#include "play/GUILinePath.h"

#include "engine/DrawLayers.h"
#include "play/GameEventController.h"
#include "play/PlayGameViewController.h"
#include "play/PlayLook.h"

namespace letterfall {

GUILinePath::GUILinePath(GameEventController& hub, PlayGameViewController& view,
                         PlayOverlaySignals overlay)
    : SingleInstance("GUILinePath"), hub_(hub), view_(view), overlay_(overlay) {
  // Drawn in tree order, under the keys, except above a first-play guide.
  sortingOrder = engine::layers::kPickedWord;
  for (int i = 0; i < kSegmentCount; ++i) {
    Segment segment;
    segment.node = CreateChild<engine::Node>("Segment_" + std::to_string(i));
    segment.glow = segment.node->CreateChild<engine::Line>("Glow");
    segment.glow->width = 66;
    segment.core = segment.node->CreateChild<engine::Line>("Core");
    segment.core->width = 30;
    LineSegment.push_back(segment);
  }
  lineDrawer = CreateChild<engine::Line>("LineDrawer");
  lineDrawer->width = 26;
  SetLineColor();
}

void GUILinePath::OnStart() {
  standing_ += hub_.onAddAnchorPoint.Connect(
      [this](engine::Vector2 p, bool isMouse) { addAnchorPoint(p, isMouse); });
  standing_ +=
      hub_.onUpdateLastAnchorPoint.Connect([this](engine::Vector2 p) { updateLastAnchorPoint(p); });
  standing_ += hub_.onRemoveAnchorPoint.Connect([this](bool atLast) { removeAnchorPoint(atLast); });
  standing_ += hub_.onCleanAllSelectWord.Connect([this] { cleanAllAnchorPoints(); });
  // The series may have changed while the screen was away, so the colour is read again each time
  // it appears.
  standing_ += view_.onViewWillAppear.Connect([this] { SetLineColor(); });
  SetLineColor();
}

// A null overlay signal is skipped, so the line also works with the default, empty overlay set.
void GUILinePath::OnEnable() {
  if (overlay_.popupViewOnScreen) {
    whileEnabled_ += overlay_.popupViewOnScreen->Connect([this] { Reset(); });
  }
  if (overlay_.guideViewPresent) {
    whileEnabled_ += overlay_.guideViewPresent->Connect([this](const std::string& type) {
      // A first-play guide leaves the stroke as it is; other guides clear it.
      if (!PlayOverlaySignals::IsFirstPlayGuide(type)) Reset();
      onGuideViewPresent(type);
    });
  }
  if (overlay_.guideViewDismiss) {
    whileEnabled_ += overlay_.guideViewDismiss->Connect(
        [this](const std::string& type) { onGuideViewDismiss(type); });
  }
}

void GUILinePath::OnDisable() { whileEnabled_.Clear(); }

void GUILinePath::addAnchorPoint(engine::Vector2 point, bool isMousePosition) {
  // With A and the finger F in the list, adding key B gives A, B, F. The first point, or one
  // flagged as the finger's, goes to the end.
  if (anchorPointsList.empty() || isMousePosition) {
    anchorPointsList.push_back(point);
  } else {
    // The finger point stays last.
    anchorPointsList.insert(anchorPointsList.end() - 1, point);
  }
  GenerateCurve();
}

void GUILinePath::updateLastAnchorPoint(engine::Vector2 point) {
  if (anchorPointsList.empty()) return;
  anchorPointsList.back() = point;
  GenerateCurve();
}

void GUILinePath::removeAnchorPoint(bool atLastIndex) {
  const size_t length = anchorPointsList.size();
  if (length == 0) return;
  // Dropping the end point does not touch the selection, so the hub is not told.
  if (length == 1 || atLastIndex) {
    anchorPointsList.pop_back();
  } else {
    // The last key stands just before the finger: in A, B, C, F the index is 2, which is also C's
    // place in the selection. Handlers run before the erase and must leave this list's length
    // alone, or the index no longer fits.
    const int index = static_cast<int>(length) - 2;
    hub_.RemoveAnchorPointAtIndex(index);
    anchorPointsList.erase(anchorPointsList.begin() + index);
  }
  GenerateCurve();
}

void GUILinePath::cleanAllAnchorPoints() {
  anchorPointsList.clear();
  GenerateCurve();
}

void GUILinePath::GenerateCurve() {
  const size_t count = anchorPointsList.size();
  if (!useLineSegment) {
    // One point makes no line, so the drawer stays empty until there are two.
    lineDrawer->points = count < 2 ? std::vector<engine::Vector2>{} : anchorPointsList;
    for (Segment& segment : LineSegment) segment.node->visible = false;
    return;
  }
  lineDrawer->points.clear();
  for (size_t j = 0; j < LineSegment.size(); ++j) {
    Segment& segment = LineSegment[j];
    // Segment j joins points j and j + 1: 4 points use segments 0, 1 and 2, and the rest are
    // hidden and emptied. Links past the last segment are not drawn.
    const bool used = count >= 2 && j + 1 < count;
    segment.node->visible = used;
    if (!used) {
      segment.glow->points.clear();
      segment.core->points.clear();
      continue;
    }
    segment.glow->points = {anchorPointsList[j], anchorPointsList[j + 1]};
    segment.core->points = segment.glow->points;
  }
}

void GUILinePath::SetLineColor() {
  const engine::Color color = PlayLook::Current().seriesColor;
  for (Segment& segment : LineSegment) {
    segment.glow->lineColor = color.WithAlpha(0.42f);
    segment.core->lineColor = engine::Color::Lerp(color, engine::Color::Black(), 0.08f);
  }
  lineDrawer->lineColor = color;
}

void GUILinePath::onGuideViewPresent(const std::string& type) {
  // The line stays lifted from the first guide's appearance until the second one is dismissed;
  // dismissing the first changes nothing.
  if (type != "FirstEnterGame1") return;
  overrideSorting = true;
  sortingOrder = engine::layers::kGuideLifted;
}

void GUILinePath::onGuideViewDismiss(const std::string& type) {
  if (type != "FirstEnterGame2") return;
  overrideSorting = false;
  sortingOrder = engine::layers::kPickedWord;
}

}  // namespace letterfall
