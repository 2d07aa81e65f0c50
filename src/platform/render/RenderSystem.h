#pragma once
// The scene side of drawing: the lists of enabled cameras, renderers, lights, particle
// systems and post-processing volumes; once a frame it simulates the particles and gathers
// everything into a RenderFrame for the device. The application attaches a device (GL with
// a window, null when headless); tests attach either and call Render themselves.

#include <functional>
#include <memory>
#include <vector>

#include "platform/render/RenderDevice.h"
#include "platform/render/RenderFrame.h"

namespace fw {

class FrameLoop;
class Camera;
class MeshRenderer;
class Light;
class ParticleSystem;
class Volume;

class RenderSystem {
 public:
  /// Takes the device and hooks particle simulation into the loop's after-frame phase (after
  /// every behaviour's LateUpdate, so emitters follow objects moved there). Drawing itself is
  /// started by the caller (the application's draw hook, or a test) through Render().
  static void Attach(FrameLoop& loop, std::unique_ptr<RenderDevice> device);
  /// Removes the hook and drops the device (its GL context must still be current).
  static void Detach();
  static RenderDevice* device();

  /// The size of what frames are drawn into (the window's drawable area; 1280 × 720 when
  /// headless). Cameras read it for their aspect and screen conversions.
  static void SetOutputSize(int width, int height);
  static int outputWidth();
  static int outputHeight();

  /// Gathers the scene and draws one frame with the attached device.
  static void Render();
  /// Builds the frame the scene describes now (what Render draws).
  static void BuildFrame(RenderFrame& frame);
  /// Advances every playing particle system (the after-frame hook calls it).
  static void SimulateParticles(float deltaTime, float unscaledDeltaTime);
  /// The cost of the last frame drawn.
  static const FrameStats& stats();

  /// A line drawn in the next frame only (debug views: colliders, paths).
  static void DrawLine(const Vector3& from, const Vector3& to, const Color& color);

  // Component lists, in the order the components were enabled.
  static const std::vector<Camera*>& cameras();
  static const std::vector<MeshRenderer*>& renderers();
  static const std::vector<Light*>& lights();
  static const std::vector<ParticleSystem*>& particleSystems();
  static const std::vector<Volume*>& volumes();

 private:
  friend class Camera;
  friend class MeshRenderer;
  friend class Light;
  friend class ParticleSystem;
  friend class Volume;
  template <class T>
  static void Add(std::vector<T*>& list, T* item);
  template <class T>
  static void Remove(std::vector<T*>& list, T* item);
  static std::vector<Camera*>& cameraList();
  static std::vector<MeshRenderer*>& rendererList();
  static std::vector<Light*>& lightList();
  static std::vector<ParticleSystem*>& particleList();
  static std::vector<Volume*>& volumeList();
};

}  // namespace fw
