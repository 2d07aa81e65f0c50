#include "platform/content/ContentRoot.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/StaticResets.h"

namespace fw {
namespace {

std::filesystem::path& Override() {
  static std::filesystem::path root;
  return root;
}

[[maybe_unused]] const bool kResetWithTestWorld = StaticResets::Add([] { Override().clear(); });

// Why a relative path is refused before it touches the file system, or null when it is fine.
const char* LexicalProblem(std::string_view path) {
  if (path.empty()) return "is empty";
  if (path.find('\0') != std::string_view::npos) return "holds a NUL byte";
  if (path.find('\\') != std::string_view::npos) return "holds a backslash";
  if (path.front() == '/') return "is absolute";
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string_view step = path.substr(
        start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (step == "..") return "steps out with \"..\"";
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return nullptr;
}

// Whether `inner` is `outer` or lies below it (both absolute and normalised).
bool IsInside(const std::filesystem::path& inner, const std::filesystem::path& outer) {
  auto i = inner.begin();
  for (auto o = outer.begin(); o != outer.end(); ++o, ++i) {
    if (o->empty()) continue;  // a trailing separator
    if (i == inner.end() || *i != *o) return false;
  }
  return true;
}

// Printable form of a refused path: NUL bytes would cut the log line short.
std::string Printable(std::string_view path) {
  std::string out;
  for (char ch : path) {
    if (ch == '\0') {
      out += "\\0";
    } else {
      out += ch;
    }
  }
  return out;
}

// An installed game keeps its content in <prefix>/share/flipwheel beside <prefix>/bin, found
// from where the running program is, so a prefix that was moved still works. Empty when the
// program does not sit in such a tree (a build folder).
std::filesystem::path InstalledContent() {
  static const std::filesystem::path found = [] {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return std::filesystem::path();
    std::filesystem::path share = exe.parent_path().parent_path() / "share" / "flipwheel";
    if (!std::filesystem::is_directory(share / "levels", ec)) return std::filesystem::path();
    return share;
  }();
  return found;
}

}  // namespace

std::filesystem::path ContentRoot() {
  if (!Override().empty()) return Override();
  if (const char* env = std::getenv("FLIPWHEEL_CONTENT"); env && *env) return env;
  if (std::filesystem::path installed = InstalledContent(); !installed.empty()) return installed;
  return std::filesystem::path(FW_SOURCE_DIR) / "content";
}

void SetContentRoot(std::filesystem::path root) {
  Override() = std::move(root);
}

std::optional<std::filesystem::path> ResolveContentPath(std::string_view relative,
                                                        std::string_view what) {
  if (const char* problem = LexicalProblem(relative)) {
    Log::Error("{} path \"{}\" {}; refused", what, Printable(relative), problem);
    return std::nullopt;
  }
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::weakly_canonical(ContentRoot(), ec);
  if (ec) {
    Log::Error("{} path \"{}\": the content folder {} cannot be read ({})", what, relative,
               ContentRoot().string(), ec.message());
    return std::nullopt;
  }
  // Symbolic links are followed as far as the path exists, so a link that points out of the
  // content folder is caught here.
  const std::filesystem::path full = std::filesystem::weakly_canonical(root / relative, ec);
  if (ec || !IsInside(full, root)) {
    Log::Error("{} path \"{}\" leads out of the content folder; refused", what, relative);
    return std::nullopt;
  }
  return full;
}

}  // namespace fw
