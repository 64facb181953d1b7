#pragma once
// The wait window (IDD_WAIT): "Loading Graphics ... stand by." while the
// tiles load at start-up.

#include <QFrame>

namespace quarrion {

class WaitWindow : public QFrame {
  Q_OBJECT
 public:
  explicit WaitWindow(QWidget* owner);
  // Shows the window and paints it at once: nothing else runs until the load ends.
  void ShowNow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool painted_ = false;
};

}  // namespace quarrion
