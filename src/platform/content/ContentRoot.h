#pragma once
// Where the game's data lives, and the one gate every content path goes through.
//
// The content root is found in this order: SetContentRoot() (the --content-dir option, tests),
// the environment variable FLIPWHEEL_CONTENT, an installed tree (share/flipwheel beside the
// bin/ folder the program runs from, wherever the prefix was moved), and last the content/
// folder of the sources the program was built from. Paths handed to the content layer (resource
// paths, scene files of the build list) are relative to it and may never lead out of it: absolute
// paths, ".." steps, NUL bytes, backslashes and symbolic links that point outside are refused with
// a log line, so a damaged level list or a bad resource name cannot read arbitrary files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

/// The content folder currently in use.
std::filesystem::path ContentRoot();
/// Overrides the content folder for this run (installs, tests); an empty path goes back to
/// FLIPWHEEL_CONTENT or the default.
void SetContentRoot(std::filesystem::path root);

/// The file a content-relative path names, or nothing (with an error in the log naming `what`
/// and the path) when the path would leave the content folder. The file need not exist.
std::optional<std::filesystem::path> ResolveContentPath(std::string_view relative,
                                                        std::string_view what = "content");

}  // namespace fw
