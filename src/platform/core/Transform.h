#pragma once
// Transform: position, rotation and scale of an object, relative to its parent, and the
// object hierarchy (parent, ordered children).
//
// World values are computed on demand and cached: a change marks the transform and everything
// below it dirty, and the next world read recomputes only what is needed, so the renderer and
// physics can read world matrices of hundreds of objects every frame cheaply.
//
// changeCount() grows whenever the world pose may have changed (its own local pose or any
// parent's, or its parent itself). A module that mirrors transforms (physics bodies, draw
// lists) keeps the count it last saw and compares.
//
// Angles are in degrees; Euler angles turn about Z first, then X, then Y, and read back in
// [0, 360). Transform can be derived from (the interface's RectTransform is); an object has
// exactly one transform, always its first component.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fw {

template <class T>
class TypeBuilder;

/// The space a Translate or Rotate is given in.
enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  // Local pose, relative to the parent.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);
  /// Local position and rotation in one change.
  void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& position);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
  /// The world scale as far as a scale can express it (exact without skew from rotated,
  /// non-uniformly scaled parents).
  Vector3 lossyScale() const;

  // The object's axes in world space.
  Vector3 forward() const;
  Vector3 right() const;
  Vector3 up() const;
  /// Turns the object so that its forward (up) axis points along the direction.
  void SetForward(const Vector3& direction);
  void SetUp(const Vector3& direction);
  void SetRight(const Vector3& direction);

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;

  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  /// Rotation only (unit vectors stay unit).
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  /// Rotation and scale, no translation.
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  void Translate(const Vector3& translation, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  /// Points forward at the target, with up as close to worldUp as it can be.
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
  void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up());

  // Hierarchy.
  Transform* parent() const { return parent_; }
  /// Keeps the world pose unless worldPositionStays is false (then the local pose is kept).
  /// A null parent moves the object to the root of its scene. Making an object its own
  /// ancestor is refused with an error in the log.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root() const;
  int childCount() const { return static_cast<int>(children_.size()); }
  /// Null for an index out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  /// A direct child by name, or a path of names through children ("Body/Wheels/FL"); inactive
  /// children count. Null when there is none.
  Transform* Find(std::string_view nameOrPath) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  /// Moves every child to the root, keeping world poses.
  void DetachChildren();

  /// Grows whenever the world pose may have changed.
  uint64_t changeCount() const;

  /// The local pose as reflected fields (scene files and clones).
  static void Reflect(TypeBuilder<Transform>& t);

 protected:
  /// Called after the parent changed (derived transforms re-lay themselves out).
  virtual void OnParentChanged() {}
  /// Called after a child was added, removed or reordered.
  virtual void OnChildrenChanged() {}
  /// Marks this transform and everything below it as moved.
  void MarkMoved();

 private:
  friend class GameObject;
  friend struct detail::Lifecycle;
  friend class SceneManager;
  void UpdateWorld() const;
  void SetParentRaw(Transform* parent, int siblingIndex);
  void CopyPlaceFrom(Transform& other);

  Vector3 localPosition_ = Vector3::zero();
  Quaternion localRotation_ = Quaternion::identity();
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Matrix4x4 localToWorld_ = Matrix4x4::identity();
  mutable Quaternion worldRotation_ = Quaternion::identity();
  mutable uint64_t changeCount_ = 1;
  mutable bool dirty_ = true;
};

}  // namespace fw
