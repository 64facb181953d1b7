#pragma once
// The start-up sequence, run once by the main window's first paint. Until it
// has run the editor shows nothing of the level.

#include <filesystem>
#include <string_view>

namespace quarrion {

struct Editor;
struct TilePlaces;

constexpr std::string_view kSettingsFileName = "vexloredit.ini";
constexpr std::string_view kWaitText = "Loading Graphics ... stand by.";
constexpr std::string_view kDefaultMapName = "Map 001";
constexpr std::string_view kDefaultAuthor = "_VYK";

// The tile directory start-up reads: the places' gfx directory taken from the
// start directory, else the installed tile set (ChooseTileDirectory).
std::filesystem::path StartupTileDirectory(const std::filesystem::path& start, const TilePlaces& places);

// In this order: the group titles into the group list; start-up no longer
// pending; the wait window shown around loading the tiles from
// editor.places.gfxDirectory (or taking them from editor.tilesAhead); the
// settings file read (a missing file gives the defaults); reset map; radio
// button 10001 checked; level 20 x 13; the palette filtered by "ac" with the
// kind Actors and its first entry the current item;
// map name "Map 001" and author "_VYK"; palette window and mini map shown;
// map size 20 x 13 (view at 0, 0); the whole window invalidated.
// Does nothing when start-up is no longer pending, so a second paint cannot run it again.
void RunStartup(Editor& editor, const std::filesystem::path& settingsFile = std::filesystem::path(kSettingsFileName));

}  // namespace quarrion
