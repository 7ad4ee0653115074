// The proximity worker: a background thread that answers the oldest request
// with the nearest opponent in the asker's opposite team, one request a turn.
//
// Lock order, everywhere: listReponse before listDemande (a turn's answer
// step holds both). A team list (Equipe1New, Equipe2New) is only ever held
// alone, by the turn's scan or by a main-thread call, so it cannot take part
// in a deadlock. The main thread never holds two of these locks at once.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>

#include <glm/geometric.hpp>

#include "game/match/GestionJeu.h"

namespace {

using namespace std::chrono_literals;

constexpr float kNoDistance = 99999;  // farther than any map
constexpr int kAcceptBelow = 80;      // a nearer candidate is taken on 80 draws in 100
constexpr auto kIdlePause = 50ms;     // between looks at an empty queue
constexpr const char* kStreamName = "GestionJeu.ThreadFunction";

// The steps of a turn, as the failure text numbers them.
enum Step : int {
  kEmptyOnFirstTurn = 1,
  kCountTurn = 2,
  kLookForRequest = 3,
  kPrepare = 4,
  kScan = 5,
  kAnswer = 6,
  kRemoveServed = 7,
};

template <class Draw>
GestionJeu::Turn runTurn(GestionJeu& manager, Draw&& draw) {
  int step = kEmptyOnFirstTurn;
  try {
    if (manager.init.exchange(false)) {
      GestionJeu::listDemande.clear();
      GestionJeu::listReponse.clear();
    }

    step = kCountTurn;
    GestionJeu::nbBoucleThread = GestionJeu::nbBoucleThread + 1;

    step = kLookForRequest;
    if (GestionJeu::listDemande.size() == 0) return GestionJeu::Turn::Idle;

    step = kPrepare;
    GestionJeu::numeroObj = -1;
    GestionJeu::nbThreadTraite = GestionJeu::nbThreadTraite + 1;
    GestionJeu::nbDemande = GestionJeu::nbDemande - 1;
    GestionJeu::threadDistance = kNoDistance;
    GestionJeu::threadDistanceTmp = kNoDistance;
    GestionJeu::threadVector.store(glm::vec3(0));

    step = kScan;
    Demande front;
    {
      auto requests = GestionJeu::listDemande.lock();
      // Emptied by a reset since the look: nothing left to serve this turn.
      if (requests->empty()) return GestionJeu::Turn::Served;
      front = requests->front();
    }
    // The best so far lives in locals during the scan and is published once.
    float best = kNoDistance;
    float last = kNoDistance;
    glm::vec3 bestPosition(0);
    int32_t bestId = -1;
    {
      SharedList<Equipe>& team =
          front.numEquipe == 1 ? GestionJeu::Equipe2New : GestionJeu::Equipe1New;
      auto candidates = team.lock();
      for (size_t i = 0; i < candidates->size(); ++i) {
        const Equipe& candidate = (*candidates)[i];
        if (!candidate.actif) continue;
        last = glm::distance(candidate.position, front.position);
        // Strictly nearer only: at an equal distance the earlier one stays.
        if (last < best && draw() < kAcceptBelow) {
          best = last;
          bestPosition = candidate.position;
          bestId = candidate.ID;
        }
      }
    }
    GestionJeu::threadDistanceTmp = last;
    GestionJeu::threadDistance = best;
    GestionJeu::threadVector.store(bestPosition);
    GestionJeu::numeroObj = bestId;

    // A reset may have emptied the queue since the scan, and a unit of the new
    // match may be first now: the answer is only for the asker it was searched
    // for, or it could name one of the new asker's own team.
    auto stillFirst = [&front](const std::vector<Demande>& requests) {
      return !requests.empty() && requests.front().ID == front.ID;
    };

    step = kAnswer;
    {
      auto answers = GestionJeu::listReponse.lock();
      auto requests = GestionJeu::listDemande.lock();
      if (stillFirst(*requests)) {
        auto it = std::find_if(answers->begin(), answers->end(),
                               [&front](const Reponse& r) { return r.ID == front.ID; });
        const Reponse answer{front.ID, bestId, bestPosition};
        if (it != answers->end())
          *it = answer;
        else
          answers->push_back(answer);
      }
    }

    step = kRemoveServed;
    {
      auto requests = GestionJeu::listDemande.lock();
      if (stillFirst(*requests)) requests->erase(requests->begin());
    }
    return GestionJeu::Turn::Served;
  } catch (const std::exception& e) {
    // The request stays at the front and is served again by a later turn.
    manager.message.store(GestionJeu::failureText(GestionJeu::nbThreadTraite, step, e.what()));
  } catch (...) {
    manager.message.store(
        GestionJeu::failureText(GestionJeu::nbThreadTraite, step, "unknown error"));
  }
  return GestionJeu::Turn::Failed;
}

}  // namespace

GestionJeu::Turn GestionJeu::serviceTurn(eng::Random& random) {
  return runTurn(*this, [&random] { return random.range_inclusive(0, 99); });
}

GestionJeu::Turn GestionJeu::serviceTurn(const std::function<int32_t()>& draw) {
  return runTurn(*this, draw);
}

void GestionJeu::ThreadFunction(eng::WorkerClock& clock) {
  // One stream for the worker's whole life, from the run seed, so a seeded
  // headless match draws the same numbers every time.
  eng::Random random = eng::Random::forName(kStreamName);
  while (threadActif && clock.turn()) {
    switch (serviceTurn(random)) {
      case Turn::Served:
        if (const int32_t ms = threadTiming; ms > 0) clock.pause(std::chrono::milliseconds(ms));
        break;
      case Turn::Idle:
      case Turn::Failed:  // a lasting fault must not spin the thread
        clock.sleep(kIdlePause);
        break;
    }
  }
}

void GestionJeu::stopWorker() {
  threadActif = false;
  worker_.stop();
}

void GestionJeu::onDestroy() {
  stopWorker();
}

std::string GestionJeu::failureText(double treated, int step, const std::string& what) {
  char number[32];
  const auto written = std::to_chars(number, number + sizeof number, treated);
  std::string text(number, written.ptr);
  text += '#';
  text += std::to_string(step);
  text += '#';
  text += what;
  text += '#';
  return text;
}
