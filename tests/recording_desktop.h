#pragma once
// A desktop that records what the core asked of the screen and answers the
// file dialogs and message boxes from queues the test fills.

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editing/desktop.h"

namespace quarrion::testing {

class RecordingDesktop : public Desktop {
 public:
  void InvalidateMapView() override { calls.push_back("view"); }
  void InvalidateCell(int c, int r) override { calls.push_back("cell " + std::to_string(c) + "," + std::to_string(r)); }
  void InvalidatePreview() override { calls.push_back("preview"); }
  void InvalidatePalette() override { calls.push_back("palette"); }
  void InvalidateMiniMap() override { calls.push_back("minimap"); }
  void RefreshControls() override { ++refreshes; }
  void ShowToolWindow(ToolWindow w, bool visible) override {
    static const char* names[] = {"minimap", "log", "rubberband", "palette"};
    calls.push_back(std::string(visible ? "show " : "hide ") + names[static_cast<int>(w)]);
  }
  void ShowWaitWindow(bool visible) override { calls.push_back(visible ? "show wait" : "hide wait"); }
  void ShowTemplateDialog(bool save) override { calls.push_back(save ? "template saver" : "template chooser"); }
  void OpenWindow(ShellWindow w) override {
    static const char* names[] = {"level check", "keyboard shortcuts", "about", "level pack"};
    calls.push_back(std::string("open ") + names[static_cast<int>(w)]);
  }
  void ShowMessage(std::string_view text) override { messages.emplace_back(text); }
  // Questions are answered from `answers`; without one, the second button ("Discard").
  int Ask(std::string_view text, const std::vector<std::string>& buttons) override {
    questions.emplace_back(text);
    if (whileAsking) whileAsking();
    if (answers.empty()) return buttons.size() > 1 ? 1 : 0;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  std::optional<std::filesystem::path> AskOpenFile(std::string_view filter, std::string_view pattern,
                                                   const std::filesystem::path& startIn) override {
    dialogs.push_back("open " + std::string(filter) + " " + std::string(pattern));
    dialogStarts.push_back(startIn);
    return Next();
  }
  std::optional<std::filesystem::path> AskSaveFile(std::string_view filter, std::string_view pattern,
                                                   const std::filesystem::path& startIn) override {
    dialogs.push_back("save " + std::string(filter) + " " + std::string(pattern));
    dialogStarts.push_back(startIn);
    return Next();
  }

  bool Called(const std::string& call) const {
    for (const auto& c : calls)
      if (c == call) return true;
    return false;
  }
  void ClearCalls() { calls.clear(); }

  std::vector<std::string> calls;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<int> answers;
  // Runs while a question is open, as the rest of the system would meanwhile.
  std::function<void()> whileAsking;
  std::vector<std::string> dialogs;
  // Where each file dialog started.
  std::vector<std::filesystem::path> dialogStarts;
  // Answers for the next file dialogs; an empty optional is a cancel.
  std::deque<std::optional<std::filesystem::path>> fileAnswers;
  int refreshes = 0;

 private:
  std::optional<std::filesystem::path> Next() {
    if (fileAnswers.empty()) return std::nullopt;
    auto answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }
};

}  // namespace quarrion::testing
