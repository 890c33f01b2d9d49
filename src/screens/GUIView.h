#pragma once
// GUIView: presents popovers (guide bubbles, small panels) under a parent
// and keeps a process-wide table of the ones presented so far, by key, so a
// second request brings the same view back instead of making another. Also
// hides, destroys or shrinks views away. Static only; the views belong to
// their parents. Failures are logged and return nothing.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Ease.h"
#include "engine/Node.h"

namespace letterfall {

enum class presentType { animation = 0, directly = 1 };

class GUIView {
 public:
  GUIView() = delete;

  // Makes `make()` a child of `parent` with this scale and position and, for
  // `animation`, scales it in from 0 over `duration`.
  static engine::Node* PresentPopoverViewFromNode(
      engine::Node* parent, const std::function<std::unique_ptr<engine::Node>()>& make,
      engine::Vector2 scale, engine::Vector2 position, presentType type, double duration,
      engine::Ease ease = engine::kDefaultEase);
  // As above, under the first node named `parentName` in the World, cached
  // in the table under `key` when `addToSubviews`: a cached view is
  // reactivated and scaled in again instead.
  static engine::Node* PresentPopoverViewFromPath(
      const std::string& parentName, const std::string& key,
      const std::function<std::unique_ptr<engine::Node>()>& make, engine::Vector2 scale,
      engine::Vector2 position, presentType type, double duration, engine::Ease ease,
      bool addToSubviews);

  static void AddSubview(const std::string& key, engine::Node* rect);
  static bool ContainView(const std::string& key);
  static void CleanSubviews();
  static void DestroyTargetObject(engine::Node* targetView);
  static void HideTargetView(engine::Node* targetView);
  static void ScaleViewToZero(engine::Node* viewToShow, double duration, bool deactivateAfterComplete,
                              bool directlyDisplay, bool destroyAfterComplete);

 private:
  static void ScaleIn(engine::Node* view, presentType type, double duration, engine::Ease ease);
  static inline std::map<std::string, engine::NodeRef<engine::Node>> subviews_;
};

}  // namespace letterfall
