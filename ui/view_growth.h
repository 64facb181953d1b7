#pragma once
// The main window's client as the window grows or shrinks back: the map view
// takes the room gained, its scroll bars stretch along its edges, and every
// control to the right of the view or below it keeps its distance from the
// view's right or bottom edge. At the first size everything stands where the
// template puts it.

#include <QObject>
#include <QPointer>
#include <QSize>

class QWidget;

namespace quarrion {

class ViewGrowth : public QObject {
 public:
  // Follows the client's size from now on; the view and the bars are its children.
  ViewGrowth(QWidget* client, QWidget* view, QWidget* horizontalBar, QWidget* verticalBar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Moves and stretches the children by the change of the client's size.
  void Grow(QSize by);

  QWidget* client_;
  QPointer<QWidget> view_, horizontal_, vertical_;
  QSize size_;  // the client's size the children stand for now
};

}  // namespace quarrion
