#include "editing/try_mode.h"

#include <array>
#include <memory>

#include "editing/commands.h"
#include "editing/editor.h"
#include "editing/try_level.h"

namespace quarrion {

bool Trying(const Modes& modes) { return modes.trying != nullptr; }

const TryLevel* TryCopy(const Modes& modes) { return modes.trying.get(); }

const LevelDocument& ShownLevel(const Editor& editor) {
  return editor.modes.trying ? editor.modes.trying->level() : editor.document;
}

void EnterTryMode(Editor& editor) {
  if (editor.modes.trying) return;
  editor.modes.trying = std::make_shared<TryLevel>(editor.document, editor.images);
  editor.view.connectionLines.Forget();
  // A stroke or a band under way ends here: clicks now go to the copy.
  editor.view.stroke = Stroke{};
  editor.tools.drag = AreaDrag{};
  editor.modes.bandClickState = 0;
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

void LeaveTryMode(Editor& editor) {
  if (!editor.modes.trying) return;
  editor.modes.trying.reset();
  editor.view.connectionLines.Forget();
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

void ToggleTryMode(Editor& editor) {
  if (editor.modes.trying) LeaveTryMode(editor);
  else EnterTryMode(editor);
}

void TryClick(Editor& editor, int cell) {
  if (!editor.modes.trying) return;
  editor.modes.trying->Click(cell);
  editor.desktop.InvalidateMapView();
}

bool AllowedWhileTrying(const Command& command) {
  static constexpr std::array<std::string_view, 12> kAllowed = {
      "try-level", "show-connections", "show-grid", "log-window",  "check-level",      "keyboard-shortcuts",
      "about",     "exit",             "zoom-in",   "zoom-out",    "actual-size",      "dock-tool-windows"};
  for (std::string_view name : kAllowed)
    if (command.name == name) return true;
  return false;
}

}  // namespace quarrion
