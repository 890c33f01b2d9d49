/*
 * Creates views under a parent node, optionally animates their scale, and remembers them by key in
 * one static table. The path variant looks in the table first, then finds the parent by name and
 * hands over to the node variant. The table holds NodeRefs and owns nothing, so an entry whose
 * view is gone counts as absent and its key can be used again.
 */
#include "screens/GUIView.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace letterfall {

// The view's present scale is the target, so callers set it before this call. With `directly`, or
// outside a world, the view simply keeps that scale.
void GUIView::ScaleIn(engine::Node* view, presentType type, double duration, engine::Ease ease) {
  engine::World* world = view->GetWorld();
  if (type != presentType::animation || !world) return;
  const engine::Vector2 scale = view->localScale;
  view->localScale = {0, 0};
  world->Tweens().Scale(view, scale, duration).SetEase(ease);
}

engine::Node* GUIView::PresentPopoverViewFromNode(
    engine::Node* parent, const std::function<std::unique_ptr<engine::Node>()>& make,
    engine::Vector2 scale, engine::Vector2 position, presentType type, double duration,
    engine::Ease ease) {
  if (!parent) {
    engine::LogError("targetTransformParent is null.");
    return nullptr;
  }
  // Attached before ScaleIn, which needs the view's world to find the tweens.
  engine::Node* view = parent->AddChild(make());
  view->localScale = scale;
  view->SetLocalPosition(position);
  ScaleIn(view, type, duration, ease);
  return view;
}

engine::Node* GUIView::PresentPopoverViewFromPath(
    const std::string& parentName, const std::string& key,
    const std::function<std::unique_ptr<engine::Node>()>& make, engine::Vector2 scale,
    engine::Vector2 position, presentType type, double duration, engine::Ease ease,
    bool addToSubviews) {
  if (addToSubviews) {
    auto found = subviews_.find(key);
    if (found != subviews_.end()) {
      // A live cached view keeps its parent and position: `make`, `parentName`, `scale` and
      // `position` go unused. A dead reference falls through and a new view is made.
      if (engine::Node* view = found->second.Get()) {
        if (!view->ActiveSelf()) view->SetActive(true);
        ScaleIn(view, type, duration, ease);
        return view;
      }
    }
  }
  engine::World* world = engine::World::Current();
  engine::Node* parent = world ? world->Root().FindDescendant(parentName) : nullptr;
  // The root itself may be the parent that is named.
  if (!parent && world && world->Root().Name() == parentName) parent = &world->Root();
  if (!parent) {
    engine::LogError("targetTransformParent is null.");
    return nullptr;
  }
  engine::Node* view =
      PresentPopoverViewFromNode(parent, make, scale, position, type, duration, ease);
  if (view && addToSubviews) AddSubview(key, view);
  return view;
}

void GUIView::AddSubview(const std::string& key, engine::Node* rect) {
  auto found = subviews_.find(key);
  // A key is taken over only once its view is gone.
  if (found != subviews_.end() && found->second.Get()) return;
  subviews_[key] = engine::NodeRef<engine::Node>(rect);
}

// True for a hidden view too, as long as it still exists.
bool GUIView::ContainView(const std::string& key) {
  auto found = subviews_.find(key);
  return found != subviews_.end() && found->second.Get();
}

// Forgets the views without destroying them; the next request for a key makes a new one.
void GUIView::CleanSubviews() { subviews_.clear(); }

void GUIView::DestroyTargetObject(engine::Node* targetView) {
  if (!targetView) {
    engine::LogError("node cann't be null");
    return;
  }
  targetView->Destroy();
}

void GUIView::HideTargetView(engine::Node* targetView) {
  if (!targetView) {
    engine::LogError("node cann't be null");
    return;
  }
  targetView->SetActive(false);
}

void GUIView::ScaleViewToZero(engine::Node* view, double duration, bool deactivateAfterComplete,
                              bool directlyDisplay, bool destroyAfterComplete) {
  if (!view) {
    engine::LogError("node cann't be null");
    return;
  }
  // Destroying takes precedence over deactivating; with neither flag the view stays active at
  // scale zero. Captures by value, because the tween runs this after the function has returned.
  auto finish = [view, deactivateAfterComplete, destroyAfterComplete] {
    if (destroyAfterComplete) {
      view->Destroy();
    } else if (deactivateAfterComplete) {
      view->SetActive(false);
    }
  };
  engine::World* world = view->GetWorld();
  // Without an animation the same ending runs before the call returns.
  if (directlyDisplay || !world) {
    view->localScale = {0, 0};
    finish();
    return;
  }
  world->Tweens().Scale(view, 0.0f, duration).OnComplete(finish);
}

}  // namespace letterfall
