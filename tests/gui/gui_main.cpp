// The GUI tests run on Qt's offscreen platform unless told otherwise; CTest
// sets it for every test, and this default covers a run by hand and the
// listing of the tests at build time. Each run gets a config and runtime
// directory of its own, so the file dialog's remembered state never reaches
// the user's configuration and parallel runs do not share it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The offscreen platform says so for every window it cannot raise or hint;
// that is not news, and it buries the test output.
void QuietHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const fs::path home = fs::temp_directory_path() / ("quarrion-gui-" + std::to_string(getpid()));
  std::error_code ec;
  fs::create_directories(home / "config", ec);
  fs::create_directories(home / "runtime", ec);
  fs::permissions(home / "runtime", fs::perms::owner_all, fs::perm_options::replace, ec);
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home / "config").string()));
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString((home / "runtime").string()));
  qInstallMessageHandler(QuietHandler);
  int result = 0;
  {
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    result = RUN_ALL_TESTS();
  }
  fs::remove_all(home, ec);
  return result;
}
