#pragma once
// The patterns of the messages the core shows in message boxes (and the
// status bar) with parts
// of their own (file names, the system's reasons). A message is made with
// WithArgs from one of these; the shell finds the pattern a message was made
// from, looks it up in the user's language and puts the same parts in. The
// log keeps the English text.

#include <span>
#include <string_view>

#include "model/translatable.h"

namespace quarrion::message {

inline constexpr std::string_view kCouldNotRead = QT_TRANSLATE_NOOP("Message", "could not read %1: %2");
inline constexpr std::string_view kCouldNotWrite = QT_TRANSLATE_NOOP("Message", "could not write %1: %2");
inline constexpr std::string_view kCouldNotLock = QT_TRANSLATE_NOOP("Message", "could not lock %1: %2");
inline constexpr std::string_view kCouldNotChangeTo = QT_TRANSLATE_NOOP("Message", "could not change to %1: %2");
inline constexpr std::string_view kCouldNotDelete = QT_TRANSLATE_NOOP("Message", "could not delete %1: %2");
inline constexpr std::string_view kNotALevelFile = QT_TRANSLATE_NOOP("Message", "%1 is not a level file.");
inline constexpr std::string_view kLineNotUsed =
    QT_TRANSLATE_NOOP("Message", "%1 line of %2 could not be used; see the log.");
inline constexpr std::string_view kLinesNotUsed =
    QT_TRANSLATE_NOOP("Message", "%1 lines of %2 could not be used; see the log.");
inline constexpr std::string_view kLinesNotUsedAndMore =
    QT_TRANSLATE_NOOP("Message", "%1 lines of %2 could not be used, and %3 more lines like these; see the log.");
inline constexpr std::string_view kRecentLevelGone =
    QT_TRANSLATE_NOOP("Message", "%1 is gone; it was taken off the recent levels.");
inline constexpr std::string_view kNoTilePictures = QT_TRANSLATE_NOOP(
    "Message", "No tile pictures were found, so the palette is empty. Quarrion looked in:\n%1\n%2");
inline constexpr std::string_view kPackHoldsLevel =
    QT_TRANSLATE_NOOP("Message", "The pack already holds a level in %1 (map \"%2\" by %3). Replace it?");
inline constexpr std::string_view kRestoreQuestion =
    QT_TRANSLATE_NOOP("Message", "Quarrion did not end normally while editing \"%1\" (%2, changed %3). Restore it?");
// The status bar's note of the last save's level check.
inline constexpr std::string_view kOneErrorSaved = QT_TRANSLATE_NOOP("Message", "%1 error in the saved level");
inline constexpr std::string_view kErrorsSaved = QT_TRANSLATE_NOOP("Message", "%1 errors in the saved level");
// The function editor's status line: how a row was laid out for its command.
inline constexpr std::string_view kSendMessageLayout =
    QT_TRANSLATE_NOOP("Message", "%1: target is the named object; parameters are the message and its argument");
inline constexpr std::string_view kKillStoneLayout =
    QT_TRANSLATE_NOOP("Message", "%1: target not used; parameters are X and Y");
inline constexpr std::string_view kPlaceLayout =
    QT_TRANSLATE_NOOP("Message", "%1: target is the %2 to place; parameters are X and Y");
inline constexpr std::string_view kUnknownCommandLayout =
    QT_TRANSLATE_NOOP("Message", "%1: no command the editor knows; the row stays as it was");
// The About box.
inline constexpr std::string_view kAboutLicence = QT_TRANSLATE_NOOP("Message", "Licence: %1");
inline constexpr std::string_view kAboutTileDirectory = QT_TRANSLATE_NOOP("Message", "Tile directory: %1 (%2 tile)");
inline constexpr std::string_view kAboutTileDirectoryTiles =
    QT_TRANSLATE_NOOP("Message", "Tile directory: %1 (%2 tiles)");

// Every pattern above, for the shell to find a message's pattern by.
std::span<const std::string_view> Patterns();

}  // namespace quarrion::message
