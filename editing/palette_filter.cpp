#include "editing/palette_filter.h"

#include <set>
#include <string>

#include "editing/editor.h"
#include "model/level_model.h"
#include "model/text_util.h"
#include "tiles/catalogue.h"

namespace quarrion {

void SetPaletteFilter(Editor& editor, std::string_view text) {
  CatalogueState& catalogue = editor.catalogue;
  if (text == catalogue.filter) return;
  if (catalogue.filter.empty()) catalogue.unfiltered = catalogue.palette;
  catalogue.filter = std::string(text);
  if (text.empty()) {
    if (catalogue.unfiltered) catalogue.palette = std::move(*catalogue.unfiltered);
    catalogue.unfiltered.reset();
  } else {
    const std::string wanted = ToLowerAscii(text);
    std::set<std::string, std::less<>> listed;
    catalogue.palette.Clear();
    auto offer = [&](std::string_view name) {
      if (name == kNoItem || !KindFromPrefix(name)) return;
      if (ToLowerAscii(name).find(wanted) == std::string::npos) return;
      if (listed.insert(std::string(name)).second) catalogue.palette.Append(name);
    };
    for (const CatalogueGroup& group : Catalogue())
      for (std::string_view member : group.members) offer(member);
    for (const std::string& name : editor.images.imageNames().items()) offer(name);
  }
  editor.desktop.InvalidatePalette();
}

void DropPaletteFilter(CatalogueState& catalogue) {
  catalogue.filter.clear();
  catalogue.unfiltered.reset();
}

}  // namespace quarrion
