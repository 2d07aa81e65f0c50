/*
 * Holds each object's local pose and its place in the tree, and works out the world pose only when
 * it is read. Setters store local values and call MarkMoved, which marks the subtree dirty;
 * readers call UpdateWorld, which refreshes the ancestors first. World setters convert into the
 * parent's space and go through the local ones. Hierarchy changes pass through SetParentRaw, which
 * keeps an object either in its parent's child list or in its scene's root list, while SetParent
 * adds the pose handling and notifications.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/SceneInternal.h"

namespace fw {
namespace {

// Keeps the world scale as it is when the parent's is almost zero: 3 over 2 gives 1.5, but 3 over
// 0 gives 3 instead of infinity.
float SafeRatio(float a, float b) {
  return std::fabs(b) > 1e-12f ? a / b : a;
}

// A rotation of unit length is kept as it is: normalising it again can move its last digits,
// and a pose that is cloned or read back from a file must come out exactly as it went in.
Quaternion UnitRotation(const Quaternion& q) {
  return std::fabs(Quaternion::Dot(q, q) - 1.0f) <= 1e-6f ? q : Quaternion::Normalize(q);
}

}  // namespace

Transform::~Transform() = default;

// ---- cached world pose ----

void Transform::MarkMoved() {
  // Below a dirty transform everything is dirty already, with a count nobody has read.
  if (dirty_) return;
  // Code that writes the local fields directly must call MarkMoved afterwards, or readers keep
  // getting the old cached pose.
  dirty_ = true;
  // Goes up once per run of unread moves: two SetLocalPosition calls with no read between them add
  // 1, not 2.
  ++changeCount_;
  for (Transform* child : children_)
    child->MarkMoved();
}

void Transform::UpdateWorld() const {
  if (!dirty_) return;
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    // The parent must be current before its matrix is used. This also keeps the rule MarkMoved
    // relies on: a clean transform has only clean ancestors.
    parent_->UpdateWorld();
    localToWorld_ = parent_->localToWorld_ * local;
    // Kept apart from the matrix, so the rotation never has to be extracted from one that also
    // holds scale.
    worldRotation_ = parent_->worldRotation_ * localRotation_;
  } else {
    localToWorld_ = local;
    worldRotation_ = localRotation_;
  }
  dirty_ = false;
}

uint64_t Transform::changeCount() const {
  // Reading the count cleans the cache, so the next move is sure to raise it again.
  UpdateWorld();
  return changeCount_;
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  UpdateWorld();
  return localToWorld_;
}

// Inverted anew on each call; keep the result when converting many points.
Matrix4x4 Transform::worldToLocalMatrix() const {
  return localToWorldMatrix().inverse();
}

// ---- local pose ----

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  MarkMoved();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation_ = UnitRotation(rotation);
  MarkMoved();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  MarkMoved();
}

Vector3 Transform::localEulerAngles() const {
  return localRotation_.eulerAngles();
}
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  SetLocalRotation(Quaternion::Euler(degrees));
}

// Marks the subtree once for both changes.
void Transform::SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  localPosition_ = position;
  localRotation_ = UnitRotation(rotation);
  MarkMoved();
}

// ---- world pose ----

Vector3 Transform::position() const {
  UpdateWorld();
  return localToWorld_.position();
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

// World rotation is parent times local, so the local one is the parent's inverse times the wanted
// rotation.
void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

Vector3 Transform::eulerAngles() const {
  return rotation().eulerAngles();
}
void Transform::SetEulerAngles(const Vector3& degrees) {
  SetRotation(Quaternion::Euler(degrees));
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
  if (parent_) {
    SetLocalPositionAndRotation(parent_->InverseTransformPoint(position),
                                Quaternion::Inverse(parent_->rotation()) * rotation);
  } else {
    SetLocalPositionAndRotation(position, rotation);
  }
}

Vector3 Transform::lossyScale() const {
  // The world matrix is R·S (plus skew from odd parents); reading each scaled axis back along
  // its rotated unit axis gives S exactly when there is no skew.
  const Matrix4x4& m = localToWorldMatrix();
  // Read directly because localToWorldMatrix has just refreshed it.
  const Quaternion r = worldRotation_;
  return {Vector3::Dot(r * Vector3::right(), m.MultiplyVector(Vector3::right())),
          Vector3::Dot(r * Vector3::up(), m.MultiplyVector(Vector3::up())),
          Vector3::Dot(r * Vector3::forward(), m.MultiplyVector(Vector3::forward()))};
}

Vector3 Transform::forward() const {
  return rotation() * Vector3::forward();
}
Vector3 Transform::right() const {
  return rotation() * Vector3::right();
}
Vector3 Transform::up() const {
  return rotation() * Vector3::up();
}

void Transform::SetForward(const Vector3& direction) {
  SetRotation(Quaternion::LookRotation(direction));
}
// Sets the whole rotation to the turn from world up to the direction; the earlier heading is not
// kept. SetRight does the same from world right.
void Transform::SetUp(const Vector3& direction) {
  SetRotation(Quaternion::FromToRotation(Vector3::up(), direction));
}
void Transform::SetRight(const Vector3& direction) {
  SetRotation(Quaternion::FromToRotation(Vector3::right(), direction));
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return localToWorldMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}
// Rotation only, so length is kept. TransformVector also applies scale, and TransformPoint applies
// scale and position.
Vector3 Transform::TransformDirection(const Vector3& direction) const {
  return rotation() * direction;
}
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}
Vector3 Transform::TransformVector(const Vector3& vector) const {
  return localToWorldMatrix().MultiplyVector(vector);
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

// In Self space the step is turned by the rotation but not scaled, so moving by 1 covers one world
// unit even under a scaled parent.
void Transform::Translate(const Vector3& translation, Space relativeTo) {
  SetPosition(position() +
              (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  // Turns the offset from the point and the object's rotation alike. From x = 3, half a turn about
  // the y axis through x = 1 takes the offset 2 to -2 and lands at x = -1.
  SetPositionAndRotation(point + turn * (position() - point), turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  const Vector3 direction = worldPosition - position();
  // Closer than a millionth of a unit there is no usable direction, so the rotation stays.
  if (direction.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vector3& worldUp) {
  LookAt(target.position(), worldUp);
}

// ---- hierarchy ----

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent_)
    t = t->parent_;
  return const_cast<Transform*>(t);
}

// An index out of range gives null.
Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

// Walks down one name per path part, taking the first child that matches and not backing up: with
// two children "A", of which only the second holds "B", "A/B" gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "/A//B" finds the same as "A/B".
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (const Transform* child : at->children_) {
      if (child->name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  // A path without any names ends where it began and counts as not found.
  return at == this ? nullptr : const_cast<Transform*>(at);
}

// A transform counts as a child of itself, which is how SetParent refuses itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent && parent->IsChildOf(this)) {
    Log::Error("SetParent: \"{}\" cannot become a child of itself or of its own child", name());
    return;
  }
  GameObject* object = gameObject();
  // An object being destroyed keeps its place in the tree.
  if (object && object->destroying()) return;
  Vector3 worldPosition;
  Quaternion worldRotation;
  Vector3 worldScale;
  if (worldPositionStays) {
    // Read before relinking, while the old parent still defines the world pose.
    worldPosition = position();
    worldRotation = rotation();
    worldScale = lossyScale();
  }
  Transform* oldParent = parent_;
  SetParentRaw(parent, -1);
  if (worldPositionStays) {
    if (parent) {
      const Vector3 parentScale = parent->lossyScale();
      // With a world scale of 6 under a parent of scale 2, the local scale becomes 3. Under a
      // skewed parent the result is only approximate.
      localScale_ = {SafeRatio(worldScale.x, parentScale.x), SafeRatio(worldScale.y, parentScale.y),
                     SafeRatio(worldScale.z, parentScale.z)};
      localRotation_ =
          Quaternion::Normalize(Quaternion::Inverse(parent->rotation()) * worldRotation);
      localPosition_ = parent->InverseTransformPoint(worldPosition);
    } else {
      localScale_ = worldScale;
      localRotation_ = worldRotation;
      localPosition_ = worldPosition;
    }
  }
  // Needed even when the local pose is unchanged, since a new parent gives it a new world pose.
  MarkMoved();
  // The callbacks come after the links and pose are final, so they see the finished move.
  if (oldParent) oldParent->OnChildrenChanged();
  if (parent) parent->OnChildrenChanged();
  OnParentChanged();
  if (object) detail::Lifecycle::RefreshHierarchy(object);
}

// Changes only the links and the scene: no pose is adjusted, nothing is marked as moved and no
// callback runs, so the caller sees to these. A negative index appends.
void Transform::SetParentRaw(Transform* parent, int siblingIndex) {
  GameObject* object = gameObject();
  auto* scene = object ? detail::SceneDataOf(object) : nullptr;
  if (parent_) {
    std::erase(parent_->children_, this);
  } else if (scene) {
    detail::RemoveRoot(scene, object);
  }
  parent_ = parent;
  if (parent) {
    auto& list = parent->children_;
    if (siblingIndex < 0 || siblingIndex >= static_cast<int>(list.size())) {
      list.push_back(this);
    } else {
      list.insert(list.begin() + siblingIndex, this);
    }
    auto* parentScene = parent->gameObject() ? detail::SceneDataOf(parent->gameObject()) : nullptr;
    // The whole subtree follows its new parent's scene. With no parent, the object becomes a root
    // of the scene it was already in.
    if (object && parentScene != scene) detail::Lifecycle::SetSceneOfTree(object, parentScene);
  } else if (scene) {
    detail::InsertRoot(scene, object, siblingIndex);
  }
}

int Transform::GetSiblingIndex() const {
  if (parent_) {
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
  }
  const GameObject* object = gameObject();
  const auto* scene = object ? detail::SceneDataOf(object) : nullptr;
  return scene ? detail::RootIndex(scene, object) : 0;
}

void Transform::SetSiblingIndex(int index) {
  index = std::max(index, 0);
  if (parent_) {
    auto& list = parent_->children_;
    std::erase(list, this);
    // The limit is taken after the removal: moving A to 5 in A, B, C leaves two entries, so it
    // goes in at 2 and gives B, C, A.
    list.insert(list.begin() + std::min<size_t>(static_cast<size_t>(index), list.size()), this);
    parent_->OnChildrenChanged();
    return;
  }
  GameObject* object = gameObject();
  if (auto* scene = object ? detail::SceneDataOf(object) : nullptr) {
    detail::RemoveRoot(scene, object);
    detail::InsertRoot(scene, object, index);
  }
}

void Transform::SetAsFirstSibling() {
  SetSiblingIndex(0);
}
void Transform::SetAsLastSibling() {
  // Any index past the end lands last, for children and roots alike.
  SetSiblingIndex(1 << 30);
}

void Transform::DetachChildren() {
  // A copy, because each SetParent call removes an entry from children_.
  std::vector<Transform*> children = children_;
  for (Transform* child : children)
    child->SetParent(nullptr, true);
}

// Takes over the other transform's pose, parent, position among its siblings and children, leaving
// it without links. The child pointers are redirected directly, so SetParent's callbacks do not
// run.
void Transform::CopyPlaceFrom(Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  parent_ = other.parent_;
  // Replacing the pointer in place keeps the sibling order; removing and adding would move it to
  // the end.
  if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &other, this);
  children_ = std::move(other.children_);
  other.children_.clear();
  other.parent_ = nullptr;
  for (Transform* child : children_)
    child->parent_ = this;
  // Marked as moved from a clean start, so the children inherited from the old transform
  // (whose cached poses may be clean) are marked too: a later move only marks downwards from
  // a clean transform.
  changeCount_ = other.changeCount_;
  dirty_ = false;
  // The count was carried over and now rises by one, so a reader comparing it with the old
  // transform's value notices the change.
  MarkMoved();
}

}  // namespace fw
