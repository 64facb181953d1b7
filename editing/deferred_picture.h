#pragma once
// The paint that follows a written level file: the writer hid the tool
// windows and asked for a picture of the map; the next paint of the view
// serves that request and brings the tool windows back.

namespace quarrion {

struct Editor;

// With the request set: clears it, then shows the mini map, the palette
// window (the rubber-band window instead in rubber-band mode), and the log
// window when the log is to be shown. Returns whether there was a request.
// The map picture itself is taken here once it exists; until then the view's
// raster is left as it is.
bool ServeDeferredPicture(Editor& editor);

}  // namespace quarrion
