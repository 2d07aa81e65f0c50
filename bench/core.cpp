// Speed of the object system: making a car-sized object tree, and one frame of many
// behaviours with a frame routine.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/TestWorld.h"
#include "platform/core/Transform.h"

namespace fw {
namespace {

class Spinner : public Behaviour {
 public:
  float angle = 0.0f;
  void Update() override { angle += 1.0f; }
};

// Parts that only hold data, as renderers and colliders do between frames.
class Part : public Component {
 public:
  float mass = 1.0f;
};

class Controller : public Behaviour {
 public:
  float speed = 0.0f;
  void OnStart() override { speed = 1.0f; }
  void PhysicsUpdate() override { speed += 0.01f; }
};

// About the shape of a car: a body with four wheel assemblies (strut, hub, tyre, smoke, skid
// and dust nodes), lights, trim and effect nodes: 60 objects and 80 components, transforms
// included.
constexpr int kCarObjects = 60;

GameObject* BuildCar() {
  GameObject* root = GameObject::Create("Car");
  root->SetActive(false);  // built whole, then started as a batch
  root->AddComponent<Controller>();
  root->AddComponent<Part>();
  Transform* body = GameObject::Create("Body")->transform();
  body->SetParent(root->transform(), false);
  body->gameObject()->AddComponent<Part>();
  int objects = 2;
  for (const char* wheel : {"FL", "FR", "RL", "RR"}) {
    Transform* strut = GameObject::Create(std::string(wheel) + " rb")->transform();
    strut->SetParent(root->transform(), false);
    strut->gameObject()->AddComponent<Part>();
    strut->gameObject()->AddComponent<Spinner>();
    for (const char* piece : {"hub", "tyre", "smoke", "skid", "dust"}) {
      Transform* t = GameObject::Create(piece)->transform();
      t->SetParent(strut, false);
      t->SetLocalPosition({0.1f, 0.0f, 0.2f});
      if (piece == std::string("tyre") || piece == std::string("skid")) {
        t->gameObject()->AddComponent<Part>();
      }
    }
    objects += 6;
  }
  for (int i = 0; objects < kCarObjects; ++i, ++objects) {
    Transform* t = GameObject::Create("trim")->transform();
    t->SetParent(body, false);
    if (i == 0) t->gameObject()->AddComponent<Part>();
  }
  root->SetActive(true);
  return root;
}

void BM_BuildCarTree(benchmark::State& state) {
  TestWorld world;
  GameObject* sample = BuildCar();
  state.counters["objects"] =
      static_cast<double>(sample->GetComponentsInChildren<Transform>(true).size());
  state.counters["components"] =
      static_cast<double>(sample->GetComponentsInChildren<Component>(true).size());
  DestroyImmediate(sample);
  for (auto _ : state) {
    GameObject* car = BuildCar();
    benchmark::DoNotOptimize(car);
    state.PauseTiming();
    DestroyImmediate(car);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildCarTree)->Unit(benchmark::kMicrosecond);

void BM_FrameOfBehaviours(benchmark::State& state) {
  TestWorld world;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i)
    GameObject::Create("Spinner")->AddComponent<Spinner>();
  // Idle components cost nothing per frame: these only sit in the tree.
  for (int i = 0; i < count; ++i)
    GameObject::Create("Idle")->AddComponent<Part>();
  world.Tick(0.0);  // start everything
  for (auto _ : state)
    world.Tick(0.0);
  state.SetItemsProcessed(state.iterations() * count);
  state.SetLabel("items: frame routines called");
}
BENCHMARK(BM_FrameOfBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
