#pragma once
// GuideViewScript: the part every guide view shares. While the view is on
// screen the guide controller's present notification has been raised with
// its guideViewType (and, with hidePopup, the popup in front is hidden);
// when it goes (removed, or switched off with its screen) the dismiss
// notification follows exactly once (and, with restorePopup, that popup
// comes back). Remove() is the one way a guide takes itself off screen.
// The controller that presents it is its guide controller. Owned by the
// guide canvas.
#include <string>

#include "engine/Node.h"

namespace letterfall {

class GuideViewController;

class GuideViewScript : public engine::Node {
 public:
  GuideViewScript(std::string name, std::string type)
      : Node(std::move(name)), guideViewType(std::move(type)) {}

  std::string guideViewType;
  bool hidePopup = true;
  bool restorePopup = true;

  bool IsShowing() const { return shown_; }

  // ---- Input while the guide is in front ----
  // A modal guide takes every key and letter it does not use; the others
  // (the tracing guides, whose word is swiped or typed) let them through.
  virtual bool Modal() const { return false; }
  // Back: takes the guide away when it may be closed; false when it may not.
  virtual bool CloseByBack() { return false; }
  // A press at a canvas point: true when it belongs to the guide's own
  // nodes, false when it goes on to the game below (the guide may take
  // itself away first).
  virtual bool TakesPress(engine::Vector2) { return false; }
  // A typed letter, before it reaches the game (the guide may go first).
  virtual void LetterTyped() {}

  // Dismisses at once and destroys the view at the end of the frame.
  void Remove();

 protected:
  // The controller that presented the guide (null before it is presented).
  GuideViewController* Guides() const { return guides_; }
  void OnEnable() override;
  void OnDisable() override;
  // Runs once when the guide goes, after the dismiss notification.
  virtual void OnGuideRemoved() {}

 private:
  friend class GuideViewController;
  void Dismiss();
  GuideViewController* guides_ = nullptr;
  bool shown_ = false;
};

}  // namespace letterfall
