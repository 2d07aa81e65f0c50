/*
 * Converts meshes to and from a line-based text format and stores it on disk. The writer emits a
 * header, an optional name, vertices, triangles, optional sub-meshes and a closing end line; the
 * reader demands the same order. Reader supplies lines already split into words, and each section
 * checks its count and word total before using them. Results are built in a local mesh and handed
 * over only after the last check, so a failed read leaves the caller's mesh and name unchanged.
 */
#include "platform/render/MeshFile.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace fw {
namespace {

constexpr std::string_view kMagic = "flipwheel-mesh";
constexpr int kVersion = 1;

// Splits a line into words separated by spaces or tabs.
std::vector<std::string_view> Words(std::string_view line) {
  // The words are views into the line, so the text behind them must outlive them.
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    // Treating a carriage return as a space lets files with Windows line ends read the same.
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r'))
      ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
      ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

bool ParseFloat(std::string_view word, float& out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, out);
  // Requiring ptr to reach the end refuses words such as 1.5x. from_chars also accepts inf and
  // nan, hence the last test.
  return ec == std::errc() && ptr == end && std::isfinite(out);
}

bool ParseCount(std::string_view word, size_t limit, size_t& out) {
  const char* end = word.data() + word.size();
  unsigned long long v = 0;
  auto [ptr, ec] = std::from_chars(word.data(), end, v);
  // Compared with the limit at full width, before narrowing. A minus sign is already refused,
  // because from_chars does not take one for an unsigned type.
  if (ec != std::errc() || ptr != end || v > limit) return false;
  out = static_cast<size_t>(v);
  return true;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The next line that is not blank or a comment, as words; false at the end of the text.
  bool Next(std::vector<std::string_view>& words) {
    while (pos_ < text_.size()) {
      size_t end = text_.find('\n', pos_);
      if (end == std::string_view::npos) end = text_.size();
      std::string_view line = text_.substr(pos_, end - pos_);
      // On a last line without a newline this ends up one past the size, which the loop condition
      // still handles.
      pos_ = end + 1;
      // Skipped lines count too, so error messages give the number an editor shows.
      ++line_;
      words = Words(line);
      if (!words.empty() && words[0][0] != '#') return true;
    }
    return false;
  }
  int line() const { return line_; }

 private:
  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 0;
};

std::string Format(float v) {
  char buffer[32];
  // Without a precision, to_chars gives the shortest text that reads back as the same float, and
  // it ignores the locale, so the decimal sign is always a point.
  auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return std::string(buffer, ec == std::errc() ? ptr : buffer);
}

}  // namespace

std::string WriteMeshText(const MeshData& mesh, std::string_view name) {
  std::string out;
  out += fmt::format("{} {}\n", kMagic, kVersion);
  std::string cleanName(name);
  for (char& c : cleanName) {
    // A line break inside the name would start a new line that the reader takes for the next
    // section.
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (!cleanName.empty()) out += "name " + cleanName + "\n";
  const size_t n = mesh.positions.size();
  // An attribute whose count does not match the vertices is left out, because each vertex line
  // must carry a complete set.
  const bool normals = mesh.normals.size() == n && n > 0;
  const bool uvs = mesh.uvs.size() == n && n > 0;
  const bool colors = mesh.colors.size() == n && n > 0;
  out += fmt::format("vertices {}{}{}{}\n", n, normals ? " normals" : "", uvs ? " uvs" : "",
                     colors ? " colors" : "");
  for (size_t i = 0; i < n; ++i) {
    const Vector3& p = mesh.positions[i];
    out += "v " + Format(p.x) + " " + Format(p.y) + " " + Format(p.z);
    if (normals) {
      const Vector3& q = mesh.normals[i];
      out += "  " + Format(q.x) + " " + Format(q.y) + " " + Format(q.z);
    }
    if (uvs) out += "  " + Format(mesh.uvs[i].x) + " " + Format(mesh.uvs[i].y);
    if (colors) {
      const Vector4& c = mesh.colors[i];
      out += "  " + Format(c.x) + " " + Format(c.y) + " " + Format(c.z) + " " + Format(c.w);
    }
    out += "\n";
  }
  out += fmt::format("triangles {}\n", mesh.indices.size() / 3);
  // One or two leftover indices are not written, in line with the rounded-down count above.
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    out += fmt::format("t {} {} {}\n", mesh.indices[t], mesh.indices[t + 1], mesh.indices[t + 2]);
  }
  if (!mesh.subMeshes.empty()) {
    out += fmt::format("submeshes {}\n", mesh.subMeshes.size());
    for (const SubMesh& s : mesh.subMeshes) {
      out += fmt::format("s {} {}\n", s.firstIndex, s.indexCount);
    }
  }
  out += "end\n";
  return out;
}

bool ReadMeshText(std::string_view text, MeshData& mesh, std::string* name, std::string* error) {
  Reader r(text);
  std::vector<std::string_view> w;
  auto fail = [&](const std::string& why) {
    // The number is that of the line read last, which is the one being checked.
    if (error) *error = fmt::format("line {}: ", r.line()) + why;
    return false;
  };
  if (!r.Next(w) || w.size() != 2 || w[0] != kMagic) return fail("not a mesh file");
  size_t version = 0;
  if (!ParseCount(w[1], 1000, version) || version != kVersion) {
    return fail(fmt::format("unsupported mesh file version '{}'", w[1]));
  }
  MeshData out;
  std::string outName;
  if (!r.Next(w)) return fail("the file ends before its vertices");
  // The name line is optional; without it, w already holds the vertices line for the check below.
  if (w[0] == "name") {
    // The name is the rest of the line, words joined by single spaces.
    for (size_t i = 1; i < w.size(); ++i) {
      if (i > 1) outName += ' ';
      outName += w[i];
    }
    if (!r.Next(w)) return fail("the file ends before its vertices");
  }
  size_t vertexCount = 0;
  // The limit is applied before the reserve below, so a huge number in a damaged header cannot ask
  // for that much memory.
  if (w[0] != "vertices" || w.size() < 2 || !ParseCount(w[1], kMaxMeshFileVertices, vertexCount)) {
    return fail(fmt::format("expected 'vertices N' with N at most {}", kMaxMeshFileVertices));
  }
  bool normals = false, uvs = false, colors = false;
  for (size_t i = 2; i < w.size(); ++i) {
    bool* flag = w[i] == "normals"  ? &normals
                 : w[i] == "uvs"    ? &uvs
                 : w[i] == "colors" ? &colors
                                    : nullptr;
    // A flag that is already set means a repeated word, which would otherwise pass unnoticed.
    if (!flag || *flag) return fail(fmt::format("unknown or repeated vertex attribute '{}'", w[i]));
    *flag = true;
  }
  // At most 3 + 3 + 2 + 4 = 12, the size of the array f below. A new attribute has to enlarge
  // both.
  const size_t floats = 3 + (normals ? 3 : 0) + (uvs ? 2 : 0) + (colors ? 4 : 0);
  out.positions.reserve(vertexCount);
  for (size_t v = 0; v < vertexCount; ++v) {
    if (!r.Next(w)) return fail("the file ends inside its vertices");
    if (w[0] != "v" || w.size() != floats + 1) {
      return fail(fmt::format("expected a vertex line 'v' with {} numbers", floats));
    }
    float f[12];
    for (size_t i = 0; i < floats; ++i) {
      if (!ParseFloat(w[i + 1], f[i]))
        return fail(fmt::format("'{}' is not a finite number", w[i + 1]));
    }
    size_t k = 0;
    out.positions.push_back({f[0], f[1], f[2]});
    // k walks through the numbers in the fixed order normals, uvs, colours, whatever order the
    // header named them in. With uvs and colours only, uvs start at 3 and colours at 5.
    k = 3;
    if (normals) {
      out.normals.push_back({f[k], f[k + 1], f[k + 2]});
      k += 3;
    }
    if (uvs) {
      out.uvs.push_back({f[k], f[k + 1]});
      k += 2;
    }
    if (colors) out.colors.push_back({f[k], f[k + 1], f[k + 2], f[k + 3]});
  }
  size_t triangleCount = 0;
  if (!r.Next(w) || w[0] != "triangles" || w.size() != 2 ||
      !ParseCount(w[1], kMaxMeshFileTriangles, triangleCount)) {
    return fail(fmt::format("expected 'triangles N' with N at most {}", kMaxMeshFileTriangles));
  }
  out.indices.reserve(triangleCount * 3);
  for (size_t t = 0; t < triangleCount; ++t) {
    if (!r.Next(w)) return fail("the file ends inside its triangles");
    if (w[0] != "t" || w.size() != 4) return fail("expected a triangle line 't a b c'");
    for (int i = 1; i <= 3; ++i) {
      size_t index = 0;
      // The largest valid index is one below the count. With no vertices that subtraction would
      // wrap, so the limit becomes 0 and the second test refuses every index.
      if (!ParseCount(w[i], vertexCount == 0 ? 0 : vertexCount - 1, index) || vertexCount == 0) {
        return fail(fmt::format("triangle index '{}' is not a vertex number", w[i]));
      }
      out.indices.push_back(static_cast<uint32_t>(index));
    }
  }
  if (!r.Next(w)) return fail("the file ends without 'end'");
  if (w[0] == "submeshes") {
    size_t count = 0;
    if (w.size() != 2 || !ParseCount(w[1], 4096, count))
      return fail("expected 'submeshes N' (N at most 4096)");
    for (size_t s = 0; s < count; ++s) {
      size_t first = 0, length = 0;
      // The order of the tests matters: first is known to be within the list before it is
      // subtracted to limit length. With 12 indices, a first of 9 leaves room for at most 3.
      if (!r.Next(w) || w[0] != "s" || w.size() != 3 ||
          !ParseCount(w[1], out.indices.size(), first) ||
          !ParseCount(w[2], out.indices.size() - first, length) || first % 3 || length % 3) {
        return fail("expected a sub-mesh line 's first count' inside the triangles");
      }
      out.subMeshes.push_back({static_cast<uint32_t>(first), static_cast<uint32_t>(length)});
    }
    if (!r.Next(w)) return fail("the file ends without 'end'");
  }
  // Requiring the end line exposes a file that was cut off between sections.
  if (w[0] != "end" || w.size() != 1) return fail("expected 'end'");
  std::string why;
  // A final check by the same rules that apply to meshes built in code.
  if (!out.Validate(&why)) return fail(why);
  mesh = std::move(out);
  if (name) *name = std::move(outName);
  return true;
}

bool SaveMeshFile(const std::string& path, const MeshData& mesh, std::string_view name,
                  std::string* error) {
  // Written next to the target and renamed over it, so a crash never leaves half a file.
  const std::string temp = path + ".tmp";
  {
    // The enclosing block closes the stream before the rename. Binary mode keeps line ends as
    // written on every platform.
    std::ofstream file(temp, std::ios::binary | std::ios::trunc);
    if (!file) {
      if (error) *error = "cannot write " + temp;
      return false;
    }
    file << WriteMeshText(mesh, name);
    // Pushes buffered text out now, so a full disk shows in the stream state tested next and not
    // unnoticed in the destructor.
    file.flush();
    if (!file) {
      if (error) *error = "cannot write " + temp;
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    if (error) *error = "cannot replace " + path;
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

bool LoadMeshFile(const std::string& path, MeshData& mesh, std::string* name, std::string* error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  std::ostringstream text;
  text << file.rdbuf();
  std::string why;
  // The temporary string lives until this call returns, which is enough: the views into it are
  // used only inside, and the mesh and name hold their own copies.
  if (!ReadMeshText(text.str(), mesh, name, &why)) {
    if (error) *error = path + ": " + why;
    return false;
  }
  return true;
}

}  // namespace fw
