#include "game/frontend/Loading.h"

#include "engine/core/TypeRegistry.h"
#include "game/ExecutionOrder.h"

std::string Loading::sceneOf(int32_t) {
  return {};
}

void Loading::loadLevel1() {
  loadLevel(1);
}
void Loading::loadLevel2() {
  loadLevel(2);
}
void Loading::loadLevel3() {
  loadLevel(3);
}
void Loading::loadLevel4() {
  loadLevel(4);
}
void Loading::loadLevel5() {
  loadLevel(5);
}
void Loading::loadLevel6() {
  loadLevel(6);
}
void Loading::loadLevel7() {
  loadLevel(7);
}
void Loading::loadLevel8() {
  loadLevel(8);
}
void Loading::loadLevel9() {
  loadLevel(9);
}
void Loading::loadLevel10() {
  loadLevel(10);
}
void Loading::loadLevel11() {
  loadLevel(11);
}
void Loading::loadLevel12() {
  loadLevel(12);
}
void Loading::loadLevel13() {
  loadLevel(13);
}
void Loading::loadLevel14() {
  loadLevel(14);
}
void Loading::loadLevel15() {
  loadLevel(15);
}
void Loading::loadLevel(int32_t) {}
void Loading::loadMenu() {}
void Loading::loadVillage() {}
void Loading::clicDebug1() {}
void Loading::clicDebug2() {}
eng::Sequence Loading::playSoundThenLoad() {
  co_return;
}
void Loading::onStart() {}

ENG_COMPONENT(Loading, order::Interface) {
  t.field("autoLoad", &Loading::autoLoad, "load the scene of the pending level code at start");
  t.field("debug1", &Loading::debug1, "the first hidden debug button was pressed");
  t.field("debug2", &Loading::debug2, "the second hidden debug button was pressed");
  t.field("loadingCanvas", &Loading::loadingCanvas, "the loading screen, or none");
  t.field("_audio", &Loading::_audio, "own audio source (the click); this object's when empty");
  t.op("loadLevel1", &Loading::loadLevel1);
  t.op("loadLevel2", &Loading::loadLevel2);
  t.op("loadLevel3", &Loading::loadLevel3);
  t.op("loadLevel4", &Loading::loadLevel4);
  t.op("loadLevel5", &Loading::loadLevel5);
  t.op("loadLevel6", &Loading::loadLevel6);
  t.op("loadLevel7", &Loading::loadLevel7);
  t.op("loadLevel8", &Loading::loadLevel8);
  t.op("loadLevel9", &Loading::loadLevel9);
  t.op("loadLevel10", &Loading::loadLevel10);
  t.op("loadLevel11", &Loading::loadLevel11);
  t.op("loadLevel12", &Loading::loadLevel12);
  t.op("loadLevel13", &Loading::loadLevel13);
  t.op("loadLevel14", &Loading::loadLevel14);
  t.op("loadLevel15", &Loading::loadLevel15);
  t.op("loadMenu", &Loading::loadMenu);
  t.op("loadVillage", &Loading::loadVillage);
  t.op("clicDebug1", &Loading::clicDebug1);
  t.op("clicDebug2", &Loading::clicDebug2);
}
