#pragma once
// A node of the view tree: name, parent, ordered children, activation,
// lifecycle hooks, a rect transform and the plain fields the renderer and the
// input module read. Parents own their children; the World owns the root.
//
// Lifecycle (hooks are for subclasses; each runs only while the node is in a
// World's tree):
//   OnCreate   once, the first time the node is active in the hierarchy
//   OnEnable   right after OnCreate, and each time it becomes active again
//   OnStart    once, at the start of the next frame, after every node created
//              in the same step, before the node's first OnUpdate
//   OnUpdate   every frame while active in the hierarchy (tree order)
//   OnDisable  each time it stops being active in the hierarchy
//   OnDestroy  once, at the end of the frame in which Destroy() was called,
//              or when the World goes (only for nodes whose OnCreate ran)
// Activation walks a subtree parent first. Deactivating a node also stops its
// delayed calls and coroutines (the World's Scheduler), so a deactivated screen's
// timed steps never fire. One-shot animations restart in OnEnable: an
// animation component restarts itself there, so switching a node off and on
// replays it.
//
// Destroy() is safe anywhere (signal raises, tree walks, a node's own hooks):
// the node stays in the tree, marked and no longer updated, until the end of
// the frame (of the next frame when called between frames). The other tree
// edits (AddChild, RemoveChild, SetParent, sibling order) act at once and are
// safe during walks too: every walk (the World's update walk, activation,
// ForEachNode) goes over a copy through handles, so it never reads a node an
// earlier hook deleted, shifts past a sibling, or visits a moved node twice.
// A node dropped from its own hook (its parent's RemoveChild result discarded)
// is deleted while the hook runs: the hook must return without touching it.
//
// Rect transform (Unity UI conventions, y up): positions are in the parent's
// local space, whose origin is the parent's pivot. The anchors (0..1 of the
// parent's rect) give a reference point; anchoredPosition is the pivot's
// offset from it; sizeDelta is the size beyond the anchors' span. World space
// is the design canvas: origin at the canvas's bottom-left corner, x right,
// y up, 1080 x 1920 units. Rotation is in degrees, counter-clockwise.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Coroutine.h"
#include "engine/PointerEvent.h"
#include "engine/Signal.h"
#include "engine/Vector2.h"

namespace engine {

class DrawContext;  // defined by the renderer
class World;

enum class HitShape { Rect, Circle };

// Axis-aligned rectangle in some local space: (x, y) is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 Size() const { return {width, height}; }
  bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

// 2D affine transform: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine2 operator*(const Affine2& o) const;  // this after o
  // False when the transform is degenerate (a zero scale).
  bool Inverse(Affine2* out) const;
};

// A handle that turns null when its node is deleted.
template <typename T = Node>
class NodeRef {
 public:
  NodeRef() = default;
  NodeRef(T* node);  // NOLINT: implicit, a Node* converts freely
  T* Get() const {
    auto cell = cell_.lock();
    return cell ? static_cast<T*>(*cell) : nullptr;
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool Expired() const { return cell_.expired(); }

 private:
  std::weak_ptr<Node* const> cell_;
};

class Node {
 public:
  explicit Node(std::string name = "Node");
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // ---- Identity and tree ----
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Node* Parent() const { return parent_; }
  World* GetWorld() const { return world_; }
  const std::vector<Node*>& Children() const { return childViews_; }
  size_t ChildCount() const { return children_.size(); }
  Node* ChildAt(size_t index) const {
    return index < childViews_.size() ? childViews_[index] : nullptr;
  }

  // Appends (or inserts at index) a child; returns it. A node that has a
  // parent must be moved with SetParent instead.
  Node* AddChild(std::unique_ptr<Node> child);
  Node* InsertChild(size_t index, std::unique_ptr<Node> child);
  template <typename T, typename... A>
  T* CreateChild(A&&... args) {
    return static_cast<T*>(AddChild(std::make_unique<T>(std::forward<A>(args)...)));
  }
  // Detaches a child and hands it to the caller (disables it if it was live).
  std::unique_ptr<Node> RemoveChild(Node* child);
  // Moves this node under another parent, appended last. With
  // keepWorldPosition its world position stays where it is on screen.
  void SetParent(Node* newParent, bool keepWorldPosition = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsDescendantOf(const Node* ancestor) const;

  // First direct child with this name.
  Node* FindChild(std::string_view name) const;
  // Path of child names separated by '/', e.g. "Board/Cell_3".
  Node* Find(std::string_view path) const;
  // First node of this name in the subtree (depth first, this node excluded).
  Node* FindDescendant(std::string_view name) const;
  // First node of type T in the subtree, this node included.
  template <typename T>
  T* FindOfType(bool includeInactive = true);

  // ---- Activation and lifetime ----
  bool ActiveSelf() const { return activeSelf_; }
  // This node and all its ancestors are active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Removed and deleted at the end of the current frame (at once when the node
  // is in no World). Safe during raises, tree walks and the node's own hooks.
  void Destroy();
  bool IsDestroying() const { return destroying_; }
  bool IsCreated() const { return created_; }
  bool IsStarted() const { return started_; }
  NodeRef<Node> Ref() { return NodeRef<Node>(this); }

  // ---- Rect transform ----
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100.0f, 100.0f};
  Vector2 localScale{1.0f, 1.0f};
  float localRotation = 0.0f;  // degrees, counter-clockwise

  // Own rectangle in local space (origin at the pivot).
  Rect GetRect() const;
  Vector2 Size() const { return GetRect().Size(); }
  // Sets sizeDelta so that the rectangle has this size with the current anchors.
  void SetSize(Vector2 size);
  // Pivot position in the parent's space.
  Vector2 LocalPosition() const;
  void SetLocalPosition(Vector2 position);
  // Sets anchors, pivot and anchoredPosition in one go (common layout setups).
  void SetAnchors(Vector2 min, Vector2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  void StretchToParent();  // anchors 0..1, sizeDelta 0, anchoredPosition 0

  Affine2 LocalMatrix() const;
  // The same, given the parent's rectangle: lets a top-down walk (drawing,
  // hit testing) place every node in one pass instead of climbing to the root.
  Rect GetRectIn(const Rect& parentRect) const;
  Affine2 LocalMatrixIn(const Rect& parentRect) const;
  Affine2 LocalToWorldMatrix() const;
  Vector2 WorldPosition() const;  // of the pivot
  void SetWorldPosition(Vector2 position);
  Vector2 TransformPoint(Vector2 local) const;
  Vector2 InverseTransformPoint(Vector2 world) const;
  // Corners of the rectangle in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vector2 corners[4]) const;
  // Accumulated scale (ignores rotation skew).
  Vector2 LossyScale() const;
  // Is a world point inside the hit shape (Rect, or the circle inscribed in the rect).
  bool HitTest(Vector2 worldPoint) const;

  // ---- Drawing and input state (read by the renderer and the input module) ----
  bool visible = true;           // drawn or not (children too)
  float opacity = 1.0f;          // 0..1, multiplied down the subtree (an opacity group)
  Color color = Color::White();  // tint that drawables multiply their colours by
  bool overrideSorting = false;  // draw this subtree in its own layer ...
  int sortingOrder = 0;          // ... ordered by this number (higher is in front)
  bool touchable = false;        // takes touches ("raycast target")
  bool defaultButton = false;    // Enter presses it while its layer is on top
  // Drawn (with its subtree) before its parent rather than after: a shadow
  // that is its face's child shades what lies beneath the face.
  bool drawBeneathParent = false;
  HitShape hitShape = HitShape::Rect;
  bool persistent = false;  // survives screen-set changes

  Signal<void(const PointerEvent&)> onPointerDown;
  Signal<void(const PointerEvent&)> onPointerEnter;
  Signal<void(const PointerEvent&)> onPointerExit;
  Signal<void(const PointerEvent&)> onPointerUp;
  Signal<void(const PointerEvent&)> onClick;

  // Drawables override this; the renderer calls it in tree order for visible nodes.
  virtual void Draw(DrawContext& context) const {}

  // ---- Convenience: delayed calls and coroutines owned by this node ----
  // (See Scheduler.h; they stop when this node is deactivated or destroyed.
  // Ignored, with a warning, while the node is not active in a World.)
  void Invoke(const std::string& name, double delay, std::function<void()> fn);
  void InvokeRepeating(const std::string& name, double delay, double interval,
                       std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelAllInvokes();
  bool IsInvoking(const std::string& name) const;
  CoroutineId StartCoroutine(Co routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

 protected:
  virtual void OnCreate() {}
  virtual void OnStart() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnUpdate(float dt) {}
  // For singleton mixins: runs just before OnCreate.
  virtual void OnRegister() {}

 private:
  friend class World;
  template <typename T>
  friend class NodeRef;

  void AttachChild(size_t index, std::unique_ptr<Node> child);
  std::unique_ptr<Node> DetachChild(Node* child);
  void RebuildChildViews();
  void SetWorldRecursive(World* world);
  // Brings cached activeInHierarchy_ and the hooks in line with the tree.
  void RefreshActivation();
  Rect ParentRect() const;

  std::string name_;
  Node* parent_ = nullptr;
  World* world_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<Node*> childViews_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // activeSelf_ and every ancestor's
  bool live_ = false;              // enabled hooks delivered (active in a World)
  bool enabled_ = false;           // OnEnable delivered, OnDisable not yet
  bool created_ = false;
  bool started_ = false;
  bool destroying_ = false;            // Destroy() called, deletion pending
  bool dying_ = false;                 // being torn down: never live again
  std::shared_ptr<Node* const> cell_;  // NodeRef target
};

template <typename T>
NodeRef<T>::NodeRef(T* node) {
  if (node) cell_ = static_cast<Node*>(node)->cell_;
}

template <typename T>
T* Node::FindOfType(bool includeInactive) {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* self = dynamic_cast<T*>(this)) return self;
  for (Node* child : childViews_) {
    if (T* found = child->FindOfType<T>(includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace engine
