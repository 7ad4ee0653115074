// What game code asks of the drawing when nothing is drawn.
#include "engine/core/Graphics.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

TEST(Graphics, AScreenshotOfARunWithoutDrawingIsLoggedAsNotWritten) {
  eng::LogCapture log;
  eng::Graphics::requestScreenshot("/data/957.png");
  eng::Graphics::dropScreenshotRequests();
  EXPECT_TRUE(eng::Graphics::takeScreenshotRequests().empty()) << "requests do not pile up";
  EXPECT_TRUE(log.contains("Screenshot#not written (nothing is drawn): /data/957.png"));
}

}  // namespace
