#pragma once
// Conversions between screen points and a node's rectangle. A screen point
// here is in canvas units with y up (origin at the canvas's bottom-left),
// as the input module reports pointers after screen fitting.
#include "engine/Node.h"

namespace engine {

class RectTransformUtility {
 public:
  // The point in the node's local space (origin at its pivot). False, with
  // *localPoint untouched, when the node's transform is degenerate.
  static bool ScreenPointToLocalPointInRectangle(const Node& rect, Vector2 screenPoint,
                                                 Vector2* localPoint);
  static bool RectangleContainsScreenPoint(const Node& rect, Vector2 screenPoint);
  static Vector2 WorldToScreenPoint(Vector2 worldPoint) { return worldPoint; }
};

}  // namespace engine
