#pragma once
// A level's solution as a person plays it: key presses on the keyboard, each held from one
// frame to another. A plan of presses turns into an input recording (the file --replay plays)
// and a recording back into its presses, so a solution found by the search and one recorded by
// hand are checked the same way: made of presses a person can make, and still winning when
// the presses come a few frames early or late.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputRecording.h"
#include "platform/input/Key.h"

namespace fw::solver {

struct Press {
  Key key = Key::None;
  int from = 0;  ///< first frame held
  int to = 0;    ///< first frame released again
  bool operator==(const Press&) const = default;
};

struct Plan {
  std::vector<Press> presses;
  int frames = 0;  ///< length of the recording
};

/// The keys a solution uses: throttle (W), brake and reverse (S), nose up (A), nose down (D).
bool IsDrivingKey(Key key);

/// What a person can do: no press shorter than kShortestPress frames, no key pressed again
/// sooner than kShortestPress frames after it was let go, never both tilt keys at once.
constexpr int kShortestPress = 5;
/// Puts a plan in order and into reach of a person (by shortening or dropping presses).
void Tidy(Plan& plan);
/// What is beyond a person in a plan, one line each (empty when nothing).
std::vector<std::string> HumanProblems(const Plan& plan);

/// The plan as a recording: the header and the initial state of `recorded` (a run of the level
/// started with --record), and one frame of `frameTime` seconds per frame of the plan.
InputRecording ToRecording(const Plan& plan, const InputRecording& recorded);
/// The presses of the driving keys in a recording.
Plan FromRecording(const InputRecording& recording);

/// Every press moved by `frames` (later for positive), kept inside the recording.
Plan Shifted(const Plan& plan, int frames);
/// Every press's start and end moved on their own by up to `frames` either way.
Plan Jittered(const Plan& plan, int frames, uint32_t seed);

/// "W 30-2400, D 830-845, ..." for logs.
std::string Describe(const Plan& plan);
/// Reads presses written as Describe writes them; false for text it cannot read.
bool ParsePresses(std::string_view text, Plan& plan);

}  // namespace fw::solver
