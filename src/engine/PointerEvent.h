#pragma once
// What a node's pointer signals carry: the primary pointer in canvas units
// (y up, origin at the canvas's bottom-left corner), filled by the input module.
#include "engine/Vector2.h"

namespace engine {

class Node;

struct PointerEvent {
  Vector2 position;         // canvas point of the pointer this frame
  Vector2 pressPosition;    // canvas point where the current press began
  Node* pressed = nullptr;  // node that took the press, if any
};

}  // namespace engine
