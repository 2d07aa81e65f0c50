// The registry sweep (TypeRoundTrip.h): the content test types, which hold every field kind,
// come back whole; types with a fault in their registration are named with the field.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>

#include "ContentFixture.h"
#include "TypeRoundTrip.h"

namespace fw::test {
namespace {

// One fault each, of the kinds the sweep is there to find.

/// A property whose setter drops what it is given.
class DroppingSetter : public Behaviour {
 public:
  float level() const { return level_; }
  // Ignoring the argument leaves level_ at 1, so when the sweep sets 0.5 it reads back 1, which is
  // the fault text expected below.
  void SetLevel(float) {}
  static void Reflect(TypeBuilder<DroppingSetter>& t) {
    t.Property("level", &DroppingSetter::level, &DroppingSetter::SetLevel);
  }

 private:
  float level_ = 1.0f;
};

/// A reference behind a setter: a clone keeps the original's target.
class RefBehindSetter : public Behaviour {
 public:
  static void Reflect(TypeBuilder<RefBehindSetter>& t) {
    t.Property(
        "target", [](const RefBehindSetter& r) { return r.target_; },
        [](RefBehindSetter& r, const Ref<GameObject>& target) { r.target_ = target; });
  }

 private:
  Ref<GameObject> target_;
};

/// A value whose text form does not read back ("n=7" written, only "7" read).
struct Code {
  int n = 0;
};

class UnreadableText : public Behaviour {
 public:
  Code code;
  // Code has no reflected members of its own; its text form comes from the ReflectCustom
  // specialization below.
  static void Reflect(TypeBuilder<UnreadableText>& t) { t.Field("code", &UnreadableText::code); }
};

}  // namespace
}  // namespace fw::test

// A specialization must be declared in a namespace that encloses the primary template, so fw::test
// is closed here and reopened after it.
template <>
struct fw::ReflectCustom<fw::test::Code> {
  static std::string ToText(const fw::test::Code& c) { return "n=" + std::to_string(c.n); }
  // Succeeds only when the number takes up the whole text: "7" gives 7, "7x" stops early and
  // fails, and "n=7" fails at the first letter and leaves c.n as it was.
  static bool FromText(fw::test::Code& c, std::string_view text) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), c.n);
    return ec == std::errc() && end == text.data() + text.size();
  }
};

namespace fw::test {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

RoundTripSetup ContentSetup() {
  RoundTripSetup s;
  // A custom type needs a sample value from the setup, or its field is reported as a fault. "7" is
  // the form FromText accepts, not the "n=7" that ToText writes, so the failure shows up in the
  // written file.
  s.customValues = {{&ValueTypeOf<Plate>(), "XYZ"}, {&ValueTypeOf<Code>(), "7"}};
  return s;
}

class ContentTypeRoundTrip : public ContentTest,
                             public ::testing::WithParamInterface<std::string> {};

TEST_P(ContentTypeRoundTrip, EveryFieldComesBackFromACloneAndAFile) {
  const TypeInfo* type = TypeRegistry::Find(GetParam());
  ASSERT_NE(type, nullptr);
  const RoundTripResult r = CheckRoundTrip(*type, ContentSetup());
  EXPECT_THAT(r.faults, IsEmpty());
  // A skipped field would otherwise pass unnoticed, since it gives no fault.
  EXPECT_THAT(r.skipped, IsEmpty());
}

// gtest builds this list while registering tests, before any fixture exists, and needs unique
// names made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Registered, ContentTypeRoundTrip,
                         ::testing::ValuesIn(TypesRegisteredBy([] { RegisterContentTestTypes(); })),
                         [](const auto& info) { return TestNameOf(info.param); });

class TypeRoundTripTest : public ContentTest {};

TEST_F(TypeRoundTripTest, FaultsNameTheTypeAndTheField) {
  RegisterType<DroppingSetter>();
  RegisterType<RefBehindSetter>();
  RegisterType<UnreadableText>();
  struct Case {
    const char* type;
    bool withValues;
    const char* fault;
  };
  // UnreadableText runs twice, with and without a sample value, and fails differently. For
  // RefBehindSetter both paths read the same, so only "outside the tree" tells the original's
  // target from the clone's.
  const Case cases[] = {
      {"DroppingSetter", true,
       "DroppingSetter, field level: the property does not keep what it is given: set 0.5, "
       "reads 1"},
      {"RefBehindSetter", true,
       "RefBehindSetter, field target: the clone has outside the tree: Root/Target target, "
       "expected Root/Target target"},
      {"UnreadableText", true, "UnreadableText: the written file does not read back"},
      {"UnreadableText", false, "UnreadableText, field code: no value of the custom type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const RoundTripResult r = CheckRoundTrip(*TypeRegistry::Find(c.type),
                                             c.withValues ? ContentSetup() : RoundTripSetup{});
    // Stops here on an empty list, because the next line reads its first entry.
    ASSERT_FALSE(r.faults.empty());
    EXPECT_THAT(r.faults[0], HasSubstr(c.fault));
  }
}

TEST_F(TypeRoundTripTest, SkippedFieldsAreListedWithTheirReasonAndLeftAlone) {
  RoundTripSetup setup = ContentSetup();
  // A dotted path skips one nested member: spring is still checked without its damper, while plate
  // is left out whole.
  setup.skips = {{"Everything", "spring.damper", "a reason"}, {"Everything", "plate", "another"}};
  const RoundTripResult r = CheckRoundTrip(*TypeRegistry::Find("Everything"), setup);
  EXPECT_THAT(r.faults, IsEmpty());
  EXPECT_THAT(r.skipped, ::testing::ElementsAre("Everything, field spring.damper: a reason",
                                                "Everything, field plate: another"));
  EXPECT_THAT(r.checked, ::testing::Contains("spring"));
  EXPECT_THAT(r.checked, ::testing::Not(::testing::Contains("plate")));
}

}  // namespace
}  // namespace fw::test
