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
//   font "MS Sans Serif" 8    the template's font, kept for the record
//   style centred noclose     window styles: centred, noclose, notitle, ontop
//   control 10087 list "" 0 0 221 88 vscroll
//   control - static "Referrer" 14 32 48 8 for=10178
//   control 10178 edit "" 66 30 124 12 max=31 name "Referrer"
//   control 10130 updown "10109" 191 62 10 12
//
// A control line is: number (or "-" for none), kind, quoted text, then
// optionally x y width height, then flags, then optionally `name "..."`, the
// control's accessible name (a field's is its label's text; buttons and boxes
// without one are named by their caption). "#" starts a comment line. Texts
// are in double quotes with \" and \\ as the only escapes.
//
// Flags: hidden, centre, flat, pushlike, multiline (a push button or a static
// text whose text wraps; an edit field of several lines), vscroll, extended (a list with
// extended selection), group=NAME (radio buttons that exclude each other),
// editable (a combo whose text can be typed; without it only the chosen item
// counts), default (the push button that Return presses; one per dialog),
// max=N (an edit or an editable combo that takes at most N characters, 1 to
// 255; 255 without it), for=N (a static text that is the label of control N,
// above or below it in the template: a screen reader announces that control
// by this label).
//
// The text of an up-down is the number of the edit field it steps, which
// comes before it in the template. Controls are made in template order, which
// is the order Tab follows: write them top to bottom, left to right.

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
  ComboBox,    // drop-down list, editable or not; its items come from the dialog's owner
  UpDown,      // spin arrows that step the number in an edit field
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
  bool multiline = false;       // push button or static text that wraps; edit field of several lines
  bool verticalScroll = false;  // list with its own scroll bar
  bool extendedSelection = false;
  bool editable = false;        // combo whose text can be typed
  bool defaultButton = false;   // the push button that Return presses
  int maxLength = 0;            // characters an edit or a combo takes; 0: the usual 255
  int boundField = -1;          // up-down: the number of the edit field it steps
  int labelFor = -1;            // static text: the number of the control it labels, -1 for none
  std::string accessibleName;   // empty: the toolkit's own (a button's caption)
};

// The name code finds a control by: its `name`, else its text ("OK").
std::string_view ControlName(const ControlTemplate& control);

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
  bool onTop = false;      // stays above the other windows
  std::string fontName;    // as the template gives it; see "font" above
  int fontSize = 0;        // points
  std::vector<ControlTemplate> controls;

  // The first control with that number, or null.
  const ControlTemplate* control(int number) const;
  // The numbered control of that name (ControlName). A name that no numbered
  // control has, or that two have, is reported (ReportMissingResource) and
  // gives null.
  const ControlTemplate* Named(std::string_view name) const;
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
