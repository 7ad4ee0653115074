/*
 * Turns each gesture call into a step function on the injector's track, which plays the steps one
 * after another. A step runs once a frame with its own frame count from 0 and its elapsed time,
 * posts that frame's events through InputFeed and returns true when it is done. The gesture calls
 * post nothing themselves, so a step captures by value the points, finger ids or text it will need
 * later.
 */
#include "engine/input/InputInjector.h"

#include <algorithm>
#include <memory>

#include "engine/input/InputFeed.h"
#include "engine/input/InputSystem.h"
#include "engine/input/detail/InjectionTrack.h"

namespace eng {

using Feed = InputFeed;

namespace {

// Point i of n equal steps from a to b (i = n lands exactly on b).
glm::vec2 along(glm::vec2 a, glm::vec2 b, int i, int n) {
  // Returning b itself keeps float rounding out of the last point; with n = 4, i = 1 gives a
  // quarter of the way.
  return i >= n ? b : a + (b - a) * (static_cast<float>(i) / static_cast<float>(n));
}

// Injected fingers get ids far from any device's, so both can play at once.
int64_t gNextFinger = int64_t{1} << 40;

// All injectors share this counter and it never goes back, so overlapping gestures cannot mix up
// their fingers.
int64_t newFinger() {
  return gNextFinger++;
}

}  // namespace

InputInjector::InputInjector(World& world) : track_(InputSystem::of(world).newTrack()) {}

InputInjector::InputInjector(std::shared_ptr<detail::InjectionTrack> track)
    : track_(std::move(track)) {}

InputInjector::~InputInjector() = default;

InputInjector& InputInjector::tap(glm::vec2 at) {
  const int64_t id = newFinger();
  track_->add([=](int frame, double) {
    if (frame == 0)
      Feed::fingerDown(id, at);
    else
      Feed::fingerUp(id, at);
    return frame == 1;
  });
  return *this;
}

InputInjector& InputInjector::doubleTap(glm::vec2 at) {
  return tap(at).tap(at);
}

InputInjector& InputInjector::drag(glm::vec2 from, glm::vec2 to, int frames) {
  // At least one step: with n = 4 the finger lands in frame 0, moves in frames 1 to 4 and lifts in
  // frame 5.
  const int n = std::max(frames, 1);
  const int64_t id = newFinger();
  track_->add([=](int frame, double) {
    if (frame == 0)
      Feed::fingerDown(id, from);
    else if (frame <= n)
      Feed::fingerMoved(id, along(from, to, frame, n));
    else
      Feed::fingerUp(id, to);
    return frame > n;
  });
  return *this;
}

InputInjector& InputInjector::hold(glm::vec2 at, float seconds) {
  const int64_t id = newFinger();
  track_->add([=](int frame, double elapsed) {
    if (frame == 0) {
      Feed::fingerDown(id, at);
      return false;
    }
    // The slack absorbs rounding: 0.1f is slightly more than the double 0.1, so without it a hold
    // of 0.1 s could last one frame too long.
    if (elapsed + 1e-6 < seconds) return false;
    Feed::fingerUp(id, at);
    return true;
  });
  return *this;
}

InputInjector& InputInjector::holdThenDrag(glm::vec2 from, glm::vec2 to, float seconds,
                                           int frames) {
  const int n = std::max(frames, 1);
  const int64_t id = newFinger();
  // The frame the press has lasted long enough; the move starts in the next one.
  auto heldUntil = std::make_shared<int>(-1);
  // The lambda's own captures are const, so heldUntil sits behind a pointer to be writable; copies
  // of the step share it.
  track_->add([=](int frame, double elapsed) {
    if (frame == 0) {
      Feed::fingerDown(id, from);
      return false;
    }
    if (*heldUntil < 0) {
      if (elapsed + 1e-6 < seconds) return false;
      *heldUntil = frame - 1;
    }
    // If frame 30 is the first with enough time elapsed, heldUntil is 29 and step is 1, so the
    // first move falls in frame 30 itself. With n = 3 the finger reaches its end in frame 32 and
    // lifts in frame 33.
    const int step = frame - *heldUntil;
    if (step <= n) {
      Feed::fingerMoved(id, along(from, to, step, n));
      return false;
    }
    Feed::fingerUp(id, to);
    return true;
  });
  return *this;
}

InputInjector& InputInjector::pinch(glm::vec2 centre, float fromDistance, float toDistance,
                                    int frames) {
  const int n = std::max(frames, 1);
  const int64_t left = newFinger(), right = newFinger();
  track_->add([=](int frame, double) {
    // t stays at 1 in the lift frame, so the fingers lift where they stopped, and n >= 1 keeps the
    // division defined. From 100 to 300 pixels in 4 frames, frame 2 has t = 0.5 and half = 100.
    const float t = static_cast<float>(std::min(frame, n)) / static_cast<float>(n);
    const float half = (fromDistance + (toDistance - fromDistance) * t) / 2.0f;
    const glm::vec2 l = centre - glm::vec2(half, 0.0f), r = centre + glm::vec2(half, 0.0f);
    if (frame == 0) {
      Feed::fingerDown(left, l);
      Feed::fingerDown(right, r);
    } else if (frame <= n) {
      Feed::fingerMoved(left, l);
      Feed::fingerMoved(right, r);
    } else {
      Feed::fingerUp(left, l);
      Feed::fingerUp(right, r);
    }
    return frame > n;
  });
  return *this;
}

InputInjector& InputInjector::click(glm::vec2 at, int b) {
  track_->add([=](int frame, double) {
    Feed::mouseButton(b, frame == 0, at);
    return frame == 1;
  });
  return *this;
}

InputInjector& InputInjector::mouseDrag(glm::vec2 from, glm::vec2 to, int frames, int b) {
  const int n = std::max(frames, 1);
  track_->add([=](int frame, double) {
    if (frame == 0)
      Feed::mouseButton(b, true, from);
    else if (frame <= n)
      Feed::mouseMoved(along(from, to, frame, n));
    else
      Feed::mouseButton(b, false, to);
    return frame > n;
  });
  return *this;
}

InputInjector& InputInjector::moveMouse(glm::vec2 to) {
  track_->add([=](int, double) {
    Feed::mouseMoved(to);
    return true;
  });
  return *this;
}

InputInjector& InputInjector::wheel(float notches) {
  track_->add([=](int, double) {
    Feed::mouseWheel(notches);
    return true;
  });
  return *this;
}

InputInjector& InputInjector::keyPress(int code) {
  return holdKey(code, 1);
}

InputInjector& InputInjector::holdKey(int code, int frames) {
  // With n = 3 the key goes down in frame 0 and up in frame 3, so it is held for frames 0, 1 and
  // 2.
  const int n = std::max(frames, 1);
  track_->add([=](int frame, double) {
    if (frame == 0) Feed::key(code, true);
    if (frame < n) return false;
    Feed::key(code, false);
    return true;
  });
  return *this;
}

InputInjector& InputInjector::typeText(std::string utf8) {
  track_->add([text = std::move(utf8)](int, double) {
    Feed::textTyped(text);
    return true;
  });
  return *this;
}

InputInjector& InputInjector::keyboardDone() {
  track_->add([](int, double) {
    Feed::keyboardDone();
    return true;
  });
  return *this;
}

InputInjector& InputInjector::keyboardCancel() {
  track_->add([](int, double) {
    Feed::keyboardCancel();
    return true;
  });
  return *this;
}

InputInjector& InputInjector::wait(int frames) {
  // The step ends in its last idle frame: wait(3) takes up frames 0, 1 and 2. Zero or less adds no
  // step at all.
  if (frames > 0) track_->add([=](int frame, double) { return frame + 1 >= frames; });
  return *this;
}

InputInjector& InputInjector::waitSeconds(float seconds) {
  // The step has to run once to end, so even 0 seconds takes up a frame.
  track_->add([=](int, double elapsed) { return elapsed + 1e-6 >= seconds; });
  return *this;
}

bool InputInjector::idle() const {
  return track_->idle();
}

}  // namespace eng
