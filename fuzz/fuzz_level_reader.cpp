// The level reader on any bytes, over an editor with a small image table.
// Whatever it read must also write. For one input in eight (chosen by its
// bytes, so a run repeats) the written file must read back to a level that
// writes the same again, two round trips apart since the band list comes back
// reversed from each read. Not for every input: the round trips read full
// writer output (a floor line for every cell) three times, which makes an
// input about six times slower; one in eight keeps the fixed-count run near
// a minute.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "tiles/picture.h"
#include "editing/level_reader.h"
#include "levelfile/level_writer.h"
#include "editing/placement.h"
#include "editing/desktop.h"
#include "editing/editor.h"
#include "editing/quiet_desktop.h"

namespace {

using namespace quarrion;


Editor& FuzzEditor() {
  static QuietDesktop desktop;
  static Editor editor(desktop);
  static const bool ready = [] {
    for (const char* name : {"fl-normal", "fl-water", "st-brick", "st-oxyd", "st-door-h", "st-mirror-p_04", "it-key",
                             "it-vortex-open", "ac-blackball", "ac-whiteball"})
      editor.images.AddImage(name, std::make_unique<Picture>(2, 2, Rgb(1, 2, 3)));
    editor.images.AddOverlay("_blue", std::make_unique<Picture>(2, 2, Rgb(0, 0, 255)));
    return true;
  }();
  (void)ready;
  return editor;
}

// What a reading keeps of its notes stays small whatever the input: a
// thousand notes at most, each an excerpt; every note names a line (or 0,
// the whole file) and says why.
void CheckNotes(const ReaderNotes& notes) {
  constexpr std::size_t kLongest = ReaderNotes::kExcerptBytes + 3;  // "..." after a cut
  if (notes.kept().size() > ReaderNotes::kKept) std::abort();
  if (notes.count() != notes.kept().size() + notes.more()) std::abort();
  for (const ReaderNote& note : notes.kept())
    if (note.line < 0 || note.why.empty() || note.why.size() > kLongest || note.text.size() > kLongest) std::abort();
}

// Each input starts from the same level settings, so a crash reproduces
// from its input alone.
int Read(Editor& e, std::string_view text) {
  e.document.SetSize(20, 13);
  e.document.SetSettings(LevelSettings{});
  e.log.Clear();
  ReaderNotes notes;
  const int read = ReadLevelText(e, text, &notes);
  CheckNotes(notes);
  return read;
}

// What a read leaves allocated goes again before the input ends: libFuzzer
// runs an input a second time, looking for leaks, whenever its allocations
// and frees do not balance.
void Tidy(Editor& e) {
  ResetMap(e);
  e.document.ForgetHistory();
  e.log.Clear();
}

bool RoundTripsStay(Editor& e, const std::string& written) {
  Read(e, written);
  const std::string second = FormatLevel(e.document, e.images);
  Read(e, second);
  Read(e, FormatLevel(e.document, e.images));
  return FormatLevel(e.document, e.images) == second;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Editor& e = FuzzEditor();
  Read(e, std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string first = FormatLevel(e.document, e.images);
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  if (hash % 8 == 0 && !RoundTripsStay(e, first)) std::abort();
  Tidy(e);
  return 0;
}
