// The peer of the editor's start-up: a QMainWindow with one QLabel, of the
// size given as "<width>x<height>" (the editor's main window), built with the
// same Qt. It prints "first frame <width>x<height>" once the label's first
// paint has been handled, then quits, as bench/startup_probe.cpp does
// (bench/first_paint.h).

#include <QLabel>
#include <QMainWindow>
#include <cstdio>

#include "first_paint.h"

int main(int argc, char** argv) {
  FirstFrameApplication app(argc, argv);
  int width = 800, height = 600;
  if (argc > 1) std::sscanf(argv[1], "%dx%d", &width, &height);
  QMainWindow window;
  auto* label = new QLabel(QStringLiteral("Quarrion"), &window);
  window.setCentralWidget(label);
  window.resize(width, height);
  app.Watch(label, &window);
  window.show();
  app.StartCounting();
  return QApplication::exec();
}
