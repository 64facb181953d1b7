#pragma once
// The rubber-band window: a panel of the main window over its hidden frame
// 10035, shown in band mode in place of the palette. It lists the bands and
// shows the selected band's force; its buttons are the core's band commands.

#include <QWidget>
#include <functional>

#include "ui/qt_dialog_builder.h"

namespace quarrion {

struct Editor;

class RubberBandPanel : public QWidget {
  Q_OBJECT
 public:
  // changed runs after a command that may have changed what the main window shows.
  RubberBandPanel(Editor& editor, QWidget* parent, std::function<void()> changed);

  // Shows the core's band list, selection and force text again.
  void Refresh();
  const BuiltDialog& controls() const { return built_; }

 private:
  Editor& editor_;
  BuiltDialog built_;
  std::function<void()> changed_;
  bool refreshing_ = false;
};

}  // namespace quarrion
