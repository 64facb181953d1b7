// The editor's own start-up as bench/startup.sh times it: the same
// application, editor and main window as the program (ui/main.cpp), which
// prints "first frame <width>x<height>" (the main window's size) once the
// map view's first paint after the window was shown has been handled, then
// quits. Showing the window runs the start-up sequence, whose wait window
// lets events through: a paint then shows no level yet and does not count. The clock is the
// launcher's (bench/startup_launcher.cpp): it starts before the process does.

#include <QApplication>
#include <QSettings>
#include <cstdio>

#include "bench/first_paint.h"
#include "editing/editor.h"
#include "editing/places.h"
#include "editing/unsaved_work.h"
#include "ui/main_window.h"
#include "ui/map_view.h"
#include "ui/qt_desktop.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quarrion"));
  quarrion::QtDesktop desktop;
  quarrion::Editor editor(desktop);
  editor.recovery.directory = quarrion::DefaultRecoveryDirectory();
  editor.places.fallbacks = quarrion::FallbackPlacesFor(quarrion::ProgramDirectory(), quarrion::Environment::OfProcess());
  quarrion::MainWindow window(editor, desktop);
  QSettings recent(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quarrion"), QStringLiteral("recent"));
  window.UseRecentStore(&recent);
  FirstPaint probe(&window);
  window.mapView()->installEventFilter(&probe);
  window.show();
  probe.StartCounting();
  const int status = QApplication::exec();
  quarrion::RemoveRecoveryCopy(editor.recovery);
  return status;
}
