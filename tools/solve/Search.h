#pragma once
// The search for a fair solution: an evolution of plans of timed presses (throttle, brake and
// the two tilt keys). It starts from the throttle held, and each generation makes children of
// the best plans by adding, moving, stretching and dropping presses where their car came to
// grief, keeping the best of parents and children.
//
// It goes in two stages. First a plan is judged on its own run, by whether it wins and how far
// its car gets, until one wins. From then on every plan is judged on itself and on shifted
// copies (every key time early, every one late, and copies with each key time moved on its own,
// drawn anew each generation so that a plan cannot win by fitting one draw); the search ends
// when the best plan wins every run of its generation and then every run of the check (its own
// set of shifted copies, drawn from the seed as `solve check` draws them). The same seed gives
// the same search: nothing in it reads a clock.

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "Presses.h"
#include "Runner.h"

namespace fw::solve {

struct SearchOptions {
  uint32_t seed = 1;
  int generations = 300;  ///< budget
  int parents = 4;        ///< plans kept from one generation to the next
  int children = 10;      ///< new plans tried each generation
  int jittered = 4;       ///< copies with each key time moved on its own, per judging
  int checkCopies = 8;    ///< the same in the final check (drawn from `seed`, as `check` does)
  double seconds = 90;    ///< the longest a plan may take
};

struct SearchResult {
  Plan plan;
  bool wonUnshifted = false;
  /// The best plan won every shifted copy of the check.
  bool fair = false;
  int generations = 0;
};

class Search {
 public:
  Search(Runner& runner, SearchOptions options, std::function<void(const std::string&)> log);

  /// Searches from `from` (or, empty, from the throttle held from the start).
  SearchResult Run(Plan from);

 private:
  struct Window {
    int from = 0, to = 0;
  };
  struct Candidate {
    Plan plan;
    int won = 0, runs = 0;
    double score = -1e18;
    bool wonUnshifted = false;
    bool abandoned = false;  ///< lost too many runs to be judged to the end
    float reach = 0;         ///< how far the unshifted run got
    Window trouble;          ///< where its runs came to grief first
  };

  /// Plays a plan as it is and, `shifted`, its copies of `draw`; stops once it has lost more
  /// than `maxLosses` runs (it cannot then be kept).
  Candidate Judge(const Plan& plan, bool shifted, uint32_t draw, int maxLosses = 1 << 30);
  /// Whether a plan wins as it is and every copy of the check.
  bool Fair(const Plan& plan);
  Plan Mutate(const Plan& plan, Window trouble);
  int Int(int low, int high);
  const Candidate& Pick(const std::vector<Candidate>& population);
  bool Unfair(const Plan& plan) const;

  Runner& runner_;
  SearchOptions options_;
  std::function<void(const std::string&)> log_;
  std::mt19937 random_;
  std::vector<Plan> unfair_;  ///< plans the check found to lose some shifted copies
};

}  // namespace fw::solve
