#include "editing/status_line.h"

#include "editing/editor.h"
#include "editing/history_commands.h"

namespace quarrion {

StatusTexts StatusOf(const Editor& editor) {
  StatusTexts status;
  const int cell = editor.view.pointer.gridCell;
  if (cell >= 0 && cell < kCellCount) {
    status.position = "x " + std::to_string(CellX(cell)) + ", y " + std::to_string(CellY(cell));
    for (ObjectKind kind : {ObjectKind::Actors, ObjectKind::Items, ObjectKind::Stones, ObjectKind::Floors}) {
      const CellObject& object = editor.document.cell(kind, cell);
      if (object.empty()) continue;
      if (!status.objects.empty()) status.objects += " on ";
      status.objects += object.objectName.view();
    }
  }
  status.size = std::to_string(editor.document.levelw()) + " x " + std::to_string(editor.document.levelh());
  if (editor.document.history().canUndo()) status.undo = UndoText(editor);
  status.check = editor.files.saveCheckNote;
  return status;
}

}  // namespace quarrion
