#include "editing/startup.h"

#include <string>
#include <system_error>
#include <filesystem>

#include "editing/current_item.h"
#include "editing/placement.h"
#include "editing/editor.h"
#include "editing/places.h"
#include "editing/settings.h"
#include "editing/viewport.h"
#include "editing/message_texts.h"

namespace quarrion {

namespace {

namespace fs = std::filesystem;

// Loads the tiles behind the wait window. A file that gave no picture is
// logged, so a designer who sees a blank palette can find out why. Without a
// "gfx" in the working directory an installed editor reads the tile set
// installed with it; with no tiles anywhere it says where it looked.
// The tiles may have been read ahead (editing/tile_read_ahead.h): they are
// taken here.
void LoadTiles(Editor& editor) {
  const fs::path given = editor.places.gfxDirectory;
  const fs::path here = InDirectory(editor.files.directories.start, given);
  const fs::path fallback = editor.places.fallbacks.tileDirectory;
  editor.places.gfxDirectory = StartupTileDirectory(editor.files.directories.start, editor.places);
  if (editor.places.gfxDirectory != here)
    editor.log.Append("no \"" + given.string() + "\" in the working directory: using the installed tile set in \"" +
                      editor.places.gfxDirectory.string() + "\"");
  editor.desktop.ShowWaitWindow(true);
  ReadTileSet read = editor.tilesAhead.Take(editor.places.gfxDirectory);
  editor.images = std::move(read.table);
  editor.desktop.ShowWaitWindow(false);
  for (const TileLoadEntry& entry : read.report)
    if (!entry.why.empty()) editor.log.Append("skipped tile " + entry.fileName + ": " + entry.why);
  if (editor.images.count() == 0) {
    editor.log.Append("no tile pictures in \"" + editor.places.gfxDirectory.string() + "\"");
    if (!fallback.empty()) {
      editor.desktop.ShowMessage(
          WithArgs(message::kNoTilePictures, {here.lexically_normal().string(), fallback.string()}));
    }
  }
}

bool Exists(const fs::path& path) {
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

// The working directory's settings file, else the user's; with neither, the
// levels and templates go into the user's data directory instead of the
// working directory.
void ReadStartupSettings(Editor& editor, const fs::path& settingsFile) {
  const fs::path& user = editor.places.fallbacks.settingsFile;
  if (Exists(settingsFile) || !Exists(user)) {
    editor.settings = ReadSettings(settingsFile);
  } else {
    editor.settings = ReadSettings(user);
    editor.log.Append("settings read from \"" + user.string() + "\"");
  }
  if (!Exists(settingsFile) && !Exists(user) && !editor.places.fallbacks.dataDirectory.empty()) {
    editor.settings.levelsDirectory = (editor.places.fallbacks.dataDirectory / "levels").string();
    editor.settings.templatesDirectory = (editor.places.fallbacks.dataDirectory / "templates").string();
    editor.settings.madeOnFirstSave = true;
  }
}

}  // namespace

fs::path StartupTileDirectory(const fs::path& start, const TilePlaces& places) {
  return ChooseTileDirectory(InDirectory(start, places.gfxDirectory), places.fallbacks.tileDirectory);
}

void RunStartup(Editor& editor, const std::filesystem::path& settingsFile) {
  if (!editor.modes.startupPending) return;
  // Start-up builds the level a designer begins from: nothing of it is a step.
  const LevelDocument::Unrecorded building(editor.document);
  FillGroupList(editor);
  editor.modes.startupPending = false;
  if (editor.files.directories.chosen.empty()) editor.files.directories.chosen = editor.files.directories.start;
  LoadTiles(editor);
  ReadStartupSettings(editor, InDirectory(editor.files.directories.start, settingsFile));
  // Relative directories of the settings are taken from the start directory.
  for (std::string* directory : {&editor.settings.levelsDirectory, &editor.settings.templatesDirectory})
    if (!directory->empty()) *directory = InDirectory(editor.files.directories.start, *directory).lexically_normal().string();
  // The rubber-band window is made hidden here once the rubber bands exist.
  ResetMap(editor);
  editor.view.mapSizeButton = kFirstMapSizeButton;
  editor.document.SetSize(20, 13);
  FilterPaletteByPrefix(editor, "ac");
  editor.catalogue.current.kind = ObjectKind::Actors;
  SetCurrentItem(editor, editor.catalogue.palette.entries.at(0));
  editor.document.ChangeSettings([](LevelSettings& s) {
    s.mapName = kDefaultMapName;
    s.author = kDefaultAuthor;
  });
  editor.desktop.ShowToolWindow(ToolWindow::Palette, true);
  editor.desktop.ShowToolWindow(ToolWindow::MiniMap, true);
  SetMapSize(editor, 20, 13);
  // The whole window: the view, the preview, the tool windows and every bound control.
  editor.desktop.InvalidateMapView();
  editor.desktop.InvalidatePreview();
  editor.desktop.InvalidatePalette();
  editor.desktop.InvalidateMiniMap();
  // What start-up made is the level a designer starts from: nothing to undo, nothing modified.
  editor.document.MarkClean();
  editor.desktop.RefreshControls();
}

}  // namespace quarrion
