#include "resources/dialog_template.h"

#include <array>
#include <cmath>
#include <utility>

#include "resources/embedded.h"
#include "resources/missing_resource.h"
#include "resources/template_tokens.h"

namespace quarrion {
namespace {

constexpr std::size_t kMaxControls = 200;
constexpr int kMaxDialogUnits = 2000;

constexpr std::array<std::pair<std::string_view, ControlKind>, 13> kKinds = {{
    {"static", ControlKind::Static},
    {"edit", ControlKind::Edit},
    {"button", ControlKind::Button},
    {"checkbox", ControlKind::CheckBox},
    {"radio", ControlKind::Radio},
    {"list", ControlKind::List},
    {"hscroll", ControlKind::HScroll},
    {"vscroll", ControlKind::VScroll},
    {"groupbox", ControlKind::GroupBox},
    {"bitmap", ControlKind::Bitmap},
    {"trackbar", ControlKind::TrackBar},
    {"combo", ControlKind::ComboBox},
    {"updown", ControlKind::UpDown},
}};

std::optional<ControlKind> KindNamed(std::string_view name) {
  for (const auto& [word, kind] : kKinds)
    if (word == name) return kind;
  return std::nullopt;
}

bool InRange(std::optional<int> v, int low, int high) { return v && *v >= low && *v <= high; }

// Reads four numbers from tokens[at..at+3] as a place; false when they are not one.
bool ReadPlace(const std::vector<TemplateToken>& tokens, std::size_t at, DialogRect& out) {
  if (at + 4 > tokens.size()) return false;
  std::array<std::optional<int>, 4> v;
  for (std::size_t i = 0; i < 4; ++i) v[i] = TemplateNumber(tokens[at + i]);
  for (const auto& n : v)
    if (!InRange(n, 0, kMaxDialogUnits)) return false;
  out = {*v[0], *v[1], *v[2], *v[3]};
  return true;
}

bool ApplyControlFlag(std::string_view flag, ControlTemplate& c) {
  if (flag == "hidden") c.hidden = true;
  else if (flag == "centre") c.centred = true;
  else if (flag == "flat") c.flat = true;
  else if (flag == "pushlike") c.pushLike = true;
  else if (flag == "multiline") c.multiline = true;
  else if (flag == "vscroll") c.verticalScroll = true;
  else if (flag == "extended") c.extendedSelection = true;
  else if (flag == "editable") c.editable = true;
  else if (flag == "default") c.defaultButton = true;
  else if (flag.starts_with("group=") && flag.size() > 6) c.group = std::string(flag.substr(6));
  else if (flag.starts_with("max=")) {
    const auto n = TemplateNumber(TemplateToken{std::string(flag.substr(4)), false});
    c.maxLength = InRange(n, 1, 255) ? *n : -1;  // -1: refused by the caller's check
  } else if (flag.starts_with("for=")) {
    const auto n = TemplateNumber(TemplateToken{std::string(flag.substr(4)), false});
    c.labelFor = InRange(n, 1, 65535) ? *n : 0;  // 0: refused by the caller's check
  } else return false;
  return true;
}

// The flags that mean something for one kind only; on another kind the builder
// would drop them without a word, so the reader refuses them.
std::optional<std::string> MisplacedFlag(const ControlTemplate& c) {
  if (c.editable && c.kind != ControlKind::ComboBox) return "editable is only for a combo";
  if (c.defaultButton && c.kind != ControlKind::Button) return "default is only for a push button";
  if (c.maxLength < 0) return "max= takes 1 to 255 characters";
  if (c.maxLength > 0 && c.kind != ControlKind::Edit && !(c.kind == ControlKind::ComboBox && c.editable))
    return "max= is only for an edit or an editable combo";
  if (c.labelFor != -1 && c.kind != ControlKind::Static) return "for= is only for a static text";
  if (c.labelFor == 0) return "for= takes the number of another control";
  return std::nullopt;
}

class Parser {
 public:
  bool Line(int number, std::string_view line) {
    line_ = number;
    std::string why;
    auto tokens = SplitTemplateLine(line, &why);
    if (!tokens) return Fail(why);
    if (tokens->empty()) return true;
    const auto& t = *tokens;
    const std::string& word = t[0].text;
    if (t[0].quoted) return Fail("a line begins with a keyword, not a text");
    if (!started_) {
      if (word != "dialog" || t.size() != 2 || t[1].quoted || t[1].text.empty())
        return Fail("a template begins with \"dialog NAME\"");
      result_.name = t[1].text;
      started_ = true;
      return true;
    }
    if (word == "caption") {
      if (t.size() != 2 || !t[1].quoted) return Fail("caption takes one text");
      result_.caption = t[1].text;
    } else if (word == "size") {
      const auto w = t.size() == 3 ? TemplateNumber(t[1]) : std::nullopt;
      const auto h = t.size() == 3 ? TemplateNumber(t[2]) : std::nullopt;
      if (!InRange(w, 1, kMaxDialogUnits) || !InRange(h, 1, kMaxDialogUnits))
        return Fail("size takes a width and a height of 1 to 2000 dialog units");
      result_.width = *w;
      result_.height = *h;
    } else if (word == "units") {
      const auto x = t.size() == 3 ? TemplateNumber(t[1]) : std::nullopt;
      const auto y = t.size() == 3 ? TemplateNumber(t[2]) : std::nullopt;
      if (!InRange(x, 1, 32) || !InRange(y, 1, 32)) return Fail("units takes two base units of 1 to 32 pixels");
      result_.baseX = *x;
      result_.baseY = *y;
    } else if (word == "place") {
      const auto x = t.size() == 3 ? TemplateNumber(t[1]) : std::nullopt;
      const auto y = t.size() == 3 ? TemplateNumber(t[2]) : std::nullopt;
      if (!InRange(x, 0, kMaxDialogUnits) || !InRange(y, 0, kMaxDialogUnits)) return Fail("place takes x and y");
      result_.place = DialogRect{*x, *y, 0, 0};
    } else if (word == "font") {
      // The template's own font is kept for the record; the shell draws every
      // dialog in one font that fits the base units.
      const auto size = t.size() == 3 && t[1].quoted ? TemplateNumber(t[2]) : std::nullopt;
      if (!InRange(size, 1, 72)) return Fail("font takes a name and a size");
      result_.fontName = t[1].text;
      result_.fontSize = *size;
    } else if (word == "style") {
      for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i].text == "centred") result_.centred = true;
        else if (t[i].text == "noclose") result_.noClose = true;
        else if (t[i].text == "notitle") result_.noTitle = true;
        else if (t[i].text == "ontop") result_.onTop = true;
        else return Fail("unknown style " + t[i].text);
      }
    } else if (word == "control") {
      return Control(t);
    } else {
      return Fail("unknown keyword " + word);
    }
    return true;
  }

  std::optional<DialogTemplate> Finish(TemplateError* error) {
    if (failed_) {
      if (error) *error = error_;
      return std::nullopt;
    }
    if (!started_ || result_.width == 0) {
      if (error) *error = {0, started_ ? "the template has no size" : "the text holds no template"};
      return std::nullopt;
    }
    // A label may stand after its field as well as before it.
    for (const auto& [line, at] : labels_) {
      const ControlTemplate& label = result_.controls[at];
      const ControlTemplate* field = result_.control(label.labelFor);
      if (!field || field == &label) {
        if (error) *error = {line, "for= names no control of the dialog"};
        return std::nullopt;
      }
    }
    return std::move(result_);
  }

 private:
  bool Control(const std::vector<TemplateToken>& t) {
    if (result_.controls.size() == kMaxControls) return Fail("more than 200 controls");
    if (t.size() < 4) return Fail("control takes a number, a kind and a text");
    ControlTemplate c;
    if (t[1].text != "-" || t[1].quoted) {
      const auto n = TemplateNumber(t[1]);
      if (!InRange(n, 1, 65535)) return Fail("a control number is 1 to 65535 or -");
      if (result_.control(*n)) return Fail("control number " + t[1].text + " is used twice");
      c.number = *n;
    }
    const auto kind = t[2].quoted ? std::nullopt : KindNamed(t[2].text);
    if (!kind) return Fail("unknown control kind " + t[2].text);
    c.kind = *kind;
    if (!t[3].quoted) return Fail("the control's text comes third, in quotes");
    c.text = t[3].text;
    std::size_t next = 4;
    if (next < t.size() && TemplateNumber(t[next])) {
      DialogRect place;
      if (!ReadPlace(t, next, place)) return Fail("a place is x y width height, each 0 to 2000");
      c.place = place;
      next += 4;
    }
    for (; next < t.size(); ++next) {
      if (!t[next].quoted && t[next].text == "name") {
        if (next + 1 == t.size() || !t[next + 1].quoted || t[next + 1].text.empty()) return Fail("name takes a text");
        if (!c.accessibleName.empty()) return Fail("a control has one name");
        c.accessibleName = t[++next].text;
        continue;
      }
      if (t[next].quoted || !ApplyControlFlag(t[next].text, c)) return Fail("unknown control flag " + t[next].text);
    }
    if (auto why = MisplacedFlag(c)) return Fail(std::move(*why));
    if (c.defaultButton) {
      if (hasDefault_) return Fail("a dialog has one default button");
      hasDefault_ = true;
    }
    if (c.kind == ControlKind::UpDown) {
      // The field must come first: the builder binds the arrows to a widget it
      // has already made, and Tab reaches the field before its arrows.
      const auto bound = TemplateNumber(TemplateToken{c.text, false});
      const ControlTemplate* field = bound ? result_.control(*bound) : nullptr;
      if (!field || field->kind != ControlKind::Edit || field->multiline)
        return Fail("an up-down's text is the number of an edit field above it");
      c.boundField = *bound;
    }
    if (c.labelFor > 0) labels_.emplace_back(line_, result_.controls.size());
    result_.controls.push_back(std::move(c));
    return true;
  }

  bool Fail(std::string why) {
    failed_ = true;
    error_ = {line_, std::move(why)};
    return false;
  }

  DialogTemplate result_;
  bool started_ = false;
  bool failed_ = false;
  bool hasDefault_ = false;
  int line_ = 0;
  std::vector<std::pair<int, std::size_t>> labels_;  // line and place of each label with for=
  TemplateError error_;
};

}  // namespace

std::string_view ControlKindName(ControlKind kind) {
  for (const auto& [word, k] : kKinds)
    if (k == kind) return word;
  return "?";
}

const ControlTemplate* DialogTemplate::control(int number) const {
  for (const auto& c : controls)
    if (c.number == number) return &c;
  return nullptr;
}

std::string_view ControlName(const ControlTemplate& control) {
  return control.accessibleName.empty() ? std::string_view(control.text) : std::string_view(control.accessibleName);
}

const ControlTemplate* DialogTemplate::Named(std::string_view wanted) const {
  const ControlTemplate* found = nullptr;
  for (const auto& c : controls) {
    if (c.number < 0 || ControlName(c) != wanted) continue;
    if (found) {
      ReportMissingResource(this->name + " has two controls named \"" + std::string(wanted) + "\"");
      return nullptr;
    }
    found = &c;
  }
  if (!found) ReportMissingResource(this->name + " has no control named \"" + std::string(wanted) + "\"");
  return found;
}

// Rounded to nearest, halves away from zero, as dialog managers map their units.
int DialogTemplate::PixelsX(int dlu) const { return static_cast<int>(std::lround(dlu * baseX / 4.0)); }
int DialogTemplate::PixelsY(int dlu) const { return static_cast<int>(std::lround(dlu * baseY / 8.0)); }

DialogRect DialogTemplate::ToPixels(const DialogRect& dlu) const {
  // Edges are converted, not sizes, so that controls that touch in dialog
  // units still touch in pixels.
  const int left = PixelsX(dlu.x);
  const int top = PixelsY(dlu.y);
  return {left, top, PixelsX(dlu.x + dlu.width) - left, PixelsY(dlu.y + dlu.height) - top};
}

std::optional<DialogTemplate> ParseDialogTemplate(std::string_view text, TemplateError* error) {
  Parser parser;
  ForEachTemplateLine(text, [&](int number, std::string_view line) { return parser.Line(number, line); });
  return parser.Finish(error);
}

std::optional<DialogTemplate> LoadDialogTemplate(std::string_view name, TemplateError* error) {
  const std::string_view text = EmbeddedResource(name);
  if (text.empty()) {
    if (error) *error = {0, "no template named " + std::string(name)};
    return std::nullopt;
  }
  auto result = ParseDialogTemplate(text, error);
  if (result && result->name != name) {
    if (error) *error = {1, "the template " + std::string(name) + " calls itself " + result->name};
    return std::nullopt;
  }
  return result;
}

}  // namespace quarrion
