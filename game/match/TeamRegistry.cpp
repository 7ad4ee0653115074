// The team registry operations of GestionJeu.
#include <algorithm>

#include "game/match/GestionJeu.h"

namespace {

// The registry of a team, or nullptr for a team number that has none.
SharedList<Equipe>* teamList(int32_t numEquipe) {
  // Only teams 1 and 2 have a list; for any other number the callers return without doing
  // anything.
  if (numEquipe == 1) return &GestionJeu::Equipe1New;
  if (numEquipe == 2) return &GestionJeu::Equipe2New;
  return nullptr;
}

// The iterator points into the list itself, so the caller must hold the lock for as long as it
// uses it.
auto firstWithId(std::vector<Equipe>& entries, int32_t ID) {
  return std::find_if(entries.begin(), entries.end(), [ID](const Equipe& e) { return e.ID == ID; });
}

}  // namespace

void GestionJeu::addToTeam(int32_t numEquipe, int32_t ID, glm::vec3 position) {
  SharedList<Equipe>* team = teamList(numEquipe);
  if (!team) return;
  // The guard keeps the list locked until the method returns. IDs are not checked for duplicates:
  // one added twice has two entries, and refreshTeam and deleteFromTeam reach only the first.
  auto entries = team->lock();
  entries->push_back(Equipe{ID, position, true});
}

void GestionJeu::refreshTeam(int32_t numEquipe, int32_t ID, glm::vec3 position) {
  SharedList<Equipe>* team = teamList(numEquipe);
  if (!team) return;
  auto entries = team->lock();
  // An ID that is not registered is ignored, not added.
  if (auto it = firstWithId(*entries, ID); it != entries->end()) it->position = position;
}

void GestionJeu::deleteFromTeam(int32_t numEquipe, int32_t ID, glm::vec3 /*position*/) {
  SharedList<Equipe>* team = teamList(numEquipe);
  if (!team) return;
  auto entries = team->lock();
  if (auto it = firstWithId(*entries, ID); it != entries->end()) entries->erase(it);
}

int32_t GestionJeu::recupNbEquipe1() {
  return nbEquipe1;
}

int32_t GestionJeu::recupNbEquipe2() {
  return nbEquipe2;
}
