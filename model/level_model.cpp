#include "model/level_model.h"

#include "model/text_util.h"
#include "model/translatable.h"

namespace quarrion {

std::string_view DisplayName(ObjectKind kind) {
  // Also the property dialogs' captions and the mode display, in the user's language.
  static constexpr std::array<std::string_view, kKindCount> names = {
      QT_TRANSLATE_NOOP("Dialog", "Floors"), QT_TRANSLATE_NOOP("Dialog", "Stones"), QT_TRANSLATE_NOOP("Dialog", "Items"),
      QT_TRANSLATE_NOOP("Dialog", "Actors")};
  return names[static_cast<std::size_t>(kind)];
}

std::string_view NamePrefix(ObjectKind kind) {
  static constexpr std::array<std::string_view, kKindCount> prefixes = {"fl-", "st-", "it-", "ac-"};
  return prefixes[static_cast<std::size_t>(kind)];
}

std::optional<ObjectKind> KindFromPrefix(std::string_view name) {
  if (StartsWith(name, "st-")) return ObjectKind::Stones;
  if (StartsWith(name, "it-")) return ObjectKind::Items;
  if (StartsWith(name, "fl-")) return ObjectKind::Floors;
  if (StartsWith(name, "ac-")) return ObjectKind::Actors;
  return std::nullopt;
}

int AttributeIndex(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kAttributeCount; ++i) {
    const std::string_view known = kAttributeNames[static_cast<std::size_t>(i)];
    // Length and first letter rule out nearly every name before a compare.
    if (known.size() == name.size() && known[0] == name[0] && StartsWith(name, known)) return i;
  }
  return -1;
}

}  // namespace quarrion
