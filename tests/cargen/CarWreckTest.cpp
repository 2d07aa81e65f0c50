// Every car of the garage has its wreck, made from its own definition: the template the
// destruction loads by the car's name, its pieces named as the car's objects, standing where
// they stood, each loose on a body of its own and listed for the blast, the lower body first.

#include <gtest/gtest.h>

#include <string>

#include "../vehicle/CarWorld.h"
#include "cargen/CarDefinition.h"
#include "cargen/CarWreck.h"
#include "platform/content/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "vehicle/CarExplosion.h"

namespace fw::game::testing {
namespace {

constexpr const char* kPieces[] = {"Body", "roof", "FL rb", "FR rb", "RL rb", "RR rb"};

class CarWreck : public ::testing::TestWithParam<std::string> {};

TEST_P(CarWreck, IsTheCarsOwnPiecesReadyToBeThrown) {
  CarWorld w;
  const std::string& name = GetParam();
  GameObject* wreck = Resources::Load("Destroy/" + name + "_destroy");
  ASSERT_TRUE(wreck);
  EXPECT_EQ(wreck->name(), name + "_destroy");
  GameObject* car = Resources::Load("CARS/" + name);
  ASSERT_TRUE(car);

  auto* blast = wreck->GetComponent<CarExplosion>();
  ASSERT_TRUE(blast);
  ASSERT_EQ(blast->overlapColliders.size(), std::size(kPieces));
  float mass = 0;
  for (size_t i = 0; i < std::size(kPieces); ++i) {
    Transform* piece = wreck->transform()->Find(kPieces[i]);
    ASSERT_TRUE(piece) << kPieces[i];
    auto* body = piece->GetComponent<Rigidbody>();
    ASSERT_TRUE(body) << kPieces[i];
    mass += body->mass();
    EXPECT_EQ(blast->overlapColliders[i]->gameObject(), piece->gameObject())
        << "the blast's list in the pieces' order, the lower body first";
    EXPECT_TRUE(piece->GetComponentInChildren<MeshRenderer>()) << kPieces[i] << " is drawn";
    EXPECT_FALSE(piece->gameObject()->CompareTag("Player"));
  }
  // The car's own objects of those names, where the wreck's pieces stand.
  EXPECT_TRUE(car->transform()->Find("Drift/Body"));
  EXPECT_TRUE(car->transform()->Find("roof"));
  for (const char* wheel : {"FL rb", "FR rb", "RL rb", "RR rb"}) {
    const Vector3 piece = wreck->transform()->Find(wheel)->localPosition();
    const Vector3 own = car->transform()->Find(wheel)->localPosition();
    EXPECT_LT((piece - own).magnitude(), 1e-4f) << wheel;
  }
  EXPECT_GT(mass, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Garage, CarWreck, ::testing::ValuesIn(LevelState::kCarNames),
                         [](const auto& info) { return info.param; });

TEST(CarWreckTemplates, OnlyNamesOfCarsWithTheSuffixMakeAWreck) {
  CarWorld w;
  EXPECT_FALSE(Resources::Load("Destroy/Diziveru"));
  EXPECT_FALSE(Resources::Load("Destroy/_destroy"));
  EXPECT_FALSE(Resources::Load("Destroy/NoSuchCar_destroy"));
}

}  // namespace
}  // namespace fw::game::testing
