#pragma once
// The palette window (IDD_SHOWCASE): the palette list as a grid of pictures,
// painted by the core. It sizes itself to the core's layout, shows the entry
// under the mouse in its title, and a left button release picks the entry
// (Ctrl alone adds it to the selection, for the Checker tool). Tab from the
// map reaches it, and a frame shows when it has the keyboard. The user
// cannot close it: the editor shows and hides it itself.

#include <QWidget>
#include <functional>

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

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  Editor& editor_;
  Picture raster_;
  std::function<void()> changed_;
  std::function<void(bool)> tab_;
};

}  // namespace quarrion
