// The include rules of the game folders (docs/architecture.md): game code includes the C++
// standard library, the engine (platform/) and game folders of a lower layer, and nothing
// else. Third-party libraries stay behind the engine; a game folder that reached up a layer,
// or sideways into one of its own layer, would tie the folders back into one knot.
//
// The sources are read as text from the checkout, so the rules hold for every file whether or
// not this build compiles it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fw::game {
namespace {

namespace fs = std::filesystem;

// The game folders by layer, lowest first. A file may include its own folder and the folders
// of the layers below its own; never a folder of its own layer or above. src/game/ is the
// game's glue, the top layer; the files directly in src/ (main.cpp) stand above it.
const std::vector<std::vector<std::string>> kLayers = {
    {"lang"},
    {"world", "settings", "ads"},
    {"input", "soundgen", "bootstrap"},
    {"audio"},
    {"vehicle"},
    {"camera"},
    {"level"},
    {"mechanisms"},
    {"cargen", "levelgen"},
    {"menu"},
    {"game"},
};


// The headers of the C++ standard library (C++23), with those it takes from C.
const std::set<std::string, std::less<>> kStandardHeaders = {
    "algorithm", "any", "array", "atomic", "barrier", "bit", "bitset", "charconv", "chrono",
    "codecvt", "compare", "complex", "concepts", "condition_variable", "coroutine", "deque",
    "exception", "execution", "expected", "filesystem", "flat_map", "flat_set", "format",
    "forward_list", "fstream", "functional", "future", "generator", "initializer_list", "iomanip",
    "ios", "iosfwd", "iostream", "istream", "iterator", "latch", "limits", "list", "locale", "map",
    "mdspan", "memory", "memory_resource", "mutex", "new", "numbers", "numeric", "optional",
    "ostream", "print", "queue", "random", "ranges", "ratio", "regex", "scoped_allocator",
    "semaphore", "set", "shared_mutex", "source_location", "span", "spanstream", "sstream", "stack",
    "stacktrace", "stdexcept", "stdfloat", "stop_token", "streambuf", "string", "string_view",
    "strstream", "syncstream", "system_error", "thread", "tuple", "type_traits", "typeindex",
    "typeinfo", "unordered_map", "unordered_set", "utility", "valarray", "variant", "vector",
    "version",
    // From C, in both spellings.
    "cassert", "cctype", "cerrno", "cfenv", "cfloat", "cinttypes", "climits", "clocale", "cmath",
    "csetjmp", "csignal", "cstdarg", "cstddef", "cstdint", "cstdio", "cstdlib", "cstring", "ctime",
    "cuchar", "cwchar", "cwctype", "assert.h", "ctype.h", "errno.h", "fenv.h", "float.h",
    "inttypes.h", "limits.h", "locale.h", "math.h", "setjmp.h", "signal.h", "stdarg.h", "stddef.h",
    "stdint.h", "stdio.h", "stdlib.h", "string.h", "time.h", "uchar.h", "wchar.h", "wctype.h"};

constexpr int kAboveEveryLayer = 1000;

/// The layer of a game folder, or none for a folder the table does not name.
std::optional<int> LayerOf(std::string_view folder) {
  for (size_t i = 0; i < kLayers.size(); ++i) {
    if (std::find(kLayers[i].begin(), kLayers[i].end(), folder) != kLayers[i].end())
      return static_cast<int>(i);
  }
  return std::nullopt;
}

struct Include {
  int line = 0;
  bool angled = false;  ///< <...> rather than "..."
  std::string path;
};

/// The #include lines of a source text (a commented-out line is not one).
std::vector<Include> ReadIncludes(const std::string& text) {
  std::vector<Include> includes;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') continue;
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) continue;
    at = line.find_first_not_of(" \t", at + 7);
    if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) continue;
    const char close = line[at] == '<' ? '>' : '"';
    const size_t end = line.find(close, at + 1);
    if (end == std::string::npos) continue;
    includes.push_back({number, line[at] == '<', line.substr(at + 1, end - at - 1)});
  }
  return includes;
}

/// What is wrong with one include of a game file (`file` relative to src/), or nothing.
std::optional<std::string> Breach(const std::string& file, const Include& include) {
  const std::string where = "src/" + file + ":" + std::to_string(include.line) + " includes " +
                            (include.angled ? "<" + include.path + ">" : '"' + include.path + '"');
  if (include.angled) {
    if (kStandardHeaders.contains(include.path)) return std::nullopt;
    return where + ": a third-party header; only src/platform/ includes those";
  }
  const size_t slash = include.path.find('/');
  const std::string target = include.path.substr(0, slash);
  if (slash == std::string::npos) return where + ": name the header from src/ (folder/File.h)";
  if (target == "platform") return std::nullopt;
  const std::optional<int> to = LayerOf(target);
  if (!to) return where + ": \"" + target + "\" is neither the engine nor a game folder";
  const size_t fileSlash = file.find('/');
  const std::string from = fileSlash == std::string::npos ? "" : file.substr(0, fileSlash);
  if (from == target) return std::nullopt;
  const int fromLayer = from.empty() ? kAboveEveryLayer : LayerOf(from).value_or(-1);
  if (*to < fromLayer) return std::nullopt;
  return where + ": " + from + " (layer " + std::to_string(fromLayer) + ") may include only " +
         "lower layers, and " + target + " is layer " + std::to_string(*to);
}

fs::path SourceRoot() {
  return fs::path(FW_SOURCE_DIR) / "src";
}

bool IsSource(const fs::path& path) {
  const std::string ext = path.extension().string();
  return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc" || ext == ".inl";
}

/// Every game source file (every file under src/ outside src/platform/), relative to src/.
std::vector<std::string> GameFiles() {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(SourceRoot())) {
    if (!entry.is_regular_file() || !IsSource(entry.path())) continue;
    const std::string relative = fs::relative(entry.path(), SourceRoot()).generic_string();
    if (relative.starts_with("platform/")) continue;
    files.push_back(relative);
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Every breach of the rules in the game's sources, one line each.
std::vector<std::string> TreeBreaches() {
  std::vector<std::string> breaches;
  for (const std::string& file : GameFiles()) {
    for (const Include& include : ReadIncludes(ReadFile(SourceRoot() / file))) {
      if (std::optional<std::string> breach = Breach(file, include)) breaches.push_back(*breach);
    }
  }
  return breaches;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += "\n  " + line;
  return text;
}

// The checker itself, on includes made up for the purpose: each case is one line of one file.
struct CheckCase {
  std::string file;
  std::string line;
  bool breach;
};

TEST(IncludeRules, TheCheckerTellsAllowedIncludesFromBreaches) {
  const CheckCase cases[] = {
      {"vehicle/CarController.cpp", "#include <vector>", false},
      {"vehicle/CarController.cpp", "#include <cmath>", false},
      {"vehicle/CarController.cpp", "#include \"platform/core/Log.h\"", false},
      {"vehicle/CarController.cpp", "#include \"vehicle/DrivingKeys.h\"", false},
      {"vehicle/CarController.cpp", "#include \"audio/SoundManager.h\"", false},
      {"vehicle/CarController.cpp", "#include \"world/LevelState.h\"", false},
      {"vehicle/CarController.cpp", "#include \"level/ObjectsManager.h\"", true},
      {"vehicle/CarController.cpp", "#include \"camera/SmoothFollow.h\"", true},
      {"world/LevelState.cpp", "#include \"vehicle/CarController.h\"", true},
      {"soundgen/SoundBank.cpp", "#include \"bootstrap/ProfileKeys.h\"", true},  // one layer
      {"game/GameTypes.cpp", "#include \"levelgen/Piece.h\"", false},
      {"main.cpp", "#include \"game/Game.h\"", false},
      {"vehicle/CarController.cpp", "#include <SDL.h>", true},
      {"vehicle/CarController.cpp", "#include <nlohmann/json.hpp>", true},
      {"vehicle/CarController.cpp", "#include <fmt/format.h>", true},
      {"bootstrap/PlatformManager.cpp", "#include <fmt/format.h>", true},
      {"bootstrap/PlatformManager.cpp", "#include <nlohmann/json.hpp>", true},
      {"vehicle/CarController.cpp", "#include \"CarController.h\"", true},
      {"vehicle/CarController.cpp", "#include \"menus/CarSelection.h\"", true},
      {"vehicle/CarController.cpp", "  #  include \"level/LevelBase.h\"", true},
      {"vehicle/CarController.cpp", "// #include \"level/LevelBase.h\"", false},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.file + ": " + c.line);
    const std::vector<Include> includes = ReadIncludes(c.line);
    std::vector<std::string> breaches;
    for (const Include& include : includes) {
      if (std::optional<std::string> breach = Breach(c.file, include)) breaches.push_back(*breach);
    }
    EXPECT_EQ(!breaches.empty(), c.breach) << Lines(breaches);
    if (c.breach && !breaches.empty()) {
      EXPECT_NE(breaches.front().find("src/" + c.file + ":1"), std::string::npos)
          << "the message names the file and the line";
    }
  }
}

TEST(IncludeRules, GameFilesFollowTheLayersAndIncludeNoThirdPartyHeader) {
  ASSERT_GT(GameFiles().size(), 100u) << "the game's sources are not where the test looks";
  const std::vector<std::string> breaches = TreeBreaches();
  EXPECT_TRUE(breaches.empty()) << breaches.size() << " includes break the rules of "
                                << "docs/architecture.md:" << Lines(breaches);
}

TEST(IncludeRules, TheLayersNameEveryGameFolderAndTheBuildListsThemAll) {
  std::set<std::string> onDisk;
  for (const auto& entry : fs::directory_iterator(SourceRoot())) {
    const std::string name = entry.path().filename().string();
    if (entry.is_directory() && name != "platform") onDisk.insert(name);
  }
  std::set<std::string> inLayers;
  for (const auto& layer : kLayers)
    inLayers.insert(layer.begin(), layer.end());
  EXPECT_EQ(inLayers, onDisk) << "a game folder and the layers of this test and "
                              << "docs/architecture.md go together";

  // src/CMakeLists.txt builds the folders it lists (and src/game/ on its own).
  const std::string cmake = ReadFile(SourceRoot() / "CMakeLists.txt");
  const size_t start = cmake.find("set(FW_GAME_FOLDERS");
  ASSERT_NE(start, std::string::npos);
  const size_t end = cmake.find(')', start);
  std::istringstream words(cmake.substr(start + 19, end - start - 19));
  std::set<std::string> built{"game"};
  for (std::string word; words >> word;)
    built.insert(word);
  EXPECT_EQ(built, onDisk) << "FW_GAME_FOLDERS names exactly the game folders there are";
}

}  // namespace
}  // namespace fw::game
