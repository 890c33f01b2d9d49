/*
 * Maps a canvas point into a node's local space through the inverse of its world matrix, and tests
 * it against the node's rect there.
 */
#include "engine/RectTransformUtility.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const Node& rect, Vector2 screenPoint,
                                                              Vector2* localPoint) {
  Affine2 inverse;
  if (!rect.LocalToWorldMatrix().Inverse(&inverse)) return false;
  if (localPoint) *localPoint = inverse.Apply(screenPoint);
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const Node& rect, Vector2 screenPoint) {
  Vector2 local;
  // The && keeps `local` unread when no inverse exists.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, &local) &&
         rect.GetRect().Contains(local);
}

}  // namespace engine
