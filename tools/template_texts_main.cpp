// quarrion-template-texts: writes the texts the dialog templates show as a
// C++ source of QT_TRANSLATE_NOOP entries in the context "Dialog", which the
// catalogue's extractor reads as it reads the program's own sources. The
// texts are taken with the templates' own parser, so the catalogue holds
// exactly what the dialog builder will look up: each caption, each label,
// button and group box caption, and each accessible name.
//
//   quarrion-template-texts OUTPUT.cpp

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>

#include "resources/dialog_template.h"
#include "resources/embedded.h"

namespace {

using namespace quarrion;

bool Shown(ControlKind kind) {
  switch (kind) {
    case ControlKind::Static:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::Radio:
    case ControlKind::GroupBox: return true;
    default: return false;
  }
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: quarrion-template-texts OUTPUT.cpp\n";
    return 2;
  }
  std::set<std::string> texts;
  for (std::string_view name : EmbeddedResourceNames()) {
    const auto dialog = LoadDialogTemplate(name);
    if (!dialog) continue;  // the menu, which the command table holds
    if (!dialog->caption.empty()) texts.insert(dialog->caption);
    for (const ControlTemplate& c : dialog->controls) {
      if (Shown(c.kind) && !c.text.empty()) texts.insert(c.text);
      if (!c.accessibleName.empty()) texts.insert(c.accessibleName);
    }
  }
  std::string out = "// Made by quarrion-template-texts from the dialog templates: for the catalogue only.\n"
                    "[[maybe_unused]] static const char* const kTemplateTexts[] = {\n";
  for (const std::string& text : texts) out += "    QT_TRANSLATE_NOOP(\"Dialog\", " + Quoted(text) + "),\n";
  out += "};\n";
  // Written only when it changed, so the catalogue's extractor is not rerun for nothing.
  {
    std::ifstream in(argv[1], std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in && before == out) return 0;
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << out;
  return file.good() ? 0 : 1;
}
