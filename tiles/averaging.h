#pragma once
// Shrinking a picture by averaging: every pixel of the result is the mean
// colour of the part of the source it covers, pixels the part cuts through
// counting by the fraction of them inside it. Point sampling would drop whole
// rows and columns (the map picture keeps 3 of every 16), so thin lines such
// as the grid would come and go; averaging keeps them as a shade.

#include "tiles/picture.h"

namespace quarrion {

// The source reduced (or enlarged) to width x height by an exact area
// average of each colour channel, rounded to the nearest value. The result
// is opaque; the source's alpha is not looked at. A size below 1, or an empty
// source, gives an empty picture.
Picture ReduceByAveraging(const Picture& source, int width, int height);

}  // namespace quarrion
