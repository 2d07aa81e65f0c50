#include "Presses.h"

#include <algorithm>
#include <random>
#include <sstream>

#include <fmt/format.h>

namespace fw::solver {
namespace {

constexpr Key kDrivingKeys[] = {Key::W, Key::S, Key::A, Key::D};

bool IsTilt(Key key) {
  return key == Key::A || key == Key::D;
}

}  // namespace

bool IsDrivingKey(Key key) {
  return std::find(std::begin(kDrivingKeys), std::end(kDrivingKeys), key) != std::end(kDrivingKeys);
}

void Tidy(Plan& plan) {
  for (Press& p : plan.presses) {
    p.from = std::clamp(p.from, 0, plan.frames);
    p.to = std::clamp(p.to, p.from, plan.frames);
  }
  std::sort(plan.presses.begin(), plan.presses.end(), [](const Press& a, const Press& b) {
    return a.from != b.from ? a.from < b.from : static_cast<int>(a.key) < static_cast<int>(b.key);
  });
  std::vector<Press> kept;
  for (Press p : plan.presses) {
    // A press that runs into the end of the recording may be short: the player holds on.
    if (p.to - p.from < kShortestPress && p.to < plan.frames) continue;
    bool dropped = false;
    for (Press& before : kept) {
      const bool sameKey = before.key == p.key;
      const bool otherTilt = IsTilt(before.key) && IsTilt(p.key) && !sameKey;
      if (sameKey && p.from < before.to + kShortestPress) {
        // Too soon after (or overlapping) the same key: one longer press.
        before.to = std::max(before.to, p.to);
        dropped = true;
      } else if (otherTilt && p.from < before.to + 1) {
        // Both tilt keys at once: the earlier one is let go first.
        before.to = p.from - 1;
      }
    }
    if (!dropped) kept.push_back(p);
  }
  std::erase_if(
      kept, [&](const Press& p) { return p.to - p.from < kShortestPress && p.to < plan.frames; });
  plan.presses = std::move(kept);
}

std::vector<std::string> HumanProblems(const Plan& plan) {
  std::vector<std::string> problems;
  for (size_t i = 0; i < plan.presses.size(); ++i) {
    const Press& p = plan.presses[i];
    if (!IsDrivingKey(p.key)) {
      problems.push_back(fmt::format("frame {}: {} is not a driving key", p.from, KeyName(p.key)));
    }
    if (p.to - p.from < kShortestPress && p.to < plan.frames) {
      problems.push_back(fmt::format("frame {}: {} held for only {} frames", p.from, KeyName(p.key),
                                     p.to - p.from));
    }
    for (size_t j = i + 1; j < plan.presses.size(); ++j) {
      const Press& q = plan.presses[j];
      if (q.key == p.key && q.from < p.to + kShortestPress) {
        problems.push_back(fmt::format("frame {}: {} pressed again {} frames after it was let go",
                                       q.from, KeyName(q.key), q.from - p.to));
      }
      if (IsTilt(p.key) && IsTilt(q.key) && p.key != q.key && q.from < p.to && p.from < q.to) {
        problems.push_back(fmt::format("frame {}: both tilt keys held", std::max(p.from, q.from)));
      }
    }
  }
  return problems;
}

InputRecording ToRecording(const Plan& plan, const InputRecording& recorded) {
  InputRecording out;
  for (const auto& [key, value] : recorded.headers())
    out.SetHeader(key, value);
  out.initial = recorded.initial;
  const double dt = recorded.frames.empty() ? 1.0 / 60.0 : recorded.frames.front().dt;
  InputFrame frame = recorded.frames.empty() ? recorded.initial : recorded.frames.front();
  frame.dt = dt;
  out.frames.assign(static_cast<size_t>(plan.frames), frame);
  for (InputFrame& f : out.frames)
    f.keyboard.held.reset();
  for (const Press& p : plan.presses) {
    for (int i = p.from; i < p.to && i < plan.frames; ++i)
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
    // A press held to the end stays held to the end.
    const bool toEnd = p.to >= plan.frames;
    p.from = std::clamp(p.from + frames, 0, plan.frames);
    p.to = toEnd ? plan.frames : std::clamp(p.to + frames, p.from, plan.frames);
  }
  return out;
}

Plan Jittered(const Plan& plan, int frames, uint32_t seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> by(-frames, frames);
  Plan out = plan;
  for (Press& p : out.presses) {
    const bool toEnd = p.to >= plan.frames;
    p.from = std::clamp(p.from + by(random), 0, plan.frames);
    p.to = toEnd ? plan.frames : std::clamp(p.to + by(random), p.from + 1, plan.frames);
  }
  return out;
}

std::string Describe(const Plan& plan) {
  std::string text;
  for (const Press& p : plan.presses) {
    if (!text.empty()) text += ", ";
    text += fmt::format("{} {}-{}", KeyName(p.key), p.from, p.to);
  }
  return text;
}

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
    if (k == Key::None || to <= from) return false;
    plan.presses.push_back({k, from, to});
    plan.frames = std::max(plan.frames, to);
  }
  return in.eof();
}

}  // namespace fw::solver
