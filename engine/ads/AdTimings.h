#pragma once
// The local test service's pace, in seconds of unscaled time (ads run while
// the game is paused; a video pauses it). Every value is 0 or more.
namespace eng {

struct AdTimings {
  float readyDelay = 1.0f;    // from initialise (or a video's end) until its placement is ready
  float videoLength = 10.0f;  // a test video plays this long, then finishes
  float skipAfter = 5.0f;     // the player may skip a video once it has played this long
  // A played video's end card (with its Close button) closes by itself this
  // long after it appears, so an unattended run never stays paused.
  float endCardFor = 6.0f;
};

}  // namespace eng
