/*
 * Each typed read goes through Try, which looks the parameter up, runs the read and turns a thrown
 * ContentError into a stored one plus the fallback. The builder can therefore read everything in a
 * straight line and leave the check of ok() to the end. RefuseUnread has to come after the last
 * read, because it reports whatever has not been asked for by then.
 */
#include "levelgen/PieceParams.h"

#include <cmath>

#include "platform/core/Log.h"

namespace fw::game {

PieceParams::PieceParams(const content::Entry& piece, std::span<const std::string_view> reserved)
    : piece_(piece) {
  // Marked as dealt with now, so that Finish does not report them as unknown.
  for (std::string_view key : reserved)
    piece_.Skip(key);
}

// T is deduced from the fallback, which is returned as it is, without a range check.
template <class Read, class T>
T PieceParams::Try(std::string_view name, T fallback, Read read) {
  std::optional<content::Entry> at = piece_.Optional(name);
  if (!at) return fallback;
  try {
    return read(at->Named(piece_.entry().path() + ": parameter \"" + std::string(name) + "\""));
  } catch (const content::ContentError& e) {
    if (!error_) error_ = e;
    return fallback;
  }
}

void PieceParams::Fail(std::string message) {
  // Later problems are dropped, and nothing is thrown, so the builder runs on.
  if (!error_) {
    error_ = content::ContentError(piece_.entry().file(), piece_.entry().path(), std::move(message),
                                   piece_.entry()->position());
  }
}

float PieceParams::Number(std::string_view name, float fallback, float min, float max) {
  return Try(name, fallback, [&](const content::Entry& e) { return e.Float(min, max); });
}

int PieceParams::Integer(std::string_view name, int fallback, int min, int max) {
  return Try(name, fallback, [&](const content::Entry& e) {
    // Whole numbers may be written with a fraction of zero ("2.0"), as level authors do.
    const double v = e->isNumber() ? e->number() : 0.0;
    // The range is compared as a double before the cast, so a huge value is refused, not
    // overflowed; 2.5 is refused too, while 2.0 gives 2.
    if (!e->isNumber() || v != std::floor(v) || v < min || v > max) {
      e.Expected(fmt::format("a whole number from {} to {}", min, max));
    }
    return static_cast<int>(v);
  });
}

bool PieceParams::Flag(std::string_view name, bool fallback) {
  return Try(name, fallback, [](const content::Entry& e) { return e.Bool(); });
}

std::string PieceParams::Choice(std::string_view name, std::string_view fallback,
                                std::initializer_list<std::string_view> choices) {
  // The fallback is copied into a string so that T owns its text; the entry's Choice gives an
  // index into the list.
  return Try(name, std::string(fallback), [&](const content::Entry& e) {
    return std::string(*(choices.begin() + e.Choice(choices)));
  });
}

Vector3 PieceParams::Vector(std::string_view name, Vector3 fallback) {
  return Try(name, fallback, [](const content::Entry& e) {
    float f[3] = {0, 0, 0};
    if (e->isList() && e->size() == 3) {
      for (size_t i = 0; i < 3; ++i) {
        const content::Node& n = e->items()[i];
        if (!n.isNumber() || std::abs(n.number()) >= 1e6) e.Expected("three numbers [x, y, z]");
        f[i] = static_cast<float>(n.number());
      }
    } else {
      e.Expected("three numbers [x, y, z]");
    }
    return Vector3(f[0], f[1], f[2]);
  });
}

void PieceParams::RefuseUnread() {
  // An earlier problem stays the one reported.
  if (error_) return;
  try {
    piece_.Finish("parameter");
  } catch (const content::ContentError& e) {
    error_ = e;
  }
}

}  // namespace fw::game
