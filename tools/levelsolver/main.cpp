// levelsolver: finds and checks the solutions that ship with the levels
// (content/levels/NN.solution, the input recordings a test replays to prove each level can be
// won with the starter car).
//
//   levelsolver search --level N [--car C] [--seconds S] [--from FILE] --out FILE
//       Searches for a solution as timed presses of the driving keys: the throttle held from
//       the start (or the presses of --from), taps of the tilt keys and short lifts of the
//       throttle added, moved and dropped where the car came to grief. Every try is judged on
//       a few plays at once: first as it is and 2 frames early and late, until all three win;
//       then with every shift up to 3 frames and its presses moved one by one (drawn anew each
//       round), until it wins all of them twice running. It writes the recording.
//   levelsolver check FILE
//       Says whether a recording (found or played by hand with --record) is made of presses a
//       person can make, and whether it still wins with its presses moved by up to 3 frames.
//   levelsolver try --level N [--car C] --presses "w 20-3000, a 560-575"
//       Plays one plan of presses and says how the car flew and landed (for designing levels).
//   levelsolver play [game options] [--trace FILE] [--stop-when-over]
//       The game, writing the car's state every frame (the search's runs).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Play.h"
#include "Presses.h"
#include "Runs.h"

namespace fw::solver {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kShift = 3;       // frames a press may come early or late
constexpr int kJitterRuns = 6;  // plans with every press moved on its own
constexpr int kAfterWin = 180;  // frames kept after the win, for late variants

std::string SelfPath() {
  char path[4096];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "levelsolver";
  path[n] = '\0';
  return path;
}

std::string WorkDir() {
  std::string dir = (std::filesystem::temp_directory_path() /
                     fmt::format("levelsolver-{}", static_cast<long>(getpid())))
                        .string();
  std::filesystem::create_directories(dir);
  return dir;
}

// The plans a solution must also win with: its presses all early or all late by 1 to 3
// frames, and each moved on its own.
std::vector<Plan> Variants(const Plan& plan, uint32_t seed) {
  std::vector<Plan> variants;
  for (int shift = -kShift; shift <= kShift; ++shift) {
    if (shift != 0) variants.push_back(Shifted(plan, shift));
  }
  for (int i = 0; i < kJitterRuns; ++i)
    variants.push_back(Jittered(plan, kShift, seed + static_cast<uint32_t>(i)));
  return variants;
}

double Score(const RunResult& r) {
  return r.won ? 1e6 - r.winTime : r.maxX;
}

// Where a run came to grief: the stretch of frames before its car stopped getting further.
struct Window {
  int from = 0, to = 0;
};
Window TroubleOf(const RunResult& r, int frames) {
  const int at = r.won ? r.endFrame : r.progressFrame;
  return {std::clamp(at - 300, 0, frames - 1), std::clamp(at + 30, 1, frames)};
}

class Search {
 public:
  Search(Runner& runner, uint32_t seed) : runner_(runner), random_(seed) {}

  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  Plan Mutate(const Plan& plan, Window w) {
    Plan out = plan;
    const int kind = Int(0, 9);
    std::vector<size_t> taps, lifts;
    for (size_t i = 0; i < out.presses.size(); ++i) {
      const Press& p = out.presses[i];
      if (p.key == Key::A || p.key == Key::D) taps.push_back(i);
      if (p.key == Key::W && i > 0) lifts.push_back(i);
    }
    if (kind <= 3 || (taps.empty() && kind <= 7)) {
      // A tap of a tilt key where it went wrong.
      const int from = Int(w.from, std::max(w.from, w.to - 1));
      out.presses.push_back({Int(0, 1) ? Key::A : Key::D, from, from + Int(kShortestPress, 45)});
    } else if (kind <= 5) {
      Press& p = out.presses[taps[static_cast<size_t>(Int(0, static_cast<int>(taps.size()) - 1))]];
      const int by = Int(-30, 30);
      p.from += by;
      p.to += by;
    } else if (kind == 6) {
      Press& p = out.presses[taps[static_cast<size_t>(Int(0, static_cast<int>(taps.size()) - 1))]];
      p.to = std::max(p.from + kShortestPress, p.to + Int(-15, 15));
    } else if (kind == 7) {
      out.presses.erase(
          out.presses.begin() +
          static_cast<long>(taps[static_cast<size_t>(Int(0, static_cast<int>(taps.size()) - 1))]));
    } else {
      // Lift the throttle for a moment: a jump taken slower.
      const int from = Int(w.from, std::max(w.from, w.to - 1));
      const int length = Int(kShortestPress, 90);
      Plan lifted;
      lifted.frames = out.frames;
      for (const Press& p : out.presses) {
        if (p.key != Key::W || p.to <= from || p.from >= from + length) {
          lifted.presses.push_back(p);
          continue;
        }
        if (p.from < from) lifted.presses.push_back({Key::W, p.from, from});
        if (p.to > from + length) lifted.presses.push_back({Key::W, from + length, p.to});
      }
      out = lifted;
    }
    Tidy(out);
    return out;
  }

  // How a plan does over a set of its variants: every run that wins counts fully, the others
  // by how far their car got; fewer presses break ties (a person makes fewer mistakes).
  struct Fitness {
    int won = 0;
    int runs = 0;
    double score = -1e18;
    Window trouble;
    bool operator>=(const Fitness& o) const { return score >= o.score; }
  };

  // The variants a plan is judged on: its presses as they are and moved a little; `wide` adds
  // every shift up to 3 frames and the presses moved one by one.
  static std::vector<Plan> JudgedOn(const Plan& plan, bool wide, uint32_t seed) {
    std::vector<Plan> set = {plan};
    if (wide) {
      const std::vector<Plan> variants = Variants(plan, seed);
      set.insert(set.end(), variants.begin(), variants.end());
    } else {
      set.push_back(Shifted(plan, -2));
      set.push_back(Shifted(plan, 2));
    }
    return set;
  }

  std::vector<Fitness> Judge(const std::vector<Plan>& plans, bool wide, uint32_t seed = 1) {
    std::vector<Plan> all;
    for (const Plan& p : plans) {
      const std::vector<Plan> set = JudgedOn(p, wide, seed);
      all.insert(all.end(), set.begin(), set.end());
    }
    const std::vector<RunResult> runs = runner_.Run(all);
    const size_t each = all.size() / plans.size();
    std::vector<Fitness> out(plans.size());
    for (size_t i = 0; i < plans.size(); ++i) {
      Fitness& f = out[i];
      f.score = -0.5 * static_cast<double>(plans[i].presses.size());
      int earliest = plans[i].frames + 1;
      for (size_t j = 0; j < each; ++j) {
        const RunResult& r = runs[i * each + j];
        ++f.runs;
        f.won += r.won ? 1 : 0;
        f.score += Score(r);
        // Mend the earliest trouble first: later ones may go with it.
        if (!r.won && r.progressFrame < earliest) {
          earliest = r.progressFrame;
          f.trouble = TroubleOf(r, plans[i].frames);
        }
      }
      if (f.won == f.runs) f.trouble = TroubleOf(runs[i * each], plans[i].frames);
    }
    return out;
  }

  // Hill-climbs until the plan wins every run of its set: first the narrow set, then the wide.
  // The wide set's presses moved one by one are drawn anew each round, the plan so far judged
  // with the new tries on the same draw, so the plan cannot fit one draw by luck; it is done
  // once it has won every run of two draws in a row.
  bool Climb(Plan& best, bool wide, int budget) {
    const int perRound = std::max(1, runner_.jobs() / (wide ? 4 : 1));
    Fitness bestFit = Judge({best}, wide, 1).front();
    int cleanDraws = bestFit.won == bestFit.runs ? 1 : 0;
    for (int round = 0; round < budget && cleanDraws < (wide ? 2 : 1); ++round) {
      const uint32_t draw = wide ? static_cast<uint32_t>(round + 2) * 7919u : 1u;
      std::vector<Plan> tries = {best};
      for (int i = 0; i < perRound; ++i) {
        Plan p = best;
        const int steps = Int(1, 2);
        for (int s = 0; s < steps; ++s)
          p = Mutate(p, bestFit.trouble);
        tries.push_back(p);
      }
      const std::vector<Fitness> fits = Judge(tries, wide, draw);
      size_t pick = 0;
      for (size_t i = 1; i < tries.size(); ++i) {
        if (fits[i] >= fits[pick]) pick = i;
      }
      const bool clean = fits[0].won == fits[0].runs;
      best = tries[pick];
      bestFit = fits[pick];
      cleanDraws = pick == 0 && clean ? cleanDraws + 1 : (bestFit.won == bestFit.runs ? 1 : 0);
      std::fprintf(stderr, "%s round %d: %d of %d runs win (%s)\n", wide ? "wide" : "narrow", round,
                   bestFit.won, bestFit.runs, Describe(best).c_str());
    }
    return cleanDraws >= (wide ? 2 : 1);
  }

 private:
  Runner& runner_;
  std::mt19937 random_;
};

int Usage() {
  std::fprintf(stderr,
               "usage: levelsolver search --level N [--car C] [--seconds S] [--from FILE] "
               "[--jobs J] [--budget ROUNDS] [--seed N] --out FILE\n"
               "       levelsolver check FILE [--jobs J]\n"
               "       levelsolver try --level N [--car C] --presses \"w 20-3000, a 560-575\" "
               "[--out FILE]\n"
               "       levelsolver play [game options] [--trace FILE] [--stop-when-over]\n");
  return 2;
}

struct Args {
  int level = 0, car = 0, seconds = 100, jobs = 6, budget = 400;
  uint32_t seed = 1;
  std::string from, out, file, presses;
};

bool ReadArgs(int argc, char** argv, Args& a) {
  for (int i = 2; i < argc; ++i) {
    const std::string key = argv[i];
    const bool hasValue = i + 1 < argc;
    auto number = [&] { return std::atoi(argv[++i]); };
    if (key == "--level" && hasValue)
      a.level = number();
    else if (key == "--car" && hasValue)
      a.car = number();
    else if (key == "--seconds" && hasValue)
      a.seconds = number();
    else if (key == "--jobs" && hasValue)
      a.jobs = std::max(1, number());
    else if (key == "--budget" && hasValue)
      a.budget = number();
    else if (key == "--seed" && hasValue)
      a.seed = static_cast<uint32_t>(number());
    else if (key == "--from" && hasValue)
      a.from = argv[++i];
    else if (key == "--out" && hasValue)
      a.out = argv[++i];
    else if (key == "--presses" && hasValue)
      a.presses = argv[++i];
    else if (key.rfind("--", 0) != 0 && a.file.empty())
      a.file = key;
    else
      return false;
  }
  return true;
}

int SearchCommand(const Args& a) {
  if (a.level <= 0 || a.out.empty()) return Usage();
  const std::string self = SelfPath(), work = WorkDir();
  InputRecording start;
  std::string error;
  if (!RecordStart(self, a.level, a.car, work, start, error)) {
    std::fprintf(stderr, "levelsolver: %s\n", error.c_str());
    return 1;
  }
  Plan plan;
  if (!a.from.empty()) {
    auto loaded = InputRecording::LoadFromFile(a.from, &error);
    if (!loaded) {
      std::fprintf(stderr, "levelsolver: %s\n", error.c_str());
      return 1;
    }
    plan = FromRecording(*loaded);
    plan.frames = std::max(plan.frames, a.seconds * kFramesPerSecond);
    for (Press& p : plan.presses) {
      if (p.to >= static_cast<int>(loaded->frames.size())) p.to = plan.frames;
    }
  } else {
    // The player's first act: the throttle, held.
    plan.frames = a.seconds * kFramesPerSecond;
    plan.presses.push_back({Key::W, 20, plan.frames});
  }
  Runner runner(self, start, a.jobs, work);
  Search search(runner, a.seed);
  if (!search.Climb(plan, false, a.budget)) {
    std::fprintf(stderr, "levelsolver: no plan found that wins\n");
    return 1;
  }
  // Keep what the win needs, and room for a late variant's win.
  const RunResult run = runner.Run({plan}).front();
  const int frames = std::min(plan.frames, run.endFrame + kAfterWin);
  for (Press& p : plan.presses) {
    if (p.to >= plan.frames) p.to = frames;
  }
  plan.frames = frames;
  Tidy(plan);
  std::fprintf(stderr, "won in %.1f s of game time: %s\n", run.winTime, Describe(plan).c_str());
  const bool robust = search.Climb(plan, true, a.budget);
  if (!ToRecording(plan, start).SaveToFile(a.out, &error)) {
    std::fprintf(stderr, "levelsolver: %s\n", error.c_str());
    return 1;
  }
  std::fprintf(stderr, "%s written (%d frames)%s\n", a.out.c_str(), plan.frames,
               robust ? "" : "; it does not survive every shift of its presses yet");
  std::filesystem::remove_all(work);
  return robust ? 0 : 3;
}

int CheckCommand(const Args& a) {
  if (a.file.empty()) return Usage();
  std::string error;
  auto loaded = InputRecording::LoadFromFile(a.file, &error);
  if (!loaded) {
    std::fprintf(stderr, "levelsolver: %s\n", error.c_str());
    return 1;
  }
  const Plan plan = FromRecording(*loaded);
  std::printf("%s: %zu presses over %d frames: %s\n", a.file.c_str(), plan.presses.size(),
              plan.frames, Describe(plan).c_str());
  const std::vector<std::string> problems = HumanProblems(plan);
  for (const std::string& p : problems)
    std::printf("  beyond a person: %s\n", p.c_str());
  const std::string work = WorkDir();
  Runner runner(SelfPath(), *loaded, a.jobs, work);
  std::vector<Plan> plans = {plan};
  const std::vector<Plan> variants = Variants(plan, 1000 + a.seed);
  plans.insert(plans.end(), variants.begin(), variants.end());
  const std::vector<RunResult> runs = runner.Run(plans);
  int won = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    won += runs[i].won ? 1 : 0;
    const std::string what = i == 0                                 ? std::string("as recorded")
                             : i <= static_cast<size_t>(2 * kShift) ? "all presses shifted"
                                                                    : "presses moved one by one";
    std::printf("  %-26s %s", what.c_str(), runs[i].won ? "won" : "NOT WON");
    if (runs[i].won) {
      std::printf(" in %.2f s\n", runs[i].winTime);
    } else {
      std::printf(" (got to x %.1f)\n", runs[i].maxX);
    }
  }
  std::filesystem::remove_all(work);
  std::printf("%d of %zu runs won%s\n", won, runs.size(),
              problems.empty() ? "" : "; some presses are beyond a person");
  return won == static_cast<int>(runs.size()) && problems.empty() ? 0 : 1;
}

// The flights of a run: where the car left the ground and where it came down, how it was
// pitched then, and how the run ended.
void ReportFlights(const std::string& trace) {
  std::ifstream in(trace);
  std::string line;
  bool flying = false;
  std::string took;
  while (std::getline(in, line)) {
    std::istringstream f(line);
    long long frame;
    double time;
    float x, y, pitch, speed, scale;
    int grounded;
    char state;
    if (!(f >> frame >> time >> x >> y >> pitch >> speed >> grounded >> scale >> state)) continue;
    if (!grounded && !flying) {
      flying = true;
      took =
          fmt::format("frame {:5} x {:7.1f} speed {:5.1f} pitch {:5.1f}", frame, x, speed, pitch);
    } else if (grounded && flying) {
      flying = false;
      std::printf("  off at %s, down at frame %5lld x %7.1f pitch %5.1f speed %5.1f\n",
                  took.c_str(), frame, x, pitch, speed);
    }
    if (state != 'p') {
      std::printf("  %s at frame %lld (%.2f s), x %.1f\n", state == 'w' ? "won" : "lost", frame,
                  time, x);
      return;
    }
    if (in.peek() == EOF) {
      std::printf("  no end by frame %lld: x %.1f y %.1f pitch %.1f speed %.1f\n", frame, x, y,
                  pitch, speed);
    }
  }
}

int TryCommand(const Args& a) {
  Plan plan;
  if (a.level <= 0 || !ParsePresses(a.presses, plan)) return Usage();
  const std::string self = SelfPath(), work = WorkDir();
  InputRecording start;
  std::string error;
  if (!RecordStart(self, a.level, a.car, work, start, error)) {
    std::fprintf(stderr, "levelsolver: %s\n", error.c_str());
    return 1;
  }
  Runner runner(self, start, 1, work);
  runner.Run({plan});
  std::printf("%s\n", Describe(plan).c_str());
  ReportFlights(work + "/slot0/trace");
  if (!a.out.empty()) ToRecording(plan, start).SaveToFile(a.out, &error);
  std::filesystem::remove_all(work);
  return 0;
}

}  // namespace
}  // namespace fw::solver

int main(int argc, char** argv) {
  using namespace fw::solver;
  if (argc < 2) return Usage();
  const std::string mode = argv[1];
  if (mode == "play") return Play(argc - 1, argv + 1);
  Args args;
  if (!ReadArgs(argc, argv, args)) return Usage();
  if (mode == "search") return SearchCommand(args);
  if (mode == "check") return CheckCommand(args);
  if (mode == "try") return TryCommand(args);
  return Usage();
}
