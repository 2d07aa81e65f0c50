#include "levelgen/PieceParams.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace fw::game {

PieceParams::PieceParams(const JsonValue& object, std::vector<std::string> reserved)
    : object_(object), read_(std::move(reserved)) {}

const JsonValue* PieceParams::Take(std::string_view name) {
  if (std::find(read_.begin(), read_.end(), name) == read_.end()) read_.emplace_back(name);
  return object_.Find(name);
}

void PieceParams::Expected(std::string_view name, const std::string& what, const JsonValue& found) {
  Fail(fmt::format("parameter \"{}\": expected {}, found {}", name, what, found.Describe()));
}

void PieceParams::Fail(std::string message) {
  if (error_.empty()) error_ = std::move(message);
}

bool PieceParams::Has(std::string_view name) const {
  return object_.Find(name) != nullptr;
}

float PieceParams::Number(std::string_view name, float fallback, float min, float max) {
  const JsonValue* v = Take(name);
  if (!v) return fallback;
  if (!v->isNumber() || v->number() < min || v->number() > max) {
    Expected(name, fmt::format("a number from {} to {}", min, max), *v);
    return fallback;
  }
  return static_cast<float>(v->number());
}

int PieceParams::Integer(std::string_view name, int fallback, int min, int max) {
  const JsonValue* v = Take(name);
  if (!v) return fallback;
  if (!v->isNumber() || v->number() != std::floor(v->number()) || v->number() < min ||
      v->number() > max) {
    Expected(name, fmt::format("a whole number from {} to {}", min, max), *v);
    return fallback;
  }
  return static_cast<int>(v->number());
}

bool PieceParams::Flag(std::string_view name, bool fallback) {
  const JsonValue* v = Take(name);
  if (!v) return fallback;
  if (!v->isBool()) {
    Expected(name, "true or false", *v);
    return fallback;
  }
  return v->boolValue();
}

std::string PieceParams::Choice(std::string_view name, std::string_view fallback,
                                std::initializer_list<std::string_view> choices) {
  const JsonValue* v = Take(name);
  if (!v) return std::string(fallback);
  if (v->isString()) {
    for (std::string_view c : choices) {
      if (v->string() == c) return v->string();
    }
  }
  std::string list;
  for (std::string_view c : choices) {
    if (!list.empty()) list += ", ";
    list += "\"" + std::string(c) + "\"";
  }
  Expected(name, "one of " + list, *v);
  return std::string(fallback);
}

Vector3 PieceParams::Vector(std::string_view name, Vector3 fallback) {
  const JsonValue* v = Take(name);
  if (!v) return fallback;
  const bool threeNumbers =
      v->isArray() && v->items().size() == 3 &&
      std::all_of(v->items().begin(), v->items().end(),
                  [](const JsonValue& n) { return n.isNumber() && std::abs(n.number()) < 1e6; });
  if (!threeNumbers) {
    Expected(name, "three numbers [x, y, z]", *v);
    return fallback;
  }
  return {static_cast<float>(v->items()[0].number()), static_cast<float>(v->items()[1].number()),
          static_cast<float>(v->items()[2].number())};
}

std::optional<std::string> PieceParams::Unread() const {
  for (const std::string& key : object_.keys()) {
    if (std::find(read_.begin(), read_.end(), key) == read_.end()) return key;
  }
  return std::nullopt;
}

}  // namespace fw::game
