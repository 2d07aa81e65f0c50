// Fuzzes the car definition reader with any text. Besides not crashing, a definition it
// refuses must say why, naming the file; one it accepts must describe a car that can be
// built: positive sizes and masses, finite numbers everywhere, a display name.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/GameTypes.h"
#include "platform/core/Log.h"
#include "cargen/CarDefinition.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_car_definition: %s\n%s\n", what, detail.c_str());
  std::abort();
}

void Positive(float v, const char* what) {
  if (!(v > 0.0f) || !std::isfinite(v)) Fail("a size or mass that is not above zero", what);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::Log::SetStderr(false);
  fw::game::RegisterGameTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fw::game;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CarDefinitionResult r = ParseCarDefinition(text, "fuzz.json", "Fuzz");
  if (!r) {
    if (r.error.rfind("fuzz.json: ", 0) != 0)
      Fail("a refusal that does not name the file", r.error);
    return 0;
  }
  const CarDefinition& d = *r.definition;
  if (d.displayName.empty()) Fail("a car without a name to show", "");
  Positive(d.mass, "mass");
  Positive(d.body.length, "body.length");
  Positive(d.body.height, "body.height");
  Positive(d.wheels.radius, "wheels.radius");
  Positive(d.wheels.mass, "wheels.mass");
  Positive(d.suspension.spring, "suspension.spring");
  for (int i = 0; i < 3; ++i) {
    if (!std::isfinite(d.centreOfMass[i])) Fail("a centre of mass nowhere", "");
  }
  if (d.price < 0) Fail("a negative price", std::to_string(d.price));
  return 0;
}
