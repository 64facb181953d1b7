#pragma once
// What the core asks of the screen. The Qt program implements it; tests use a
// fake that records every call. Nothing here blocks except the message box and
// the two file dialogs, which wait for the user as a modal dialog does.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

enum class ToolWindow { MiniMap, Log, RubberBand, Palette };
// Windows of the shell alone that a command opens: the core has nothing to
// show in them before they are open.
enum class ShellWindow { LevelCheck, KeyboardShortcuts, About, ExportLevel, LevelPack };

// What the clipboard holds for the editor: the text (text/plain), and the
// editor's own token beside it (empty when another program put the text there).
struct ClipboardContent {
  std::string text;
  std::string own;
};

class Desktop {
 public:
  virtual ~Desktop() = default;

  // The whole 20 x 13 view, or one view cell (column 0..19, row 0..12), must be drawn again.
  virtual void InvalidateMapView() = 0;
  virtual void InvalidateCell(int viewColumn, int viewRow) = 0;
  // The current item preview beside the view.
  virtual void InvalidatePreview() = 0;
  virtual void InvalidatePalette() = 0;
  virtual void InvalidateMiniMap() = 0;
  // Bound controls (fields, check boxes, lists, menu checks, caption) must show the core's state again.
  virtual void RefreshControls() = 0;
  virtual void ShowToolWindow(ToolWindow window, bool visible) = 0;
  // The wait window "Loading Graphics ... stand by.", shown while the tiles
  // load at start-up. The shell must make it visible before this returns, as
  // nothing else runs until the load is done.
  virtual void ShowWaitWindow(bool visible) { (void)visible; }

  // The template chooser ("New from Template") or saver ("Save as Template")
  // opens; the main window waits while it is open.
  virtual void ShowTemplateDialog(bool save) { (void)save; }
  // Window > Check Level, Help > Keyboard Shortcuts, Help > About Quarrion.
  virtual void OpenWindow(ShellWindow window) { (void)window; }
  // Window > Dock Tool Windows: every tool window docks to the main window's
  // right side, or floats again where it floated before.
  virtual void DockToolWindows(bool docked) { (void)docked; }

  // A question in a message box (caption "VYK") with these buttons, the first
  // the default; the answer is the index of the button pressed, or -1 when
  // the box was escaped. Without a screen the last button (the one that
  // changes nothing) is the answer.
  virtual int Ask(std::string_view text, const std::vector<std::string>& buttons) {
    (void)text;
    return static_cast<int>(buttons.size()) - 1;
  }

  // The clipboard. Without a screen it is the desktop's own, kept here.
  virtual void SetClipboard(const ClipboardContent& content) { clipboard_ = content; }
  virtual ClipboardContent Clipboard() const { return clipboard_; }

  // A message box with the caption "VYK" and the information icon; returns when the user closed it.
  virtual void ShowMessage(std::string_view text) = 0;
  // The Open and Save dialogs, starting in the given directory (empty: where
  // the program started). The answer is the chosen path, or nothing when the
  // user cancelled.
  virtual std::optional<std::filesystem::path> AskOpenFile(std::string_view filterName, std::string_view pattern,
                                                           const std::filesystem::path& startIn) = 0;
  virtual std::optional<std::filesystem::path> AskSaveFile(std::string_view filterName, std::string_view pattern,
                                                           const std::filesystem::path& startIn) = 0;

 private:
  ClipboardContent clipboard_;
};

}  // namespace quarrion
