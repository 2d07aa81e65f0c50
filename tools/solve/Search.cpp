#include "Search.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace fw::solve {
namespace {

// Frames kept after the win, so that a late copy of the plan still has its presses.
constexpr int kAfterWin = 120;
// How far back from where a run stopped getting further its trouble may have begun: a jump
// goes wrong at its take-off, seconds before the car lands on its roof.
constexpr int kTroubleBefore = 300;
constexpr int kTroubleAfter = 30;
// The longest a car waits off the throttle (for a machine to carry it), seconds.
constexpr double kLongestWait = 10.0;

// One run: a win counts beyond any distance (a quicker win a little more); otherwise the
// distance the car got.
double ScoreOf(const RunResult& r, float finishX) {
  if (r.won) return std::max(finishX, r.maxX) + 100.0 - 0.1 * r.winTime;
  return r.maxX;
}

bool Same(const Plan& a, const Plan& b) {
  return a.presses == b.presses && a.frames == b.frames;
}

}  // namespace

Search::Search(Runner& runner, SearchOptions options, std::function<void(const std::string&)> log)
    : runner_(runner), options_(options), log_(std::move(log)), random_(options.seed) {}

int Search::Int(int low, int high) {
  return std::uniform_int_distribution<int>(low, std::max(low, high))(random_);
}

Search::Candidate Search::Judge(const Plan& plan, bool shifted, uint32_t draw, int maxLosses) {
  std::vector<Plan> set = {plan};
  if (shifted) {
    const std::vector<Plan> copies = ShiftedCopies(plan, runner_.timing(), options_.jittered, draw);
    set.insert(set.end(), copies.begin(), copies.end());
  }
  Candidate c;
  c.plan = plan;
  c.score = 0;
  int earliest = plan.frames + 1;
  for (size_t i = 0; i < set.size(); ++i) {
    const RunResult r = runner_.Run(set[i]);
    ++c.runs;
    c.won += r.won ? 1 : 0;
    c.score += ScoreOf(r, runner_.finishX());
    if (i == 0) {
      c.wonUnshifted = r.won;
      c.reach = r.maxX;
      if (r.won) {
        const int at = r.endFrame;
        c.trouble = {std::max(0, at - kTroubleBefore), at};
      }
    }
    // Mend the earliest trouble first: later ones may go with it.
    if (!r.won && r.progressFrame < earliest) {
      earliest = r.progressFrame;
      c.trouble = {std::clamp(earliest - kTroubleBefore, 0, plan.frames - 1),
                   std::clamp(earliest + kTroubleAfter, 1, plan.frames)};
    }
    if (c.runs - c.won > maxLosses && i + 1 < set.size()) {
      c.abandoned = true;
      break;
    }
  }
  // Wins first, then the mean of the runs; fewer presses break ties (a person makes fewer
  // mistakes with fewer). A plan the check found unfair counts half a win less, so that the
  // search moves on from it rather than keep a plan it knows to lose some shifted copies.
  c.score = c.won * 1e5 + c.score / c.runs - 0.5 * static_cast<double>(plan.presses.size());
  if (Unfair(plan)) c.score -= 0.5e5;
  return c;
}

Plan Search::Mutate(const Plan& plan, Window w) {
  const Timing& t = runner_.timing();
  Plan out = plan;
  std::vector<size_t> movable, lifts;
  for (size_t i = 0; i < out.presses.size(); ++i) {
    const Press& p = out.presses[i];
    // The throttle held to the end is the plan's backbone; every other press may move.
    if (!(p.key == Key::W && p.to >= out.frames)) movable.push_back(i);
  }
  const auto pickMovable = [&]() -> Press& {
    return out.presses[movable[static_cast<size_t>(Int(0, static_cast<int>(movable.size()) - 1))]];
  };
  const int at = Int(w.from, std::max(w.from, w.to - 1));
  const int kind = movable.empty() ? Int(0, 3) : Int(0, 9);
  if (kind <= 2) {
    // A tap of a tilt key where it went wrong.
    out.presses.push_back({Int(0, 1) ? Key::A : Key::D, at, at + Int(t.shortest, 4 * t.shortest)});
  } else if (kind == 3) {
    // Off the throttle for a moment, and perhaps on the brake: a jump taken slower. Or for a
    // long while: a car that waits on a lift or a ferry for its ride.
    const int length = Int(0, 1)
                           ? Int(t.shortest, 6 * t.shortest)
                           : Int(6 * t.shortest, static_cast<int>(kLongestWait / t.frameTime));
    Plan lifted;
    lifted.frames = out.frames;
    for (const Press& p : out.presses) {
      if (p.key != Key::W || p.to <= at || p.from >= at + length) {
        lifted.presses.push_back(p);
        continue;
      }
      if (p.from < at) lifted.presses.push_back({Key::W, p.from, at});
      if (p.to > at + length)
        lifted.presses.push_back({Key::W, at + length, p.to >= out.frames ? out.frames : p.to});
    }
    if (Int(0, 2) == 0) lifted.presses.push_back({Key::S, at, at + length});
    out = lifted;
  } else if (kind <= 5) {
    Press& p = pickMovable();
    const int by = Int(-2 * t.shortest, 2 * t.shortest);
    p.from += by;
    p.to += by;
  } else if (kind <= 7) {
    Press& p = pickMovable();
    if (Int(0, 1)) {
      p.to = std::max(p.from + t.shortest, p.to + Int(-t.shortest, t.shortest));
    } else {
      p.from = std::min(p.to - t.shortest, p.from + Int(-t.shortest, t.shortest));
    }
  } else if (kind == 8) {
    out.presses.erase(out.presses.begin() + (&pickMovable() - out.presses.data()));
  } else {
    // The other tilt key, or the brake for the throttle.
    Press& p = pickMovable();
    p.key = p.key == Key::A ? Key::D : p.key == Key::D ? Key::A : p.key == Key::S ? Key::W : Key::S;
  }
  Tidy(out, t);
  return out;
}

bool Search::Fair(const Plan& plan) {
  const Candidate c = Judge(plan, false, 0);
  if (!c.wonUnshifted) return false;
  for (const Plan& copy :
       ShiftedCopies(plan, runner_.timing(), options_.checkCopies, options_.seed)) {
    if (!runner_.Run(copy).won) return false;
  }
  return true;
}

const Search::Candidate& Search::Pick(const std::vector<Candidate>& population) {
  // The better of two drawn at random.
  const auto& a = population[static_cast<size_t>(Int(0, static_cast<int>(population.size()) - 1))];
  const auto& b = population[static_cast<size_t>(Int(0, static_cast<int>(population.size()) - 1))];
  return a.score >= b.score ? a : b;
}

SearchResult Search::Run(Plan from) {
  const Timing& t = runner_.timing();
  if (from.presses.empty()) {
    // The player's first act: the throttle, held.
    from.frames = static_cast<int>(options_.seconds / t.frameTime);
    from.presses.push_back({Key::W, t.shortest, from.frames});
  }
  Tidy(from, t);
  bool shifted = false;
  std::vector<Candidate> population = {Judge(from, false, 0)};
  SearchResult result;

  // After each generation (and the first plan): the progress line, the move to the second
  // stage at the first win, and the check of a plan that won every run of its generation.
  const auto review = [&](int g) {
    Candidate& best = population.front();
    log_(fmt::format("gen {:3}  {}  best x {:6.1f} (finish {:.1f})  wins {}/{}  runs {}  {}", g,
                     shifted ? "shifted" : "as-is  ", best.reach, runner_.finishX(), best.won,
                     best.runs, runner_.runs(), Describe(best.plan)));
    if (!shifted && best.wonUnshifted) {
      // The first win: keep what the win needs and a little more, then judge it shifted.
      for (Candidate& c : population) {
        if (!c.wonUnshifted) continue;
        const int frames = std::min(c.plan.frames, c.trouble.to + kAfterWin);
        for (Press& p : c.plan.presses) {
          if (p.to >= c.plan.frames) p.to = frames;
        }
        c.plan.frames = frames;
        Tidy(c.plan, t);
      }
      shifted = true;
      log_("won unshifted; from now on every plan is judged on shifted copies too");
    }
    if (shifted && best.won == best.runs && !Unfair(best.plan)) {
      result.fair = Fair(best.plan);
      if (!result.fair) unfair_.push_back(best.plan);
      log_(fmt::format("        the check: {}",
                       result.fair ? "every shifted copy wins" : "some shifted copies lose"));
    }
  };
  review(0);

  for (int g = 1; g <= options_.generations && !result.fair; ++g) {
    result.generations = g;
    // Each generation of the second stage judges on a draw of its own: parents too, and a
    // child that has lost more runs than the worst of them is not played further.
    const uint32_t draw = options_.seed * 7919u + static_cast<uint32_t>(g);
    std::vector<Candidate> next;
    int maxLosses = 1 << 30;
    if (shifted) {
      for (const Candidate& c : population)
        next.push_back(Judge(c.plan, true, draw));
      if (static_cast<int>(next.size()) >= options_.parents) {
        maxLosses = 0;
        for (const Candidate& c : next)
          maxLosses = std::max(maxLosses, c.runs - c.won);
      }
    } else {
      next = population;
    }
    for (int i = 0; i < options_.children; ++i) {
      const Candidate& parent = Pick(population);
      Plan child = parent.plan;
      const int steps = Int(1, 2);
      for (int s = 0; s < steps; ++s)
        child = Mutate(child, parent.trouble);
      next.push_back(Judge(child, shifted, draw, maxLosses));
    }
    std::stable_sort(next.begin(), next.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    // One of each plan: copies would crowd the others out.
    population.clear();
    for (const Candidate& c : next) {
      const bool seen = std::any_of(population.begin(), population.end(),
                                    [&](const Candidate& o) { return Same(o.plan, c.plan); });
      if (!seen && !c.abandoned) population.push_back(c);
      if (static_cast<int>(population.size()) == options_.parents) break;
    }
    review(g);
  }
  const Candidate& best = population.front();
  result.plan = best.plan;
  result.wonUnshifted = best.wonUnshifted;
  return result;
}

bool Search::Unfair(const Plan& plan) const {
  return std::any_of(unfair_.begin(), unfair_.end(), [&](const Plan& p) { return Same(p, plan); });
}

}  // namespace fw::solve
