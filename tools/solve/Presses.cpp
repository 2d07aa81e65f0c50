/*
 * Converts key presses between frame intervals, recorded per-frame key states and text, and tests
 * or reshapes them against human timing limits. TimingOf turns those limits into frame counts,
 * which Tidy, HumanProblems and ShiftedCopies take as input. FromRecording and ToRecording go
 * between a recording's held-key bits and a list of presses. One convention runs through the code:
 * a press whose end equals the plan's frame count is held to the end, so it may be short and keeps
 * that end when shifted.
 */
#include "Presses.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include <fmt/format.h>

namespace fw::solve {
namespace {

// ToRecording clears these keys before writing a plan and FromRecording reads only these, so both
// must work from the same list.
constexpr Key kDrivingKeys[] = {Key::W, Key::S, Key::A, Key::D};

// A press cut off by the end of the recording is exempt, because its real length is unknown.
bool Short(const Press& p, int shortest, int frames) {
  return p.to - p.from < shortest && p.to < frames;
}

}  // namespace

Timing TimingOf(double frameTime) {
  Timing t;
  t.frameTime = frameTime > 0 ? frameTime : 1.0 / 60.0;
  // The small subtraction absorbs floating-point error, so 0.2 s at 60 frames per second gives 12
  // rather than 13. A fractional count rounds up: at 144 frames per second, 28.8 becomes 29.
  t.shortest = std::max(1, static_cast<int>(std::ceil(kShortestSegment / t.frameTime - 1e-6)));
  t.slack = std::max(1, static_cast<int>(std::lround(kKeyTimeSlack / t.frameTime)));
  return t;
}

bool IsDrivingKey(Key key) {
  return std::find(std::begin(kDrivingKeys), std::end(kDrivingKeys), key) != std::end(kDrivingKeys);
}

bool IsTilt(Key key) {
  return key == Key::A || key == Key::D;
}

// Needs plan.frames to be at least timing.shortest, since std::clamp requires its lower bound not
// to exceed the upper.
void Tidy(Plan& plan, const Timing& timing) {
  const int shortest = timing.shortest;
  for (Press& p : plan.presses) {
    // The first press comes a moment after the start, as a person's does.
    p.from = std::clamp(p.from, shortest, plan.frames);
    p.to = std::clamp(p.to, p.from, plan.frames);
  }
  // The merging below compares each press with those that began earlier, so it relies on this
  // order; the key breaks ties.
  std::sort(plan.presses.begin(), plan.presses.end(), [](const Press& a, const Press& b) {
    return a.from != b.from ? a.from < b.from : static_cast<int>(a.key) < static_cast<int>(b.key);
  });
  std::vector<Press> kept;
  for (Press p : plan.presses) {
    if (Short(p, shortest, plan.frames)) continue;
    bool merged = false;
    // The loop goes on after a merge, since the same press may also cut off the other tilt key.
    // With a shortest of 12, A 20-40, D 45-80, A 50-90 makes A 20-90 and trims D to 45-50, which
    // the last pass drops.
    for (Press& before : kept) {
      if (before.key == p.key && p.from < before.to + shortest) {
        // Too soon after (or over) a press of the same key: one longer press.
        before.to = std::max(before.to, p.to);
        merged = true;
      } else if (IsTilt(before.key) && IsTilt(p.key) && before.key != p.key && p.from < before.to) {
        // Both tilt keys at once: the earlier one is let go as the other goes down.
        before.to = p.from;
      }
    }
    if (!merged) kept.push_back(p);
  }
  // Cutting a tilt press may have left it too short, so the length is tested again.
  std::erase_if(kept, [&](const Press& p) { return Short(p, shortest, plan.frames); });
  plan.presses = std::move(kept);
}

std::vector<std::string> HumanProblems(const Plan& plan, const Timing& timing) {
  std::vector<std::string> problems;
  const auto seconds = [&](int frames) { return frames * timing.frameTime; };
  for (size_t i = 0; i < plan.presses.size(); ++i) {
    const Press& p = plan.presses[i];
    if (!IsDrivingKey(p.key)) {
      problems.push_back(
          fmt::format("{:.2f} s: {} is not a driving key", seconds(p.from), KeyName(p.key)));
    }
    if (p.from < timing.shortest) {
      problems.push_back(fmt::format("{:.2f} s: {} pressed only {:.2f} s after the start",
                                     seconds(p.from), KeyName(p.key), seconds(p.from)));
    }
    if (Short(p, timing.shortest, plan.frames)) {
      problems.push_back(fmt::format("{:.2f} s: {} held for only {:.2f} s", seconds(p.from),
                                     KeyName(p.key), seconds(p.to - p.from)));
    }
    for (size_t j = i + 1; j < plan.presses.size(); ++j) {
      const Press& q = plan.presses[j];
      // Only a later entry is tested as the second press, so the plan must be sorted by start, as
      // Tidy and FromRecording leave it.
      if (q.key == p.key && q.from >= p.to && q.from < p.to + timing.shortest) {
        problems.push_back(fmt::format("{:.2f} s: {} pressed again {:.2f} s after it was let go",
                                       seconds(q.from), KeyName(q.key), seconds(q.from - p.to)));
      }
      if (IsTilt(p.key) && IsTilt(q.key) && p.key != q.key && q.from < p.to && p.from < q.to) {
        problems.push_back(
            fmt::format("{:.2f} s: both tilt keys held", seconds(std::max(p.from, q.from))));
      }
    }
  }
  return problems;
}

InputRecording ToRecording(const Plan& plan, const InputRecording& start) {
  InputRecording out;
  for (const auto& [key, value] : start.headers())
    out.SetHeader(key, value);
  out.initial = start.initial;
  // Every frame as long as the start's, and with what else it held (a recording made by hand
  // keeps its measured frame times); beyond its end, like its last frame.
  InputFrame last = start.frames.empty() ? start.initial : start.frames.back();
  if (start.frames.empty()) last.dt = 1.0 / 60.0;
  out.frames.resize(static_cast<size_t>(std::max(0, plan.frames)));
  for (size_t i = 0; i < out.frames.size(); ++i) {
    InputFrame& f = out.frames[i];
    f = i < start.frames.size() ? start.frames[i] : last;
    // Only the driving keys are cleared; whatever else the start's frame held stays in the
    // recording.
    for (Key key : kDrivingKeys)
      f.keyboard.held.reset(static_cast<size_t>(key));
  }
  for (const Press& p : plan.presses) {
    for (int i = std::max(0, p.from); i < p.to && i < plan.frames; ++i)
      out.frames[static_cast<size_t>(i)].keyboard.held.set(static_cast<size_t>(p.key));
  }
  return out;
}

Plan FromRecording(const InputRecording& recording) {
  Plan plan;
  plan.frames = static_cast<int>(recording.frames.size());
  for (Key key : kDrivingKeys) {
    const size_t bit = static_cast<size_t>(key);
    int from = -1;
    // Runs one step past the last frame, where nothing counts as held, to close a press still
    // down: W held in frames 3 to 5 of 6 becomes 3-6.
    for (int i = 0; i <= plan.frames; ++i) {
      const bool held =
          i < plan.frames && recording.frames[static_cast<size_t>(i)].keyboard.held[bit];
      if (held && from < 0) from = i;
      if (!held && from >= 0) {
        plan.presses.push_back({key, from, i});
        from = -1;
      }
    }
  }
  std::sort(plan.presses.begin(), plan.presses.end(),
            [](const Press& a, const Press& b) { return a.from < b.from; });
  return plan;
}

Plan Shifted(const Plan& plan, int frames) {
  Plan out = plan;
  for (Press& p : out.presses) {
    const bool toEnd = p.to >= plan.frames;
    // The start moves first because the end is then clamped against it: 2-14 moved by -3 becomes
    // 0-11.
    p.from = std::clamp(p.from + frames, 0, plan.frames);
    p.to = toEnd ? plan.frames : std::clamp(p.to + frames, p.from, plan.frames);
  }
  return out;
}

Plan Jittered(const Plan& plan, int frames, uint32_t seed) {
  std::mt19937 random(seed);
  std::bernoulli_distribution late(0.5);
  const auto by = [&] { return late(random) ? frames : -frames; };
  Plan out = plan;
  for (Press& p : out.presses) {
    const bool toEnd = p.to >= plan.frames;
    p.from = std::clamp(p.from + by(), 0, plan.frames);
    // Drawn even when the press is held to the end and the value goes unused, so every press takes
    // two draws.
    const int to = p.to + by();
    // Keeps at least one frame when the two moves cross: 10-14 with a 3 frame move could become
    // 13-11, and ends as 13-14.
    p.to = toEnd ? plan.frames : std::clamp(to, p.from + 1, plan.frames);
  }
  return out;
}

std::vector<Plan> ShiftedCopies(const Plan& plan, const Timing& timing, int jittered,
                                uint32_t seed) {
  std::vector<Plan> copies = {Shifted(plan, -timing.slack), Shifted(plan, timing.slack)};
  // Gives each jittered copy a seed of its own, while the same `seed` repeats the whole set.
  std::mt19937 seeds(seed);
  for (int i = 0; i < jittered; ++i)
    copies.push_back(Jittered(plan, timing.slack, static_cast<uint32_t>(seeds())));
  return copies;
}

std::string Describe(const Plan& plan) {
  std::string text;
  for (const Press& p : plan.presses) {
    if (!text.empty()) text += ", ";
    text += fmt::format("{} {}-{}", KeyName(p.key), p.from, p.to);
  }
  return text;
}

std::string DescribeSeconds(const Plan& plan, double frameTime) {
  std::string text;
  for (const Press& p : plan.presses) {
    if (!text.empty()) text += ", ";
    text += fmt::format("{} {:.2f}-{:.2f}", KeyName(p.key), p.from * frameTime, p.to * frameTime);
  }
  return text + " s";
}

// Appends to the presses already in `plan` and only ever raises its frame count to the latest
// release. After a false return, the presses read so far remain in it.
bool ParsePresses(std::string_view text, Plan& plan) {
  std::string rest(text);
  for (char& c : rest) {
    if (c == ',' || c == '-') c = ' ';
  }
  std::istringstream in(rest);
  std::string key;
  int from = 0, to = 0;
  while (in >> key >> from >> to) {
    const Key k = KeyFromName(key);
    if (k == Key::None || to <= from || from < 0) return false;
    plan.presses.push_back({k, from, to});
    plan.frames = std::max(plan.frames, to);
  }
  // A word where a number belongs, as in "W x-5", stops the reading before the end of the text and
  // gives false; empty text gives true and adds nothing.
  return in.eof();
}

}  // namespace fw::solve
