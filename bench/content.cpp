// Speed of the content layer: cloning a car-sized template (the spawn of every level and
// every restart), and reading the same template from its file text.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/content/Instantiate.h"
#include "platform/content/SceneFile.h"
#include "platform/core/Component.h"
#include "platform/core/Reflection.h"
#include "platform/core/TestWorld.h"

namespace fw {
namespace {

// Builds a car as JSON text, reads it into a template scene, and times two ways of getting another
// car from it: cloning the objects in memory and parsing the text again. The small component types
// here exist to be filled from that text through their Reflect methods, so the names given there
// must match the keys in CarText. CarFixture registers the types and reads the template; each
// benchmark makes its own fixture first. Both loops destroy what they made with the clock stopped,
// so only creation is timed.
struct Suspension {
  float spring = 40000.0f;
  float damper = 3000.0f;
  Ref<GameObject> hub;
  static void Reflect(TypeBuilder<Suspension>& t) {
    t.Field("spring", &Suspension::spring).Field("damper", &Suspension::damper);
    t.Field("hub", &Suspension::hub);
  }
};

// Stand-ins with the field mix of the real car parts: numbers, curves, names, references.
class Chassis : public Behaviour {
 public:
  float mass = 300.0f;
  Vector3 centerOfMass;
  Curve torque;
  // A list of references, so reading or cloning a car has several links to set in one field.
  std::vector<Ref<GameObject>> wheels;
  Ref<Transform> pitchNode;
  void PhysicsUpdate() override {}
  static void Reflect(TypeBuilder<Chassis>& t) {
    t.Field("mass", &Chassis::mass).Field("centerOfMass", &Chassis::centerOfMass);
    t.Field("torque", &Chassis::torque).Field("wheels", &Chassis::wheels);
    t.Field("pitchNode", &Chassis::pitchNode);
  }
};

class WheelPart : public Behaviour {
 public:
  float radius = 0.35f;
  // A plain struct nested in a component; its hub reference sits one level deeper than the
  // component's own fields.
  Suspension suspension;
  Ref<Chassis> chassis;
  void Update() override {}
  static void Reflect(TypeBuilder<WheelPart>& t) {
    t.Field("radius", &WheelPart::radius).Field("suspension", &WheelPart::suspension);
    t.Field("chassis", &WheelPart::chassis);
  }
};

class Look : public Component {
 public:
  std::string mesh;
  Color color = Color::white();
  static void Reflect(TypeBuilder<Look>& t) {
    t.Field("mesh", &Look::mesh).Field("color", &Look::color);
  }
};

// The file text of a car: the root with its chassis, a body with trim, and four wheel
// assemblies (wheel, hub, tyre, smoke, skid, dust): 60 objects, 83 components with the
// transforms.
std::string CarText() {
  std::string wheels;
  std::string wheelRefs;
  for (const char* w : {"FL", "FR", "RL", "RR"}) {
    const std::string id = std::string(w) + " rb";
    wheelRefs += (wheelRefs.empty() ? "\"" : ", \"") + id + "\"";
    std::string pieces;
    for (const char* piece : {"hub", "tyre", "smoke", "skid", "dust"}) {
      // Comparing with std::string compares the characters; two const char pointers would compare
      // addresses.
      const bool drawn = piece == std::string("tyre") || piece == std::string("smoke") ||
                         piece == std::string("skid");
      // Piece ids carry the wheel's id as a prefix, as in "FL rb/hub", so the four hubs stay
      // distinct and each wheel's suspension can name its own.
      pieces += std::string(pieces.empty() ? "" : ",") + R"({"name": ")" + piece + R"(", "id": ")" +
                id + "/" + piece + R"(", "transform": {"position": [0.1, 0, 0.2]})" +
                (drawn ? R"(, "components": [{"type": "Look", "fields": {"mesh": "tyre"}}])" : "") +
                "}";
    }
    // Starts with a comma because the wheels follow the Body object in the same children list. The
    // hub reference names an object that comes later in the text.
    wheels += R"(, {"name": ")" + id + R"(", "id": ")" + id + R"(", "tag": "Wheel",
      "components": [{"type": "WheelPart", "fields": {"chassis": "car",
        "suspension": {"spring": 52000, "hub": ")" +
              id + R"(/hub"}}},
        {"type": "Look", "fields": {"mesh": "strut", "color": [0.2, 0.2, 0.2, 1]}}],
      "children": [)" +
              pieces + "]}";
  }
  std::string trim;
  // 34 trim nodes bring the tree to 60 objects: the root, the body, 4 wheels with 5 pieces each
  // (24) and these.
  for (int i = 0; i < 34; ++i) {
    trim += std::string(trim.empty() ? "" : ",") +
            R"({"name": "trim", "transform": {"position": [)" + std::to_string(i) + ", 0.5, 0]}}";
  }
  // The chassis names its wheels and pitch node by id before those objects appear, so the text
  // contains forward references.
  return R"({"objects": [{"name": "Car", "id": "car", "tag": "Player",
    "components": [{"type": "Chassis", "fields": {"mass": 350, "centerOfMass": [0, -0.3, 0],
      "torque": [[0, 1], [30, 0.4]], "wheels": [)" +
         wheelRefs + R"(], "pitchNode": "body"}}],
    "children": [{"name": "Body", "id": "body", "transform": {"rotation": [0, 90, 0]},
      "components": [{"type": "Look", "fields": {"mesh": "body"}}], "children": [)" +
         trim + "]}" + wheels + "]}]}";
}

// Every object has one transform, so counting transforms counts objects; the other count includes
// the transforms too.
size_t Count(GameObject* root, bool components) {
  auto all = root->GetComponentsInChildren<Component>(true);
  auto transforms = root->GetComponentsInChildren<Transform>(true);
  return components ? all.size() : transforms.size();
}

// Owns the world that the template lives in; car() is a borrowed pointer, valid only while the
// fixture lives, and null if the text did not read.
class CarFixture {
 public:
  CarFixture() {
    // Registration comes before ReadText because the text refers to component types by name.
    RegisterCoreTypes();
    RegisterType<Chassis>();
    RegisterType<WheelPart>();
    RegisterType<Look>();
    templates_ = SceneManager::CreateTemplateScene("Templates");
    SceneFileResult read = SceneFile::ReadText(CarText(), "car.json", templates_);
    car_ = read.ok ? read.roots.front() : nullptr;
  }
  GameObject* car() const { return car_; }
  Scene templates() const { return templates_; }

 private:
  TestWorld world_;
  Scene templates_;
  GameObject* car_ = nullptr;
};

void BM_InstantiateCarTemplate(benchmark::State& state) {
  CarFixture fixture;
  if (!fixture.car()) {
    state.SkipWithError("the car template does not read");
    return;
  }
  state.counters["objects"] = static_cast<double>(Count(fixture.car(), false));
  state.counters["components"] = static_cast<double>(Count(fixture.car(), true));
  for (auto _ : state) {
    GameObject* clone = Instantiate(fixture.car());
    benchmark::DoNotOptimize(clone);
    // Destroying each clone before the next keeps the world the same size throughout, so later
    // iterations do not pay for earlier ones.
    state.PauseTiming();
    DestroyImmediate(clone);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateCarTemplate)->Unit(benchmark::kMicrosecond);

void BM_ReadCarTemplate(benchmark::State& state) {
  CarFixture fixture;
  const std::string text = CarText();
  state.SetBytesProcessed(0);
  for (auto _ : state) {
    // Goes into the scene that already holds the fixture's car, so the same ids are read again
    // beside it.
    SceneFileResult read = SceneFile::ReadText(text, "car.json", fixture.templates());
    benchmark::DoNotOptimize(read.roots);
    state.PauseTiming();
    for (GameObject* root : read.roots)
      DestroyImmediate(root);
    state.ResumeTiming();
  }
  // Iterations times text length lets the library report bytes per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadCarTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
