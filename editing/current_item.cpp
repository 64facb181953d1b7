#include "editing/current_item.h"

#include "tiles/catalogue.h"
#include "tiles/object_names.h"
#include "model/text_util.h"
#include "editing/editor.h"
#include "editing/palette_filter.h"

namespace quarrion {

void FillGroupList(Editor& editor) {
  for (const CatalogueGroup& group : Catalogue()) editor.catalogue.groupList.append(group.title);
  editor.desktop.RefreshControls();
}

void ChooseGroup(Editor& editor) {
  if (!editor.catalogue.groupList.contains(editor.catalogue.groupSelection)) return;
  const std::string& title = editor.catalogue.groupList.at(editor.catalogue.groupSelection);
  for (const CatalogueGroup& group : Catalogue()) {
    if (group.title == title) {
      LoadGroupIntoPalette(editor, group);
      return;
    }
  }
}

void LoadGroupIntoPalette(Editor& editor, const CatalogueGroup& group) {
  DropPaletteFilter(editor.catalogue);
  editor.catalogue.palette.Clear();
  for (std::string_view member : group.members) editor.catalogue.palette.Append(member);
  SetCurrentItem(editor, editor.catalogue.palette.entries.at(0));
  editor.desktop.InvalidatePalette();
}

void FilterPaletteByPrefix(Editor& editor, std::string_view prefix) {
  DropPaletteFilter(editor.catalogue);
  editor.catalogue.palette.Clear();
  for (const std::string& name : editor.images.imageNames().items())
    if (StartsWith(name, prefix)) editor.catalogue.palette.Append(name);
  SetCurrentItem(editor, editor.catalogue.palette.entries.at(0));
  editor.desktop.InvalidatePalette();
}

void SetCurrentItem(Editor& editor, std::string name) {
  editor.catalogue.current.imageIndex = FindObjectImage(editor.images, name);
  editor.catalogue.current.text = std::move(name);
  if (auto kind = KindFromPrefix(editor.catalogue.current.text)) editor.catalogue.current.kind = *kind;
  editor.desktop.InvalidatePreview();
  editor.desktop.RefreshControls();
}

void ClickPaletteEntry(Editor& editor, int entry, bool controlOnly) {
  if (!editor.catalogue.palette.entries.contains(entry)) return;
  const std::string text = editor.catalogue.palette.entries.at(entry);
  if (!controlOnly) editor.catalogue.palette.DeselectAll();
  editor.catalogue.palette.Select(entry, true);
  if (auto kind = KindFromPrefix(text)) editor.catalogue.current.kind = *kind;
  SetCurrentItem(editor, text);
  editor.desktop.InvalidatePalette();
}

}  // namespace quarrion
