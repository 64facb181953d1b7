#include "editing/deferred_picture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "recording_desktop.h"
#include "editing/editor.h"
#include "editing/map_picture.h"
#include "temp_dir.h"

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
      // The palette comes back in rubber-band mode too, with the band window.
      {true, false, {"show minimap", "show palette", "show rubberband"}},
  };
  // Serving the request writes the map picture into the working directory.
  testing::TempDir dir;
  const auto before = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  for (const auto& c : cases) {
    testing::RecordingDesktop desktop;
    Editor editor(desktop);
    editor.modes.rubberBandMode = c.rubberBandMode;
    editor.modes.logShown = c.logShown;
    EXPECT_FALSE(ServeDeferredPicture(editor));
    EXPECT_TRUE(desktop.calls.empty());
    editor.modes.deferredPicture = true;
    EXPECT_TRUE(ServeDeferredPicture(editor));
    EXPECT_FALSE(editor.modes.deferredPicture);
    EXPECT_EQ(desktop.calls, c.calls);
    const auto& settings = editor.document.settings();
    EXPECT_TRUE(std::filesystem::exists(dir / MapPictureFileName(settings.author, settings.mapName)));
    EXPECT_FALSE(ServeDeferredPicture(editor));  // served once
    EXPECT_EQ(editor.log.lines().count(), 3);
  }
  std::filesystem::current_path(before);
}

}  // namespace
}  // namespace quarrion
