#pragma once
// A desktop for an editor without windows (the command-line companion, fuzz
// targets, benchmarks): nothing to draw, and every file dialog answers with
// fileAnswer, nothing by default.

#include <filesystem>
#include <optional>

#include "editing/desktop.h"

namespace quarrion {

class QuietDesktop : public Desktop {
 public:
  void InvalidateMapView() override {}
  void InvalidateCell(int, int) override {}
  void InvalidatePreview() override {}
  void InvalidatePalette() override {}
  void InvalidateMiniMap() override {}
  void RefreshControls() override {}
  void ShowToolWindow(ToolWindow, bool) override {}
  void ShowMessage(std::string_view) override {}
  std::optional<std::filesystem::path> AskOpenFile(std::string_view, std::string_view,
                                                   const std::filesystem::path&) override {
    return fileAnswer;
  }
  std::optional<std::filesystem::path> AskSaveFile(std::string_view, std::string_view,
                                                   const std::filesystem::path&) override {
    return fileAnswer;
  }

  std::optional<std::filesystem::path> fileAnswer;
};

}  // namespace quarrion
