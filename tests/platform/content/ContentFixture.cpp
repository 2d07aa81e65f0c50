/*
 * Prepares the state each content test starts from and undoes it afterwards. Errors are collected
 * only once the sink is added, after the types and the content folder are set.
 */
#include "ContentFixture.h"

#include "platform/content/ContentRoot.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"

namespace fw::test {

std::string FixtureContent() {
  return std::string(FW_SOURCE_DIR) + "/tests/fixtures/content";
}

ContentTest::ContentTest() {
  RegisterContentTestTypes();
  Journal().clear();
  SetContentRoot(FixtureContent());
  sink_ = Log::AddSink([this](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors_.emplace_back(text);
  });
}

ContentTest::~ContentTest() {
  // The sink's lambda holds this, so it goes before errors_ is destroyed.
  Log::RemoveSink(sink_);
  Resources::Reset();
  SetContentRoot({});
}

bool ContentTest::Logged(std::string_view part) const {
  for (const std::string& line : errors_) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace fw::test
