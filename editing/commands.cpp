/*
 * Holds one table of what the user can start from menus, shortcuts and buttons, and leads command
 * numbers and names to its rows. A row carries its texts and shortcut together with the functions
 * that run it and tell whether it is enabled or checked. A number arriving at DispatchCommand is
 * looked up by FindCommand and run through RunCommand, which asks IsEnabled first; the
 * notifications of the lists are handled beside the table. The functions of the rows change the
 * editor's state and then tell the desktop what to show again. Text fields, settings switches and
 * the log window's buttons have entry points of their own, outside the table.
 */
#include "editing/commands.h"

#include <string>

#include "editing/area_tools.h"
#include "editing/clipboard_cells.h"
#include "editing/current_item.h"
#include "editing/editor.h"
#include "editing/history_commands.h"
#include "editing/level_reader.h"
#include "editing/level_saving.h"
#include "editing/pack_view.h"
#include "editing/placement.h"
#include "editing/try_mode.h"
#include "editing/unsaved_work.h"
#include "editing/viewport.h"
#include "model/translatable.h"
#include "editing/zoom.h"

namespace quarrion {

namespace {

// A layer button or its menu item: the menu item alone is checked, the palette
// lists that layer's images and the kind follows, whatever the first image is.
void ShowLayer(Editor& editor, int menuItem, std::string_view prefix, ObjectKind kind) {
  // One number holds the checked item, so checking a layer unchecks the one before: LayerChecked
  // compares this number with each row's own.
  editor.modes.checkedLayerMenu = menuItem;
  FilterPaletteByPrefix(editor, prefix);
  // Written after the palette is filtered, so that the kind of the chosen layer is the last one
  // set.
  editor.catalogue.current.kind = kind;
  editor.desktop.RefreshControls();
}

// The palette and the rubber-band window take turns on the screen. In both directions the one that
// goes is hidden before the other is shown, and the flag is set in the same branch, so the menu
// check agrees with the window that is up.
void ToggleRubberBandMode(Editor& editor) {
  if (editor.modes.rubberBandMode) {
    editor.desktop.ShowToolWindow(ToolWindow::RubberBand, false);
    editor.desktop.ShowToolWindow(ToolWindow::Palette, true);
    editor.modes.rubberBandMode = false;
  } else {
    editor.desktop.ShowToolWindow(ToolWindow::Palette, false);
    editor.desktop.ShowToolWindow(ToolWindow::RubberBand, true);
    editor.modes.rubberBandMode = true;
  }
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();  // the menu check and the mode display
}

// The flag is turned first and its new value handed to the desktop, so the window and the flag
// cannot part. The log window's own hide button clears the same flag in LogWindowCommand, so after
// it this command shows the window again.
void ToggleLogWindow(Editor& editor) {
  editor.modes.logShown = !editor.modes.logShown;
  editor.desktop.ShowToolWindow(ToolWindow::Log, editor.modes.logShown);
  editor.desktop.InvalidateMapView();
  editor.desktop.RefreshControls();  // the menu check of "Log Window" is logShown
}

// The controls are not refreshed as in the other toggles: the menu item has no check that could
// change, and only the map shows the grid.
void ToggleGrid(Editor& editor) {
  editor.view.gridShown = !editor.view.gridShown;
  editor.desktop.InvalidateMapView();
}

void ToggleExpertMode(Editor& editor) {
  editor.modes.expertMode = !editor.modes.expertMode;
  // Chosen from the flag just turned, so leaving expert mode brings the plain caption back. Both
  // must be set before the controls are refreshed.
  editor.modes.caption = editor.modes.expertMode ? kExpertCaption : kCaption;
  editor.desktop.RefreshControls();
}

// The form of every level written from now on; the settings file's
// "LuaForm" gives the one the editor starts with.
void ToggleLuaForm(Editor& editor) {
  // Only the setting changes; the open level is left as it is. CopySelection reads the same
  // setting, so cells copied from now on are written in the new form as well.
  editor.settings.luaForm = editor.settings.luaForm == LuaForm::Lua5 ? LuaForm::Lua4 : LuaForm::Lua5;
  editor.desktop.RefreshControls();
}

// The entry of the palette list that a notification of the list means: the
// first selected one, else the first entry.
int PaletteCurrentEntry(const Editor& editor) {
  const auto selected = editor.catalogue.palette.SelectedPositions(1);
  return selected.empty() ? 0 : selected.front();
}

// The kind follows the entry's prefix, so picking a stone while floors are being placed turns the
// kind to stones. A text without a known prefix leaves the kind as it was, and the item is set all
// the same.
void PaletteNotification(Editor& editor) {
  const std::string text = editor.catalogue.palette.entries.at(PaletteCurrentEntry(editor));
  if (auto kind = KindFromPrefix(text)) editor.catalogue.current.kind = *kind;
  SetCurrentItem(editor, text);
}

// Does not end the program itself. It leaves a request in the modes and refreshes the controls,
// which gives the desktop the occasion to act on it. When the user keeps the work, neither
// happens.
void Exit(Editor& editor) {
  if (!ConfirmLosingWork(editor)) return;
  editor.modes.quitRequested = true;
  editor.desktop.RefreshControls();
}

// The question comes before the open command starts, because opening puts another level in place
// of this one. A refusal leaves the level as it was.
void OpenLevel(Editor& editor) {
  if (ConfirmLosingWork(editor)) OpenLevelCommand(editor);
}

void ResetLevel(Editor& editor) {
  if (!ConfirmLosingWork(editor)) return;
  ResetMap(editor);
  // Cleared after the reset: left as they were, they would still tie the emptied map to the level
  // and the pack it had before.
  editor.files.level.clear();
  editor.files.pack.clear();
}

// The same dialog serves both template commands, with false here and true for "Save as Template".
// Only this direction asks about unsaved work, since saving a template does not replace the level.
void NewFromTemplate(Editor& editor) {
  if (ConfirmLosingWork(editor)) editor.desktop.ShowTemplateDialog(false);
}

// A row's function gets the editor and nothing else, so the size goes in as a template argument
// and each row has a plain function of its own. The index counts the height fastest: 2x3 is 3 * (2
// - 1) + (3 - 1) = 5. In cells, each further step across adds 19 to the first 20 and each step
// down adds 12 to the first 13, which makes 2x3 a level of 39 x 37.
template <int kSizeIndex>
void MapSize(Editor& editor) {
  MapSizeCommand(editor, kSizeIndex);
}

// Tells which layer the palette was last filtered to by ShowLayer. The argument must be the row's
// own menu number, not its twin, because ShowLayer stores the menu number.
template <int kLayerMenu>
bool LayerChecked(const Editor& editor) {
  return editor.modes.checkedLayerMenu == kLayerMenu;
}

// Tells whether the map shows the layer, which is independent of the layer listed in the palette:
// floors can be hidden on the map while the palette lists them.
template <ObjectKind kKind>
bool LayerShown(const Editor& editor) {
  return editor.view.layers(kKind);
}

// The tools share one variable, so choosing one takes the check off the one before without further
// work.
template <EditTool kTool>
bool ToolChosen(const Editor& editor) {
  return editor.tools.tool == kTool;
}

// Serves Cut, Copy, Delete and Select None. The functions behind the first three test for an empty
// selection again, so calling them directly does no harm either. Paste has no such test: what the
// clipboard holds is known only after reading it, and StartPaste logs when there are no cells.
bool HasSelection(const Editor& editor) { return !editor.tools.selection.empty(); }

using namespace command;

// The menus in order, then the buttons that no menu item has. The File menu's
// "Save" saves again without asking; the pack save that always asks has
// Ctrl+Shift+S.
constexpr Command kCommands[] = {
    {.name = "open-level", .number = kOpenLevel, .twin = kOpenLevelTwin, .menu = "File",
     .label = QT_TRANSLATE_NOOP("Menu", "&Open LUA file"),
     .shortcut = {StandardKey::Open, "Ctrl+O"}, .run = OpenLevel},
    {.name = "save", .number = kSave, .menu = "File", .label = QT_TRANSLATE_NOOP("Menu", "&Save"),
     .shortcut = {StandardKey::Save, "Ctrl+S"},
     .run = [](Editor& e) { SaveLevel(e); }},
    {.name = "save-to-pack", .number = kSaveToPack, .twin = kSaveToPackTwin, .menu = "File",
     .label = QT_TRANSLATE_NOOP("Menu", "Save LUA to map &pack"), .shortcut = {StandardKey::SaveAs, "Ctrl+Shift+S"},
     .run = [](Editor& e) { SaveToLevelPack(e); }},
    {.name = "export-level", .number = kExportLevel, .menu = "File", .label = QT_TRANSLATE_NOOP("Menu", "Expor&t Level..."),
     .help = QT_TRANSLATE_NOOP("Menu", "Export the level through an export template"),
     .run = [](Editor& e) { e.desktop.OpenWindow(ShellWindow::ExportLevel); }},
    {.name = "write-for-lua-5", .number = kWriteForLua5, .menu = "File", .label = QT_TRANSLATE_NOOP("Menu", "Write for Lua &5"),
     .help = QT_TRANSLATE_NOOP("Menu", "Write levels in the Lua 5 form today's game runs"),
     .run = ToggleLuaForm, .checked = [](const Editor& e) { return e.settings.luaForm == LuaForm::Lua5; }},
    {.name = "reset-map", .number = kResetMap, .twin = kResetMapTwin, .menu = "File", .separatorBefore = true,
     .label = QT_TRANSLATE_NOOP("Menu", "&Reset Map"), .run = ResetLevel},
    {.name = "exit", .number = kExit, .twin = kExitButton, .menu = "File", .separatorBefore = true,
     .label = QT_TRANSLATE_NOOP("Menu", "E&xit"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Ends the editor, asking first when the level has changes."),
     .shortcut = {StandardKey::Quit, "Ctrl+Q"},
     .run = Exit},

    // Redo keeps both of its keys on every platform: the platforms do not agree on one.
    {.name = "undo", .number = kUndo, .menu = "Edit", .label = QT_TRANSLATE_NOOP("Menu", "&Undo"),
     .help = QT_TRANSLATE_NOOP("Menu", "Undo the last step"),
     // With the keyboard in the Level Pack window, Undo and Redo are the pack's (see PackView::focused).
     .shortcut = {StandardKey::Undo, "Ctrl+Z"},
     .run = [](Editor& e) { e.packView.focused ? (void)UndoPackChange(e) : (void)UndoStep(e); },
     .enabled = [](const Editor& e) { return e.packView.focused ? e.packView.history.canUndo() : e.document.history().canUndo(); },
     .text = [](const Editor& e) { return e.packView.focused ? PackUndoText(e.packView) : UndoText(e.document); }},
    {.name = "redo", .number = kRedo, .menu = "Edit", .label = QT_TRANSLATE_NOOP("Menu", "&Redo"),
     .help = QT_TRANSLATE_NOOP("Menu", "Redo the step undone last"),
     .shortcut = {StandardKey::None, "Ctrl+Shift+Z, Ctrl+Y"},
     .run = [](Editor& e) { e.packView.focused ? (void)RedoPackChange(e) : (void)RedoStep(e); },
     .enabled = [](const Editor& e) { return e.packView.focused ? e.packView.history.canRedo() : e.document.history().canRedo(); },
     .text = [](const Editor& e) { return e.packView.focused ? PackRedoText(e.packView) : RedoText(e.document); }},
    {.name = "cut", .number = kCut, .menu = "Edit", .separatorBefore = true, .label = QT_TRANSLATE_NOOP("Menu", "Cu&t"),
     .help = QT_TRANSLATE_NOOP("Menu", "Cut the selected cells"), .shortcut = {StandardKey::Cut, "Ctrl+X"}, .run = CutSelection,
     .enabled = HasSelection},
    {.name = "copy", .number = kCopy, .menu = "Edit", .label = QT_TRANSLATE_NOOP("Menu", "&Copy"), .help = QT_TRANSLATE_NOOP("Menu", "Copy the selected cells"),
     .shortcut = {StandardKey::Copy, "Ctrl+C"}, .run = CopySelection, .enabled = HasSelection},
    {.name = "paste", .number = kPaste, .menu = "Edit", .label = QT_TRANSLATE_NOOP("Menu", "&Paste"),
     .help = QT_TRANSLATE_NOOP("Menu", "Paste cells: a click places them, Escape ends"), .shortcut = {StandardKey::Paste, "Ctrl+V"},
     .run = StartPaste},
    {.name = "delete", .number = kDelete, .menu = "Edit", .label = QT_TRANSLATE_NOOP("Menu", "&Delete"), .help = QT_TRANSLATE_NOOP("Menu", "Empty the selected cells"),
     .shortcut = {StandardKey::Delete, "Del"}, .run = DeleteSelection, .enabled = HasSelection},
    {.name = "select-all", .number = kSelectAll, .menu = "Edit", .separatorBefore = true, .label = QT_TRANSLATE_NOOP("Menu", "Select &All"),
     .help = QT_TRANSLATE_NOOP("Menu", "Select every cell of the level"), .shortcut = {StandardKey::SelectAll, "Ctrl+A"}, .run = SelectAll},
    {.name = "select-none", .number = kSelectNone, .menu = "Edit", .label = QT_TRANSLATE_NOOP("Menu", "Select &None"),
     .help = QT_TRANSLATE_NOOP("Menu", "Select no cell (Escape too)"), .shortcut = {StandardKey::None, "Ctrl+Shift+A"}, .run = SelectNone,
     .enabled = HasSelection},

    {.name = "all-floors", .number = kAllFloors, .twin = kFloorsButton, .menu = "Mode",
     .label = QT_TRANSLATE_NOOP("Menu", "All &Floors"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Shows every floor in the palette."),
     .run = [](Editor& e) { ShowLayer(e, kAllFloors, "fl-", ObjectKind::Floors); },
     .checked = LayerChecked<kAllFloors>},
    {.name = "all-stones", .number = kAllStones, .twin = kStonesButton, .menu = "Mode",
     .label = QT_TRANSLATE_NOOP("Menu", "All &Stones"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Shows every stone in the palette."),
     .run = [](Editor& e) { ShowLayer(e, kAllStones, "st-", ObjectKind::Stones); },
     .checked = LayerChecked<kAllStones>},
    {.name = "all-items", .number = kAllItems, .twin = kItemsButton, .menu = "Mode",
     .label = QT_TRANSLATE_NOOP("Menu", "All &Items"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Shows every item in the palette."),
     .run = [](Editor& e) { ShowLayer(e, kAllItems, "it-", ObjectKind::Items); },
     .checked = LayerChecked<kAllItems>},
    {.name = "all-actors", .number = kAllActors, .twin = kActorsButton, .menu = "Mode",
     .label = QT_TRANSLATE_NOOP("Menu", "All &Actors"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Shows every actor in the palette."),
     .run = [](Editor& e) { ShowLayer(e, kAllActors, "ac-", ObjectKind::Actors); },
     .checked = LayerChecked<kAllActors>},
    {.name = "rubber-band-mode", .number = kRubberband, .twin = kRubberbandButton, .menu = "Mode",
     .separatorBefore = true, .label = QT_TRANSLATE_NOOP("Menu", "&Rubberband"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Ties actors together or to stones with two clicks on the map."),
     .run = ToggleRubberBandMode,
     .checked = [](const Editor& e) { return e.modes.rubberBandMode; }},
    {.name = "try-level", .number = kTryLevel, .menu = "Mode", .separatorBefore = true, .label = QT_TRANSLATE_NOOP("Menu", "&Try Level"),
     .help = QT_TRANSLATE_NOOP("Menu", "Try the level's switches on a copy of it"), .shortcut = {StandardKey::None, "F5"}, .run = ToggleTryMode,
     .checked = [](const Editor& e) { return Trying(e.modes); }},

    {.name = "show-connections", .number = kShowConnections, .menu = "View", .label = QT_TRANSLATE_NOOP("Menu", "Show &Connections"),
     .help = QT_TRANSLATE_NOOP("Menu", "Show the lines from switches to what they act on"),
     .run =
         [](Editor& e) {
           // The flag belongs to the view, like the shown layers, and takes effect when the map is
           // next painted; the level itself does not change and no step is made.
           e.view.connectionsShown = !e.view.connectionsShown;
           e.desktop.InvalidateMapView();
         },
     .checked = [](const Editor& e) { return e.view.connectionsShown; }},

    {.name = "show-floors", .number = kShowFloors, .menu = "View", .label = QT_TRANSLATE_NOOP("Menu", "Show &Floors"), .help = QT_TRANSLATE_NOOP("Menu", "Show the floors"),
     .run = [](Editor& e) { ToggleLayerShown(e, ObjectKind::Floors); }, .checked = LayerShown<ObjectKind::Floors>},
    {.name = "show-stones", .number = kShowStones, .menu = "View", .label = QT_TRANSLATE_NOOP("Menu", "Show &Stones"), .help = QT_TRANSLATE_NOOP("Menu", "Show the stones"),
     .run = [](Editor& e) { ToggleLayerShown(e, ObjectKind::Stones); }, .checked = LayerShown<ObjectKind::Stones>},
    {.name = "show-items", .number = kShowItems, .menu = "View", .label = QT_TRANSLATE_NOOP("Menu", "Show I&tems"), .help = QT_TRANSLATE_NOOP("Menu", "Show the items"),
     .run = [](Editor& e) { ToggleLayerShown(e, ObjectKind::Items); }, .checked = LayerShown<ObjectKind::Items>},
    {.name = "show-actors", .number = kShowActors, .menu = "View", .label = QT_TRANSLATE_NOOP("Menu", "Show &Actors"), .help = QT_TRANSLATE_NOOP("Menu", "Show the actors"),
     .run = [](Editor& e) { ToggleLayerShown(e, ObjectKind::Actors); }, .checked = LayerShown<ObjectKind::Actors>},
    // The zoom of the map view, in steps from 25 % to 400 %.
    {.name = "zoom-in", .number = kZoomIn, .menu = "View", .separatorBefore = true,
     .label = QT_TRANSLATE_NOOP("Menu", "Zoom &In"), .help = QT_TRANSLATE_NOOP("Menu", "Zoom in"),
     .shortcut = {StandardKey::None, "Ctrl+=, Ctrl++"}, .run = ZoomIn,
     .enabled = [](const Editor& e) { return CanZoomIn(e.view); }},
    {.name = "zoom-out", .number = kZoomOut, .menu = "View", .label = QT_TRANSLATE_NOOP("Menu", "Zoom &Out"), .help = QT_TRANSLATE_NOOP("Menu", "Zoom out"),
     .shortcut = {StandardKey::None, "Ctrl+-"}, .run = ZoomOut,
     .enabled = [](const Editor& e) { return CanZoomOut(e.view); }},
    {.name = "actual-size", .number = kActualSize, .menu = "View", .label = QT_TRANSLATE_NOOP("Menu", "Actual Si&ze"),
     .help = QT_TRANSLATE_NOOP("Menu", "Show the tiles at their own size (100 %)"), .shortcut = {StandardKey::None, "Ctrl+0"}, .run = ActualSize},

    {.name = "log-window", .number = kLogWindow, .twin = kLogWindowTwin, .menu = "Window",
     .label = QT_TRANSLATE_NOOP("Menu", "&Log Window"),
     .run = ToggleLogWindow, .checked = [](const Editor& e) { return e.modes.logShown; }},
    // Its menu item carries no check mark.
    {.name = "show-grid", .number = kShowGrid, .menu = "Window", .label = QT_TRANSLATE_NOOP("Menu", "Show &Grid"),
     .run = ToggleGrid},
    {.name = "check-level", .number = kCheckLevel, .menu = "Window", .label = QT_TRANSLATE_NOOP("Menu", "&Check Level"),
     .shortcut = {StandardKey::None, "F7"},
     .run = [](Editor& e) { e.desktop.OpenWindow(ShellWindow::LevelCheck); }},
    {.name = "level-pack", .number = kLevelPack, .menu = "Window", .label = QT_TRANSLATE_NOOP("Menu", "Level &Pack"),
     .help = QT_TRANSLATE_NOOP("Menu", "Show the levels of a pack in their order"), .run = [](Editor& e) { e.desktop.OpenWindow(ShellWindow::LevelPack); }},
    // The keyboard's way to dock the tool windows, which the mouse docks by their title bars.
    {.name = "dock-tool-windows", .number = kDockToolWindows, .menu = "Window",
     .label = QT_TRANSLATE_NOOP("Menu", "&Dock Tool Windows"),
     .help = QT_TRANSLATE_NOOP("Menu", "Dock the tool windows to the main window, or float them again"),
     .run =
         [](Editor& e) {
           // One command both docks and floats: the flag is turned first, and the desktop is given
           // the new state, not a request to change it.
           e.modes.toolWindowsDocked = !e.modes.toolWindowsDocked;
           e.desktop.DockToolWindows(e.modes.toolWindowsDocked);
           e.desktop.RefreshControls();
         },
     .checked = [](const Editor& e) { return e.modes.toolWindowsDocked; }},

    {.name = "new-from-template", .number = kNewFromTemplate, .menu = "Templates",
     .label = QT_TRANSLATE_NOOP("Menu", "&New from Template"),
     .run = NewFromTemplate},
    {.name = "save-as-template", .number = kSaveAsTemplate, .menu = "Templates",
     .label = QT_TRANSLATE_NOOP("Menu", "&Save as Template"),
     .run = [](Editor& e) { e.desktop.ShowTemplateDialog(true); }},

    {.name = "map-size-1x1", .number = kMapSize1x1, .twin = kMapSizeButton1x1, .menu = "Map Size",
     .label = QT_TRANSLATE_NOOP("Menu", "&1 1x1"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Makes the level 20 x 13 cells."), .run = MapSize<0>},
    {.name = "map-size-1x2", .number = kMapSize1x1 + 1, .twin = kMapSizeButton1x1 + 1, .menu = "Map Size",
     .label = QT_TRANSLATE_NOOP("Menu", "&2 1x2"), .tip = QT_TRANSLATE_NOOP("Menu", "Makes the level 20 x 25 cells."),
     .run = MapSize<1>},
    {.name = "map-size-1x3", .number = kMapSize1x1 + 2, .twin = kMapSizeButton1x1 + 2, .menu = "Map Size",
     .label = QT_TRANSLATE_NOOP("Menu", "&3 1x3"), .tip = QT_TRANSLATE_NOOP("Menu", "Makes the level 20 x 37 cells."),
     .run = MapSize<2>},
    {.name = "map-size-2x1", .number = kMapSize1x1 + 3, .twin = kMapSizeButton1x1 + 3, .menu = "Map Size",
     .label = QT_TRANSLATE_NOOP("Menu", "&4 2x1"), .tip = QT_TRANSLATE_NOOP("Menu", "Makes the level 39 x 13 cells."),
     .run = MapSize<3>},
    {.name = "map-size-2x2", .number = kMapSize1x1 + 4, .twin = kMapSizeButton1x1 + 4, .menu = "Map Size",
     .label = QT_TRANSLATE_NOOP("Menu", "&5 2x2"), .tip = QT_TRANSLATE_NOOP("Menu", "Makes the level 39 x 25 cells."),
     .run = MapSize<4>},
    {.name = "map-size-2x3", .number = kMapSize1x1 + 5, .twin = kMapSizeButton1x1 + 5, .menu = "Map Size",
     .label = QT_TRANSLATE_NOOP("Menu", "&6 2x3"), .tip = QT_TRANSLATE_NOOP("Menu", "Makes the level 39 x 37 cells."),
     .run = MapSize<5>},
    {.name = "map-size-3x1", .number = kMapSize1x1 + 6, .twin = kMapSizeButton1x1 + 6, .menu = "Map Size",
     .label = QT_TRANSLATE_NOOP("Menu", "&7 3x1"), .tip = QT_TRANSLATE_NOOP("Menu", "Makes the level 58 x 13 cells."),
     .run = MapSize<6>},
    {.name = "map-size-3x2", .number = kMapSize1x1 + 7, .twin = kMapSizeButton1x1 + 7, .menu = "Map Size",
     .label = QT_TRANSLATE_NOOP("Menu", "&8 3x2"), .tip = QT_TRANSLATE_NOOP("Menu", "Makes the level 58 x 25 cells."),
     .run = MapSize<7>},
    {.name = "map-size-3x3", .number = kMapSize3x3, .twin = kMapSizeButton3x3, .menu = "Map Size",
     .label = QT_TRANSLATE_NOOP("Menu", "&9 3x3"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Makes the level 58 x 37 cells."), .run = MapSize<8>},

    {.name = "keyboard-shortcuts", .number = kKeyboardShortcuts, .menu = "Help",
     .label = QT_TRANSLATE_NOOP("Menu", "&Keyboard Shortcuts"),
     .shortcut = {StandardKey::HelpContents, "F1"},
     .run = [](Editor& e) { e.desktop.OpenWindow(ShellWindow::KeyboardShortcuts); }},
    {.name = "about", .number = kAbout, .menu = "Help", .label = QT_TRANSLATE_NOOP("Menu", "&About Quarrion"),
     .run = [](Editor& e) { e.desktop.OpenWindow(ShellWindow::About); }},

    {.name = "border", .number = kBorderButton, .label = QT_TRANSLATE_NOOP("Menu", "Border"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Draws the current item around the edge of the level."),
     .run = [](Editor& e) { BorderWith(e, e.catalogue.current.text); }},
    {.name = "floor", .number = kFloorButton, .label = QT_TRANSLATE_NOOP("Menu", "Floor"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Puts the current item on every cell of the grid."),
     .run = [](Editor& e) { FloorWith(e, e.catalogue.current.text); }},
    {.name = "checker", .number = kCheckerButton, .label = QT_TRANSLATE_NOOP("Menu", "Checker"),
     .tip = QT_TRANSLATE_NOOP("Menu",
                              "Fills the whole grid with the two tiles picked with Ctrl in the palette, in turns."),
     .run = CheckerFromPalette},
    {.name = "paint-tool", .number = kPaintTool, .label = QT_TRANSLATE_NOOP("Menu", "Paint"), .help = QT_TRANSLATE_NOOP("Menu", "Paint tool: a click places the current item"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Paint: a click places the current item, Ctrl erases, Shift picks."), .shortcut = {StandardKey::None, "P"},
     .run = [](Editor& e) { ChooseTool(e, EditTool::Paint); }, .checked = ToolChosen<EditTool::Paint>},
    {.name = "select-tool", .number = kSelectTool, .label = QT_TRANSLATE_NOOP("Menu", "Select"), .help = QT_TRANSLATE_NOOP("Menu", "Select tool: drag a rectangle of cells"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Select: drag a rectangle of cells; Shift adds, Ctrl takes away, a drag inside moves them."),
     .shortcut = {StandardKey::None, "S"}, .run = [](Editor& e) { ChooseTool(e, EditTool::Select); },
     .checked = ToolChosen<EditTool::Select>},
    {.name = "rectangle-tool", .number = kRectangleTool, .label = QT_TRANSLATE_NOOP("Menu", "Rectangle"),
     .help = QT_TRANSLATE_NOOP("Menu", "Rectangle tool: every cell of a dragged rectangle gets the current item"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Rectangle: every cell of the dragged rectangle gets the current item."), .shortcut = {StandardKey::None, "R"},
     .run = [](Editor& e) { ChooseTool(e, EditTool::Rectangle); }, .checked = ToolChosen<EditTool::Rectangle>},
    {.name = "flood-fill-tool", .number = kFloodFillTool, .label = QT_TRANSLATE_NOOP("Menu", "Flood Fill"),
     .help = QT_TRANSLATE_NOOP("Menu", "Flood Fill tool: the connected cells like the clicked one get the current item"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Flood Fill: the cells joined to the clicked one that hold the same object get the current item."),
     .shortcut = {StandardKey::None, "G"}, .run = [](Editor& e) { ChooseTool(e, EditTool::FloodFill); },
     .checked = ToolChosen<EditTool::FloodFill>},
    {.name = "expert-mode", .number = kExpertButton, .label = QT_TRANSLATE_NOOP("Menu", "Expert Mode"),
     .tip = QT_TRANSLATE_NOOP("Menu", "Switches expert mode: every object gets the dialog with all fields."),
     .run = ToggleExpertMode},
};

}  // namespace

// The table is a constant that lives as long as the program, so the span and pointers to its rows
// can be kept. The rows' order is the order of the menus, so moving a row moves its menu item.
std::span<const Command> Commands() { return kCommands; }

// Finds a row by its own number or by its twin, so that a button and the menu item for the same
// thing end at one row. Zero has to be turned away first: rows without a twin hold zero there, and
// the loop would return the first of them, which is "save". A number that belongs to no row gives
// a null pointer, and the caller must test for it.
const Command* FindCommand(int number) {
  if (number == 0) return nullptr;  // "none" in the table
  for (const Command& c : kCommands)
    if (c.number == number || c.twin == number) return &c;
  return nullptr;
}

// Compares the whole name exactly, capitals included. The name is the fixed word of the row and
// not its label, which is marked for translation and can differ from one language to another.
const Command* FindCommand(std::string_view name) {
  for (const Command& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

// Try mode is asked first and overrules the row: with cells selected, HasSelection would still
// allow Cut, but during a try the answer depends on AllowedWhileTrying before that.
bool IsEnabled(const Command& command, const Editor& editor) {
  // Trying works on a copy: nothing may change the level meanwhile.
  if (Trying(editor.modes) && !AllowedWhileTrying(command)) return false;
  // A row without a function of its own is enabled whenever the test above lets it through, so a
  // new row needs one only if it is unavailable at times.
  return !command.enabled || command.enabled(editor);
}
// The first half guards the call, as many rows have no such function. They report unchecked, the
// same answer as a toggle that is off.
bool IsChecked(const Command& command, const Editor& editor) { return command.checked && command.checked(editor); }
// Undo and Redo have a function for this, because their text depends on the step they would act on
// and on whether the pack window has the keyboard. The other rows show their label, with the "&"
// still in it.
std::string TextOf(const Command& command, const Editor& editor) {
  return command.text ? command.text(editor) : std::string(command.label);
}
// A row without a help text shows its label instead, cleaned of the mnemonic mark: "&Reset Map"
// gives "Reset Map".
std::string HelpOf(const Command& command) {
  return command.help.empty() ? WithoutMnemonic(command.label) : std::string(command.help);
}

// Drops each "&" and copies the character after it unseen, so "Cu&t" becomes "Cut" and a doubled
// "&&" leaves one "&" standing.
std::string WithoutMnemonic(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Steps over the mark and tests the end in the same expression. With a "&" as the last
    // character the loop stops here; without the test the next line would read past the text.
    if (text[i] == '&' && ++i == text.size()) break;
    out += text[i];
  }
  return out;
}

// The enabled state is asked again at this point, since a number can arrive from a shortcut or
// button without the menu having been looked at. A disabled command does nothing and tells nobody.
// The run function is called without a test, so each row must have one.
void RunCommand(Editor& editor, const Command& command) {
  if (IsEnabled(command, editor)) command.run(editor);
}

// The answer says whether the number is known, not whether something happened: a disabled command
// gives true as well. The table is tried before the lists, so a list's number must differ from
// every number and twin in it, or its notifications would run a command instead.
bool DispatchCommand(Editor& editor, int number) {
  if (const Command* c = FindCommand(number)) {
    RunCommand(editor, *c);
    return true;
  }
  switch (number) {
    // Goes straight to its handler and not through RunCommand, so IsEnabled is not asked: an entry
    // can be picked in the palette during a try too.
    case command::kPaletteList: PaletteNotification(editor); return true;
    // The variant-name list is hidden: nothing can select an entry in it, so
    // its notification never has an entry to act on.
    case command::kVariantList: return true;
    default: return false;
  }
}

// Only the group list answers a double click; for another control the call ends without effect.
void ListDoubleClick(Editor& editor, int control) {
  if (control == command::kGroupList) ChooseGroup(editor);
}

// Meant to be called with the field's whole text after each change. The steps of one field carry
// the same merge key, which lets them be joined until FieldLeft closes the run. The text is stored
// as typed, also for the two forces: nothing is parsed or refused here.
void TypeIntoField(LevelDocument& level, SettingsField field, std::string_view text) {
  // Ties a field to its step's name, its merge key and its place in the settings, so that one body
  // serves all fields. The two forces share a step name but have different keys, which keeps
  // typing in one apart from typing in the other.
  struct Binding {
    std::string_view step;
    std::string_view mergeKey;
    std::string LevelSettings::*member;
  };
  static constexpr Binding kBindings[] = {
      {QT_TRANSLATE_NOOP("Step", "Map Name"), "map name", &LevelSettings::mapName},
      {QT_TRANSLATE_NOOP("Step", "Author"), "author", &LevelSettings::author},
      {QT_TRANSLATE_NOOP("Step", "Constant Force"), "force x", &LevelSettings::forceX},
      {QT_TRANSLATE_NOOP("Step", "Constant Force"), "force y", &LevelSettings::forceY}};
  // The enumerator's value is the row number, so the rows must stand in the order of
  // SettingsField. A new field needs its row at the same place, or the text would land in another
  // setting or the index run past the table.
  const Binding& binding = kBindings[static_cast<int>(field)];
  // Returns before the step is made, so that a field filled with the text the level already has
  // adds nothing to the history.
  if (level.settings().*binding.member == text) return;
  const LevelDocument::Step step(level, binding.step, binding.mergeKey);
  level.ChangeSettings([&](LevelSettings& s) { s.*binding.member = text; });
}

// Closes the run of joined steps. Typing in the same field after coming back to it then makes a
// new step, which can be undone apart from the earlier typing.
void FieldLeft(LevelDocument& level) { level.CloseMerge(); }

// Knows two switches and treats whatever is not ResetAfterDeath as the shuffling, so a third one
// would need its own case here. No merge key is given, unlike in TypeIntoField, so switching on
// and off again is not joined by one.
void SetSettingsSwitch(LevelDocument& level, SettingsSwitch which, bool on) {
  const bool reset = which == SettingsSwitch::ResetAfterDeath;
  const LevelDocument::Step step(level, reset ? QT_TRANSLATE_NOOP("Step", "Reset After Death")
                                              : QT_TRANSLATE_NOOP("Step", "Shuffle Oxyds"));
  // The conditional names the field itself and not a copy of its value, so the assignment goes
  // into the settings.
  level.ChangeSettings([&](LevelSettings& s) { (reset ? s.resetAfterDeath : s.shuffleOxyds) = on; });
}

// Takes the numbers of the log window's own buttons, which DispatchCommand does not handle. False
// means the number is neither of them, and the caller can offer it elsewhere.
bool LogWindowCommand(Editor& editor, int number) {
  switch (number) {
    case command::kLogClearButton: editor.log.Clear(); return true;
    case command::kLogHideButton:
      // Set to false and not turned round as in ToggleLogWindow: hiding a log that is hidden
      // already must not bring it back. The refresh below takes the check off its menu item.
      editor.modes.logShown = false;
      editor.desktop.ShowToolWindow(ToolWindow::Log, false);
      editor.desktop.RefreshControls();
      return true;
    default: return false;
  }
}

}  // namespace quarrion
