#include "editing/deferred_picture.h"

#include <gtest/gtest.h>

#include "recording_desktop.h"
#include "editing/editor.h"

namespace quarrion {
namespace {

TEST(DeferredPicture, BringsBackTheToolWindowsOnce) {
  struct Case {
    bool rubberBandMode;
    bool logShown;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {false, false, {"show minimap", "show palette"}},
      {false, true, {"show minimap", "show palette", "show log"}},
      // The band window, not the palette, beside the map in rubber-band mode.
      {true, false, {"show minimap", "show rubberband"}},
  };
  for (const auto& c : cases) {
    testing::RecordingDesktop desktop;
    Editor editor(desktop);
    editor.rubberBandMode = c.rubberBandMode;
    editor.logShown = c.logShown;
    EXPECT_FALSE(ServeDeferredPicture(editor));
    EXPECT_TRUE(desktop.calls.empty());
    editor.deferredPicture = true;
    EXPECT_TRUE(ServeDeferredPicture(editor));
    EXPECT_FALSE(editor.deferredPicture);
    EXPECT_EQ(desktop.calls, c.calls);
    EXPECT_FALSE(ServeDeferredPicture(editor));  // served once
  }
}

}  // namespace
}  // namespace quarrion
