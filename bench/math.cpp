// Speed of the math that runs many times a frame: curve lookups (car tuning, sounds), Euler
// decomposition (the pitch read every frame), interpolated rotations, transform matrices and
// their inverses.

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/math/Curve.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace {

// Times single math operations in tight loops, with no world or scene behind them. Each loop
// either steps an input or feeds its result into the next pass, so the work differs from one
// iteration to the next. DoNotOptimize keeps the compiler from dropping results nobody reads.
// Setup outside the loops is not timed, but whatever is built inside them is.
void BM_CurveEvaluate(benchmark::State& state) {
  std::vector<fw::Keyframe> keys;
  for (int i = 0; i < state.range(0); ++i)
    keys.push_back({float(i), float(i % 7), 0.5f, -0.5f});
  const fw::Curve curve(keys);
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(curve.Evaluate(t));
    t += 0.37f;
    // With 2 keys, at 0 and 1, t runs 0, 0.37, 0.74, 1.11, 1.48, 1.85 and then wraps, so lookups
    // past the last key are measured too.
    if (t > float(state.range(0))) t = 0;
  }
}
BENCHMARK(BM_CurveEvaluate)->Arg(2)->Arg(8)->Arg(64);

void BM_EulerRoundTrip(benchmark::State& state) {
  float a = 0;
  for (auto _ : state) {
    // Building the quaternion is part of the measured time.
    const fw::Quaternion q = fw::Quaternion::Euler(a, 90, a * 0.5f);
    benchmark::DoNotOptimize(q.eulerAngles());
    a += 1.3f;
  }
}
BENCHMARK(BM_EulerRoundTrip);

void BM_QuaternionRotateVector(benchmark::State& state) {
  const fw::Quaternion q = fw::Quaternion::Euler(10, 20, 30);
  fw::Vector3 v{1, 2, 3};
  for (auto _ : state) {
    // A rotation keeps the length, so v can be fed back without growing or shrinking beyond
    // rounding.
    v = q * v;
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_QuaternionRotateVector);

// Every interpolated rotation (camera follow, eased turns) ends in Normalize.
void BM_QuaternionSlerp(benchmark::State& state) {
  const fw::Quaternion a = fw::Quaternion::Euler(10, 20, 30);
  const fw::Quaternion b = fw::Quaternion::Euler(80, -40, 5);
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(fw::Quaternion::Slerp(a, b, t));
    // The test comes before the step, so one value just above 1 may be passed to Slerp before t
    // returns to 0.
    t = t > 1.0f ? 0.0f : t + 0.01f;
  }
}
BENCHMARK(BM_QuaternionSlerp);

void BM_MatrixTRSAndInverse(benchmark::State& state) {
  const fw::Quaternion q = fw::Quaternion::Euler(10, 20, 30);
  float x = 0;
  for (auto _ : state) {
    // Unequal scales make this a matrix whose inverse is not simply a transposed rotation.
    const fw::Matrix4x4 m = fw::Matrix4x4::TRS({x, 1, 2}, q, {1, 2, 3});
    benchmark::DoNotOptimize(m.inverse());
    x += 0.1f;
  }
}
BENCHMARK(BM_MatrixTRSAndInverse);

void BM_MatrixProduct(benchmark::State& state) {
  const fw::Matrix4x4 a = fw::Matrix4x4::TRS({1, 2, 3}, fw::Quaternion::Euler(5, 6, 7), {1, 1, 1});
  fw::Matrix4x4 m = fw::Matrix4x4::identity();
  for (auto _ : state) {
    // Unit scale keeps the rotation part bounded over millions of products; a larger scale would
    // overflow.
    m = a * m;
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_MatrixProduct);

}  // namespace

BENCHMARK_MAIN();
