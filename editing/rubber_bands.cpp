#include "editing/rubber_bands.h"

#include <cstdio>
#include <string_view>

#include "editing/editor.h"
#include "levelfile/band_text.h"
#include "model/level_document.h"
#include "model/text_util.h"
#include "model/translatable.h"

namespace quarrion {

namespace {

constexpr std::string_view kStep = QT_TRANSLATE_NOOP("Step", "Band");

std::string Numbered(const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// The record's name, an automatic one first when it has none.
std::string NameOf(Editor& editor, ObjectKind kind, int cell, const char* automatic) {
  std::string name(editor.document.cell(kind, cell).attribute(kAttrName).view());
  if (name.empty()) {
    name = Numbered(automatic, editor.modes.rubber.nameCounter++);
    editor.document.SetAttribute(kind, cell, kAttrName, name);
  }
  return name;
}

void SetFrom(LevelDocument& level, ObjectKind kind, int cell, int from) {
  level.SetBandLinks(kind, cell, from, level.cell(kind, cell).bandTo);
}

void SetTo(LevelDocument& level, ObjectKind kind, int cell, int to) {
  level.SetBandLinks(kind, cell, level.cell(kind, cell).bandFrom, to);
}

std::string Label(int number) { return "Rubber " + TwoDigits(number); }

}  // namespace

void BandClick(Editor& editor, int cell) {
  if (cell < 0 || cell >= kCellCount) return;
  LevelDocument& level = editor.document;
  BandState& band = editor.modes.rubber;
  // The two clicks of one band are one step, unless something came between them.
  const LevelDocument::Step step(level, kStep, "band");
  // Neither end comes from a layer the view hides.
  const bool actor = editor.view.layers(ObjectKind::Actors) && !level.cell(ObjectKind::Actors, cell).empty();
  const bool stone = editor.view.layers(ObjectKind::Stones) && !level.cell(ObjectKind::Stones, cell).empty();
  if (editor.modes.bandClickState == 0) {
    if (!actor) return;
    band.text = std::string(kBandPrefix);
    band.text += NameOf(editor, ObjectKind::Actors, cell, "Rub%04d");
    band.text += "\"), ";
    band.firstCell = cell;
    editor.modes.bandClickState = 1;
    return;
  }
  if (actor) {
    band.text += "vexlor.GetNamedObject(\"";
    const std::string name = NameOf(editor, ObjectKind::Actors, cell, "Rub%04d");
    SetFrom(level, ObjectKind::Actors, cell, band.firstCell);
    SetTo(level, ObjectKind::Actors, band.firstCell, cell);
    band.text += name;
    band.text += "\"), 10)";
  } else if (stone) {
    band.text += "vexlor.GetStone(";
    NameOf(editor, ObjectKind::Stones, cell, "Rub%02d");
    SetFrom(level, ObjectKind::Stones, cell, band.firstCell);
    SetTo(level, ObjectKind::Actors, band.firstCell, cell);
    band.text += TwoDigits(CellX(cell)) + "," + TwoDigits(CellY(cell)) + "), 10)";
  } else {
    return;  // the first end stays chosen
  }
  editor.modes.bandClickState = 0;
  level.AppendBand(band.text, Label(level.bands().count() + 1), "10");
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();
}

int SelectedBand(const LevelDocument& level, const BandState& rubber) {
  const int selected = rubber.selected;
  return selected >= 0 && selected < level.bands().count() ? selected : -1;
}

int BandStartCell(const Editor& editor) {
  return editor.modes.rubberBandMode && editor.modes.bandClickState == 1 ? editor.modes.rubber.firstCell : -1;
}

void SelectBand(Editor& editor, int band) {
  editor.modes.rubber.selected = band >= 0 && band < editor.document.bands().count() ? band : -1;
  if (editor.modes.rubber.selected >= 0) editor.modes.rubber.forceText = editor.document.bands().forces.at(editor.modes.rubber.selected);
  // Links made stale by a renamed end are mended here, as a step of their own.
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Band Links"));
  RebuildBandLinks(editor);
  editor.desktop.RefreshControls();
}

void SetBandForce(Editor& editor) {
  const int selected = SelectedBand(editor.document, editor.modes.rubber);
  if (selected < 0) return;
  BandList bands = editor.document.bands();
  TextList forces;
  for (int i = 0; i < bands.count(); ++i) forces.append(i == selected ? editor.modes.rubber.forceText : bands.forces.at(i));
  bands.forces = forces;
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Band Force"));
  editor.document.SetBands(bands);
  editor.desktop.RefreshControls();
}

void RemoveSelectedBand(Editor& editor) {
  const int selected = SelectedBand(editor.document, editor.modes.rubber);
  if (selected < 0) return;
  const BandList& old = editor.document.bands();
  BandList bands;
  for (int i = 0; i < old.count(); ++i) {
    if (i == selected) continue;
    bands.texts.append(old.texts.at(i));
    bands.forces.append(old.forces.at(i));
    bands.labels.append(Label(bands.count()));
  }
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Remove Band"));
  editor.document.SetBands(bands);
  editor.modes.rubber.selected = -1;
  RebuildBandLinks(editor);
  editor.desktop.RefreshControls();
}

void RemoveAllBands(Editor& editor) {
  const LevelDocument::Step step(editor.document, QT_TRANSLATE_NOOP("Step", "Remove All Bands"));
  editor.document.SetBands(BandList{});
  editor.modes.rubber.selected = -1;
  RebuildBandLinks(editor);
  editor.desktop.RefreshControls();
}

void RebuildBandLinks(Editor& editor) {
  RebuildBandLinks(editor.document);
  editor.desktop.InvalidateMapView();
}

}  // namespace quarrion
