#pragma once
// The wired level of the connection and Try tests (fixtures/logic/wired.lua),
// read into an editor whose tile set holds its objects: a switch whose
// function opens door1 and removes the brick at (4, 4), a four-way switch
// placing wood around itself set by set, a switch aimed at door1 itself, one
// aimed at nothing, a timer whose function calls it again, and an item whose
// function holds a mistake of each kind.

#include <string>
#include <vector>

#include "editor_fixture.h"
#include "level_file_support.h"

namespace quarrion::testing {

inline std::vector<std::string> WiredImages() {
  return {"fl-normal", "st-switch", "st-brick",   "st-door-h", "st-fourswitch",
          "st-timer",  "st-wood",   "it-trigger", "st-laser-e", "ac-blackball"};
}

inline std::filesystem::path WiredLevelFile() { return std::filesystem::path(QUARRION_FIXTURES) / "logic" / "wired.lua"; }

struct WiredLevel : EditorFixture {
  WiredLevel() : EditorFixture(WiredImages()) {
    ReadLevelText(editor, ReadFileText(WiredLevelFile()));
    editor.document.ForgetHistory();
    editor.document.MarkClean();
  }
};

}  // namespace quarrion::testing
