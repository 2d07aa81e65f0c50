#pragma once
// A light. The brightest enabled directional light is the sun: it lights everything, casts
// the shadows and shows in the sky (travelling along its object's forward axis). Point
// lights add local colour (the eight nearest the camera count).

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace fw {

template <class T>
class TypeBuilder;

enum class LightType : uint8_t { Directional, Point };
enum class LightShadows : uint8_t { None, Hard, Soft };

class Light : public Component {
 public:
  ~Light() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  LightType type = LightType::Directional;
  Color color = Color(1.0f, 0.96f, 0.88f, 1);
  float intensity = 1.2f;
  float range = 10.0f;  ///< point lights
  LightShadows shadows = LightShadows::Soft;
  float shadowStrength = 0.85f;
  float shadowBias = 1.0f;
  float shadowNormalBias = 1.0f;

  /// The fields scene files and clones carry (RenderTypes.cpp).
  static void Reflect(TypeBuilder<Light>& t);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool enabled_ = true;
};

}  // namespace fw
