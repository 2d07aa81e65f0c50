// Trigger and contact reports to behaviours: who gets them, in what order, and which ends are
// silent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collision.h"

namespace fw {
namespace {

using testing::SceneFixture;

std::vector<std::string> g_log;

/// Writes "<its object> <TE|TS|TX|CE|CS|CX> <other collider's object>" for every report.
class Recorder : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override { Log("TE", other.name()); }
  void OnTriggerStay(Collider& other) override { Log("TS", other.name()); }
  void OnTriggerExit(Collider& other) override { Log("TX", other.name()); }
  void OnCollisionEnter(const Collision& c) override { Log("CE", c.collider()->name()); }
  void OnCollisionStay(const Collision& c) override { Log("CS", c.collider()->name()); }
  void OnCollisionExit(const Collision& c) override { Log("CX", c.collider()->name()); }

 private:
  void Log(const char* what, const std::string& other) {
    g_log.push_back(name() + " " + what + " " + other);
  }
};

using Lines = std::vector<std::string>;

/// Runs physics steps and keeps one line per step that reported anything ("a; b"); a run of
/// equal lines is folded into one with " xN".
struct EventsFixture : SceneFixture {
  Lines steps;

  EventsFixture() { g_log.clear(); }

  /// A 4 m trigger zone at the origin that records its reports.
  GameObject* Zone(bool recorded = true) {
    GameObject* zone = Make("Zone", {0, 0, 0});
    Box(zone, {4, 4, 4}, true);
    if (recorded) zone->AddComponent<Recorder>();
    return zone;
  }
  /// A 1 m box on a body that gravity leaves alone.
  GameObject* FloatingBox(const std::string& name, Vector3 position) {
    GameObject* go = Make(name, position);
    Body(go)->SetUseGravity(false);
    Box(go, {1, 1, 1});
    return go;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      SceneFixture::Steps(1);
      if (g_log.empty()) continue;
      std::string line;
      for (const std::string& l : g_log)
        line += (line.empty() ? "" : "; ") + l;
      g_log.clear();
      steps.push_back(line);
    }
  }
  Lines Take() {
    Lines out;
    for (size_t i = 0; i < steps.size();) {
      size_t j = i;
      while (j < steps.size() && steps[j] == steps[i])
        ++j;
      out.push_back(steps[i] + (j - i > 1 ? " x" + std::to_string(j - i) : ""));
      i = j;
    }
    steps.clear();
    return out;
  }
};

TEST(PhysicsEvents, TriggerEntersStaysAndExitsOnBothObjects) {
  EventsFixture f;
  GameObject* zone = f.Make("Zone", {0, 0, 0});
  f.Box(zone, {2, 2, 2}, true);
  zone->AddComponent<Recorder>();
  GameObject* ball = f.Make("Ball", {-3, 0, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.25f);
  Rigidbody* rb = f.Body(ball);
  rb->SetUseGravity(false);
  ball->AddComponent<Recorder>();
  rb->SetVelocity({10, 0, 0});
  f.Steps(60);
  // Each report goes to the zone (made first) and then to the ball: one enter, a stay for
  // every step inside (2.5 m at 10 cm a step), one exit.
  const Lines lines = f.Take();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "Zone TE Ball; Ball TE Zone");
  EXPECT_EQ(lines[1].rfind("Zone TS Ball; Ball TS Zone x", 0), 0u) << lines[1];
  const int stays = std::stoi(lines[1].substr(lines[1].find(" x") + 2));
  EXPECT_GE(stays, 24);
  EXPECT_LE(stays, 26);
  EXPECT_EQ(lines[2], "Zone TX Ball; Ball TX Zone");
}

TEST(PhysicsEvents, ChildCollidersReportToTheirObjectAndTheBodysObject) {
  EventsFixture f;
  GameObject* floor = f.Floor();
  GameObject* car = f.Make("Car", {0, 1.5f, 0});
  f.Body(car, 100);
  car->AddComponent<Recorder>();
  GameObject* tyre = f.Make("Tyre", {0, -1.0f, 0}, car);
  tyre->transform()->SetLocalPosition({0, -1.0f, 0});
  tyre->AddComponent<SphereCollider>()->SetRadius(0.5f);
  tyre->AddComponent<Recorder>();
  floor->AddComponent<Recorder>();
  f.Steps(3);
  const Lines lines = f.Take();
  ASSERT_FALSE(lines.empty());
  // The floor sees the tyre; the tyre's own object hears of the floor, then the car (the body
  // the tyre belongs to).
  EXPECT_EQ(lines[0], "Floor CE Tyre; Tyre CE Floor; Car CE Floor");
  EXPECT_EQ(tyre->GetComponent<SphereCollider>()->attachedRigidbody(),
            car->GetComponent<Rigidbody>());
}

struct EndCase {
  const char* how;
};

class SilentEndTest : public ::testing::TestWithParam<EndCase> {};

// A car that drowns or explodes inside a zone must not "leave" it.
TEST_P(SilentEndTest, SwitchingOffEndsPairsWithoutExit) {
  EventsFixture f;
  GameObject* zone = f.Zone();
  GameObject* car = f.FloatingBox("Car", {0, 0, 0});
  f.Steps(2);
  EXPECT_EQ(f.Take(), (Lines{"Zone TE Car", "Zone TS Car"}));
  const std::string how = GetParam().how;
  if (how == "deactivate") car->SetActive(false);
  if (how == "disable collider") car->GetComponent<BoxCollider>()->SetEnabled(false);
  if (how == "deactivate zone") zone->SetActive(false);
  Lines expected;
  if (how == "destroy") {
    // Removal waits for the end of the frame: this frame's step still sees the car.
    Destroy(car);
    expected = {"Zone TS Car"};
  }
  f.Steps(3);
  EXPECT_EQ(f.Take(), expected);
}

INSTANTIATE_TEST_SUITE_P(Ends, SilentEndTest,
                         ::testing::Values(EndCase{"deactivate"}, EndCase{"destroy"},
                                           EndCase{"disable collider"},
                                           EndCase{"deactivate zone"}));

TEST(PhysicsEvents, ReenabledColliderEntersAgain) {
  EventsFixture f;
  f.Zone();
  GameObject* car = f.FloatingBox("Car", {0, 0, 0});
  f.Steps(1);
  car->SetActive(false);
  f.Steps(1);
  car->SetActive(true);
  f.Steps(1);
  // Two enters and no exit between them.
  EXPECT_EQ(f.Take(), (Lines{"Zone TE Car x2"}));
}

/// Counts the collisions with objects tagged "Player" that it is told about.
class PlayerSpotter : public Behaviour {
 public:
  int seen = 0;
  Vector3 normal;
  std::string thisSide;
  void OnCollisionEnter(const Collision& c) override {
    if (!c.collider()->CompareTag("Player")) return;
    ++seen;
    ASSERT_GT(c.contactCount(), 0);
    normal = c.GetContact(0).normal;
    thisSide = c.GetContact(0).thisCollider->name();
  }
};

TEST(PhysicsEvents, TheOtherColliderCarriesItsTagAndPointsFaceThisSide) {
  EventsFixture f;
  GameObject* floor = f.Floor();
  auto* spotter = floor->AddComponent<PlayerSpotter>();
  GameObject* npc = f.Make("Npc", {5, 1, 0});
  f.Body(npc);
  f.Box(npc, {1, 1, 1});
  GameObject* player = f.Make("Player", {0, 1, 0});
  player->SetTag("Player");
  f.Body(player);
  f.Box(player, {1, 1, 1});
  f.Steps(60);
  EXPECT_EQ(spotter->seen, 1);
  EXPECT_EQ(spotter->thisSide, "Floor");
  EXPECT_NEAR(spotter->normal.y, -1.0f, 1e-3f);  // from the box down into the floor
}

TEST(PhysicsEvents, DisabledBehavioursHearNothing) {
  EventsFixture f;
  f.Zone(false)->AddComponent<Recorder>()->SetEnabled(false);
  f.FloatingBox("Car", {0, 0, 0});
  f.Steps(2);
  EXPECT_EQ(f.Take(), Lines{});
}

/// Counts its reports, and those that came before its OnStart.
class Latecomer : public Behaviour {
 public:
  int reports = 0;
  int beforeStart = 0;
  void OnTriggerEnter(Collider&) override { Count(); }
  void OnTriggerStay(Collider&) override { Count(); }

 private:
  void Count() {
    ++reports;
    if (!started()) ++beforeStart;
  }
};

/// Adds a Latecomer to its object at its first report.
class Spawner : public Behaviour {
 public:
  Latecomer* made = nullptr;
  void OnTriggerEnter(Collider&) override {
    if (!made) made = gameObject()->AddComponent<Latecomer>();
  }
};

TEST(PhysicsEvents, ABehaviourMadeByAReportHearsNothingBeforeItStarts) {
  EventsFixture f;
  auto* spawner = f.Zone(false)->AddComponent<Spawner>();
  // Two cars enter in the same step: the second report reaches the zone after the first
  // made the newcomer.
  f.FloatingBox("Car1", {0, 0, 0});
  f.FloatingBox("Car2", {0, 1, 0});
  f.Steps(3);
  ASSERT_NE(spawner->made, nullptr);
  EXPECT_EQ(spawner->made->beforeStart, 0);
  EXPECT_EQ(spawner->made->reports, 4);  // both cars' stays of the next two steps
}

// A restart must run like the first start: reports keep the order the colliders were made in
// across the fresh world of a scene load, whatever left the scene before it.
TEST(PhysicsEvents, SurvivorsReportInTheirOrderAfterASceneLoad) {
  EventsFixture f;
  SceneManager::AddToBuild(1, "Level", [] { return true; });
  SceneManager::LoadSceneNow(1);
  f.Make("Scenery", {20, 0, 0})->AddComponent<SphereCollider>();  // goes with the load
  GameObject* zone = f.Zone();
  GameObject* first = f.FloatingBox("CarA", {0, 0, 0});
  GameObject* second = f.FloatingBox("CarB", {0, 1, 0});
  for (GameObject* go : {zone, first, second})
    go->SurviveSceneLoads();
  f.Steps(2);
  EXPECT_EQ(f.Take(), (Lines{"Zone TE CarA; Zone TE CarB", "Zone TS CarA; Zone TS CarB"}));
  SceneManager::LoadSceneNow(1);
  f.Steps(2);
  // The fresh world starts the pairs afresh, in the same order.
  EXPECT_EQ(f.Take(), (Lines{"Zone TE CarA; Zone TE CarB", "Zone TS CarA; Zone TS CarB"}));
}

TEST(PhysicsEvents, StaticPairsNeverReport) {
  EventsFixture f;
  f.Zone();
  GameObject* wall = f.Make("Wall", {0, 0, 0});
  f.Box(wall, {1, 1, 1});
  f.Steps(2);
  EXPECT_EQ(f.Take(), Lines{});
}

}  // namespace
}  // namespace fw
