/*
 * Runs a tree of nodes: ownership edits, activation hooks, 2D placement and timers that belong to
 * a node. Moves between parents go through AttachChild and DetachChild, which only relink; the
 * public calls then run RefreshActivation, which compares cached flags with the tree and fires
 * hooks from parent to child. The owning list children_ is mirrored by childViews_, which has to
 * be rebuilt after each edit. Rectangles and matrices are not cached: they are worked out along
 * the parent chain on request. Timers and coroutines are forwarded to the World's scheduler, and
 * starting one needs a live node.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;

}  // namespace

// Applies o first, then this. With this scaling by 2 and o moving by (10, 0), tx is 20: the move
// is scaled too.
Affine2 Affine2::operator*(const Affine2& o) const {
  Affine2 r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

bool Affine2::Inverse(Affine2* out) const {
  float det = a * d - b * c;
  // On failure *out keeps its old value, so callers must test the result before using it.
  if (std::fabs(det) < 1e-12f) return false;
  float inv = 1.0f / det;
  Affine2 r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  // Undoes the move after the inverted scale and rotation, so it needs r.a to r.d filled in first.
  // For scale 2 and tx 10, r.a is 0.5 and r.tx is -5.
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  *out = r;
  return true;
}

// The node keeps the only lasting strong reference to this cell; NodeRef holds weak ones, which
// expire when the node's members are destroyed.
Node::Node(std::string name) : name_(std::move(name)), cell_(std::make_shared<Node* const>(this)) {}

Node::~Node() {
  // Children go first, while their parent pointer is still valid.
  children_.clear();
  childViews_.clear();
}

// ---- Tree ----

Node* Node::AddChild(std::unique_ptr<Node> child) {
  return InsertChild(children_.size(), std::move(child));
}

Node* Node::InsertChild(size_t index, std::unique_ptr<Node> child) {
  if (!child) return nullptr;
  if (child->parent_) {
    LogError("Node::AddChild: '" + child->name_ + "' already has a parent");
    return nullptr;
  }
  Node* raw = child.get();
  // An index past the end is clamped, so it appends.
  AttachChild(std::min(index, children_.size()), std::move(child));
  // Runs after linking, so the hooks already see the parent, the siblings and the World.
  raw->RefreshActivation();
  return raw;
}

void Node::AttachChild(size_t index, std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->SetWorldRecursive(world_);
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
  RebuildChildViews();
}

// Only unlinks: no hook runs, and world_ and live_ stay as they were, so the caller must settle
// them. Returns null when the node is not a direct child.
std::unique_ptr<Node> Node::DetachChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  RebuildChildViews();
  owned->parent_ = nullptr;
  return owned;
}

std::unique_ptr<Node> Node::RemoveChild(Node* child) {
  std::unique_ptr<Node> owned = DetachChild(child);
  if (!owned) return nullptr;
  owned->RefreshActivation();  // no parent: disables a live subtree
  // The World is cleared only after the disabling pass, because that pass still reports each
  // disabled node to world_.
  owned->SetWorldRecursive(nullptr);
  return owned;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition) {
  // Moving under itself or its own descendant would make a cycle, so it is ignored. Naming the
  // current parent only moves the node to the end.
  if (newParent == parent_ || newParent == this || (newParent && newParent->IsDescendantOf(this))) {
    if (newParent == parent_ && parent_) SetAsLastSibling();
    return;
  }
  if (!parent_) {
    LogError("Node::SetParent: '" + name_ + "' has no parent to move from; use AddChild");
    return;
  }
  if (!newParent) {
    // A detached node belongs to whoever holds it: use RemoveChild for that.
    LogError("Node::SetParent: '" + name_ + "' needs a new parent; use RemoveChild");
    return;
  }
  // Read before detaching, while the old parent chain still determines it.
  Vector2 worldPosition = WorldPosition();
  std::unique_ptr<Node> owned = parent_->DetachChild(this);
  // Changing Worlds disables the subtree in the old one first. Within one World live_ is kept, so
  // hooks fire only if the new parent changes the active state.
  if (newParent->world_ != world_) {
    RefreshActivation();
    SetWorldRecursive(nullptr);
  }
  newParent->AttachChild(newParent->children_.size(), std::move(owned));
  // Placed before the refresh, so hooks that run there see the final position.
  if (keepWorldPosition) SetWorldPosition(worldPosition);
  RefreshActivation();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->childViews_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
  std::unique_ptr<Node> owned = std::move(*it);
  siblings.erase(it);
  // The index counts positions after this node was taken out: in A, B, C, moving A to 1 gives B,
  // A, C. SetAsLastSibling passes 3 there, which is clamped to 2.
  size_t target = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(target), std::move(owned));
  parent_->RebuildChildViews();
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0));
}
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

bool Node::IsDescendantOf(const Node* ancestor) const {
  for (const Node* n = parent_; n; n = n->parent_) {
    if (n == ancestor) return true;
  }
  return false;
}

void Node::RebuildChildViews() {
  // Children() returns this vector by reference, so iterators into it do not survive a tree edit.
  childViews_.clear();
  childViews_.reserve(children_.size());
  for (auto& child : children_) childViews_.push_back(child.get());
}

void Node::SetWorldRecursive(World* world) {
  world_ = world;
  for (auto& child : children_) child->SetWorldRecursive(world);
}

Node* Node::FindChild(std::string_view name) const {
  for (Node* child : childViews_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (node && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // Empty parts are skipped, so "Board//Cell_3" equals "Board/Cell_3" and an empty path returns
    // this node. A missing name makes node null and ends the loop.
    if (!part.empty()) node = node->FindChild(part);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Node*>(node);
}

Node* Node::FindDescendant(std::string_view name) const {
  for (Node* child : childViews_) {
    if (child->name_ == name) return child;
    if (Node* found = child->FindDescendant(name)) return found;
  }
  return nullptr;
}

// ---- Activation and lifetime ----

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivation();
}

void Node::RefreshActivation() {
  bool nowActive = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Only a World's root may be live without a parent; any other parentless node can be active but
  // gets no enabling hooks.
  bool inWorldTree = parent_ ? parent_->live_ : (world_ && &world_->Root() == this);
  bool nowLive = nowActive && inWorldTree && !dying_;
  activeInHierarchy_ = nowActive;
  // The hooks below may edit the tree, even delete this node (a hook that
  // detaches its own node and drops it): after them, read this node only if
  // it still exists, and its children only through handles.
  std::weak_ptr<Node* const> self = cell_;
  if (nowLive != live_) {
    // Set before any hook, so a nested refresh from a hook sees the new state and does not deliver
    // the same change twice. It also makes Invoke refuse new calls during OnDisable.
    live_ = nowLive;
    if (nowLive) {
      if (!created_) {
        created_ = true;
        world_->QueueStart(this);
        OnRegister();
        OnCreate();
        if (self.expired()) return;
      }
      // OnCreate may have switched the node off again.
      if (live_ && !enabled_) {
        // If OnCreate switched the node off and on again, the nested refresh has already set this
        // flag, and OnEnable is not repeated here.
        enabled_ = true;
        OnEnable();
      }
    } else {
      if (enabled_) {
        enabled_ = false;
        OnDisable();
        if (self.expired()) return;
      }
      if (world_) world_->NodeDisabled(this);
    }
    if (self.expired()) return;
  }
  // Walk a copy, skipping children deleted or moved by an earlier one's hooks.
  std::vector<NodeRef<Node>> snapshot(childViews_.begin(), childViews_.end());
  for (const NodeRef<Node>& ref : snapshot) {
    Node* child = ref.Get();
    // Uses this only as an address to compare, so the loop stays valid even if a child's hook
    // deleted this node.
    if (child && child->parent_ == this) child->RefreshActivation();
  }
}

void Node::Destroy() {
  if (destroying_) return;
  if (world_) {
    // Marks the node before queueing, so repeated calls queue it once.
    destroying_ = true;
    world_->QueueDestroy(this);
    return;
  }
  // Outside any World nobody walks the tree: delete at once.
  if (parent_) parent_->DetachChild(this);  // the returned owner deletes this
}

// ---- Rect transform ----

Rect Node::ParentRect() const {
  if (parent_) return parent_->GetRect();
  // Without a parent the anchors span nothing, and the size is just sizeDelta.
  return Rect{};
}

Rect Node::GetRect() const { return GetRectIn(ParentRect()); }

Rect Node::GetRectIn(const Rect& parent) const {
  // With anchors 0 to 1 across a 1080 wide parent and sizeDelta.x of -40, the width is 1040; a
  // pivot of 0.5 then puts the left edge at -520.
  Vector2 size = (anchorMax - anchorMin).Scaled(parent.Size()) + sizeDelta;
  return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Node::SetSize(Vector2 size) {
  sizeDelta = size - (anchorMax - anchorMin).Scaled(ParentRect().Size());
}

Vector2 Node::LocalPosition() const {
  Rect parent = ParentRect();
  Vector2 anchorMinPos = parent.Min() + anchorMin.Scaled(parent.Size());
  Vector2 anchorMaxPos = parent.Min() + anchorMax.Scaled(parent.Size());
  // The pivot picks the point between the anchors. In a parent spanning -100 to 100 with anchors 0
  // and 1, a pivot of 0.25 gives -50; an anchoredPosition of 10 makes it -40.
  Vector2 reference = anchorMinPos + (anchorMaxPos - anchorMinPos).Scaled(pivot);
  return reference + anchoredPosition;
}

// The anchor reference cancels out in the difference, so only anchoredPosition has to change.
void Node::SetLocalPosition(Vector2 position) { anchoredPosition += position - LocalPosition(); }

void Node::StretchToParent() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  sizeDelta = {0, 0};
  anchoredPosition = {0, 0};
}

Affine2 Node::LocalMatrix() const { return LocalMatrixIn(ParentRect()); }

Affine2 Node::LocalMatrixIn(const Rect& parent) const {
  float radians = localRotation * kDegToRad;
  float cs = radians == 0.0f ? 1.0f : std::cos(radians);
  float sn = radians == 0.0f ? 0.0f : std::sin(radians);
  Vector2 anchorMinPos = parent.Min() + anchorMin.Scaled(parent.Size());
  Vector2 anchorMaxPos = parent.Min() + anchorMax.Scaled(parent.Size());
  Vector2 position = anchorMinPos + (anchorMaxPos - anchorMinPos).Scaled(pivot) + anchoredPosition;
  Affine2 m;
  // Scale is applied before rotation: (a, b) is where the x axis lands. At 90 degrees with scale
  // (2, 1), the point (1, 0) goes to about (0, 2).
  m.a = cs * localScale.x;
  m.b = sn * localScale.x;
  m.c = -sn * localScale.y;
  m.d = cs * localScale.y;
  m.tx = position.x;
  m.ty = position.y;
  return m;
}

Affine2 Node::LocalToWorldMatrix() const {
  // Root first, each level reusing its parent's rectangle.
  const Node* chain[64];
  size_t depth = 0;
  for (const Node* n = this; n; n = n->parent_) {
    // The array holds 64 nodes, this one included. A longer chain recurses through the parent, one
    // call for each level beyond 64.
    if (depth == 64) return parent_->LocalToWorldMatrix() * LocalMatrix();  // very deep trees
    chain[depth++] = n;
  }
  Affine2 m;
  Rect parentRect;
  while (depth > 0) {
    const Node* n = chain[--depth];
    // The matrix needs the parent's rectangle, so it comes before parentRect is replaced by this
    // node's own.
    m = m * n->LocalMatrixIn(parentRect);
    parentRect = n->GetRectIn(parentRect);
  }
  return m;
}

Vector2 Node::WorldPosition() const {
  Affine2 m = LocalToWorldMatrix();
  return {m.tx, m.ty};
}

void Node::SetWorldPosition(Vector2 position) {
  Vector2 local = position;
  if (parent_) local = parent_->InverseTransformPoint(position);
  SetLocalPosition(local);
}

Vector2 Node::TransformPoint(Vector2 local) const { return LocalToWorldMatrix().Apply(local); }

Vector2 Node::InverseTransformPoint(Vector2 world) const {
  Affine2 inverse;
  // A degenerate chain gives (0, 0), so SetWorldPosition under such a parent places the node at
  // the parent's pivot.
  if (!LocalToWorldMatrix().Inverse(&inverse)) return {};
  return inverse.Apply(world);
}

void Node::GetWorldCorners(Vector2 corners[4]) const {
  Rect r = GetRect();
  Affine2 m = LocalToWorldMatrix();
  corners[0] = m.Apply({r.x, r.y});
  corners[1] = m.Apply({r.x, r.y + r.height});
  corners[2] = m.Apply({r.x + r.width, r.y + r.height});
  corners[3] = m.Apply({r.x + r.width, r.y});
}

Vector2 Node::LossyScale() const {
  Vector2 scale = localScale;
  for (const Node* n = parent_; n; n = n->parent_) scale = scale.Scaled(n->localScale);
  return scale;
}

bool Node::HitTest(Vector2 worldPoint) const {
  Affine2 inverse;
  // A node scaled to zero, itself or through an ancestor, cannot be hit.
  if (!LocalToWorldMatrix().Inverse(&inverse)) return false;
  Vector2 local = inverse.Apply(worldPoint);
  Rect r = GetRect();
  if (hitShape == HitShape::Rect) return r.Contains(local);
  Vector2 offset = local - r.Center();
  // The shorter side decides: a 200 by 100 rectangle has radius 50, so a point 60 right of the
  // centre misses though the rectangle contains it. The test is in local space, so uneven scaling
  // makes the area an ellipse on screen.
  float radius = std::min(r.width, r.height) * 0.5f;
  return offset.SqrMagnitude() <= radius * radius;
}

// ---- Delayed calls owned by the node ----

namespace {

// Takes live as an argument because a free function cannot read the private live_. A refused call
// is dropped, not kept for a later activation.
bool CanSchedule(const Node& node, bool live, const std::string& what) {
  if (node.GetWorld() && live) return true;
  LogWarning(what + " on '" + node.Name() + "' ignored: the node is not active in a world");
  return false;
}

}  // namespace

void Node::Invoke(const std::string& name, double delay, std::function<void()> fn) {
  if (!CanSchedule(*this, live_, "Invoke(\"" + name + "\")")) return;
  world_->GetScheduler().Invoke(this, name, delay, std::move(fn));
}

void Node::InvokeRepeating(const std::string& name, double delay, double interval,
                           std::function<void()> fn) {
  if (!CanSchedule(*this, live_, "InvokeRepeating(\"" + name + "\")")) return;
  world_->GetScheduler().InvokeRepeating(this, name, delay, interval, std::move(fn));
}

void Node::CancelInvoke(const std::string& name) {
  // Cancelling needs only a World, not a live node, so it raises no warning on an inactive one.
  if (world_) world_->GetScheduler().CancelInvoke(this, name);
}

void Node::CancelAllInvokes() {
  if (world_) world_->GetScheduler().CancelInvokes(this);
}

bool Node::IsInvoking(const std::string& name) const {
  return world_ && world_->GetScheduler().IsInvoking(this, name);
}

CoroutineId Node::StartCoroutine(Co routine) {
  // A refused start returns a default id, and the routine is discarded without being handed to the
  // scheduler.
  if (!CanSchedule(*this, live_, "StartCoroutine")) return {};
  return world_->GetScheduler().StartCoroutine(this, std::move(routine));
}

void Node::StopCoroutine(CoroutineId id) {
  if (world_) world_->GetScheduler().StopCoroutine(id);
}

void Node::StopAllCoroutines() {
  if (world_) world_->GetScheduler().StopCoroutines(this);
}

}  // namespace engine
