#pragma once
// The floating windows beside the main window are owned by it (they stay on
// top of it and end with it) and have no close box: the editor shows and
// hides them itself.

#include <QWidget>

#include "resources/dialog_template.h"

namespace quarrion {

// Window flags and caption from the template: a tool window of the owner,
// with a title bar but no close box when the template says noclose, and with
// no title bar at all when it says notitle.
void MakeToolWindow(QWidget* window, const DialogTemplate& dialog);

// Moves a top-level window so that it is centred on its screen.
void CentreOnScreen(QWidget* window);

}  // namespace quarrion
