#include "editing/current_item.h"

#include "tiles/catalogue.h"
#include "tiles/object_names.h"
#include "model/text_util.h"
#include "editing/editor.h"

namespace quarrion {

void FillGroupList(Editor& editor) {
  for (const CatalogueGroup& group : Catalogue()) editor.groupList.append(group.title);
  editor.desktop.RefreshControls();
}

void ChooseGroup(Editor& editor) {
  if (!editor.groupList.contains(editor.groupSelection)) return;
  const std::string& title = editor.groupList.at(editor.groupSelection);
  for (const CatalogueGroup& group : Catalogue()) {
    if (group.title == title) {
      LoadGroupIntoPalette(editor, group);
      return;
    }
  }
}

void LoadGroupIntoPalette(Editor& editor, const CatalogueGroup& group) {
  editor.palette.Clear();
  for (std::string_view member : group.members) editor.palette.Append(member);
  SetCurrentItem(editor, editor.palette.entries.at(0));
  editor.desktop.InvalidatePalette();
}

void FilterPaletteByPrefix(Editor& editor, std::string_view prefix) {
  editor.palette.Clear();
  for (const std::string& name : editor.images.imageNames().items())
    if (StartsWith(name, prefix)) editor.palette.Append(name);
  SetCurrentItem(editor, editor.palette.entries.at(0));
  editor.desktop.InvalidatePalette();
}

void SetCurrentItem(Editor& editor, std::string name) {
  editor.current.imageIndex = FindImage(editor.images, name);
  editor.current.text = std::move(name);
  if (auto kind = KindFromPrefix(editor.current.text)) editor.current.kind = *kind;
  editor.desktop.InvalidatePreview();
  editor.desktop.RefreshControls();
}

void ClickPaletteEntry(Editor& editor, int entry, bool controlOnly) {
  if (!editor.palette.entries.contains(entry)) return;
  const std::string text = editor.palette.entries.at(entry);
  if (!controlOnly) editor.palette.DeselectAll();
  editor.palette.Select(entry, true);
  if (auto kind = KindFromPrefix(text)) editor.current.kind = *kind;
  SetCurrentItem(editor, text);
  editor.desktop.InvalidatePalette();
}

}  // namespace quarrion
