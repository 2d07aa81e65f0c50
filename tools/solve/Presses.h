#pragma once
// A level's solution as a person plays it: key presses on the keyboard, each held from one
// frame to another. A plan of presses turns into an input recording (the file --replay plays)
// and a recording back into its presses, so a solution found by the search and one recorded by
// hand are checked the same way: made of presses a person can make, and still winning when
// its key times come a little early or late.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputRecording.h"
#include "platform/input/Key.h"

namespace fw::solve {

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

/// What a person can do, in seconds: no press and no pause between two presses of one key
/// shorter than kShortestSegment, and a time they can keep to within kKeyTimeSlack.
constexpr double kShortestSegment = 0.2;
constexpr double kKeyTimeSlack = 0.05;

/// The two limits in frames of a recording's frame time.
struct Timing {
  int shortest = 12;  ///< frames of kShortestSegment
  int slack = 3;      ///< frames of kKeyTimeSlack
  double frameTime = 1.0 / 60.0;
};
Timing TimingOf(double frameTime);

/// The keys a solution uses: throttle (W), brake and reverse (S), nose up (A), nose down (D).
bool IsDrivingKey(Key key);
bool IsTilt(Key key);

/// Puts a plan in order and into reach of a person: presses too short are dropped, presses of
/// one key too close together become one, and of the two tilt keys the earlier is let go
/// before the other is pressed. A press that runs into the end of the recording may be short.
void Tidy(Plan& plan, const Timing& timing);
/// What is beyond a person in a plan, one line each (empty when nothing).
std::vector<std::string> HumanProblems(const Plan& plan, const Timing& timing);

/// The plan as a recording: the headers and the initial state of `start` (a run of the level
/// started with --record, or the recording the plan was read from), and its frames with the
/// plan's driving keys in place of theirs (its last frame repeated beyond its end).
InputRecording ToRecording(const Plan& plan, const InputRecording& start);
/// The presses of the driving keys in a recording.
Plan FromRecording(const InputRecording& recording);

/// Every key time moved by `frames` (later for positive), kept inside the recording; a press
/// held to the end stays held to the end.
Plan Shifted(const Plan& plan, int frames);
/// Every key time (each press and each release) moved on its own by `frames`, early or late
/// as the seeded draw says.
Plan Jittered(const Plan& plan, int frames, uint32_t seed);

/// The shifted copies a fair solution must also win with: all key times early, all late, and
/// `jittered` copies with each key time moved on its own, drawn from `seed`.
std::vector<Plan> ShiftedCopies(const Plan& plan, const Timing& timing, int jittered,
                                uint32_t seed);

/// "W 30-2400, D 830-845, ..." (frames) for logs and for --presses.
std::string Describe(const Plan& plan);
/// The same in seconds, for people: "W 0.50-40.00 s, D 13.83-14.08 s".
std::string DescribeSeconds(const Plan& plan, double frameTime);
/// Reads presses written as Describe writes them; false for text it cannot read.
bool ParsePresses(std::string_view text, Plan& plan);

}  // namespace fw::solve
