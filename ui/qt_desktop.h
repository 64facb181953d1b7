#pragma once
// The core's Desktop on Qt: invalidations become update() of the widget that
// shows that raster, RefreshControls refreshes the bound widgets, and the
// message box and file dialogs are Qt's. Tests can answer the dialogs and
// message boxes instead of showing them.

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/desktop.h"

namespace quarrion {

class MainWindow;

enum class FileDialogKind { Open, Save };

class QtDesktop : public Desktop {
 public:
  // The main window tells the desktop it exists, and that it is gone.
  void Attach(MainWindow* window) { window_ = window; }

  void InvalidateMapView() override;
  void InvalidateCell(int viewColumn, int viewRow) override;
  void InvalidatePreview() override;
  void InvalidatePalette() override;
  void InvalidateMiniMap() override;
  void RefreshControls() override;
  void ShowToolWindow(ToolWindow window, bool visible) override;
  void ShowWaitWindow(bool visible) override;
  void ShowMessage(std::string_view text) override;
  void ShowTemplateDialog(bool save) override;
  void OpenWindow(ShellWindow window) override;
  void DockToolWindows(bool docked) override;
  int Ask(std::string_view text, const std::vector<std::string>& buttons) override;
  std::optional<std::filesystem::path> AskOpenFile(std::string_view filterName, std::string_view pattern,
                                                   const std::filesystem::path& startIn) override;
  std::optional<std::filesystem::path> AskSaveFile(std::string_view filterName, std::string_view pattern,
                                                   const std::filesystem::path& startIn) override;
  // The system's clipboard: the text as text/plain, the token as kCellsMimeType (ui/qt_clipboard.cpp).
  void SetClipboard(const ClipboardContent& content) override;
  ClipboardContent Clipboard() const override;
  static constexpr const char* kCellsMimeType = "application/x-quarrion-cells";

  // "Vexlor Maps (*.lua)": the filter text the dialogs show.
  static QString FilterText(std::string_view filterName, std::string_view pattern);

  // Tests: when set, these answer instead of the real dialogs. The file
  // answerer gets the dialog's kind and filter text; nothing is a cancel.
  using FileAnswerer = std::function<std::optional<std::filesystem::path>(FileDialogKind, const QString& filter)>;
  using MessageAnswerer = std::function<void(const std::string& text)>;
  using QuestionAnswerer = std::function<int(const std::string& text)>;
  void SetQuestionAnswerer(QuestionAnswerer answerer) { questionAnswerer_ = std::move(answerer); }
  void SetFileAnswerer(FileAnswerer answerer) { fileAnswerer_ = std::move(answerer); }
  // Where the last file dialog started (or would have, when answered).
  const std::filesystem::path& lastDialogStart() const { return lastDialogStart_; }
  void SetMessageAnswerer(MessageAnswerer answerer) { messageAnswerer_ = std::move(answerer); }
  // Every message shown, in order, answered or not.
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::filesystem::path lastDialogStart_;
  std::optional<std::filesystem::path> AskFile(FileDialogKind kind, std::string_view filterName, std::string_view pattern,
                                               const std::filesystem::path& startIn);

  MainWindow* window_ = nullptr;
  FileAnswerer fileAnswerer_;
  MessageAnswerer messageAnswerer_;
  QuestionAnswerer questionAnswerer_;
  std::vector<std::string> messages_;
};

}  // namespace quarrion
