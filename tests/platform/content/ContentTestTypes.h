#pragma once
// Component types for the content tests and the scene-file fuzzer: one with a field of every
// kind the registry knows, a lifecycle recorder, a small marker, and a derived transform (as
// the interface's rectangles are).

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Color.h"
#include "platform/math/Curve.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fw::test {

enum class Surface : uint8_t { Asphalt, Ice, Sand, Lava };

/// A value with its own text form (the Custom kind): upper-case letters only.
struct Plate {
  std::string letters;
  friend bool operator==(const Plate&, const Plate&) = default;
};

struct Spring {
  float stiffness = 20000.0f;
  float damper = 1500.0f;
  Ref<GameObject> anchor;
  static void Reflect(TypeBuilder<Spring>& t);
};

class Marker : public Behaviour {
 public:
  int value = 0;
  static void Reflect(TypeBuilder<Marker>& t);
};

class Everything : public Behaviour {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  double distance = 0.0;
  std::string label;
  Surface surface = Surface::Asphalt;
  LayerMask mask;
  Vector2 v2;
  Vector3 v3;
  Vector4 v4;
  Quaternion turn;
  Color tint;
  Rect area;
  Curve curve;
  Ref<GameObject> target;
  Ref<Marker> marker;
  Ref<Transform> pivot;
  std::vector<float> ratios;
  std::vector<Ref<GameObject>> targets;
  Spring spring;
  std::vector<Spring> springs;
  Plate plate;
  int cloneOnly = 0;  ///< copied by clones, never in files
  int fileOnly = 0;   ///< in files, never copied by clones
  static void Reflect(TypeBuilder<Everything>& t);
};

/// Writes "label:create", "label:enable", "label:start", "label:update" into Journal().
class Recorder : public Behaviour {
 public:
  std::string label;
  std::string lookFor;  ///< an object to look for by name in the creation routine
  bool sawIt = false;   ///< whether it was there
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void Update() override;
  static void Reflect(TypeBuilder<Recorder>& t);
};

/// A transform with a field of its own.
class PanelTransform : public Transform {
 public:
  Vector2 size{100.0f, 100.0f};
  static void Reflect(TypeBuilder<PanelTransform>& t);
};

std::vector<std::string>& Journal();
void RegisterContentTestTypes();

}  // namespace fw::test

template <>
struct fw::ReflectCustom<fw::test::Plate> {
  static std::string ToText(const fw::test::Plate& p) { return p.letters; }
  static bool FromText(fw::test::Plate& p, std::string_view text);
};
