#pragma once
// The object catalogue: 28 fixed groups of object names, in an order chosen so
// that several groups form pictures when laid out row by row in the palette
// (slopes ringed around an empty centre, mirrors as a four-by-four table, the
// puzzle pieces as a cross). "no item" marks an empty position.

#include <array>
#include <span>
#include <string_view>

namespace quarrion {

constexpr int kGroupCount = 28;
constexpr std::string_view kNoItem = "no item";

struct CatalogueGroup {
  std::string_view title;
  int columns;  // the grid the palette window lays the members out in
  int rows;
  std::span<const std::string_view> members;
};

const std::array<CatalogueGroup, kGroupCount>& Catalogue();

}  // namespace quarrion
