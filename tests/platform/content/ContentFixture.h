#pragma once
// The content tests' fixture: a fresh world, the test types, the fixture files as the content
// folder, and the errors logged meanwhile.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ContentTestTypes.h"
#include "platform/core/TestWorld.h"

namespace fw::test {

/// The folder of fixture files used as the content folder.
std::string FixtureContent();

/// A fresh world, the test types, the fixture content folder and the errors logged meanwhile.
class ContentTest : public ::testing::Test {
 protected:
  ContentTest();
  ~ContentTest() override;

  /// Error lines logged since the test began.
  const std::vector<std::string>& errors() const { return errors_; }
  bool Logged(std::string_view part) const;

  TestWorld world_;

 private:
  std::vector<std::string> errors_;
  int sink_ = 0;
};

}  // namespace fw::test
