#pragma once
// Dialog templates as data: a window's caption, size and controls, each control
// with its number, kind, text, radio group and optional place in dialog units.
// The Qt shell builds widgets from them; the core only reads and checks them.
//
// A template is a small line-based text (resources/templates/*.dlg):
//
//   dialog IDD_LOG
//   caption "Log"
//   size 221 102              width and height in dialog units
//   units 6 13                the base units of the template's font, in pixels
//   style centred noclose     window styles, any of the words below
//   control 10087 list "" 0 0 221 88 vscroll
//   control - static "Author" 455 83 75 8
//
// A control line is: number (or "-" for none), kind, quoted text, then
// optionally x y width height, then flags. "#" starts a comment line. Texts are
// in double quotes with \" and \\ as the only escapes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quarrion {

enum class ControlKind {
  Static,      // text or an empty frame
  Edit,
  Button,      // push button
  CheckBox,    // auto check box
  Radio,       // auto radio button
  List,        // list box
  HScroll,     // horizontal scroll bar
  VScroll,     // vertical scroll bar
  GroupBox,
  Bitmap,      // a picture; the text names the bitmap resource ("501")
  TrackBar,
};
std::string_view ControlKindName(ControlKind kind);

// Dialog units, as in the template.
struct DialogRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

struct ControlTemplate {
  int number = -1;  // -1: a control without a number (labels, group boxes, the picture)
  ControlKind kind = ControlKind::Static;
  std::string text;
  std::optional<DialogRect> place;  // none: the control has no place on screen (hidden lists)
  std::string group;                // radio buttons of one group exclude each other
  bool hidden = false;
  bool centred = false;         // centred text
  bool flat = false;            // flat push button
  bool pushLike = false;        // check box or radio button drawn as a push button
  bool multiline = false;       // push button text that wraps
  bool verticalScroll = false;  // list with its own scroll bar
  bool extendedSelection = false;
};

struct DialogTemplate {
  std::string name;
  std::string caption;
  int width = 0;  // dialog units
  int height = 0;
  int baseX = 6;  // base units in pixels: x px = dlu * baseX / 4, y px = dlu * baseY / 8
  int baseY = 13;
  std::optional<DialogRect> place;  // x, y of the window itself (width and height unused)
  bool centred = false;
  bool noClose = false;    // no close box
  bool noTitle = false;    // no title bar at all
  std::vector<ControlTemplate> controls;

  // The first control with that number, or null.
  const ControlTemplate* control(int number) const;
  // Dialog units to pixels with the template's base units, rounded to nearest.
  int PixelsX(int dlu) const;
  int PixelsY(int dlu) const;
  DialogRect ToPixels(const DialogRect& dlu) const;
};

struct TemplateError {
  int line = 0;  // from 1; 0 for the text as a whole
  std::string why;
};

// Reads a template. On a fault the result is empty and error says where and why;
// nothing of a broken template is used.
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text, TemplateError* error = nullptr);
// The compiled-in template of that name, or nothing.
std::optional<DialogTemplate> LoadDialogTemplate(std::string_view name, TemplateError* error = nullptr);

}  // namespace quarrion
