// Feeds arbitrary bytes to the export template parser and fills what it
// accepts: a "]]>" in the level text must never survive the CDATA split.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "levelfile/export_template.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto parsed = quarrion::ParseExportTemplate(text, error);
  if (!parsed) return 0;
  if (parsed->extension.empty() || parsed->extension.find('/') != std::string::npos) std::abort();
  const quarrion::ExportValues values{"a]]>b", "T & <t>", "A \"a\"", "2026-12-25"};
  const auto filled = quarrion::FillExportTemplate(*parsed, values, error);
  // The split's own "]]>" closes the section before the ">", so the value's never stands whole.
  if (filled && parsed->body.find("a]]>b") == std::string::npos && filled->find("a]]>b") != std::string::npos)
    std::abort();
  if (!filled && error.empty()) std::abort();
  return 0;
}
