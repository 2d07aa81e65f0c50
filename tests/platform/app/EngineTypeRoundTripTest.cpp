// Every component type the engine registers: each field set away from its default comes back
// the same from a clone and from a scene file (one test per type, see TypeRoundTrip.h).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "EngineRoundTrip.h"
#include "platform/app/EngineTypes.h"

namespace fw::test {
namespace {

std::vector<std::string> EngineTypeNames() {
  return TypesRegisteredBy([] { RegisterEngineTypes(); });
}

class EngineTypeRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(EngineTypeRoundTrip, EveryFieldComesBackFromACloneAndAFile) {
  EngineRoundTripWorld world;
  const TypeInfo* type = TypeRegistry::Find(GetParam());
  ASSERT_NE(type, nullptr);
  const RoundTripResult r = CheckRoundTrip(*type, EngineRoundTripSetup());
  EXPECT_THAT(r.faults, ::testing::IsEmpty());
  for (const std::string& skip : r.skipped)
    std::printf("skipped: %s\n", skip.c_str());
}

INSTANTIATE_TEST_SUITE_P(Registered, EngineTypeRoundTrip, ::testing::ValuesIn(EngineTypeNames()),
                         [](const auto& info) { return TestNameOf(info.param); });

}  // namespace
}  // namespace fw::test
