#pragma once
// The two spellings of an object name. The level name is what a level file
// carries ("st-mirror-p/tm"); the image name is the name of its picture
// ("st-mirror-p_16"). They differ only for the 32 mirror objects.

#include <string>

namespace quarrion {

class ImageTable;

// Level name to image name, in place; other names are left as they are.
void NormaliseToImageName(std::string& name);
// Image name to level name, in place; other names are left as they are.
void ImageNameToLevelName(std::string& name);

// Normalises the name in place, then finds it (letter case ignored) in the
// image-name list, else in the overlay-name list. Returns the position, or -1.
// An overlay's position is no image index: only a caller that draws a
// picture by its name ("_" names draw overlays) takes it.
int FindImage(const ImageTable& images, std::string& name);
// The image index of an object: FindImage in the image-name list alone. An
// overlay's name names no object, and gives -1.
int FindObjectImage(const ImageTable& images, std::string& name);
// Sets out to the level name of the image and returns true; false (out
// untouched) when the index is not a position of the image-name list.
bool LevelNameOfImage(const ImageTable& images, int imageIndex, std::string& out);

}  // namespace quarrion
