/*
 * Walks a time-sorted list of script events with next_ and turns each into input for the current
 * frame. Gestures are written through an InputInjector onto a track of their own, which is played
 * once a frame until it is idle; the other kinds go straight to InputFeed. Unfinished tracks stay
 * in gestures_, so several can overlap, and the script is over only when the list and the tracks
 * are both used up.
 */
#include "engine/input/detail/ScriptPlayer.h"

#include <algorithm>

#include "engine/input/InputFeed.h"
#include "engine/input/InputInjector.h"

namespace eng::detail {
namespace {

// A script's fingers get device ids of their own, apart from the window's and the injectors'.
int64_t deviceOf(int finger) {
  // Finger 2 becomes 2^48 + 2; the shift needs the 64-bit one, as an int is too narrow for it.
  return (int64_t{1} << 48) + finger;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {
  std::stable_sort(events_.begin(), events_.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
}

void ScriptPlayer::play(double now) {
  // Gestures already under way go first: they started in earlier frames.
  for (auto& g : gestures_) g->play(now);
  std::erase_if(gestures_, [](const auto& g) { return g->idle(); });
  // New events start after the loop above, so their gestures are not played twice in this frame.
  // An event at 0.016667 starts in a frame at 0.0166666, within the tolerance.
  while (next_ < events_.size() && events_[next_].time <= now + timeTolerance)
    start(events_[next_++], now);
}

bool ScriptPlayer::finished() const {
  return next_ == events_.size() && gestures_.empty();
}

void ScriptPlayer::start(const ScriptEvent& e, double now) {
  using Kind = ScriptEvent::Kind;
  auto gesture = std::make_shared<InjectionTrack>();
  InputInjector in(gesture);
  switch (e.kind) {
    case Kind::Tap:
      in.tap(e.at);
      break;
    case Kind::DoubleTap:
      in.doubleTap(e.at);
      break;
    case Kind::Drag:
      in.drag(e.from, e.to, e.frames);
      break;
    case Kind::MouseDrag:
      in.mouseDrag(e.from, e.to, e.frames, e.button);
      break;
    case Kind::Click:
      in.click(e.at, e.button);
      break;
    case Kind::Hold:
      in.hold(e.at, e.seconds);
      break;
    case Kind::Pinch:
      in.pinch(e.at, e.fromDistance, e.toDistance, e.frames);
      break;
    case Kind::Key:
      // Only Press spans frames and needs the track; Down and Up are single events.
      if (e.action == ScriptEvent::KeyAction::Press)
        in.holdKey(e.key, e.frames);
      else
        InputFeed::key(e.key, e.action == ScriptEvent::KeyAction::Down, e.repeat);
      break;
    case Kind::Press:
    case Kind::Release:
      if (e.finger && e.kind == Kind::Press)
        InputFeed::fingerDown(deviceOf(*e.finger), e.at);
      else if (e.finger)
        InputFeed::fingerUp(deviceOf(*e.finger), e.at);
      else
        InputFeed::mouseButton(e.button, e.kind == Kind::Press, e.at);
      break;
    case Kind::Move:
      if (e.finger)
        InputFeed::fingerMoved(deviceOf(*e.finger), e.at);
      else
        InputFeed::mouseMoved(e.at);
      break;
    case Kind::Wheel:
      InputFeed::mouseWheel(e.notches);
      break;
    case Kind::Text:
      InputFeed::textTyped(e.text);
      break;
    case Kind::KeyboardDone:
      InputFeed::keyboardDone();
      break;
    case Kind::KeyboardCancel:
      InputFeed::keyboardCancel();
      break;
    case Kind::FocusLost:
      InputFeed::focusLost();
      break;
  }
  // A gesture's first frame is this one.
  gesture->play(now);
  // A gesture that is done within its first frame is never stored.
  if (!gesture->idle()) gestures_.push_back(std::move(gesture));
}

}  // namespace eng::detail
