#pragma once
// The resource texts compiled into the program: dialog templates and the menu.
// The build turns every file of resources/templates/ into one entry, named
// like the file without its extension ("IDD_MAIN", "IDR_MENU1").

#include <string_view>
#include <vector>

namespace quarrion {

// The text of a resource, or the empty text when there is none of that name.
std::string_view EmbeddedResource(std::string_view name);
// Every resource name, in file-name order.
std::vector<std::string_view> EmbeddedResourceNames();

}  // namespace quarrion
