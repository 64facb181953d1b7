#pragma once
// What the palette's dock holds: a filter field above the palette. Typing
// in the field shows only the tiles whose names hold the text, from every
// group; Escape empties it and the palette's own list comes back. The panel
// takes the palette's title (the tile under the mouse) for its dock.

#include <QWidget>
#include <functional>

class QLineEdit;

namespace quarrion {

struct Editor;
class PaletteWindow;

class PalettePanel : public QWidget {
  Q_OBJECT
 public:
  PalettePanel(Editor& editor, PaletteWindow* palette, std::function<void()> changed);
  QLineEdit* filter() const { return filter_; }

 private:
  void Filter(const QString& text);

  Editor& editor_;
  QLineEdit* filter_ = nullptr;
  std::function<void()> changed_;
};

}  // namespace quarrion
