#pragma once
// File > Export Level...: the export templates of the user's export
// directory in a list, another template chosen with a file dialog, and
// Export, which writes the level through the chosen one beside its file.

#include <QDialog>
#include <filesystem>

class QLabel;
class QListWidget;
class QPushButton;

namespace quarrion {

struct Editor;

class ExportLevelDialog : public QDialog {
  Q_OBJECT
 public:
  ExportLevelDialog(Editor& editor, QWidget* parent);
  QListWidget* templates() const { return list_; }
  QPushButton* exportButton() const { return export_; }
  QPushButton* otherButton() const { return other_; }

 private:
  void AddTemplate(const std::filesystem::path& file);
  void ChooseOther();
  void Export();

  Editor& editor_;
  std::filesystem::path directory_;
  QListWidget* list_ = nullptr;
  QLabel* empty_ = nullptr;
  QPushButton* export_ = nullptr;
  QPushButton* other_ = nullptr;
};

}  // namespace quarrion
