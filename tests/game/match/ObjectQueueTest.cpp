/*
 * Tests the two static queues through which the match removes objects. Queuing puts an object in
 * the first; each desactiverObjetSuivant() call takes the front one, hides it and moves it to the
 * second, and each supprimerObjetSuivant() call asks for the destruction of the front one there.
 * The tests drive these calls by hand to check order, duplicates and objects that vanish while
 * waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "game/match/GestionJeu.h"
#include "tests/support/Harness.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ObjRef = eng::Ref<eng::Object>;

class ObjectQueue : public ::testing::Test {
 protected:
  void SetUp() override { GestionJeu::ResetPartie(); }

  // The world owns the object; the reference does not keep it alive and becomes empty once it is
  // destroyed.
  ObjRef make(const char* name) { return ObjRef(h_.world().create(name)); }

  eng::test::Harness h_;
  // References to the live static queues, not copies, so the tests see each change and can fill
  // them directly.
  std::vector<ObjRef>& toHide_ = GestionJeu::listGameObjetADesactiver;
  std::vector<ObjRef>& toDestroy_ = GestionJeu::listGameObjetASupprimer;
};

TEST_F(ObjectQueue, QueuingTwiceKeepsOneEntry) {
  const ObjRef a = make("a");
  GestionJeu::gestionGameObject_disable(a);
  GestionJeu::gestionGameObject_disable(a);
  EXPECT_THAT(toHide_, ElementsAre(a));

  // Queued again once hidden: hidden again, but still destroyed only once.
  GestionJeu::desactiverObjetSuivant();
  GestionJeu::gestionGameObject_disable(a);
  GestionJeu::desactiverObjetSuivant();
  EXPECT_THAT(toHide_, IsEmpty());
  EXPECT_THAT(toDestroy_, ElementsAre(a));
}

TEST_F(ObjectQueue, HidesThenDestroysInQueueOrderOnePerCall) {
  const ObjRef a = make("a"), b = make("b"), c = make("c");
  for (const ObjRef& o : {a, b, c}) GestionJeu::gestionGameObject_disable(o);

  GestionJeu::desactiverObjetSuivant();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
  EXPECT_TRUE(c->activeSelf());
  EXPECT_THAT(toHide_, ElementsAre(b, c));
  EXPECT_THAT(toDestroy_, ElementsAre(a));

  GestionJeu::desactiverObjetSuivant();
  GestionJeu::desactiverObjetSuivant();
  EXPECT_FALSE(c->activeSelf());
  EXPECT_THAT(toDestroy_, ElementsAre(a, b, c));

  GestionJeu::supprimerObjetSuivant();
  // Destruction is only requested here: the object is marked at once, and its reference empties
  // when the next step ends the frame.
  EXPECT_TRUE(a->destroyPending());
  EXPECT_FALSE(b->destroyPending());
  EXPECT_THAT(toDestroy_, ElementsAre(b, c));
  h_.step();
  EXPECT_TRUE(a.empty());
  EXPECT_FALSE(b.empty());

  GestionJeu::supprimerObjetSuivant();
  GestionJeu::supprimerObjetSuivant();
  GestionJeu::supprimerObjetSuivant();  // empty queues: nothing to do
  GestionJeu::desactiverObjetSuivant();
  h_.step();
  EXPECT_TRUE(b.empty());
  EXPECT_TRUE(c.empty());
  EXPECT_THAT(toDestroy_, IsEmpty());
}

// Gone before its turn, or going at the end of this frame: either way it is
// only dropped, and the call does not move on to the next object.
TEST_F(ObjectQueue, ObjectDestroyedWhileQueuedIsSkippedAndDropped) {
  for (bool frameEnded : {true, false}) {
    SCOPED_TRACE(frameEnded ? "destroyed" : "destruction pending");
    GestionJeu::ResetPartie();
    const ObjRef a = make("a"), b = make("b");
    GestionJeu::gestionGameObject_disable(a);
    GestionJeu::gestionGameObject_disable(b);
    h_.world().destroy(*a);
    if (frameEnded) h_.step();

    GestionJeu::desactiverObjetSuivant();
    EXPECT_THAT(toHide_, ElementsAre(b));
    EXPECT_THAT(toDestroy_, IsEmpty());
    // The call was spent on dropping a, so b has to wait for the next one.
    EXPECT_TRUE(b->activeSelf());

    GestionJeu::desactiverObjetSuivant();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_THAT(toDestroy_, ElementsAre(b));
    h_.step();
  }
}

TEST_F(ObjectQueue, DestroyedEntryAwaitingDestructionIsDropped) {
  const ObjRef a = make("a"), b = make("b");
  // Filled directly, without hiding first, so that the destroyed object is met in the second
  // queue.
  toDestroy_ = {a, b};
  h_.world().destroy(*a);
  h_.step();

  GestionJeu::supprimerObjetSuivant();
  EXPECT_THAT(toDestroy_, ElementsAre(b));
  // Here too the call only drops the empty entry and leaves b for the next one.
  EXPECT_FALSE(b->destroyPending());
}

}  // namespace
