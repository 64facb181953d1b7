#pragma once
// The group list, the palette list and the current item.

#include <string>
#include <string_view>

namespace quarrion {

struct Editor;
struct CatalogueGroup;

// Puts the 28 group titles into the group list, in catalogue order.
void FillGroupList(Editor& editor);
// A double click on the group list: loads the selected group, if its title is a group's.
void ChooseGroup(Editor& editor);
void LoadGroupIntoPalette(Editor& editor, const CatalogueGroup& group);
// Lists every image whose name begins with the prefix (case-sensitive), in image-table order.
void FilterPaletteByPrefix(Editor& editor, std::string_view prefix);
// The one way the current item changes: normalises the name, finds its image,
// shows it, and sets the kind from a "st-", "it-", "fl-" or "ac-" prefix.
void SetCurrentItem(Editor& editor, std::string name);
// A click on a palette entry: plain clicks select only it, Ctrl-clicks add it
// to the selection; then it becomes the current item.
void ClickPaletteEntry(Editor& editor, int entry, bool controlOnly);

}  // namespace quarrion
