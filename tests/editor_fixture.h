#pragma once
// An editor over a small hand-made image table, for tests that need objects
// without reading a tile directory. Each image gets a solid picture of its own
// colour, so tests can tell which picture a cell got.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tiles/image_table.h"
#include "tiles/picture.h"
#include "editing/placement.h"
#include "recording_desktop.h"
#include "editing/editor.h"

namespace quarrion::testing {

inline std::unique_ptr<Picture> SolidPicture(Pixel colour) { return std::make_unique<Picture>(32, 32, colour); }

struct EditorFixture {
  explicit EditorFixture(const std::vector<std::string>& imageNames = DefaultImages()) : editor(desktop) {
    for (std::size_t i = 0; i < imageNames.size(); ++i)
      editor.images.AddImage(imageNames[i], SolidPicture(Rgb(static_cast<int>(i) * 7, 100, 200)));
    const LevelDocument::Unrecorded building(editor.document);
    ResetMap(editor);
    // A fresh level, as after start-up: nothing to undo, nothing modified.
    editor.document.ForgetHistory();
    editor.document.MarkClean();
    desktop.ClearCalls();
  }

  static std::vector<std::string> DefaultImages() {
    return {"fl-normal", "fl-water", "fl-black", "fl-white", "fl-abyss", "st-brick", "st-oxyd", "st-door-h",
            "st-mirror-p_04", "it-key", "it-vortex-open", "ac-blackball", "ac-whiteball"};
  }

  int Image(const std::string& name) const { return editor.images.imageNames().find(name); }
  const CellObject& At(ObjectKind kind, int x, int y) const { return editor.document.cell(kind, CellIndex(x, y)); }
  // Build the level for a test, without a step, as start-up would.
  void Place(const std::string& name, int x, int y) {
    const LevelDocument::Unrecorded building(editor.document);
    PlaceObject(editor, CellIndex(x, y), Image(name));
  }
  void SetSize(int width, int height) {
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.SetSize(width, height);
  }
  template <typename Change>
  void ChangeSettings(Change&& change) {
    const LevelDocument::Unrecorded building(editor.document);
    editor.document.ChangeSettings(std::forward<Change>(change));
  }

  RecordingDesktop desktop;
  Editor editor;
};

}  // namespace quarrion::testing
