# Writes a C++ source holding every resource text of INPUT_DIR as a string
# literal, so the core can hand them out without files at run time.
#   cmake -DINPUT_DIR=... -DOUTPUT=... -P embed_resources.cmake
file(GLOB inputs RELATIVE "${INPUT_DIR}" "${INPUT_DIR}/*.dlg" "${INPUT_DIR}/*.menu")
list(SORT inputs)
set(body "")
foreach(name IN LISTS inputs)
  file(READ "${INPUT_DIR}/${name}" text)
  string(FIND "${text}" ")QRES\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${name} contains the literal's end mark )QRES\"")
  endif()
  get_filename_component(base "${name}" NAME_WE)
  string(APPEND body "    {\"${base}\", R\"QRES(${text})QRES\"},\n")
endforeach()
file(WRITE "${OUTPUT}.tmp"
"// Made by resources/embed_resources.cmake from resources/templates/; do not edit.
#include \"resources/embedded.h\"

#include <array>
#include <utility>

namespace quarrion {
namespace {
const std::pair<std::string_view, std::string_view> kResources[] = {
${body}};
}  // namespace

std::string_view EmbeddedResource(std::string_view name) {
  for (const auto& [key, text] : kResources)
    if (key == name) return text;
  return {};
}

std::vector<std::string_view> EmbeddedResourceNames() {
  std::vector<std::string_view> names;
  for (const auto& entry : kResources) names.push_back(entry.first);
  return names;
}

}  // namespace quarrion
")
# Only touch the output when it changed, so an unchanged template rebuilds nothing.
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
