#include "editing/message_texts.h"

namespace quarrion::message {

std::span<const std::string_view> Patterns() {
  static constexpr std::string_view kAll[] = {
      kCouldNotRead,   kCouldNotWrite,       kCouldNotLock,     kCouldNotChangeTo, kCouldNotDelete,
      kNotALevelFile,  kLineNotUsed,         kLinesNotUsed,     kLinesNotUsedAndMore,
      kRecentLevelGone, kNoTilePictures,     kPackHoldsLevel,   kRestoreQuestion,  kOneErrorSaved,
      kErrorsSaved,    kSendMessageLayout,   kKillStoneLayout,  kPlaceLayout,      kUnknownCommandLayout,
      kAboutLicence,   kAboutTileDirectory,  kAboutTileDirectoryTiles,
  };
  return kAll;
}

}  // namespace quarrion::message
