// Fuzzes the level-file reader and the layout of its pieces with any text. Besides not
// crashing, a level it refuses must say why, naming the file; one it accepts must be laid out
// along the track it describes: finite places, and every deck running forward along x.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "levelgen/LevelPlan.h"
#include "platform/core/Log.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_level_file: %s\n%s\n", what, detail.c_str());
  std::abort();
}

bool Finite(fw::Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fw::game;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  LevelPlanResult r = PlanLevelText(text, "fuzz.json");
  if (!r) {
    if (r.error.rfind("fuzz.json: ", 0) != 0)
      Fail("a refusal that does not name the file", r.error);
    return 0;
  }
  for (const auto& piece : r.plan->pieces) {
    if (!Finite(piece->start) || !Finite(piece->end)) Fail("a piece placed nowhere", piece->id);
  }
  for (const TrackRun& run : r.plan->track.runs()) {
    if (run.looks.size() + 1 != run.points.size()) Fail("a deck whose looks miss a stretch", "");
    for (size_t i = 1; i < run.points.size(); ++i) {
      if (!Finite(run.points[i]) || run.points[i].x < run.points[i - 1].x) {
        Fail("a deck that turns back", std::string(text));
      }
    }
  }
  return 0;
}
