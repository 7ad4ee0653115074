// Scene and template files: building, references, templates with a parent,
// strict errors, scene changes at the end of the frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using testing::HasSubstr;

TEST(SceneLoad, BuildsObjectsWithFieldsAndReferences) {
  Harness h;
  h.load("Basic");
  Object* camera = h.find("Main Camera");
  ASSERT_NE(camera, nullptr);
  // A forward y of -0.866 is minus the sine of 60 degrees: the camera looks steeply down.
  EXPECT_NEAR(camera->transform().forward().y, -0.866f, 1e-3f);
  Probe* p = camera->get<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->label, "camera");
  // A reference to an inactive object resolves even though finds do not see it.
  EXPECT_EQ(p->target.get(), h.world().roots()[1]->child("MenuPause"));
  EXPECT_EQ(h.world().findAllWithTag("Arbres").size(), 2u);
  EXPECT_EQ(h.world().sceneName(), "Basic");
}

TEST(SceneLoad, TemplateWithAParentAndOverrides) {
  Harness h;
  h.load("Basic");
  Object* hero = h.find("Hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->tag(), "Unit");  // from the base
  EXPECT_EQ(hero->layer(), 8);
  Probe* p = hero->get<Probe>();
  // Three layers meet in this one component: the base template, the child template over it, and
  // the scene over both. Each layer replaces only the fields it names, so label, count and the
  // untouched fields can come from different files.
  EXPECT_EQ(p->label, "warrior");  // the child template's override
  EXPECT_FLOAT_EQ(p->speed, 5.0f);
  EXPECT_EQ(p->count, 7);  // the scene's override
  EXPECT_THAT(p->numbers, testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(p->target.get(), hero->child("SelectedIndicator"));  // relative, from the base
  LateProbe* late = hero->get<LateProbe>();
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->target.get(), hero->child("Ombre"));  // "/" is the template's root
  EXPECT_FLOAT_EQ(hero->child("Ombre")->transform().localScale().x, 2.0f);
  EXPECT_NE(hero->child("Orc006"), nullptr);
  EXPECT_FALSE(hero->child("SelectedIndicator")->activeSelf());
  EXPECT_FLOAT_EQ(hero->transform().position().x, 10.0f);
}

TEST(SceneLoad, TemplatesInstantiateAtRunTime) {
  Harness h;
  Template t = Template::load("Test/Warrior");
  EXPECT_EQ(Template::load("Test/Warrior"), t);  // cached
  // Turning 90 degrees about y takes the forward axis from +z to +x, which is what the check on
  // forward().x relies on.
  Object& a = h.world().instantiate(t, {1, 0, 2}, eulerToQuat({0, 90, 0}));
  Object& b = h.world().instantiate(t);
  EXPECT_EQ(a.name(), "Warrior");
  EXPECT_NEAR(a.transform().forward().x, 1.0f, 1e-4f);
  // Each copy's reference must lead to an object of its own. References resolved once for the
  // template and then shared would make the two equal.
  EXPECT_NE(a.get<Probe>()->target.get(), b.get<Probe>()->target.get());
}

TEST(SceneLoad, CreationHooksOfASceneAllRunBeforeAnyStart) {
  Harness h;
  journal().clear();
  h.load("Basic");
  h.step();
  const auto& j = journal();
  // lastCreate keeps the highest index seen and firstStart the lowest, which is why the latter
  // begins at the size of the journal. The suffix match takes in lines of any label.
  size_t lastCreate = 0, firstStart = j.size();
  for (size_t i = 0; i < j.size(); ++i) {
    if (j[i].ends_with(":create")) lastCreate = i;
    if (j[i].ends_with(":start")) firstStart = std::min(firstStart, i);
  }
  EXPECT_GT(lastCreate, 0u);
  EXPECT_LT(lastCreate, firstStart);
}

TEST(SceneLoad, ChangesAtTheEndOfTheFrameAndKeepsObjectsKeptAlive) {
  Harness h;
  h.load("Keep");
  h.world().keepAlive(*h.find("Music"));
  Ref<Object> local = h.find("Local");
  h.step();
  // Only asks for the change; the next step() carries it out. Music then survives beside the new
  // scene's objects, whereas Local, which was not kept alive, is gone.
  h.world().loadScene("Basic");
  EXPECT_TRUE(local);  // not before the end of the frame
  h.step();
  EXPECT_FALSE(local);
  EXPECT_NE(h.find("Music"), nullptr);
  EXPECT_NE(h.find("Hero"), nullptr);
  // The change falls at the end of the frame, after its time was counted, so the new scene's clock
  // still reads zero and first moves with the following step.
  EXPECT_FLOAT_EQ(h.world().time().timeSinceLevelLoad(), 0.0f);
  h.step();
  EXPECT_GT(h.world().time().timeSinceLevelLoad(), 0.0f);
}

// Writes scene and template files into folders of the test's own.
class BadScene : public testing::Test {
 protected:
  struct Case {
    const char* json;
    const char* expected;  // a fragment of the error, or "loaded"
  };

  BadScene() {
    Assets::addSceneFolder(folder.path() / "scenes");
    Assets::addResourceFolder(folder.path() / "resources");
  }
  void write(const std::string& json) {
    std::filesystem::create_directories(folder.path() / "scenes");
    // The same file is overwritten for each case. The stream is a temporary, so it is flushed and
    // closed at the end of this statement, before the load reads the file.
    std::ofstream(folder.path() / "scenes/Broken.json") << json;
  }
  void writeTemplate(const std::string& path, const std::string& json) {
    const auto file = folder.path() / "resources" / (path + ".json");
    // A template name may contain a slash: "Bad/Big" goes to resources/Bad/Big.json, so the folder
    // in between has to be made first.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }
  void expectErrors(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.json);
      // All cases run in the one world of the fixture, one after another, so a failed load must
      // leave it fit for the next. Matching a fragment keeps the temporary folder's path out of
      // the expected text.
      EXPECT_THAT(loadError(c.json), HasSubstr(c.expected));
    }
  }
  // Success is returned as the text "loaded", so good and bad input go through the same matcher.
  // Only LoadError is caught; another exception escapes and fails the test.
  std::string loadError(const std::string& json) {
    write(json);
    try {
      h.load("Broken");
    } catch (const LoadError& e) {
      return e.what();
    }
    return "loaded";
  }
  Harness h;
  TempDir folder;
};

TEST_F(BadScene, ErrorsNameTheFileTheObjectAndTheField) {
  // The row that expects "loaded" is the counterpart to the "/Nowhere" one: a path from the
  // scene's root that does exist is accepted, even when an object refers to itself.
  const Case cases[] = {
      {R"({"objects":[{"name":"A","children":[{"name":"B","components":{"Probe":{"speedd":1}}}]}]})",
       "scenes/Broken.json: /A/B: Probe: unknown field \"speedd\""},
      {R"({"objects":[{"name":"A","components":{"Prob":{}}}]})",
       "scenes/Broken.json: /A: unknown component type \"Prob\""},
      {R"({"objects":[{"name":"A","components":{"Probe":{"speed":"fast"}}}]})",
       "scenes/Broken.json: /A: Probe.speed: expected a number, found a string"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"count":1.5}}}]})",
       "/A: Probe.count: expected a whole number"},
      {R"({"objects":[{"name":"A","colour":1}]})", "/A: unknown key \"colour\""},
      {R"({"objects":[{"name":"A","components":{"Probe":{"target":"/Nowhere"}}}]})",
       "/A: Probe.target: no object at \"/Nowhere\""},
      {R"({"objects":[{"name":"A","components":{"LateProbe":{"target":"/A"}}}]})", "loaded"},
      {R"({"objects":[{"template":"Test/Missing"}]})", "no template \"Test/Missing\""},
      {R"({"objects":[{"template":"Test/SelfParent"}]})", "template is its own parent"},
      {R"({"objects":[{"name":"A","layer":40}]})", "/A: layer: layer must be 0 to 31"},
      {R"({"objects":[], "extra": 1})", "scenes/Broken.json: unknown key \"extra\""},
      {R"({"objects":[)", "scenes/Broken.json: not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_THAT(loadError(c.json), HasSubstr(c.expected));
  }
}

TEST_F(BadScene, NumbersOutOfRangeNameTheObjectAndTheField) {
  // The template gives no name, so the error must take "Big" from the last part of its path, and
  // must name the template's file instead of the scene that uses it.
  writeTemplate("Bad/Big", R"({"components":{"Probe":{"speed":1e999}}})");
  // Three limits are tried. 1e999 exceeds a double, whose maximum is about 1.8e308; 1e300 fits a
  // double but not a float, which ends at 3.4028235e38, the value that still loads. Integers must
  // fit 32 bits: -2147483649 is one too low, while both extremes, 2147483647 and -2147483648, are
  // accepted.
  expectErrors({
      // Beyond any double: the parser alone sees these.
      {R"({"objects":[{"name":"A","components":{"Probe":{"speed":1e999}}}]})",
       "scenes/Broken.json: /A: Probe.speed: number out of range"},
      {R"({"objects":[{"components":{"Probe":{"speed":-1e999}},"name":"A"}]})",
       "scenes/Broken.json: /A: Probe.speed: number out of range"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"numbers":[1,1e999]}}}]})",
       "/A: Probe.numbers[1]: number out of range"},
      {R"({"objects":[{"name":"A","children":[{"name":"B","transform":{"position":[0,1e999,0]}}]}]})",
       "/A/B: transform.position[1]: number out of range"},
      {R"({"objects":[{"name":"A","children":[{"template":"Bad/Big"}]}]})",
       "resources/Bad/Big.json: /Big: Probe.speed: number out of range"},
      // Beyond the field's type.
      {R"({"objects":[{"name":"A","components":{"Probe":{"speed":1e300}}}]})",
       "/A: Probe.speed: number out of range"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"offset":[0,-1e300,0]}}}]})",
       "/A: Probe.offset: number out of range"},
      {R"({"objects":[{"name":"A","transform":{"rotation":[0,0,1e39]}}]})",
       "/A: transform.rotation: number out of range"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"speed":3.4028235e38}}}]})", "loaded"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"count":1e10}}}]})",
       "/A: Probe.count: integer out of range"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"count":10000000000}}}]})",
       "/A: Probe.count: integer out of range"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"count":18446744073709551615}}}]})",
       "/A: Probe.count: integer out of range"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"count":-1e20}}}]})",
       "/A: Probe.count: integer out of range"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"numbers":[1,-2147483649]}}}]})",
       "/A: Probe.numbers: integer out of range"},
      {R"({"objects":[{"name":"A","components":{"Probe":{"numbers":[2147483647,-2147483648]}}}]})",
       "loaded"},
  });
}

TEST_F(BadScene, ADuplicateKeyAnywhereIsALoadError) {
  writeTemplate("Bad/Dup", R"({"tag":"a","children":[{"name":"C"}],"tag":"b"})");
  // The repeats sit at different depths, and each message gives the path down to the object that
  // holds the two keys. In the numbers row the list holds an object where integers belong, yet the
  // duplicate is what gets reported, so that check has to come before the one on the field's type.
  expectErrors({
      {R"({"objects":[],"objects":[]})", "scenes/Broken.json: duplicate key \"objects\""},
      {R"({"objects":[{"name":"A","tag":"x","tag":"y"}]})",
       "scenes/Broken.json: /A: duplicate key \"tag\""},
      {R"({"objects":[{"name":"A","components":{"Probe":{"speed":1,"speed":2}}}]})",
       "scenes/Broken.json: /A: Probe: duplicate key \"speed\""},
      {R"({"objects":[{"name":"A","components":{"Probe":{},"Probe":{}}}]})",
       "scenes/Broken.json: /A: components: duplicate key \"Probe\""},
      {R"({"objects":[{"name":"A","children":[{"transform":{"scale":[1,1,1],"scale":[2,2,2]},"name":"B"}]}]})",
       "scenes/Broken.json: /A/B: transform: duplicate key \"scale\""},
      {R"({"objects":[{"name":"A","components":{"Probe":{"numbers":[{"a":1,"a":2}]}}}]})",
       "scenes/Broken.json: /A: Probe.numbers[0]: duplicate key \"a\""},
      {R"({"objects":[{"template":"Test/Warrior","childOverrides":{"Ombre":{"tag":"a","tag":"b"}}}]})",
       "scenes/Broken.json: /Warrior/Ombre: duplicate key \"tag\""},
      {R"({"objects":[{"name":"A","children":[{"template":"Bad/Dup"}]}]})",
       "resources/Bad/Dup.json: /Dup: duplicate key \"tag\""},
  });
}

TEST_F(BadScene, ErrorsNameTheObjectWhereverItsNameStands) {
  // Keys in a JSON object have no meaningful order, so the name must be known before anything else
  // in the object is reported. Without a name, the last part of the template's path stands in,
  // giving "/A/Missing".
  expectErrors({
      {R"({"objects":[{"components":{"Probe":{"speedd":1}},"name":"A"}]})",
       "scenes/Broken.json: /A: Probe: unknown field \"speedd\""},
      {R"({"objects":[{"children":[{"name":"B","colour":1}],"name":"A"}]})",
       "scenes/Broken.json: /A/B: unknown key \"colour\""},
      // A missing template names the object that asks for it.
      {R"({"objects":[{"name":"A","children":[{"name":"B","template":"Test/Missing"}]}]})",
       "scenes/Broken.json: /A/B: no template \"Test/Missing\""},
      {R"({"objects":[{"name":"A","children":[{"template":"Test/Missing","name":"B"}]}]})",
       "scenes/Broken.json: /A/B: no template \"Test/Missing\""},
      {R"({"objects":[{"name":"A","children":[{"template":"Test/Missing"}]}]})",
       "scenes/Broken.json: /A/Missing: no template \"Test/Missing\""},
  });
}

TEST_F(BadScene, AFailedLoadLeavesNothingHalfBuilt) {
  // The first object is valid and the second fails on an unknown field, so the error comes when
  // part of the scene has been accepted. After one more step the world must be empty.
  loadError(R"({"objects":[{"name":"Good"},{"name":"Bad","components":{"Probe":{"x":1}}}]})");
  h.step();
  EXPECT_EQ(h.find("Good"), nullptr);
  EXPECT_EQ(h.world().objectCount(), 0u);
}

TEST_F(BadScene, AnUnparsableSceneKeepsTheOldOne) {
  h.load("Keep");
  // Three failures follow each other: text that does not parse, valid JSON without the list of
  // objects, and a scene that does not exist. Each must be noticed before the current scene is
  // given up, so Local stays findable.
  EXPECT_THAT(loadError("{"), HasSubstr("not valid JSON"));
  EXPECT_NE(h.find("Local"), nullptr);
  EXPECT_THAT(loadError("{}"), HasSubstr("\"objects\" must be a list"));
  EXPECT_THROW(h.load("NoSuchScene"), LoadError);
  EXPECT_NE(h.find("Local"), nullptr);
}

}  // namespace
}  // namespace eng::test
