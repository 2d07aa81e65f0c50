// solve: finds, checks and tries the solutions that ship with the levels
// (content/levels/NN.solution, the input recordings a test replays to prove each level can be
// won with the starter car). Every run of the level is played inside this one process.
//
//   solve --level N [--car C] [--seed S] [--out FILE] [--generations G] [--seconds S]
//         [--from FILE] [--copies K] [--stall S]
//       Searches for a fair solution (see Search.h): presses of throttle, brake and the tilt
//       keys, none (nor any pause between two of one key) shorter than 0.2 s, that still win
//       with their key times moved by 50 ms. Prints each generation (the best distance and how
//       many of its runs won), then checks what it found as `solve check` does and writes it.
//       A run whose car gets no further for --stall seconds of game time (15) ends there.
//   solve check FILE [--seed S] [--copies K]
//       Says whether a recording (found, or played by hand with --record) is made of presses a
//       person can make, and how many of its shifted copies (every key time 50 ms early, late,
//       and K copies with each moved on its own, seeded) still win.
//   solve try --level N [--car C] --presses "w 12-3000, a 560-575" [--out FILE]
//       Plays one plan of presses (frames) and says how the car flew and landed and how the run
//       ended, with its state hash (for designing levels).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Presses.h"
#include "Runner.h"
#include "Search.h"
#include "platform/core/Log.h"

namespace fw::solve {
namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: solve --level N [--car C] [--seed S] [--out FILE] [--generations G]\n"
               "             [--seconds S] [--from FILE] [--copies K] [--stall S]\n"
               "       solve check FILE [--seed S] [--copies K] [--stall S]\n"
               "       solve try --level N [--car C] --presses \"w 12-3000, a 560-575\" "
               "[--out FILE]\n");
  return 2;
}

struct Args {
  int level = 0, car = 0, generations = 300, copies = 8;
  double seconds = 90;
  double stall = -1;  ///< given: the search's and the check's; not given, 15 s and none
  uint32_t seed = 1;
  std::string from, out, file, presses;
};

bool ReadArgs(int argc, char** argv, int first, Args& a) {
  for (int i = first; i < argc; ++i) {
    const std::string key = argv[i];
    const bool hasValue = i + 1 < argc;
    auto number = [&] { return std::atoi(argv[++i]); };
    if (key == "--level" && hasValue)
      a.level = number();
    else if (key == "--car" && hasValue)
      a.car = number();
    else if (key == "--seconds" && hasValue)
      a.seconds = std::atof(argv[++i]);
    else if (key == "--stall" && hasValue)
      a.stall = std::atof(argv[++i]);
    else if (key == "--generations" && hasValue)
      a.generations = number();
    else if (key == "--copies" && hasValue)
      a.copies = std::max(0, number());
    else if (key == "--seed" && hasValue)
      a.seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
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

// The folder the runs keep their log and lock in, for as long as the command runs.
class WorkDir {
 public:
  WorkDir() : path_(MakeWorkDir()) {}
  ~WorkDir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

struct Verdict {
  bool won = false;   ///< as it stands
  int copiesWon = 0;  ///< of its shifted copies
  bool fair = false;  ///< won, every copy won, and every press within a person's reach
};

// How a plan does as it is and shifted: made of presses a person can make, and winning with its
// key times moved. Prints the report.
Verdict Check(Runner& runner, const Plan& plan, const InputRecording* asRecorded, int copies,
              uint32_t seed) {
  const Timing& t = runner.timing();
  std::printf("%zu presses over %.2f s: %s\n", plan.presses.size(), plan.frames * t.frameTime,
              DescribeSeconds(plan, t.frameTime).c_str());
  const std::vector<std::string> problems = HumanProblems(plan, t);
  for (const std::string& p : problems)
    std::printf("  beyond a person: %s\n", p.c_str());
  runner.SetEndEarly(true);
  // The recording as it stands is played as it stands (a hand recording's frames and all).
  const RunResult asIs = asRecorded ? runner.Run(*asRecorded) : runner.Run(plan);
  std::printf("  %-34s %s", "as recorded", asIs.won ? "won" : "NOT WON");
  if (asIs.won) {
    std::printf(" in %.2f s\n", asIs.winTime);
  } else {
    std::printf(" (got to x %.1f of %.1f)\n", asIs.maxX, runner.finishX());
  }
  const std::vector<Plan> shifted = ShiftedCopies(plan, t, copies, seed);
  int won = 0;
  for (size_t i = 0; i < shifted.size(); ++i) {
    const RunResult r = runner.Run(shifted[i]);
    won += r.won ? 1 : 0;
    const std::string what =
        i == 0
            ? fmt::format("every key time {} ms early", std::lround(t.slack * t.frameTime * 1000))
        : i == 1
            ? fmt::format("every key time {} ms late", std::lround(t.slack * t.frameTime * 1000))
            : fmt::format("each key time moved, draw {}", i - 1);
    std::printf("  %-34s %s", what.c_str(), r.won ? "won" : "NOT WON");
    if (r.won) {
      std::printf(" in %.2f s\n", r.winTime);
    } else {
      std::printf(" (got to x %.1f)\n", r.maxX);
    }
  }
  const int n = static_cast<int>(shifted.size());
  std::string verdict;
  if (!asIs.won) {
    verdict = "it does not win";
  } else if (!problems.empty()) {
    verdict = "not fair: some presses are beyond a person";
  } else if (won == n) {
    verdict = "fair: it wins as recorded and every shifted copy wins";
  } else if (won == 0) {
    verdict = "too tight: it wins only unshifted, no shifted copy wins";
  } else {
    verdict = "tight: some shifted copies lose";
  }
  std::printf("shifted copies: %d of %d win; %s\n", won, n, verdict.c_str());
  std::fflush(stdout);
  return {asIs.won, won, asIs.won && won == n && problems.empty()};
}

int SearchCommand(const Args& a) {
  if (a.level <= 0) return Usage();
  WorkDir work;
  InputRecording start;
  std::string error;
  if (!RecordStart(a.level, a.car, work.path(), start, error)) {
    std::fprintf(stderr, "solve: %s\n", error.c_str());
    return 1;
  }
  Runner runner(start, work.path());
  runner.SetStallSeconds(a.stall >= 0 ? a.stall : 15);
  runner.ReadTrack();
  Plan from;
  if (!a.from.empty()) {
    auto loaded = InputRecording::LoadFromFile(a.from, &error);
    if (!loaded) {
      std::fprintf(stderr, "solve: %s\n", error.c_str());
      return 1;
    }
    from = FromRecording(*loaded);
    // Room for the search to take longer than the plan it starts from.
    const int frames =
        std::max(from.frames, static_cast<int>(a.seconds / runner.timing().frameTime));
    for (Press& p : from.presses) {
      if (p.to >= from.frames) p.to = frames;
    }
    from.frames = frames;
  }
  SearchOptions options;
  options.seed = a.seed;
  options.generations = a.generations;
  options.seconds = a.seconds;
  options.checkCopies = a.copies;
  std::printf("level %d, car %d, seed %u: searching (at most %d generations)\n", a.level, a.car,
              a.seed, a.generations);
  std::fflush(stdout);
  Search search(runner, options, [](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  const SearchResult found = search.Run(from);
  std::printf("after %d generations and %lld runs (%.0f s of game time):\n", found.generations,
              static_cast<long long>(runner.runs()), runner.gameSeconds());
  if (!found.wonUnshifted) {
    std::printf("no plan found that wins level %d\n", a.level);
    return 1;
  }
  const Verdict verdict = Check(runner, found.plan, nullptr, a.copies, a.seed);
  const bool fair = verdict.fair;
  if (verdict.won && verdict.copiesWon == 0) {
    std::printf(
        "level %d is too tight: what the search found wins only unshifted, never with its key "
        "times moved by 50 ms; ease the level where the shifted copies fail\n",
        a.level);
  } else if (!fair) {
    std::printf(
        "level %d looks tight: the best plan found wins as it is but not every shifted copy (a "
        "person could not count on it); search longer or ease the level\n",
        a.level);
  }
  if (!a.out.empty()) {
    if (!ToRecording(found.plan, start).SaveToFile(a.out, &error)) {
      std::fprintf(stderr, "solve: %s\n", error.c_str());
      return 1;
    }
    std::printf("%s written (%d frames)\n", a.out.c_str(), found.plan.frames);
  }
  return fair ? 0 : 3;
}

int CheckCommand(const Args& a) {
  if (a.file.empty()) return Usage();
  std::string error;
  auto loaded = InputRecording::LoadFromFile(a.file, &error);
  if (!loaded) {
    std::fprintf(stderr, "solve: %s\n", error.c_str());
    return 1;
  }
  WorkDir work;
  Runner runner(*loaded, work.path());
  // A recording made by hand may wait as long as it likes: it is played to its end.
  runner.SetStallSeconds(std::max(0.0, a.stall));
  std::printf("%s: ", a.file.c_str());
  return Check(runner, FromRecording(*loaded), &*loaded, a.copies, a.seed).fair ? 0 : 1;
}

// The flights of a run: where the car left the ground and where it came down, how it was
// pitched then, and how the run ended.
class Flights {
 public:
  void Frame(const FrameState& f) {
    if (!f.grounded && !flying_) {
      flying_ = true;
      took_ = fmt::format("frame {:5} x {:7.1f} speed {:5.1f} pitch {:6.1f}", f.frame, f.x, f.speed,
                          f.pitch);
    } else if (f.grounded && flying_) {
      flying_ = false;
      std::printf("  off at %s, down at frame %5d x %7.1f pitch %6.1f speed %5.1f\n", took_.c_str(),
                  f.frame, f.x, f.pitch, f.speed);
    }
    last_ = f;
  }
  const FrameState& last() const { return last_; }

 private:
  bool flying_ = false;
  std::string took_;
  FrameState last_;
};

int TryCommand(const Args& a) {
  Plan plan;
  if (a.level <= 0 || !ParsePresses(a.presses, plan)) return Usage();
  WorkDir work;
  InputRecording start;
  std::string error;
  if (!RecordStart(a.level, a.car, work.path(), start, error)) {
    std::fprintf(stderr, "solve: %s\n", error.c_str());
    return 1;
  }
  Runner runner(start, work.path());
  // Played as the game plays it, to the win or the end of the plan.
  runner.SetEndEarly(false);
  std::printf("%s\n", Describe(plan).c_str());
  Flights flights;
  const RunResult r = runner.Run(plan, [&](const FrameState& f) { flights.Frame(f); });
  const FrameState& end = flights.last();
  if (r.won) {
    std::printf("  won at frame %d (%.2f s), x %.1f\n", r.endFrame, r.winTime, end.x);
  } else {
    std::printf(
        "  %s at frame %d; at the end x %.1f y %.1f pitch %.1f speed %.1f (finish at x "
        "%.1f)\n",
        r.lost ? "lost" : "no end", r.endFrame, end.x, end.y, end.pitch, end.speed,
        runner.finishX());
  }
  std::printf("  stateHash %s\n", r.stateHash.c_str());
  if (!a.out.empty() && !ToRecording(plan, start).SaveToFile(a.out, &error)) {
    std::fprintf(stderr, "solve: %s\n", error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace
}  // namespace fw::solve

int main(int argc, char** argv) {
  using namespace fw::solve;
  if (argc < 2) return Usage();
  // The runs' own log lines go to their log file; this program's output is its report.
  fw::Log::SetStderr(false);
  const std::string mode = argv[1];
  const bool command = mode.rfind("--", 0) != 0;
  Args args;
  if (!ReadArgs(argc, argv, command ? 2 : 1, args)) return Usage();
  if (!command) return SearchCommand(args);
  if (mode == "check") return CheckCommand(args);
  if (mode == "try") return TryCommand(args);
  return Usage();
}
