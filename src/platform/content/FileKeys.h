#pragma once
// Internal to the content module: the spellings that the file reader and writer share.

#include <string_view>

namespace fw::content_detail {

/// The version of the file format written into every file ("format").
inline constexpr int kFormatVersion = 1;

/// Infinite numbers (curve tangents that make steps) are written as these strings; JSON has
/// no number for them.
inline constexpr std::string_view kInfinity = "Infinity";
inline constexpr std::string_view kMinusInfinity = "-Infinity";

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
