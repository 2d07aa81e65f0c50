// Resources: templates by path from files and from providers, cached, never leaving content/.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "../prefs/TempFolder.h"
#include "ContentFixture.h"
#include "platform/content/ContentRoot.h"
#include "platform/content/Instantiate.h"
#include "platform/content/Resources.h"

namespace fw::test {
namespace {

using fw::testing::TempFolder;

// Checks loading templates by path: where a template comes from, how long it stays cached, which
// paths are refused and how the content root is chosen. Several tests point the content root at a
// temporary folder and write JSON there, so they can change a file between loads. Others register
// providers that build the template in code and record the names they were asked for. Failed loads
// return null, and the tests find the reason in the log.
class ResourcesTest : public ContentTest {};

// The name is pasted into the JSON unescaped, so it must hold no quotes or backslashes. The text
// has exactly one root object, as a template file requires.
std::string MarkerTemplate(const std::string& name, int value) {
  return R"({"objects": [{"name": ")" + name +
         R"(", "components": [{"type": "Marker", "fields": {"value": )" + std::to_string(value) +
         "}}]}]}";
}

TEST_F(ResourcesTest, AFileTemplateIsReadOnceAndNeverRuns) {
  GameObject* crate = Resources::Load("templates/Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->name(), "Crate");
  EXPECT_EQ(crate->GetComponent<Marker>()->value, 5);
  EXPECT_TRUE(crate->scene().isTemplate());
  // The same pointer comes back, so the second load did not build a second template.
  EXPECT_EQ(Resources::Load("templates/Crate"), crate);
  EXPECT_TRUE(Resources::IsLoaded("templates/Crate"));
  // Two frames pass with the template loaded, yet its recorder logs nothing and Find does not see
  // it. The clone made below is what first fills the journal.
  world_.Run(2);
  EXPECT_TRUE(Journal().empty());
  EXPECT_EQ(GameObject::Find("Crate"), nullptr);

  GameObject* clone = Instantiate(crate);
  EXPECT_EQ(GameObject::Find("Crate"), clone);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"crate:create", "crate:enable"}));
}

TEST_F(ResourcesTest, TheCacheHoldsUntilUnloaded) {
  TempFolder folder;
  SetContentRoot(folder.path());
  const std::string file = folder.File("Sign.json");
  TempFolder::WriteText(file, MarkerTemplate("Sign", 1));
  GameObject* first = Resources::Load("Sign");
  ASSERT_NE(first, nullptr);
  TempFolder::WriteText(file, MarkerTemplate("Sign", 2));
  // The file already says 2, but the cached template still answers 1 until it is unloaded.
  EXPECT_EQ(Resources::Load("Sign")->GetComponent<Marker>()->value, 1);

  Resources::Unload("Sign");
  EXPECT_FALSE(Resources::IsLoaded("Sign"));
  EXPECT_EQ(Resources::Load("Sign")->GetComponent<Marker>()->value, 2);
  TempFolder::WriteText(file, MarkerTemplate("Sign", 3));
  Resources::UnloadAll();
  EXPECT_EQ(Resources::Load("Sign")->GetComponent<Marker>()->value, 3);
}

TEST_F(ResourcesTest, ProvidersMakeTemplatesForTheirPrefix) {
  std::vector<std::string> asked;
  auto provider = [&asked](const char* who) {
    return [&asked, who](std::string_view name, Scene into) -> GameObject* {
      asked.push_back(std::string(who) + ":" + std::string(name));
      // The name is recorded before this refusal, so "cars:Nothing" still appears in the list
      // checked below.
      if (name == "Nothing") return nullptr;
      GameObject* car = GameObject::Create(std::string(name), into);
      GameObject* wheel = GameObject::Create("FL rb", into);
      wheel->transform()->SetParent(car->transform(), false);
      car->AddComponent<Everything>()->target = wheel;
      return car;
    };
  };
  Resources::AddProvider("CARS/", provider("cars"));
  // Both prefixes match "CARS/Special/Limo", and the longer one must win.
  Resources::AddProvider("CARS/Special/", provider("special"));

  GameObject* buggy = Resources::Load("CARS/Buggy");
  ASSERT_NE(buggy, nullptr);
  EXPECT_EQ(buggy->name(), "Buggy");
  EXPECT_TRUE(buggy->scene().isTemplate());
  EXPECT_EQ(Resources::Load("CARS/Buggy"), buggy);
  EXPECT_NE(Resources::Load("CARS/Special/Limo"), nullptr);
  EXPECT_EQ(Resources::Load("CARS/Nothing"), nullptr);
  // The prefix is cut off before the provider is called. Buggy was loaded twice but appears once,
  // because the second load came from the cache.
  EXPECT_EQ(asked, (std::vector<std::string>{"cars:Buggy", "special:Limo", "cars:Nothing"}));
  EXPECT_TRUE(Logged("no template \"CARS/Nothing\""));

  // A template made in code clones like one read from a file.
  GameObject* car = Instantiate(buggy);
  // The clone's reference must lead to its own wheel and not to the wheel inside the template.
  EXPECT_EQ(car->GetComponent<Everything>()->target.get(),
            car->transform()->GetChild(0)->gameObject());

  Resources::RemoveProvider("CARS/Special/");
  // Limo is still cached, so without this the next load would not ask a provider. With the longer
  // prefix gone, "CARS/" matches and receives "Special/Limo".
  Resources::UnloadAll();
  Resources::Load("CARS/Special/Limo");
  EXPECT_EQ(asked.back(), "cars:Special/Limo");
}

TEST_F(ResourcesTest, APathThatLeavesTheContentFolderIsRefused) {
  TempFolder outside;
  TempFolder::WriteText(outside.File("Secret.json"), MarkerTemplate("Secret", 1));
  TempFolder content;
  SetContentRoot(content.path());
  std::filesystem::create_symlink(outside.path(), content.File("escape"));
  bool providerAsked = false;
  // The empty prefix covers all paths, so this provider would be asked if a bad path got as far as
  // the lookup.
  Resources::AddProvider("", [&](std::string_view, Scene) -> GameObject* {
    providerAsked = true;
    return nullptr;
  });

  const std::string secret = outside.path() + "/Secret";
  // Paths carry no ".json", which loading adds. The explicit length 7 keeps the NUL inside the
  // string; without it the string would end after "cars".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {secret, "is absolute"},
      {"../" + std::filesystem::path(outside.path()).filename().string() + "/Secret", "\"..\""},
      {"cars/../../Secret", "\"..\""},
      {std::string("cars\0/x", 7), "NUL"},
      {"cars\\..\\Secret", "backslash"},
      {"escape/Secret", "leads out of the content folder"},
      {"", "is empty"},
  };
  for (const auto& [path, reason] : cases) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Resources::Load(path), nullptr);
    EXPECT_TRUE(Logged(reason));
  }
  EXPECT_FALSE(providerAsked);
  EXPECT_TRUE(Logged("refused"));
}

TEST_F(ResourcesTest, AMissingOrBrokenTemplateIsNullWithALogLine) {
  EXPECT_EQ(Resources::Load("templates/Nowhere"), nullptr);
  EXPECT_TRUE(Logged("templates/Nowhere.json: no such file"));
  TempFolder folder;
  SetContentRoot(folder.path());
  TempFolder::WriteText(folder.File("Two.json"), R"({"objects": [{"name": "A"}, {"name": "B"}]})");
  EXPECT_EQ(Resources::Load("Two"), nullptr);
  EXPECT_TRUE(Logged("Two.json: a template holds exactly one root object, not 2"));
}

TEST(ContentRootTest, TheSetterWinsOverTheEnvironmentWhichWinsOverTheDefault) {
  // An empty path clears the setter, so the lookup falls back to the environment and then to the
  // default. The variable is changed between calls, which shows that it is not read just once.
  SetContentRoot({});
  unsetenv("FLIPWHEEL_CONTENT");
  EXPECT_EQ(ContentRoot(), std::filesystem::path(FW_SOURCE_DIR) / "content");
  setenv("FLIPWHEEL_CONTENT", "/opt/flipwheel/content", 1);
  EXPECT_EQ(ContentRoot(), "/opt/flipwheel/content");
  SetContentRoot("/tmp/elsewhere");
  EXPECT_EQ(ContentRoot(), "/tmp/elsewhere");
  // This test has no fixture to tidy up after it, and the environment belongs to the whole
  // process, so both settings are cleared here.
  SetContentRoot({});
  unsetenv("FLIPWHEEL_CONTENT");
}

}  // namespace
}  // namespace fw::test
