#include "editing/placement.h"

#include "editing/current_item.h"
#include "editing/editor.h"
#include "editing/view_geometry.h"
#include "editing/selection.h"
#include "editing/viewport.h"
#include "levelfile/level_objects.h"
#include "tiles/object_names.h"
#include "model/translatable.h"

namespace quarrion {

namespace {

// Paints the cell as a plain click does: the current item text through Find image.
void PaintCurrentItem(Editor& editor, int cell) {
  std::string name = editor.catalogue.current.text;
  const int image = FindObjectImage(editor.images, name);
  // A hidden layer takes nothing from the mouse.
  if (!editor.view.layers(LayerOfImage(editor.images, image, editor.catalogue.current.kind))) return;
  PlaceObject(editor, cell, image);
}

// Ctrl+click: the topmost object shown goes.
void EraseTopmost(Editor& editor, int cell) {
  FindTopmostObject(editor.document, editor.catalogue.current, cell, editor.view.layers);
  if (editor.view.layers(editor.catalogue.current.kind)) EraseObject(editor.document, editor.catalogue.current, cell);
}

int ImageOfName(Editor& editor, std::string& name) { return FindObjectImage(editor.images, name); }

// A cell the view shows, of the level: the grid past the level's edge, which
// a view larger than the level shows too, is not written to the level file.
bool InView(const Editor& editor, int x, int y) {
  return CellInView(editor.view, x, y) && editor.document.InLevel(x, y);
}

constexpr std::string_view kPaintStep = QT_TRANSLATE_NOOP("Step", "Paint");
constexpr std::string_view kEraseStep = QT_TRANSLATE_NOOP("Step", "Erase");
constexpr std::string_view kPaintStroke = "paint stroke";
constexpr std::string_view kEraseStroke = "erase stroke";

}  // namespace

int PlaceObject(Editor& editor, int cell, int imageIndex) {
  editor.catalogue.current.kind =
      PlaceImage(editor.document, editor.images, editor.random, editor.catalogue.current.kind, cell, imageIndex);
  return editor.images.record(imageIndex) ? 1 : 0;
}

int EraseObject(LevelDocument& level, const CurrentItem& current, int cell) {
  EraseCell(level, current.kind, cell);
  return 0;
}

void FindTopmostObject(const LevelDocument& level, CurrentItem& current, int cell, const LayersShown& shown) {
  for (ObjectKind kind : {ObjectKind::Actors, ObjectKind::Items, ObjectKind::Stones, ObjectKind::Floors}) {
    if (shown(kind) && !level.cell(kind, cell).empty()) {
      current.kind = kind;
      return;
    }
  }
}

void PickObject(Editor& editor, int cell) {
  FindTopmostObject(editor.document, editor.catalogue.current, cell, editor.view.layers);
  std::string name;
  const bool shown = editor.view.layers(editor.catalogue.current.kind);
  if (!shown || !LevelNameOfImage(editor.images, editor.document.cell(editor.catalogue.current.kind, cell).imageIndex, name))
    name = "no item";
  NormaliseToImageName(name);
  if (editor.images.imageNames().find(name) < 0) editor.desktop.ShowMessage(name);
  SetCurrentItem(editor, name);
}

void ClickCell(Editor& editor, int x, int y, bool ctrl, bool shift) {
  if (!InView(editor, x, y)) return;
  if (editor.modes.fillSwitch) {
    FillFrom(editor, x, y);
    return;
  }
  const int cell = CellIndex(x, y);
  // A click starts a stroke of its own; dragging on goes into the same step.
  editor.document.CloseMerge();
  if (ctrl) {
    const LevelDocument::Step step(editor.document, kEraseStep, kEraseStroke);
    EraseTopmost(editor, cell);
  } else if (shift) {
    PickObject(editor, cell);
  } else {
    const LevelDocument::Step step(editor.document, kPaintStep, kPaintStroke);
    PaintCurrentItem(editor, cell);
  }
  editor.desktop.InvalidateCell(x - editor.view.x, y - editor.view.y);
}

void DragOverCell(Editor& editor, int x, int y, bool ctrl) {
  if (!InView(editor, x, y)) return;
  const int cell = CellIndex(x, y);
  if (ctrl) {
    const LevelDocument::Step step(editor.document, kEraseStep, kEraseStroke);
    EraseTopmost(editor, cell);
  } else {
    const LevelDocument::Step step(editor.document, kPaintStep, kPaintStroke);
    PaintCurrentItem(editor, cell);
  }
  editor.desktop.InvalidateCell(x - editor.view.x, y - editor.view.y);
}

void EndStroke(LevelDocument& level) { level.CloseMerge(); }

void FillFrom(Editor& editor, int x0, int y0) {
  editor.modes.fillSwitch = false;
  editor.desktop.RefreshControls();
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Fill"));
  const int target = editor.document.cell(editor.catalogue.current.kind, CellIndex(x0, y0)).imageIndex;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (InWorkingArea(editor, CellIndex(x, y)) && editor.view.layers(editor.catalogue.current.kind) &&
          editor.document.cell(editor.catalogue.current.kind, CellIndex(x, y)).imageIndex == target)
        PaintCurrentItem(editor, CellIndex(x, y));
  editor.desktop.InvalidateMapView();
}

void FloorWith(Editor& editor, std::string name) {
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Floor"));
  const int image = ImageOfName(editor, name);
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) PlaceObject(editor, CellIndex(x, y), image);
  editor.desktop.InvalidateMapView();
}

void BorderWith(Editor& editor, std::string name) {
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Border"));
  const int image = ImageOfName(editor, name);
  const int w = editor.document.levelw();
  const int h = editor.document.levelh();
  if (w > 0 && h > 0 && w <= kGridSize && h <= kGridSize) {
    for (int x = 0; x < w; ++x) {
      PlaceObject(editor, CellIndex(x, h - 1), image);
      PlaceObject(editor, CellIndex(x, 0), image);
    }
    for (int y = 0; y < h; ++y) {
      PlaceObject(editor, CellIndex(w - 1, y), image);
      PlaceObject(editor, CellIndex(0, y), image);
    }
  }
  editor.desktop.InvalidateMapView();
}

void CheckerWith(Editor& editor, std::string nameA, std::string nameB) {
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Checker"));
  const int a = ImageOfName(editor, nameA);
  const int b = ImageOfName(editor, nameB);
  // With a selection, only its cells, in the same pattern.
  auto place = [&editor](int cell, int image) {
    if (InWorkingArea(editor, cell)) PlaceObject(editor, cell, image);
  };
  for (int x = 0; x < kGridSize; x += 2) {
    for (int y = 0; y < kGridSize; y += 2) {
      place(CellIndex(x, y), a);
      place(CellIndex(x + 1, y), b);
    }
    for (int y = 1; y < kGridSize; y += 2) {
      place(CellIndex(x, y), b);
      place(CellIndex(x + 1, y), a);
    }
  }
  editor.desktop.InvalidateMapView();
}

void CheckerFromPalette(Editor& editor) {
  const auto selected = editor.catalogue.palette.SelectedPositions(2);
  if (selected.size() != 2) return;
  CheckerWith(editor, editor.catalogue.palette.entries.at(selected[0]), editor.catalogue.palette.entries.at(selected[1]));
}

void ResetMap(Editor& editor) {
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Reset Map"));
  ResetLevel(editor.document, editor.images);
  // The band list is empty now: no band stays selected for Set to change.
  editor.modes.rubber.selected = -1;
  DropSelection(editor);
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

}  // namespace quarrion
