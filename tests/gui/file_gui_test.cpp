#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

#include "gui_support.h"
#include "editing/map_picture.h"
#include "ui/map_view.h"
#include "ui/mini_map_window.h"
#include "ui/palette_window.h"

namespace quarrion::testing {
namespace {

namespace fs = std::filesystem;

class FileTest : public GuiTest {
 protected:
  void SetUp() override {
    GuiTest::SetUp();
    Start();
    levels = fs::canonical(dir / "levels");
  }
  // The level files in the levels directory, the pack's own files aside.
  std::vector<fs::path> LevelFiles() const {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(levels))
      if (e.path().extension() == ".lua" && e.path().filename() != "index.lua") files.push_back(e.path());
    return files;
  }
  // Runs the function on the modal dialog of that class once it is open.
  template <class Dialog>
  static void WhenOpen(std::function<void(Dialog*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
      if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
        timer->stop();
        timer->deleteLater();
        act(dialog);
      }
    });
    timer->start();
  }
  // Types a name into the file dialog's name field, as a user would.
  static void TypeFileName(QFileDialog* dialog, const std::string& name) {
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(name));
  }
  fs::path levels;
};

TEST_F(FileTest, SaveIntoANewPackThenOpenAgain) {
  ClickView(CellPoint(3, 2));
  const int actor = editor->catalogue.current.imageIndex;
  auto* name = Control<QLineEdit>(10090);
  name->selectAll();
  QTest::keyClicks(name, "Round Trip");
  Settle();

  std::vector<QString> filters;
  desktop.SetFileAnswerer([&](FileDialogKind kind, const QString& filter) -> std::optional<fs::path> {
    filters.push_back(filter);
    EXPECT_EQ(kind, FileDialogKind::Save);
    EXPECT_EQ(desktop.lastDialogStart(), levels);  // the dialog starts in the levels directory
    return levels / "index_trial.txt";
  });
  Trigger(5006);
  ASSERT_EQ(filters, std::vector<QString>{"Vexlor Map-Packs (index_*.txt)"});
  EXPECT_TRUE(fs::exists(levels / "index_trial.txt"));
  EXPECT_NE(TempDir::Read(levels / "index.lua").find("index_trial.txt"), std::string::npos);
  const auto files = LevelFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_NE(TempDir::Read(levels / "index_trial.txt").find("Round Trip"), std::string::npos);
  // The paint after the save brings the tool windows back.
  window->mapView()->repaint();
  Settle();
  EXPECT_TRUE(window->miniMap()->isVisible());
  EXPECT_TRUE(window->paletteWindow()->isVisible());
  // And the map picture lies beside the level file.
  const auto& settings = editor->document.settings();
  EXPECT_TRUE(fs::is_regular_file(levels / MapPictureFileName(settings.author, settings.mapName)));

  // A new level, then the saved one opened again.
  Trigger(5004);
  ASSERT_TRUE(Cell(ObjectKind::Actors, 3, 2).empty());
  desktop.SetFileAnswerer([&](FileDialogKind kind, const QString& filter) -> std::optional<fs::path> {
    EXPECT_EQ(kind, FileDialogKind::Open);
    EXPECT_EQ(filter, "Vexlor Maps (*.lua)");
    return files.front();
  });
  Trigger(5003);
  EXPECT_EQ(Cell(ObjectKind::Actors, 3, 2).imageIndex, actor);
  EXPECT_EQ(Control<QLineEdit>(10090)->text(), "Round Trip");
  // And on screen: the actor's own pixels in its cell.
  window->mapView()->repaint();
  const Picture* picture = editor->images.pictureOfImage(actor);
  const Picture& raster = window->mapView()->raster();
  int same = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      if ((picture->at(x, y) & 0xFFFFFFu) != (kMagenta & 0xFFFFFFu))
        same += (raster.at(96 + x, 64 + y) & 0xFFFFFFu) == (picture->at(x, y) & 0xFFFFFFu);
  EXPECT_GT(same, 100);
}

TEST_F(FileTest, CancelledDialogsChangeNothing) {
  desktop.SetFileAnswerer([](FileDialogKind, const QString&) { return std::optional<fs::path>(); });
  ClickView(CellPoint(1, 1));
  Trigger(5006);
  Trigger(5003);
  EXPECT_TRUE(LevelFiles().empty());
  EXPECT_FALSE(Cell(ObjectKind::Actors, 1, 1).empty());
  EXPECT_TRUE(window->miniMap()->isVisible());
}

TEST_F(FileTest, AFailedSaveShowsItsMessageBox) {
  // A directory where the pack index should be: it cannot be read, so nothing is written.
  fs::create_directories(levels / "index_broken.txt");
  desktop.SetFileAnswerer([&](FileDialogKind, const QString&) { return std::optional<fs::path>(levels / "index_broken.txt"); });
  desktop.SetMessageAnswerer(nullptr);  // the real message box
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  WhenOpen<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    icon = box->icon();
    box->accept();
  });
  Trigger(5006);
  EXPECT_EQ(title, "VYK");
  EXPECT_EQ(icon, QMessageBox::Information);
  EXPECT_TRUE(text.startsWith("could not read index_broken.txt")) << text.toStdString();
  EXPECT_TRUE(LevelFiles().empty());
}

TEST_F(FileTest, TheRealFileDialogsSaveANewPackAndOpenTheLevel) {
  ClickView(CellPoint(5, 5));
  desktop.SetFileAnswerer(nullptr);
  QStringList saveFilters;
  QString saveDirectory;
  WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
    saveFilters = dialog->nameFilters();
    saveDirectory = dialog->directory().absolutePath();
    // A name that does not exist yet, typed into the dialog's name field: the
    // save dialog takes it.
    TypeFileName(dialog, "index_fresh.txt");
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the name as OK would
  });
  Trigger(5006);
  EXPECT_EQ(saveFilters, QStringList{"Vexlor Map-Packs (index_*.txt)"});
  EXPECT_EQ(saveDirectory.toStdString(), levels.string());
  ASSERT_TRUE(fs::exists(levels / "index_fresh.txt"));
  const auto files = LevelFiles();
  ASSERT_EQ(files.size(), 1u);

  Trigger(5004);
  QStringList openFilters;
  WhenOpen<QFileDialog>([&](QFileDialog* dialog) {
    openFilters = dialog->nameFilters();
    TypeFileName(dialog, files.front().filename().string());
    static_cast<QDialog*>(dialog)->accept();  // QFileDialog::accept checks the name as OK would
  });
  Trigger(5003);
  EXPECT_EQ(openFilters, QStringList{"Vexlor Maps (*.lua)"});
  EXPECT_FALSE(Cell(ObjectKind::Actors, 5, 5).empty());
  // The chosen file's directory is the one chosen last.
  EXPECT_EQ(editor->files.directories.chosen, levels);
}

}  // namespace
}  // namespace quarrion::testing
