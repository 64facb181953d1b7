#pragma once
// The palette's filter field. With text in it the palette lists every tile
// whose name holds the text, whatever its letters' case, from every group of
// the catalogue and every image of the four layers, each once; the list the
// palette had before comes back, with its selection, when the text is gone.
// Loading a group or a layer into the palette drops the filter.

#include <string_view>

namespace quarrion {

struct Editor;
struct CatalogueState;

void SetPaletteFilter(Editor& editor, std::string_view text);
// The filter is forgotten, and the list before it with it (the palette is about to be loaded anew).
void DropPaletteFilter(CatalogueState& catalogue);

}  // namespace quarrion
