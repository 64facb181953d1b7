#pragma once
// The mini map (IDD_MINI): where the view lies within the level, 4 pixels per
// cell, drawn by the core; a click or a drag with the left button moves the view.

#include <QWidget>
#include <functional>

#include "tiles/picture.h"

namespace quarrion {

struct Editor;

class MiniMapWindow : public QWidget {
  Q_OBJECT
 public:
  MiniMapWindow(Editor& editor, QWidget* owner, std::function<void()> changed);
  // Follows the level size (4 * levelw x 4 * levelh client pixels) and repaints.
  void Invalidate();
  const Picture& raster() const { return raster_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Editor& editor_;
  Picture raster_;
  std::function<void()> changed_;
};

}  // namespace quarrion
