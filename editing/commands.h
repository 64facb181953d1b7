#pragma once
// The main window's commands: one table holds every command with its name
// (kebab-case, the key of the user's shortcut settings), its number (the
// menu's and the dialog templates' numbers, and the button or synonym that
// does the same), its menu item, default shortcut, whether it is enabled and
// checked now, and what it does. The shell makes its menu items, the shortcut
// list and its buttons' tooltips from the table; a number dispatches through
// it. A few twins (10075, 10085, 10086, 10120) have no control and are
// accepted as synonyms.

#include <span>
#include <string>
#include <string_view>

namespace quarrion {

struct Editor;
class LevelDocument;

namespace command {

// Menu IDR_MENU1.
constexpr int kExit = 5001;
constexpr int kNewFromTemplate = 5002;
constexpr int kOpenLevel = 5003;
constexpr int kResetMap = 5004;
constexpr int kSaveAsTemplate = 5005;
constexpr int kSaveToPack = 5006;
constexpr int kMapSize1x1 = 5007;  // .. 5015 "3x3", in the order of the map-size table
constexpr int kMapSize3x3 = 5015;
constexpr int kAllActors = 5016;
constexpr int kAllFloors = 5017;
constexpr int kAllItems = 5018;
constexpr int kAllStones = 5019;
constexpr int kRubberband = 5020;
constexpr int kShowGrid = 5021;
constexpr int kLogWindow = 5022;

// The Edit menu, the editor's own.
constexpr int kUndo = 6001;
constexpr int kRedo = 6002;
// "Save" in the File menu: into the known pack without asking.
constexpr int kSave = 6003;
// The View menu: the map view's zoom.
constexpr int kZoomIn = 6030;
constexpr int kZoomOut = 6031;
constexpr int kActualSize = 6032;
// Window > Check Level.
constexpr int kCheckLevel = 6010;
// File > Export Level... and the switch of the form levels are written in.
constexpr int kExportLevel = 6041;
constexpr int kWriteForLua5 = 6042;
// Window > Level Pack.
constexpr int kLevelPack = 6070;
// Window > Dock Tool Windows.
constexpr int kDockToolWindows = 6071;
// The Help menu.
constexpr int kKeyboardShortcuts = 6020;
constexpr int kAbout = 6021;
// Mode > Try Level and View > Show Connections.
constexpr int kTryLevel = 6050;
constexpr int kShowConnections = 6051;

// Selection, clipboard, the map's tools and the layers shown.
constexpr int kCut = 6101;
constexpr int kCopy = 6102;
constexpr int kPaste = 6103;
constexpr int kDelete = 6104;
constexpr int kSelectAll = 6105;
constexpr int kSelectNone = 6106;
constexpr int kShowFloors = 6111;
constexpr int kShowStones = 6112;
constexpr int kShowItems = 6113;
constexpr int kShowActors = 6114;
constexpr int kPaintTool = 6121;
constexpr int kSelectTool = 6122;
constexpr int kRectangleTool = 6123;
constexpr int kFloodFillTool = 6124;

// Buttons and lists of the main window.
constexpr int kMapSizeButton1x1 = 10001;  // .. 10009, push-like radio buttons
constexpr int kMapSizeButton3x3 = 10009;
constexpr int kActorsButton = 10011;
constexpr int kRubberbandButton = 10012;
constexpr int kBorderButton = 10014;
constexpr int kGroupList = 10019;
constexpr int kCheckerButton = 10022;
constexpr int kExitButton = 10043;
constexpr int kFloorButton = 10049;
constexpr int kFloorsButton = 10050;
constexpr int kItemsButton = 10072;
constexpr int kResetMapTwin = 10075;
constexpr int kOpenLevelTwin = 10085;
constexpr int kLogWindowTwin = 10086;
constexpr int kVariantList = 10108;
constexpr int kSaveToPackTwin = 10120;
constexpr int kPaletteList = 10123;
constexpr int kStonesButton = 10161;
constexpr int kExpertButton = 10180;

// Buttons of the log window.
constexpr int kLogClearButton = 10023;
constexpr int kLogHideButton = 10061;

}  // namespace command

// Window captions; the current one is editor.modes.caption. The build gives the
// version (the project's version in CMake).
constexpr const char* kCaption = "Quarrion " QUARRION_VERSION;
constexpr const char* kExpertCaption = "Quarrion " QUARRION_VERSION " EXPERT";

// A shortcut the platform knows by its purpose. The shell takes the
// platform's keys for it where the platform has any, else the command's key
// text.
enum class StandardKey { None, Open, Save, SaveAs, Undo, Quit, HelpContents, Cut, Copy, Paste, Delete, SelectAll };

struct DefaultShortcut {
  StandardKey standard = StandardKey::None;
  // The keys in the portable text form, alternatives separated by ", "
  // ("Ctrl+Shift+Z, Ctrl+Y", "F7"): for a standard key, its keys on the
  // Linux desktops. Empty when the command has no shortcut.
  std::string_view keys{};
};

struct Command {
  std::string_view name{};  // "undo", "save", "check-level"
  int number = 0;         // 0: none
  int twin = 0;           // a button or synonym that does the same; 0: none
  std::string_view menu{};  // the menu title it is an item of; empty: in no menu
  bool separatorBefore = false;
  std::string_view label{};  // the menu item's text, with its mnemonic ("&Open LUA file")
  std::string_view help{};   // what the shortcut list says it does; empty: the label
  std::string_view tip{};    // its button's tooltip; empty: no button
  DefaultShortcut shortcut{};
  void (*run)(Editor&) = nullptr;
  bool (*enabled)(const Editor&) = nullptr;      // null: always enabled
  bool (*checked)(const Editor&) = nullptr;      // null: the item has no check mark
  std::string (*text)(const Editor&) = nullptr;  // the label as the state has it now; null: the label
};

// Every command, menu items first in the order of their menus.
std::span<const Command> Commands();
// The command of that number (its own or its twin's), or null.
const Command* FindCommand(int number);
// The command of that name, or null.
const Command* FindCommand(std::string_view name);

bool IsEnabled(const Command& command, const Editor& editor);
bool IsChecked(const Command& command, const Editor& editor);
std::string TextOf(const Command& command, const Editor& editor);
// What the shortcut list says the command does: its help, else its label
// without the mnemonic's "&".
std::string HelpOf(const Command& command);
// A menu text without its mnemonic: "&&" is one "&", a lone "&" goes.
std::string WithoutMnemonic(std::string_view text);

// Runs the command if it is enabled now.
void RunCommand(Editor& editor, const Command& command);

// Runs the main window's command or button with this number, or a list
// notification (the palette list 10123, the variant-name list 10108).
// Returns false for a number that is neither (which is ignored). Exit only
// sets editor.modes.quitRequested: the shell closes its windows when it sees it.
bool DispatchCommand(Editor& editor, int number);

// A double click in a list of the main window: only the group list 10019
// acts on it (Choose group); every other list ignores it.
void ListDoubleClick(Editor& editor, int control);

// A button of the log window: 10023 "Clear" empties the log, 10061 "Hide"
// hides the window and unchecks "Log Window". Returns false for other numbers.
bool LogWindowCommand(Editor& editor, int number);

// The main window's fields and check boxes bound to the level's settings.
// Each change is a step of the history named after its field ("Map Name",
// "Author", "Constant Force", "Reset After Death", "Shuffle Oxyds"); a run of
// typing in one field is one step until FieldLeft, when the field loses focus.
enum class SettingsField { MapName, Author, ForceX, ForceY };
enum class SettingsSwitch { ResetAfterDeath, ShuffleOxyds };
void TypeIntoField(LevelDocument& level, SettingsField field, std::string_view text);
void FieldLeft(LevelDocument& level);
void SetSettingsSwitch(LevelDocument& level, SettingsSwitch which, bool on);

}  // namespace quarrion
