// The editor's own start-up as bench/startup.sh times it: the program's own
// run of the editor (ui/program.h), which prints "first frame
// <width>x<height>" (the main window's size) once the map view's first paint
// after the window was shown has been handled, then quits. Showing the
// window runs the start-up sequence, whose wait window lets events through:
// a paint then shows no level yet and does not count. The clock is the
// launcher's (bench/startup_launcher.cpp): it starts before the process does.

#include <filesystem>
#include <system_error>

#include "bench/first_paint.h"
#include "ui/main_window.h"
#include "ui/map_view.h"
#include "ui/program.h"

int main(int argc, char** argv) {
  std::error_code here;
  quarrion::ProgramStart start = quarrion::BeginProgram(std::filesystem::current_path(here));
  FirstFrameApplication app(argc, argv);
  return quarrion::RunEditor(app, std::move(start), [&app](quarrion::MainWindow& window) {
    app.Watch(window.mapView(), &window);
    app.StartCounting();
  });
}
