#pragma once
// The palette window (IDD_SHOWCASE): the palette list as a grid of pictures,
// painted by the core. It sizes itself to the core's layout, shows the entry
// under the mouse in its title, and a left button release picks the entry
// (Ctrl alone adds it to the selection, for the Checker tool). Tab from the
// map reaches it, and a frame shows when it has the keyboard. The arrows,
// Home and End move a dashed frame from tile to tile and Return picks the
// tile framed; a letter typed there goes to the filter field above it.
// Screen readers see it as a list whose items are the tiles, named by their
// object names. The user cannot close it: the editor shows and hides it itself.

#include <QWidget>
#include <functional>

#include "model/text_list.h"
#include "tiles/picture.h"

namespace quarrion {

struct Editor;

class PaletteWindow : public QWidget {
  Q_OBJECT
 public:
  PaletteWindow(Editor& editor, QWidget* owner, std::function<void()> changed);
  // The palette list changed: lay out anew (client size from the core's grid) and repaint.
  void Invalidate();
  const Picture& raster() const { return raster_; }
  // Tab or Shift+Tab with the keyboard in the palette: back to the main window.
  void OnTab(std::function<void(bool next)> handler) { tab_ = std::move(handler); }
  // Text typed in the palette (to filter it), or Escape (an empty text).
  void OnTyped(std::function<void(const QString& text)> handler) { typed_ = std::move(handler); }
  const TextList& entries() const;
  const std::string& currentText() const;
  // The tile the keyboard frames, or -1.
  int keyEntry() const { return keyEntry_; }
  // The palette's tile as a rectangle of the widget.
  QRect EntryRect(int entry) const;
  // Picks the tile as a plain click on it does.
  void PickEntry(int entry);

 signals:
  // After each Invalidate: the list may be another one.
  void invalidated();

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Editor& editor_;
  Picture raster_;
  std::function<void()> changed_;
  std::function<void(bool)> tab_;
  std::function<void(const QString&)> typed_;
  int keyEntry_ = -1;
  void SetKeyEntry(int entry);
};

}  // namespace quarrion
