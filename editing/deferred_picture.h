#pragma once
// The paint that follows a written level file: the writer asked for a
// picture of the map, and the next paint of the view serves that request.

namespace quarrion {

struct Editor;

// With the request set: clears it, writes the map picture (WriteMapPicture,
// editing/map_picture.h), then shows the mini map, the palette window, the
// rubber-band window in rubber-band mode, and the log window when the log is
// to be shown. Returns whether there was a request.
bool ServeDeferredPicture(Editor& editor);

}  // namespace quarrion
