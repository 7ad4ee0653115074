// Buttons pressed through the input layer: a click runs the bound operations
// once, in the interface pass; greyed, hidden and half-missed buttons do not.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/ui/UiProbe.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Plays every queued gesture, then one more frame.
void play(Harness& h, const InputInjector& in) {
  // The limit of 600 frames ends the loop even if the queue never runs dry.
  for (int i = 0; i < 600 && !in.idle(); ++i) h.step();
  h.step();
}

// Dereferences without a check, so the scene must be loaded and its Logic object still alive.
UiProbe& probe(Harness& h) {
  return *h.component<UiProbe>("Logic");
}

// Returns the colour as drawn, with any button tint applied, from the first image item that
// belongs to the object. The path must exist.
glm::vec4 drawnColor(Harness& h, const char* path) {
  const int id = h.find(path)->instanceId();
  for (const UiDrawItem& item : UiSystem::of(h.world()).drawList())
    if (item.objectId == id && item.kind == UiDrawItem::Kind::Image) return item.color;
  // Does not stop the test; the impossible colour returned below makes the caller's comparison
  // fail as well.
  ADD_FAILURE() << path << " is not drawn";
  return glm::vec4(-1.0f);
}

TEST(Button, ClickRunsItsOperationOnceWithItsArgumentInTheInterfacePass) {
  Harness h;
  h.load("UiMenu");
  InputInjector in(h.world());
  in.click({280, 240});  // on the label, inside BtnHit
  play(h, in);
  // Extra frames would reveal a click that runs its operation again.
  h.step(5);
  // Each entry records the operation, its argument and the pass in which it ran.
  EXPECT_THAT(probe(h).calls, ElementsAre("Show(7)@interface"));
  EXPECT_EQ(h.component<Text>("Canvas/Back/BtnHit/Label")->text, "7");

  // A bool argument, bound from the scene file.
  in.click({700, 420});
  play(h, in);
  EXPECT_FALSE(probe(h).flag);
  // The list keeps growing through the test, so the first call is still in it.
  EXPECT_THAT(probe(h).calls, ElementsAre("Show(7)@interface", "SetFlag(false)@interface"));
}

TEST(Button, PressAndReleaseMustBothLandOnTheButton) {
  const glm::vec2 on{280, 240}, alsoOn{330, 260}, off{20, 20};
  struct Case {
    const char* gesture;
    // Only queues the gesture; the free function of the same name then runs the frames that carry
    // it out.
    std::function<void(InputInjector&)> play;
    size_t calls;
  } cases[] = {
      {"mouse click", [&](InputInjector& in) { in.click(on); }, 1},
      {"finger tap", [&](InputInjector& in) { in.tap(on); }, 1},
      {"two clicks", [&](InputInjector& in) { in.click(on).wait(2).click(on); }, 2},
      {"drag inside it", [&](InputInjector& in) { in.mouseDrag(on, alsoOn, 4); }, 1},
      {"drag off it", [&](InputInjector& in) { in.mouseDrag(on, off, 4); }, 0},
      {"drag onto it", [&](InputInjector& in) { in.mouseDrag(off, on, 4); }, 0},
      {"finger dragged off it", [&](InputInjector& in) { in.drag(on, off, 3); }, 0},
      {"secondary button", [&](InputInjector& in) { in.click(on, 1); }, 0},
      {"a hidden panel's button",
       [&](InputInjector& in) {
         in.click({100, 60});
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gesture);
    // A new world for each case, so the count of calls starts at zero.
    Harness h;
    h.load("UiMenu");
    InputInjector in(h.world());
    c.play(in);
    play(h, in);
    EXPECT_EQ(probe(h).calls.size(), c.calls);
  }
}

TEST(Button, GreyedButtonIgnoresPressesAndLooksDimmed) {
  Harness h;
  h.load("UiMenu");
  UiSystem& ui = UiSystem::of(h.world());
  Button* grey = h.component<Button>("Canvas/BtnGrey");
  InputInjector in(h.world());

  in.click({100, 420});
  play(h, in);
  EXPECT_TRUE(probe(h).calls.empty());
  // The tint is multiplied in component by component when drawing. The image's own colour stays as
  // it was, so nothing has to be restored once the button is usable again.
  EXPECT_EQ(drawnColor(h, "Canvas/BtnGrey"),
            glm::vec4(0.2f, 0.6f, 1.0f, 1.0f) * grey->disabledTint);
  EXPECT_EQ(h.component<Image>("Canvas/BtnGrey")->color, glm::vec4(0.2f, 0.6f, 1.0f, 1.0f));
  in.moveMouse({100, 420});
  h.step(2);
  EXPECT_TRUE(ui.isPointerOverControl());  // greyed, it still keeps the press from the world

  // Made usable, it works; while held it shows its pressed tint.
  grey->interactable = true;
  // No frame has run since the change: the draw list reflects the button's present state.
  EXPECT_EQ(drawnColor(h, "Canvas/BtnGrey"), glm::vec4(0.2f, 0.6f, 1.0f, 1.0f));
  in.hold({100, 420}, 0.2f);
  // Three frames must fit within the 0.2 second hold, so that the button is still down for the
  // checks.
  h.step(3);
  EXPECT_TRUE(grey->pressed());
  EXPECT_EQ(ui.pressedButton(), grey);
  EXPECT_EQ(drawnColor(h, "Canvas/BtnGrey"), glm::vec4(0.2f, 0.6f, 1.0f, 1.0f) * grey->pressedTint);
  play(h, in);
  EXPECT_FALSE(grey->pressed());
  EXPECT_THAT(probe(h).calls, ElementsAre("Show(5)@interface"));

  // Greyed while held: the release does nothing.
  in.hold({100, 420}, 0.2f);
  h.step(3);
  // Being usable when pressed is not enough; the release checks again. The count below stays at
  // the one call from the earlier hold.
  grey->interactable = false;
  play(h, in);
  EXPECT_EQ(probe(h).calls.size(), 1u);
}

// A button's tint reaches images at any depth below it, here through Frame to Icon, and follows
// the button from greyed to usable to pressed.
TEST(Button, TheImagesBelowAButtonTakeItsTint) {
  Harness h;
  h.load("UiMenu");
  Button* grey = h.component<Button>("Canvas/BtnGrey");
  InputInjector in(h.world());
  const glm::vec4 icon{1.0f, 0.5f, 0.25f, 1.0f};  // two levels down, with no button of its own

  h.step();
  EXPECT_EQ(drawnColor(h, "Canvas/BtnGrey/Frame/Icon"), icon * grey->disabledTint);
  grey->interactable = true;
  EXPECT_EQ(drawnColor(h, "Canvas/BtnGrey/Frame/Icon"), icon);
  in.hold({100, 420}, 0.2f);
  h.step(3);
  EXPECT_EQ(drawnColor(h, "Canvas/BtnGrey/Frame/Icon"), icon * grey->pressedTint);
  play(h, in);
  // Images elsewhere keep their own colour.
  EXPECT_EQ(drawnColor(h, "Canvas/Front/FrontChild"), glm::vec4(1.0f));
}

TEST(Button, AFailingOperationDoesNotStopTheOthers) {
  Harness h;
  h.load("UiMenu");
  LogCapture log;
  InputInjector in(h.world());
  in.click({100, 300});
  play(h, in);
  // The failing operation is recorded as well, which shows that it did run before the second one.
  EXPECT_THAT(probe(h).calls, ElementsAre("Fail()@interface", "Show(3)@interface"));
  // The log line names the event, the operation and the text of the exception.
  EXPECT_TRUE(log.contains("Button#onClick failed: UiProbe.Fail: no gold"));
}

TEST(Button, BindingsMadeInCode) {
  Harness h;
  h.load("UiMenu");
  Button* b = h.component<Button>("Canvas/Front");
  // Makes sure the object has no button from the scene, so the calls below can only come from the
  // bindings added here.
  ASSERT_EQ(b, nullptr);
  b = &h.find("Canvas/Front")->add<Button>();
  b->addOnClick(probe(h), "Show", 42);
  // From code, the integer 0 is accepted for a bool operation and arrives as false. A scene file
  // is stricter: there a number for SetFlag is a load error.
  b->addOnClick(probe(h), "SetFlag", 0);
  // An unknown operation is refused when it is bound, not when the button is clicked.
  EXPECT_THROW(b->addOnClick(probe(h), "Nothing"), std::invalid_argument);
  InputInjector in(h.world());
  in.tap({500, 240});
  play(h, in);
  EXPECT_THAT(probe(h).calls, ElementsAre("Show(42)@interface", "SetFlag(false)@interface"));
  // A receiver destroyed since is skipped with a log line.
  h.world().destroy(*h.find("Logic"));
  h.step();
  LogCapture log;
  in.tap({500, 240});
  play(h, in);
  // The binding outlives its receiver, so the click has to find out that it is gone. From here on
  // probe() must not be used, as Logic no longer exists.
  EXPECT_TRUE(log.contains("Button#onClick: no UiProbe for Show"));
}

// Loads a scene written on the spot, with one button whose onClick entry is supplied by the test.
class BadButtonCall : public testing::Test {
 protected:
  BadButtonCall() { Assets::addSceneFolder(folder.path() / "scenes"); }
  // Returns the text of the load error, or "loaded" if the scene was accepted. Each call
  // overwrites the same scene file. Exceptions of other types are not caught here and fail the
  // test.
  std::string loadError(const std::string& call) {
    std::filesystem::create_directories(folder.path() / "scenes");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(folder.path() / "scenes/UiBroken.json")
        << R"({"objects":[{"name":"Logic","components":{"UiProbe":{}}},)"
        << R"({"name":"Canvas","components":{"Canvas":{}},"children":[{"name":"Ok",)"
        << R"("components":{"Button":{"onClick":[)" << call << "]}}}]}]}";
    try {
      h.load("UiBroken");
    } catch (const LoadError& e) {
      return e.what();
    }
    return "loaded";
  }
  Harness h;
  TempDir folder;
};

TEST_F(BadButtonCall, IsALoadErrorNamingTheField) {
  // The valid start of an entry; the cases add the operation and argument to it.
  const std::string good = R"("target":"/Logic","component":"UiProbe")";
  // The first case is the valid one and shows that the scene around the entry is sound. Argument
  // types are not converted: true for Show and 1 for SetFlag are both errors. A missing argument,
  // a surplus one and an unknown field are refused too.
  struct Case {
    std::string call;
    const char* expected;
  } cases[] = {
      {"{" + good + R"(,"operation":"Show","argument":2})", "loaded"},
      {"{" + good + R"(,"operation":"Shout","argument":2})", "UiProbe has no operation \"Shout\""},
      {"{" + good + R"(,"operation":"Show"})", "Show needs an argument"},
      {"{" + good + R"(,"operation":"Fail","argument":1})", "Fail takes no argument"},
      {"{" + good + R"(,"operation":"Show","argument":true})", "Button.onClick"},
      {"{" + good + R"(,"operation":"SetFlag","argument":1})", "Button.onClick"},
      {R"({"target":"/Canvas","component":"UiProbe","operation":"Fail"})", "has no UiProbe"},
      {R"({"target":"/Nowhere","component":"UiProbe","operation":"Fail"})", "/Nowhere"},
      {R"({"target":"/Logic","component":"Nobody","operation":"Fail"})", "unknown component type"},
      {R"({"target":"/Logic","component":"UiProbe","operation":"Fail","extra":1})", "extra"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    const std::string error = loadError(c.call);
    EXPECT_THAT(error, HasSubstr(c.expected));
    // Each error must also give the path of the object that holds the button, not only the faulty
    // target.
    if (error != "loaded") {
      EXPECT_THAT(error, HasSubstr("Canvas/Ok"));
    }
  }
}

}  // namespace
}  // namespace eng::test
