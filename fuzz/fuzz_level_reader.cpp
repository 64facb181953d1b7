// The level reader on any bytes, into a level with a small image table.
// Whatever it read must also write. For one input in eight (chosen by its
// bytes, so a run repeats) the written file must read back to a level that
// writes the same again, two round trips apart since the band list comes back
// reversed from each read, and its Lua 5 form must read as the same level.
// Not for every input: the round trips read full writer output (a floor line
// for every cell) four times, which makes an input about eight times slower;
// one in eight keeps the fixed-count run short.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "levelfile/level_objects.h"
#include "levelfile/level_reader.h"
#include "levelfile/level_writer.h"
#include "model/level_document.h"
#include "tiles/image_table.h"
#include "tiles/picture.h"

namespace {

using namespace quarrion;


struct Fuzzed {
  ImageTable images;
  LevelDocument level;
};

Fuzzed& FuzzLevel() {
  static Fuzzed fuzzed;
  static const bool ready = [] {
    for (const char* name : {"fl-normal", "fl-water", "st-brick", "st-oxyd", "st-door-h", "st-mirror-p_04", "it-key",
                             "it-vortex-open", "ac-blackball", "ac-whiteball"})
      fuzzed.images.AddImage(name, std::make_unique<Picture>(2, 2, Rgb(1, 2, 3)));
    fuzzed.images.AddOverlay("_blue", std::make_unique<Picture>(2, 2, Rgb(0, 0, 255)));
    return true;
  }();
  (void)ready;
  return fuzzed;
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
void Read(Fuzzed& f, std::string_view text) {
  const LevelDocument::Unrecorded building(f.level);
  f.level.SetSize(20, 13);
  f.level.SetSettings(LevelSettings{});
  ReaderNotes notes;
  LevelReadOptions options;
  options.notes = &notes;
  ReadLevel(f.level, f.images, text, options);
  CheckNotes(notes);
}

// What a read leaves allocated goes again before the input ends: libFuzzer
// runs an input a second time, looking for leaks, whenever its allocations
// and frees do not balance.
void Tidy(Fuzzed& f) {
  ResetLevel(f.level, f.images);
  f.level.ForgetHistory();
}

bool RoundTripsStay(Fuzzed& f, const std::string& written) {
  Read(f, written);
  const std::string second = FormatLevel(f.level, f.images);
  const std::string lua5 = FormatLevel(f.level, f.images, nullptr, LuaForm::Lua5);
  Read(f, second);
  const std::string third = FormatLevel(f.level, f.images);
  Read(f, third);
  if (FormatLevel(f.level, f.images) != second) return false;
  // The Lua 5 form of a level reads as its old form does.
  Read(f, lua5);
  return FormatLevel(f.level, f.images) == third;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzzed& f = FuzzLevel();
  Read(f, std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string first = FormatLevel(f.level, f.images);
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  if (hash % 8 == 0 && !RoundTripsStay(f, first)) std::abort();
  Tidy(f);
  return 0;
}
