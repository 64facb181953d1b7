#include "editing/status_line.h"

#include "editing/connections.h"
#include "model/level_document.h"
#include "editing/level_files.h"
#include "editing/view_state.h"
#include "editing/history_commands.h"
#include "editing/pointer.h"
#include "editing/cell_cursor.h"

namespace quarrion {

StatusTexts StatusOf(const LevelDocument& level, const ViewState& view, const LevelFiles& files) {
  StatusTexts status;
  const int cell = view.statusAtCursor ? CursorCell(view) : PointerGridCell(view);
  if (cell >= 0 && cell < kCellCount) {
    status.position = "x " + std::to_string(CellX(cell)) + ", y " + std::to_string(CellY(cell));
    status.objects = ObjectsOfCell(level, cell);
    // With the connections shown, an object with a target tells where they go.
    if (view.connectionsShown)
      if (std::string wiring = ConnectionStatus(level, cell); !wiring.empty()) status.objects = std::move(wiring);
  }
  status.size = std::to_string(level.levelw()) + " x " + std::to_string(level.levelh());
  if (level.history().canUndo()) status.undo = UndoText(level);
  status.check = files.saveCheckNote;
  return status;
}

std::string ObjectsOfCell(const LevelDocument& level, int cell) {
  std::string objects;
  if (cell < 0 || cell >= kCellCount) return objects;
  for (ObjectKind kind : {ObjectKind::Actors, ObjectKind::Items, ObjectKind::Stones, ObjectKind::Floors}) {
    const CellObject& object = level.cell(kind, cell);
    if (object.empty()) continue;
    if (!objects.empty()) objects += " on ";
    objects += object.objectName.view();
  }
  return objects;
}

}  // namespace quarrion
