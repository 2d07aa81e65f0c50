#pragma once
// Internal to the content module: the spellings that the scene file reader and writer share
// (the infinities are content::kInfinity and kMinusInfinity, in ContentRead.h, for every file).

#include <string_view>

namespace fw::content_detail {

/// The version of the file format written into every file ("format").
inline constexpr int kFormatVersion = 1;

/// Files call the local pose of a transform by short names.
struct TransformAlias {
  std::string_view field;
  std::string_view key;
};
inline constexpr TransformAlias kTransformAliases[] = {
    {"localPosition", "position"}, {"localRotation", "rotation"}, {"localScale", "scale"}};

/// The file key of a field: the field's own name, or the short name of a transform's pose.
inline std::string_view FileKeyOf(std::string_view field, bool isTransform) {
  if (isTransform) {
    for (const TransformAlias& a : kTransformAliases) {
      if (a.field == field) return a.key;
    }
  }
  return field;
}

}  // namespace fw::content_detail
