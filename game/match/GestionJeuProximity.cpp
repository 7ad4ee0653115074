// The main-thread side of the proximity worker: posting requests, reading
// answers, and the destination grants.
#include <algorithm>

#include "game/match/GestionJeu.h"

// Lets callers ask again and again instead of waiting: each call files or refreshes an entry under
// the caller's ID and returns at once with what is ready. Proximity requests go out through
// listDemande and answers come back through listReponse, locked one after the other, never
// together. Destination requests queue in listIDDestination, where the frame's pass marks the
// front entries and the unit's next demanderDestination collects the mark.
Reponse GestionJeu::rechercheProximite(glm::vec3 positionObj, int32_t equipeObj, int32_t ID) {
  Reponse answer;
  nbDemande = nbDemande + 1;
  nbDemandeTotal = nbDemandeTotal + 1;
  {
    auto requests = listDemande.lock();
    auto it = std::find_if(requests->begin(), requests->end(),
                           [ID](const Demande& d) { return d.ID == ID; });
    // A refreshed request keeps its place in the queue.
    if (it != requests->end())
      *it = Demande{ID, equipeObj, positionObj};
    else
      requests->push_back(Demande{ID, equipeObj, positionObj});
  }
  {
    // A copy: the worker may overwrite the stored answer at any time.
    auto answers = listReponse.lock();
    auto it = std::find_if(answers->begin(), answers->end(),
                           [ID](const Reponse& r) { return r.ID == ID; });
    if (it != answers->end()) answer = *it;
  }
  return answer;
}

bool GestionJeu::demanderDestination(int32_t ID) {
  auto grants = listIDDestination.lock();
  auto it = std::find_if(grants->begin(), grants->end(),
                         [ID](const GestionDestination& g) { return g.ID == ID; });
  if (it == grants->end()) {
    grants->push_back(GestionDestination{ID, false});
    return false;
  }
  if (!it->actif) return false;
  // A grant serves once; until collected or removed, its entry keeps a front place and uses up
  // part of each later pass.
  grants->erase(it);
  return true;
}

void GestionJeu::supprimerDemandeDestination(int32_t ID) {
  auto grants = listIDDestination.lock();
  std::erase_if(*grants, [ID](const GestionDestination& g) { return g.ID == ID; });
}

void GestionJeu::viderListDestination() {
  listIDDestination.clear();
}

void GestionJeu::grantDestinations() {
  constexpr int32_t kMostPerFrame = 30;
  auto grants = listIDDestination.lock();
  const int32_t size = static_cast<int32_t>(grants->size());
  // At fps 45 the first 22 entries are marked, from 60 on 30; below 2 none.
  const int32_t granted = std::min(fps / 2, kMostPerFrame);
  for (iDest = 0; iDest < size && iDest < granted; ++iDest)
    (*grants)[static_cast<size_t>(iDest)].actif = true;
}
