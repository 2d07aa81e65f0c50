// Fuzzes the scene-file reader with any text. Besides not crashing, whatever it accepts must
// write back to text that reads again into the same tree (the written text is a fixed point),
// and must clone and run.
//
// The component types are the content tests' own (one field of every kind); their source is
// compiled in here because a fuzz target is a single file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "../platform/content/ContentTestTypes.cpp"
#include "platform/content/Instantiate.h"
#include "platform/content/SceneFile.h"
#include "platform/core/Log.h"
#include "platform/core/TestWorld.h"

namespace {

[[noreturn]] void Fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_scene_file: %s\n%s\n", what, detail.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fw::Log::SetStderr(false);
  fw::test::RegisterContentTestTypes();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace fw;
  TestWorld world;
  test::Journal().clear();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Scene first = SceneManager::CreateTemplateScene("First");
  SceneFileResult read = SceneFile::ReadText(text, "fuzz.json", first);
  if (read.ok != read.error.empty()) Fail("the result and its message disagree", read.error);
  if (!read.ok) {
    if (first.rootCount() != 0) Fail("a failed read left objects behind", read.error);
    return 0;
  }

  const std::string written = SceneFile::WriteText(read.roots);
  Scene second = SceneManager::CreateTemplateScene("Second");
  SceneFileResult again = SceneFile::ReadText(written, "written.json", second);
  if (!again.ok) Fail("written text does not read back", again.error + "\n" + written);
  const std::string rewritten = SceneFile::WriteText(again.roots);
  if (rewritten != written)
    Fail("writing what was read changes the text", written + "\n---\n" + rewritten);

  for (GameObject* root : again.roots)
    Instantiate(root);
  world.Tick();
  return 0;
}
