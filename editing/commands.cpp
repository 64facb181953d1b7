#include "editing/commands.h"

#include <string>

#include "editing/current_item.h"
#include "editing/editor.h"
#include "editing/history_commands.h"
#include "editing/level_reader.h"
#include "editing/level_saving.h"
#include "editing/placement.h"
#include "editing/unsaved_work.h"
#include "editing/viewport.h"

namespace quarrion {

namespace {

// A layer button or its menu item: the menu item alone is checked, the palette
// lists that layer's images and the kind follows, whatever the first image is.
void ShowLayer(Editor& editor, int menuItem, std::string_view prefix, ObjectKind kind) {
  editor.checkedLayerMenu = menuItem;
  FilterPaletteByPrefix(editor, prefix);
  editor.current.kind = kind;
  editor.desktop.RefreshControls();
}

void ToggleRubberBandMode(Editor& editor) {
  if (editor.rubberBandMode) {
    editor.desktop.ShowToolWindow(ToolWindow::RubberBand, false);
    editor.desktop.ShowToolWindow(ToolWindow::Palette, true);
    editor.rubberBandMode = false;
  } else {
    editor.desktop.ShowToolWindow(ToolWindow::Palette, false);
    editor.desktop.ShowToolWindow(ToolWindow::RubberBand, true);
    editor.rubberBandMode = true;
  }
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();  // the menu check and the mode display
}

void ToggleLogWindow(Editor& editor) {
  editor.logShown = !editor.logShown;
  editor.desktop.ShowToolWindow(ToolWindow::Log, editor.logShown);
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();  // the menu check of "Log Window" is logShown
}

void ToggleGrid(Editor& editor) {
  editor.gridShown = !editor.gridShown;
  editor.desktop.InvalidateMapView();
}

void ToggleExpertMode(Editor& editor) {
  editor.expertMode = !editor.expertMode;
  editor.caption = editor.expertMode ? kExpertCaption : kCaption;
  editor.desktop.RefreshControls();
}

// The entry of the palette list that a notification of the list means: the
// first selected one, else the first entry.
int PaletteCurrentEntry(const Editor& editor) {
  const auto selected = editor.palette.SelectedPositions(1);
  return selected.empty() ? 0 : selected.front();
}

void PaletteNotification(Editor& editor) {
  const std::string text = editor.palette.entries.at(PaletteCurrentEntry(editor));
  if (auto kind = KindFromPrefix(text)) editor.current.kind = *kind;
  SetCurrentItem(editor, text);
}

void Exit(Editor& editor) {
  editor.quitRequested = true;
  editor.desktop.RefreshControls();
}

}  // namespace

bool DispatchCommand(Editor& editor, int number) {
  using namespace command;
  if (number >= kMapSize1x1 && number <= kMapSize3x3) {
    MapSizeCommand(editor, number - kMapSize1x1);
    return true;
  }
  if (number >= kMapSizeButton1x1 && number <= kMapSizeButton3x3) {
    MapSizeCommand(editor, number - kMapSizeButton1x1);
    return true;
  }
  switch (number) {
    case kExit:
    case kExitButton:
      if (ConfirmLosingWork(editor)) Exit(editor);
      return true;
    case kSave: SaveLevel(editor); return true;
    case kUndo: UndoStep(editor); return true;
    case kRedo: RedoStep(editor); return true;
    case kOpenLevel:
    case kOpenLevelTwin:
      if (ConfirmLosingWork(editor)) OpenLevelCommand(editor);
      return true;
    case kSaveToPack:
    case kSaveToPackTwin: SaveToLevelPack(editor); return true;
    case kResetMap:
    case kResetMapTwin:
      if (ConfirmLosingWork(editor)) {
        ResetMap(editor);
        editor.levelFile.clear();
        editor.levelPack.clear();
      }
      return true;
    case kAllFloors:
    case kFloorsButton: ShowLayer(editor, kAllFloors, "fl-", ObjectKind::Floors); return true;
    case kAllStones:
    case kStonesButton: ShowLayer(editor, kAllStones, "st-", ObjectKind::Stones); return true;
    case kAllItems:
    case kItemsButton: ShowLayer(editor, kAllItems, "it-", ObjectKind::Items); return true;
    case kAllActors:
    case kActorsButton: ShowLayer(editor, kAllActors, "ac-", ObjectKind::Actors); return true;
    case kRubberband:
    case kRubberbandButton: ToggleRubberBandMode(editor); return true;
    case kLogWindow:
    case kLogWindowTwin: ToggleLogWindow(editor); return true;
    case kShowGrid: ToggleGrid(editor); return true;
    case kNewFromTemplate:
      if (ConfirmLosingWork(editor)) editor.desktop.ShowTemplateDialog(false);
      return true;
    case kSaveAsTemplate: editor.desktop.ShowTemplateDialog(true); return true;
    case kBorderButton: BorderWith(editor, editor.current.text); return true;
    case kFloorButton: FloorWith(editor, editor.current.text); return true;
    case kCheckerButton: CheckerFromPalette(editor); return true;
    case kExpertButton: ToggleExpertMode(editor); return true;
    case kPaletteList: PaletteNotification(editor); return true;
    // The variant-name list is hidden: nothing can select an entry in it, so
    // its notification never has an entry to act on.
    case kVariantList: return true;
    default: return false;
  }
}

void ListDoubleClick(Editor& editor, int control) {
  if (control == command::kGroupList) ChooseGroup(editor);
}

void TypeIntoField(Editor& editor, SettingsField field, std::string_view text) {
  struct Binding {
    std::string_view step;
    std::string_view mergeKey;
    std::string LevelSettings::*member;
  };
  static constexpr Binding kBindings[] = {{"Map Name", "map name", &LevelSettings::mapName},
                                          {"Author", "author", &LevelSettings::author},
                                          {"Constant Force", "force x", &LevelSettings::forceX},
                                          {"Constant Force", "force y", &LevelSettings::forceY}};
  const Binding& binding = kBindings[static_cast<int>(field)];
  if (editor.document.settings().*binding.member == text) return;
  const LevelDocument::Step step(editor.document, binding.step, binding.mergeKey);
  editor.document.ChangeSettings([&](LevelSettings& s) { s.*binding.member = text; });
}

void FieldLeft(Editor& editor) { editor.document.CloseMerge(); }

void SetSettingsSwitch(Editor& editor, SettingsSwitch which, bool on) {
  const bool reset = which == SettingsSwitch::ResetAfterDeath;
  const LevelDocument::Step step(editor.document, reset ? "Reset After Death" : "Shuffle Oxyds");
  editor.document.ChangeSettings([&](LevelSettings& s) { (reset ? s.resetAfterDeath : s.shuffleOxyds) = on; });
}

bool LogWindowCommand(Editor& editor, int number) {
  switch (number) {
    case command::kLogClearButton: editor.log.Clear(); return true;
    case command::kLogHideButton:
      editor.logShown = false;
      editor.desktop.ShowToolWindow(ToolWindow::Log, false);
      editor.desktop.RefreshControls();
      return true;
    default: return false;
  }
}

}  // namespace quarrion
