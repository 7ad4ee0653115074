// The two queues through which dead objects leave the scene: hidden first, so
// that a burst of deaths does not cost one frame all its destructions.
#include <algorithm>

#include "engine/core/World.h"
#include "game/match/GestionJeu.h"

namespace {

bool contains(const std::vector<eng::Ref<eng::Object>>& list, const eng::Ref<eng::Object>& obj) {
  return std::find(list.begin(), list.end(), obj) != list.end();
}

}  // namespace

void GestionJeu::gestionGameObject_disable(eng::Ref<eng::Object> tmp) {
  if (!contains(listGameObjetADesactiver, tmp)) listGameObjetADesactiver.push_back(tmp);
}

void GestionJeu::desactiverObjetSuivant() {
  if (listGameObjetADesactiver.empty()) return;
  const eng::Ref<eng::Object> first = listGameObjetADesactiver.front();
  // An object already on its way out is as good as gone.
  if (eng::Object* obj = first.get(); obj && !obj->destroyPending()) {
    // Hiding runs disable hooks, which may queue more objects: work on copies.
    obj->setActive(false);
    if (!contains(listGameObjetASupprimer, first)) listGameObjetASupprimer.push_back(first);
  }
  listGameObjetADesactiver.erase(listGameObjetADesactiver.begin());
}

void GestionJeu::supprimerObjetSuivant() {
  if (listGameObjetASupprimer.empty()) return;
  const eng::Ref<eng::Object> first = listGameObjetASupprimer.front();
  listGameObjetASupprimer.erase(listGameObjetASupprimer.begin());
  if (eng::Object* obj = first.get()) obj->world().destroy(*obj);
}
