#include "ui/qt_desktop.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/palette_window.h"
#include "ui/log_window.h"
#include "ui/main_window.h"
#include "ui/map_view.h"
#include "ui/mini_map_window.h"
#include "editing/viewport.h"
#include "ui/wait_window.h"
#include "ui/translation.h"

namespace quarrion {

void QtDesktop::InvalidateMapView() {
  if (window_) window_->mapView()->update();
}

void QtDesktop::InvalidateCell(int viewColumn, int viewRow) {
  if (!window_) return;
  const CellPixelRect cell = window_->mapView()->geometryOfView().CellRect(viewColumn, viewRow);
  window_->mapView()->update(cell.x, cell.y, cell.width, cell.height);
}

void QtDesktop::InvalidatePreview() {
  if (window_) window_->preview()->update();
}

void QtDesktop::InvalidatePalette() {
  if (window_) window_->paletteWindow()->Invalidate();
}

void QtDesktop::InvalidateMiniMap() {
  if (window_) window_->miniMap()->Invalidate();
}

void QtDesktop::RefreshControls() {
  if (window_) window_->RefreshControls();
}

void QtDesktop::ShowToolWindow(ToolWindow window, bool visible) {
  if (window_) window_->ShowToolWindow(window, visible);
}

void QtDesktop::ShowWaitWindow(bool visible) {
  if (!window_) return;
  if (visible) window_->waitWindow()->ShowNow();
  else window_->waitWindow()->hide();
}

int QtDesktop::Ask(std::string_view text, const std::vector<std::string>& buttons) {
  if (questionAnswerer_) return questionAnswerer_(std::string(text));
  QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : window_;
  QMessageBox box(QMessageBox::Question, QStringLiteral("VYK"), TranslatedMessage(text),
                  QMessageBox::NoButton, over);
  std::vector<QAbstractButton*> made;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // The last button changes nothing: it is the one Escape presses.
    const bool last = i + 1 == buttons.size();
    QPushButton* button = box.addButton(Translated("Message", buttons[i]),
                                        last ? QMessageBox::RejectRole : QMessageBox::AcceptRole);
    made.push_back(button);
    if (i == 0) box.setDefaultButton(button);
    if (last) box.setEscapeButton(button);
  }
  box.exec();
  for (std::size_t i = 0; i < made.size(); ++i)
    if (box.clickedButton() == made[i]) return static_cast<int>(i);
  return -1;
}

void QtDesktop::ShowTemplateDialog(bool save) {
  if (window_) window_->OpenTemplateDialog(save);
}

void QtDesktop::OpenWindow(ShellWindow window) {
  if (window_) window_->OpenWindow(window);
}

void QtDesktop::DockToolWindows(bool docked) {
  if (window_) window_->DockToolWindows(docked);
}

void QtDesktop::ShowMessage(std::string_view text) {
  messages_.emplace_back(text);
  if (messageAnswerer_) {
    messageAnswerer_(messages_.back());
    return;
  }
  // Over the window the user is in: a property dialog keeps the main window disabled.
  QWidget* over = QApplication::activeWindow() ? QApplication::activeWindow() : window_;
  QMessageBox box(QMessageBox::Information, QStringLiteral("VYK"), TranslatedMessage(messages_.back()),
                  QMessageBox::Ok, over);
  box.exec();
}

QString QtDesktop::FilterText(std::string_view filterName, std::string_view pattern) {
  return QStringLiteral("%1 (%2)").arg(Translated("Message", filterName),
                                       QString::fromUtf8(pattern.data(), static_cast<int>(pattern.size())));
}

std::optional<std::filesystem::path> QtDesktop::AskOpenFile(std::string_view filterName, std::string_view pattern,
                                                        const std::filesystem::path& startIn) {
  return AskFile(FileDialogKind::Open, filterName, pattern, startIn);
}

std::optional<std::filesystem::path> QtDesktop::AskSaveFile(std::string_view filterName, std::string_view pattern,
                                                        const std::filesystem::path& startIn) {
  return AskFile(FileDialogKind::Save, filterName, pattern, startIn);
}

std::optional<std::filesystem::path> QtDesktop::AskFile(FileDialogKind kind, std::string_view filterName,
                                                        std::string_view pattern, const std::filesystem::path& startIn) {
  const QString filter = FilterText(filterName, pattern);
  lastDialogStart_ = startIn;
  if (fileAnswerer_) return fileAnswerer_(kind, filter);
  // The core says where the dialog starts: the levels directory, or the
  // directory of the file chosen last.
  QFileDialog dialog(window_);
  if (!startIn.empty()) dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(startIn.string())));
  dialog.setNameFilter(filter);
  if (kind == FileDialogKind::Open) {
    dialog.setWindowTitle(QCoreApplication::translate("Message", "Open"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog.setWindowTitle(QCoreApplication::translate("Message", "Save As"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Choosing an existing pack adds the level to it: nothing is replaced, so nothing to confirm.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return std::filesystem::path(QFile::encodeName(dialog.selectedFiles().front()).toStdString());
}

}  // namespace quarrion
