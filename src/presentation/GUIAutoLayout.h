#pragma once
// GUIAutoLayout: every frame, sizes the element it is placed under from a
// reference element: EqualWidth sets width = reference width x aspectRatio
// + constant (height unchanged); EqualHeight does the same for the height.
#include "engine/Node.h"

namespace letterfall {

enum class LayoutConstraint { EqualWidth = 0, EqualHeight = 1 };

class GUIAutoLayout : public engine::Node {
 public:
  GUIAutoLayout() : engine::Node("GUIAutoLayout") {}

  engine::NodeRef<engine::Node> ReferenceObject;
  LayoutConstraint constraint = LayoutConstraint::EqualWidth;
  float aspectRatio = 1.0f;
  float constant = 0.0f;

 protected:
  void OnUpdate(float) override {
    engine::Node* element = Parent();
    engine::Node* reference = ReferenceObject.Get();
    if (!element || !reference) return;
    engine::Vector2 size = element->Size();
    engine::Vector2 ref = reference->Size();
    if (constraint == LayoutConstraint::EqualWidth)
      size.x = ref.x * aspectRatio + constant;
    else
      size.y = ref.y * aspectRatio + constant;
    element->SetSize(size);
  }
};

}  // namespace letterfall
