#pragma once
// The map's tools beside the plain click: the tool in use, the selection, a
// drag of a rectangle (selecting, drawing or moving the selection), and a
// paste under way, shown as a stamp under the pointer until Escape.

#include <memory>
#include <string>

#include "editing/selection.h"

namespace quarrion {

struct Stamp;
class LevelDocument;

// Paint is the click of the placement tools (paint, Ctrl erase, Shift pick, Fill).
enum class EditTool { Paint, Select, Rectangle, FloodFill };

// A left-button drag of one of the area tools, from the anchor cell to the
// last cell the pointer was over.
struct AreaDrag {
  bool active = false;
  bool moving = false;  // a drag inside the selection moves its cells
  int anchor = -1;
  int last = -1;
  SelectMode mode = SelectMode::Replace;
  Selection before;     // the selection the drag started from
};

struct ToolState {
  EditTool tool = EditTool::Paint;
  Selection selection;
  AreaDrag drag;
  // The cells a paste places where the pointer is, until Escape; null when no paste is under way.
  std::shared_ptr<const Stamp> stamp;
  // What this editor put on the clipboard last and the token that names it
  // there: a paste of the same clipboard takes these cells as they were.
  std::shared_ptr<const Stamp> copied;
  std::string copiedOwn;    // the token on the clipboard with it
  std::string copiedToken;  // this editor's part of every token, made at its first copy
  int copies = 0;
  // The level a paste from the clipboard's text is read into, kept for the next.
  std::unique_ptr<LevelDocument> pasteScratch;
};

}  // namespace quarrion
