#pragma once
// JPEG images through Qt's JPEG writer (the qjpeg image plugin), for the Motion-JPEG video frames.
#include <string>

#include "platform/runtime/vb_types.h"

namespace vb {

class Picture;

// True when the JPEG writer is installed.
bool JpegWriterAvailable();
// The bitmap file as one JPEG image of the quality (1-100); false when it cannot be read or encoded.
bool EncodeBitmapFileAsJpeg(const String& bitmapPath, int quality, std::string& jpeg);
// The picture as the JPEG image that its saved bitmap file gives.
bool EncodePictureAsJpeg(const Picture& picture, int quality, std::string& jpeg);

}  // namespace vb
