#include "editing/placement.h"

#include <array>

#include "editing/current_item.h"
#include "editing/editor.h"
#include "editing/viewport.h"
#include "tiles/object_names.h"

namespace quarrion {

namespace {

constexpr int kMaxCandidates = 10;  // the image's own picture and up to 9 variants

std::string VariantOwner(const std::string& variantName) {
  const auto hash = variantName.find('#');
  return hash == std::string::npos ? variantName : variantName.substr(0, hash);
}

const Picture* ChoosePicture(Editor& editor, int imageIndex, std::string_view objectName) {
  std::array<const Picture*, kMaxCandidates> candidates{};
  int count = 0;
  candidates[static_cast<std::size_t>(count++)] = editor.images.pictureOfImage(imageIndex);
  const TextList& variants = editor.images.variantNames();
  for (int v = 0; v < variants.count() && count < kMaxCandidates; ++v)
    if (VariantOwner(variants.at(v)) == objectName) candidates[static_cast<std::size_t>(count++)] = editor.images.pictureOfVariant(v);
  const auto r = static_cast<unsigned>(editor.random() & 0x7fffffffu);
  return candidates[r % static_cast<unsigned>(count)];
}

// Paints the cell as a plain click does: the current item text through Find image.
void PaintCurrentItem(Editor& editor, int cell) {
  std::string name = editor.current.text;
  PlaceObject(editor, cell, FindImage(editor.images, name));
}

int ImageOfName(Editor& editor, std::string& name) { return FindImage(editor.images, name); }

bool InView(const Editor& editor, int x, int y) {
  return InGrid(x, y) && x >= editor.viewX && y >= editor.viewY && x < editor.viewX + kViewColumns &&
         y < editor.viewY + kViewRows;
}

constexpr std::string_view kPaintStep = "Paint";
constexpr std::string_view kEraseStep = "Erase";
constexpr std::string_view kPaintStroke = "paint stroke";
constexpr std::string_view kEraseStroke = "erase stroke";

}  // namespace

int PlaceObject(Editor& editor, int cell, int imageIndex) {
  const ImageRecord* image = editor.images.record(imageIndex);
  if (!image) return EraseObject(editor, cell);

  std::string levelName;
  LevelNameOfImage(editor.images, imageIndex, levelName);
  switch (levelName.empty() ? '\0' : levelName[0]) {
    case 'f': editor.current.kind = ObjectKind::Floors; break;
    case 's': editor.current.kind = ObjectKind::Stones; break;
    case 'i': editor.current.kind = ObjectKind::Items; break;
    case 'a': editor.current.kind = ObjectKind::Actors; break;
    default: break;
  }
  LevelDocument& level = editor.document;
  if (levelName == "st-oxyd") {
    level.SetAttribute(ObjectKind::Stones, cell, kAttrColor, "0");
    level.SetAttribute(ObjectKind::Stones, cell, kAttrFlavor, "a");
  }
  level.SetObject(editor.current.kind, cell, image->objectName, imageIndex,
                  ChoosePicture(editor, imageIndex, image->objectName.view()));
  return 1;
}

int EraseObject(Editor& editor, int cell) {
  LevelDocument& level = editor.document;
  level.SetAttribute(ObjectKind::Stones, cell, kAttrColor, {});
  level.SetAttribute(ObjectKind::Stones, cell, kAttrFlavor, {});
  level.SetObject(editor.current.kind, cell, "no item", -1, nullptr);
  return 0;
}

void FindTopmostObject(Editor& editor, int cell) {
  for (ObjectKind kind : {ObjectKind::Actors, ObjectKind::Items, ObjectKind::Stones, ObjectKind::Floors}) {
    if (!editor.document.cell(kind, cell).empty()) {
      editor.current.kind = kind;
      return;
    }
  }
}

void PickObject(Editor& editor, int cell) {
  FindTopmostObject(editor, cell);
  std::string name;
  if (!LevelNameOfImage(editor.images, editor.document.cell(editor.current.kind, cell).imageIndex, name)) name = "no item";
  NormaliseToImageName(name);
  if (editor.images.imageNames().find(name) < 0) editor.desktop.ShowMessage(name);
  SetCurrentItem(editor, name);
}

void ClickCell(Editor& editor, int x, int y, bool ctrl, bool shift) {
  if (!InView(editor, x, y)) return;
  if (editor.fillSwitch) {
    FillFrom(editor, x, y);
    return;
  }
  const int cell = CellIndex(x, y);
  // A click starts a stroke of its own; dragging on goes into the same step.
  editor.document.CloseMerge();
  if (ctrl) {
    const LevelDocument::Step step(editor.document, kEraseStep, kEraseStroke);
    FindTopmostObject(editor, cell);
    EraseObject(editor, cell);
  } else if (shift) {
    PickObject(editor, cell);
  } else {
    const LevelDocument::Step step(editor.document, kPaintStep, kPaintStroke);
    PaintCurrentItem(editor, cell);
  }
  editor.desktop.InvalidateCell(x - editor.viewX, y - editor.viewY);
}

void DragOverCell(Editor& editor, int x, int y, bool ctrl) {
  if (!InView(editor, x, y)) return;
  const int cell = CellIndex(x, y);
  if (ctrl) {
    const LevelDocument::Step step(editor.document, kEraseStep, kEraseStroke);
    FindTopmostObject(editor, cell);
    EraseObject(editor, cell);
  } else {
    const LevelDocument::Step step(editor.document, kPaintStep, kPaintStroke);
    PaintCurrentItem(editor, cell);
  }
  editor.desktop.InvalidateCell(x - editor.viewX, y - editor.viewY);
}

void EndStroke(Editor& editor) { editor.document.CloseMerge(); }

void FillFrom(Editor& editor, int x0, int y0) {
  editor.fillSwitch = false;
  editor.desktop.RefreshControls();
  const LevelDocument::Step step(editor.document, "Fill");
  const int target = editor.document.cell(editor.current.kind, CellIndex(x0, y0)).imageIndex;
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y)
      if (editor.document.cell(editor.current.kind, CellIndex(x, y)).imageIndex == target)
        PaintCurrentItem(editor, CellIndex(x, y));
  editor.desktop.InvalidateMapView();
}

void FloorWith(Editor& editor, std::string name) {
  const LevelDocument::Step step(editor.document, "Floor");
  const int image = ImageOfName(editor, name);
  for (int x = 0; x < kGridSize; ++x)
    for (int y = 0; y < kGridSize; ++y) PlaceObject(editor, CellIndex(x, y), image);
  editor.desktop.InvalidateMapView();
}

void BorderWith(Editor& editor, std::string name) {
  const LevelDocument::Step step(editor.document, "Border");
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
  const LevelDocument::Step step(editor.document, "Checker");
  const int a = ImageOfName(editor, nameA);
  const int b = ImageOfName(editor, nameB);
  for (int x = 0; x < kGridSize; x += 2) {
    for (int y = 0; y < kGridSize; y += 2) {
      PlaceObject(editor, CellIndex(x, y), a);
      PlaceObject(editor, CellIndex(x + 1, y), b);
    }
    for (int y = 1; y < kGridSize; y += 2) {
      PlaceObject(editor, CellIndex(x, y), b);
      PlaceObject(editor, CellIndex(x + 1, y), a);
    }
  }
  editor.desktop.InvalidateMapView();
}

void CheckerFromPalette(Editor& editor) {
  const auto selected = editor.palette.SelectedPositions(2);
  if (selected.size() != 2) return;
  CheckerWith(editor, editor.palette.entries.at(selected[0]), editor.palette.entries.at(selected[1]));
}

void ResetMap(Editor& editor, MapReset how) {
  const LevelDocument::Step step(editor.document, "Reset Map");
  std::string floor = "fl-normal";
  const int image = FindImage(editor.images, floor);
  if (how == MapReset::ForANewLevel)
    editor.document.ResetAnew(image, editor.images.pictureOfImage(image), "fl-normal");
  else
    editor.document.Reset(image, editor.images.pictureOfImage(image), "fl-normal");
  // The band list is empty now: no band stays selected for Set to change.
  editor.rubber.selected = -1;
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

}  // namespace quarrion
