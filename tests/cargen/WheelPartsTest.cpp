// The template's wheel parts beyond the drive: the struts reaching from each wheel to its
// anchor on the body, the set-up tool kept off by References (and leaving a car as it is
// when it takes over with the car's own numbers), the ray-cast suspension a definition can
// choose, and the preview scene's script that shows the cars one after another.

#include <gtest/gtest.h>

#include <string>

#include "../vehicle/CarWorld.h"
#include "cargen/CarDefinition.h"
#include "cargen/carChanger.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"
#include "platform/physics/ConfigurableJoint.h"
#include "platform/physics/SphereCollider.h"
#include "vehicle/AshSuspension.h"
#include "vehicle/CarSuppressionFix.h"
#include "vehicle/VehicleEditor.h"

namespace fw::game::testing {
namespace {

TEST(CarStruts, EachStrutReachesFromItsWheelToItsAnchorAsTheSpringsWork) {
  CarWorld w;
  auto* struts = w.root()->GetComponent<CarSuppressionFix>();
  ASSERT_TRUE(struts);
  const std::pair<const Ref<Transform>&, const Ref<Transform>&> pairs[] = {
      {struts->suspensionFL, struts->anhorFL},
      {struts->suspensionFR, struts->anhorFR},
      {struts->suspensionRL, struts->anhorRL},
      {struts->suspensionRR, struts->anhorRR}};
  w.Triggers(0, 1);
  // Over the drive the springs give and the lengths change; the rods always meet.
  float shortest = 1e9f, longest = 0;
  for (int i = 0; i < 120; ++i) {
    w.Steps(1);
    // The frame stretched them on the poses as drawn; once more on the bodies' own.
    struts->LateUpdate();
    for (const auto& [strut, anchor] : pairs) {
      ASSERT_TRUE(strut && anchor);
      const float d = (anchor->position() - strut->position()).magnitude();
      const Vector3 tip = strut->position() + strut->forward() * d;
      ASSERT_LT((tip - anchor->position()).magnitude(), 1e-3f) << strut->name() << " " << i;
      const Vector3 scale = strut->localScale();
      ASSERT_FLOAT_EQ(scale.x, CarSuppressionFix::kThicken);
      ASSERT_NEAR(scale.z, d * CarSuppressionFix::kStretch, 1e-3f);
      shortest = std::min(shortest, d);
      longest = std::max(longest, d);
    }
  }
  EXPECT_GT(longest - shortest, 0.005f) << "the springs worked";
  // Time stood still: nothing is stretched.
  const Vector3 before = struts->suspensionFL->localScale();
  Time::SetTimeScale(0);
  w.level->playerRigidbody->SetPosition(w.root()->position() + Vector3(0, 0.2f, 0));
  w.Steps(1);
  EXPECT_EQ(struts->suspensionFL->localScale(), before);
  Time::SetTimeScale(1);
}

TEST(CarSetUpTool, ReferencesKeepItOffAndTheCarsOwnNumbersLeaveTheCarAsItIs) {
  CarWorld w;
  auto* editor = w.root()->GetComponent<VehicleEditor>();
  auto* refs = w.root()->GetComponent<References>();
  ASSERT_TRUE(editor && refs);
  EXPECT_TRUE(refs->enabled());
  EXPECT_FALSE(editor->enabled());
  w.Steps(10);
  const Vector3 wheelAt = w.car()->RL->transform()->localPosition();
  const float ray = w.car()->maxRayLength;

  refs->SetEnabled(false);
  EXPECT_TRUE(editor->enabled());
  w.Steps(1);
  // Laid out where the definition has the wheels (the springs had let them a little off).
  const CarDefinition d = *LoadCarDefinition("Diziveru").definition;
  const Vector3 laid = w.car()->RL->transform()->localPosition();
  EXPECT_NEAR(laid.x, -d.wheels.track * 0.5f, 1e-4f);
  EXPECT_NEAR(laid.z, d.wheels.offset - d.wheels.wheelbase * 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(laid.y, d.wheels.y);
  EXPECT_NEAR(laid.y, wheelAt.y, 0.1f);
  EXPECT_NEAR(w.car()->maxRayLength, ray, 1e-5f);

  // Tuned live: bigger wheels, softer springs, and the ray follows.
  editor->wheelRadious = 0.5f;
  editor->SuspentionForce = 5000;
  w.Steps(1);
  for (const Ref<GameObject>* wheel : {&w.car()->FL, &w.car()->FR, &w.car()->RL, &w.car()->RR}) {
    EXPECT_FLOAT_EQ((*wheel)->GetComponent<SphereCollider>()->radius(), 0.5f);
    EXPECT_FLOAT_EQ((*wheel)->GetComponent<ConfigurableJoint>()->yDrive().positionSpring, 5000);
  }
  EXPECT_NEAR(w.car()->maxRayLength, ray + 0.5f - d.wheels.radius, 1e-5f);

  refs->SetEnabled(true);
  EXPECT_FALSE(editor->enabled());
}

TEST(CarDefinitionSuspension, TheRayCastChoiceIsReadAndCheckedLikeTheRest) {
  const CarDefinitionResult plain = ParseCarDefinition("{}", "cars/T.json", "T");
  ASSERT_TRUE(plain) << plain.error;
  EXPECT_FALSE(plain.definition->suspension.rayCast);
  const CarDefinitionResult chosen = ParseCarDefinition(
      R"({"suspension": {"spring": 20000, "rayCast": true, "rayCastSpring": 30000}})",
      "cars/T.json", "T");
  ASSERT_TRUE(chosen) << chosen.error;
  EXPECT_TRUE(chosen.definition->suspension.rayCast);
  EXPECT_FLOAT_EQ(chosen.definition->suspension.spring, 20000);
  EXPECT_FLOAT_EQ(chosen.definition->suspension.rayCastSpring, 30000);
  EXPECT_FLOAT_EQ(chosen.definition->suspension.rayCastDamper, 2000);
  for (const char* bad :
       {R"({"suspension": {"rayCast": 1}})", R"({"suspension": {"raycast": true}})",
        R"({"suspension": {"rayCastSpring": -1}})"}) {
    SCOPED_TRACE(bad);
    const CarDefinitionResult refused = ParseCarDefinition(bad, "cars/T.json", "T");
    EXPECT_FALSE(refused);
    EXPECT_NE(refused.error.find("suspension"), std::string::npos) << refused.error;
  }
}

// Diziveru on ray-cast springs, under a name of its own.
constexpr const char* kRayCar = "DiziveruOnRays";

struct RayCastWorld : CarWorld {
  static const char* Register() {
    Resources::AddProvider(std::string("CARS/") + kRayCar, [](std::string_view, Scene into) {
      CarDefinition d = *LoadCarDefinition("Diziveru").definition;
      d.name = kRayCar;
      d.suspension.rayCast = true;
      return BuildCarTemplate(d, into);
    });
    return kRayCar;
  }
  RayCastWorld() : CarWorld(Register()) {
    world.AddTeardown([] { Resources::RemoveProvider(std::string("CARS/") + kRayCar); });
  }
};

TEST(RayCastSuspension, TheCarStandsOnItsRaysAndDrives) {
  RayCastWorld w;
  ASSERT_EQ(w.level->player->name(), kRayCar);
  const std::vector<AshSuspension*> springs = w.root()->GetComponentsInChildren<AshSuspension>();
  ASSERT_EQ(springs.size(), 4u);
  w.Seconds(1.0f);
  for (const AshSuspension* spring : springs) {
    SCOPED_TRACE(spring->gameObject()->name());
    // The wheel is a look now: no body, sphere or joint of its own.
    const GameObject* wheel = spring->wheel->gameObject();
    EXPECT_FALSE(wheel->GetComponent<Rigidbody>());
    EXPECT_FALSE(wheel->GetComponent<SphereCollider>());
    EXPECT_FALSE(wheel->GetComponent<ConfigurableJoint>());
    EXPECT_FLOAT_EQ(spring->wheelRadius, 0.39f);
    // The anchor at the body's height 0 over its wheel; the spring pressed in, the wheel on
    // the road.
    EXPECT_NEAR(spring->transform()->localPosition().y, 0.0f, 1e-4f);
    EXPECT_NEAR(spring->suspensionRestDist, 0.5f, 1e-3f);
    EXPECT_TRUE(spring->rayDidHit);
    EXPECT_LT(spring->hit.distance, spring->suspensionRestDist);
    EXPECT_NEAR(spring->wheel->position().y, spring->wheelRadius, 0.02f);
  }
  EXPECT_TRUE(w.AllWheelsDown()) << "the rays stand for the wheels' contacts";
  const float restY = w.root()->position().y;
  w.Seconds(0.5f);
  EXPECT_NEAR(w.root()->position().y, restY, 0.01f) << "at rest on its springs";
  EXPECT_NEAR(std::fabs(w.body()->velocity().y), 0.0f, 0.05f);

  w.Triggers(0, 1);
  w.Seconds(3.0f);
  EXPECT_GT(w.root()->position().x, 10.0f);
  EXPECT_TRUE(w.AllWheelsDown());
}

TEST(RayCastSuspension, AnAirborneWheelEasesBackToItsRestPlace) {
  RayCastWorld w;
  w.Seconds(0.5f);
  AshSuspension* spring = w.root()->GetComponentsInChildren<AshSuspension>().front();
  // How far the wheel is from its rest place under the anchor.
  auto offRest = [&] {
    const Transform* anchor = spring->transform();
    const Vector3 rest = anchor->position() - anchor->up() * spring->wheelRestDistance;
    return (spring->wheel->position() - rest).magnitude();
  };
  const float pressed = offRest();
  EXPECT_GT(pressed, 0.005f) << "on the road the spring is pressed in";
  // Lifted well clear of the road.
  w.body()->SetPosition(w.root()->position() + Vector3(0, 5, 0));
  w.body()->SetVelocity(Vector3::zero());
  w.Steps(1);
  ASSERT_FALSE(spring->rayDidHit);
  EXPECT_FALSE(w.car()->isFLgrounded || w.car()->isFRgrounded || w.car()->isRLgrounded ||
               w.car()->isRRgrounded);
  // A tenth of the way each step.
  for (int i = 0; i < 3; ++i) {
    const float before = offRest();
    w.Steps(1);
    EXPECT_NEAR(offRest(), before * (1.0f - AshSuspension::kEaseBack), 2e-3f) << i;
  }
  w.Steps(30);
  EXPECT_LT(offRest(), pressed * 0.05f);
}

TEST(CarPreview, TheCarsAreShownOneAfterAnotherAndRoundAgain) {
  CarWorld w;
  GameObject* spot = GameObject::Create("Preview");
  spot->transform()->SetPosition({5, 1, 2});
  spot->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
  spot->SetActive(false);
  auto* changer = spot->AddComponent<carChanger>();
  for (const char* name : {"Diziveru", "Leafe", "Stargazer"})
    changer->cars.push_back(Resources::Load(std::string("CARS/") + name));
  spot->SetActive(true);
  w.Steps(1);
  const char* expected[] = {"Diziveru", "Leafe", "Stargazer", "Diziveru"};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      changer->changeCarNumber();
      w.Steps(1);
    }
    ASSERT_EQ(spot->transform()->childCount(), 1) << "the previous car is gone";
    Transform* shown = spot->transform()->GetChild(0);
    EXPECT_EQ(shown->gameObject(), changer->car.get());
    EXPECT_EQ(shown->name().rfind(expected[i], 0), 0u) << shown->name();
    EXPECT_EQ(changer->carNum, i % 3);
    EXPECT_LT((shown->position() - Vector3(5, 1, 2)).magnitude(), 0.5f);
  }
  EXPECT_TRUE(TypeRegistry::Call(*changer, "changeCarNumber"));
}

}  // namespace
}  // namespace fw::game::testing
