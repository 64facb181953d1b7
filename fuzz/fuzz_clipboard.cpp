// A paste of any text: the clipboard's cells read into a stamp, placed into a
// level as one step, then undone. The undo must give the level back exactly
// as it was, and a stamp written as text and read again must hold the same
// cells, whatever the text was.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "editing/clipboard_cells.h"
#include "editing/editor.h"
#include "editing/history_commands.h"
#include "editing/placement.h"
#include "editing/quiet_desktop.h"
#include "model/level_document.h"
#include "tiles/picture.h"

namespace {

using namespace quarrion;

struct Fuzzed {
  QuietDesktop desktop;
  Editor editor{desktop};
  LevelDocument scratch;  // read into again and again, as a paste does
};

Fuzzed& FuzzEditor() {
  static Fuzzed fuzzed;
  static const bool ready = [] {
    for (const char* name : {"fl-normal", "fl-water", "st-brick", "st-oxyd", "it-key", "ac-blackball"})
      fuzzed.editor.images.AddImage(name, std::make_unique<Picture>(2, 2, Rgb(1, 2, 3)));
    const LevelDocument::Unrecorded building(fuzzed.editor.document);
    ResetMap(fuzzed.editor);
    fuzzed.editor.document.ForgetHistory();  // the level the pastes start from: nothing to undo
    return true;
  }();
  (void)ready;
  return fuzzed;
}

bool SameCells(const Stamp& a, const Stamp& b) {
  if (a.cells.size() != b.cells.size() || a.bands.size() != b.bands.size()) return false;
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    const StampCell& x = a.cells[i];
    const StampCell& y = b.cells[i];
    if (x.dx != y.dx || x.dy != y.dy || x.kind != y.kind || x.record.imageIndex != y.record.imageIndex ||
        x.record.attributes() != y.record.attributes())
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzed& f = FuzzEditor();
  Editor& e = f.editor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Stamp stamp = ReadStamp(e.images, text, e.random, &f.scratch);
  if (stamp.width < 0 || stamp.width > kGridSize || stamp.height < 0 || stamp.height > kGridSize) std::abort();
  const Stamp again = ReadStamp(e.images, StampText(stamp, e.images), e.random, &f.scratch);
  if (!SameCells(stamp, again)) std::abort();

  const int x = size > 0 ? data[0] % 110 - 5 : 0;
  const int y = size > 1 ? data[1] % 110 - 5 : 0;
  // A paste changes the cells under the stamp alone.
  auto under = [&] {
    std::vector<CellObject> cells;
    for (const ObjectKind kind : kAllKinds)
      for (int cy = std::max(y, 0); cy < std::min(y + stamp.height, kGridSize); ++cy)
        for (int cx = std::max(x, 0); cx < std::min(x + stamp.width, kGridSize); ++cx)
          cells.push_back(e.document.cell(kind, CellIndex(cx, cy)));
    return cells;
  };
  const std::vector<CellObject> before = under();
  PlaceStamp(e, stamp, x, y);
  if (e.document.history().canUndo()) UndoStep(e);
  if (before != under() || e.document.functions().count() != 0 || e.document.bands().count() != 0) std::abort();
  e.document.ForgetHistory();
  e.log.Clear();
  return 0;
}
