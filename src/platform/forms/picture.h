#pragma once
// A picture value as the screens pass it around: loaded from a .ico/.bmp/.png file, assigned to a
// button, an image, a form icon or a picture box. Copies share the image. An empty picture is "none".
#include <memory>
#include <string>

#include "platform/runtime/vb_types.h"

class QImage;

namespace vb {

class Control;

class Picture {
 public:
  Picture() = default;
  explicit Picture(const QImage& image);
  bool IsEmpty() const { return !image_; }
  // Size in pixels (0 when empty).
  int PixelWidth() const;
  int PixelHeight() const;
  // Size in twips, as the screens measure pictures.
  Single Width() const;
  Single Height() const;
  const QImage* Image() const { return image_.get(); }

 private:
  std::shared_ptr<const QImage> image_;
};

// Loads a picture. The file name is found case-insensitively in its folder (shipped files keep the
// case the Windows program used, the code may write another). An empty name gives the empty picture;
// a file that cannot be found or read raises ErrFileNotFound / ErrBadFileNameOrNumber.
Picture LoadPicture(const String& path = {});
// Saves as a Windows bitmap (.bmp) or, by extension, as PNG; raises ErrPathFileAccess on failure.
void SavePicture(const Picture& picture, const String& path);
// The bytes of the Windows bitmap file SavePicture writes, made in memory. False for no picture.
bool PictureBitmapBytes(const Picture& picture, std::string& bitmap);
// A control as it draws itself now, its children included, scaled by `scale` (the form need not be
// shown: guide pages picture other screens' panels this way).
Picture ControlPicture(const Control& control, double scale = 1.0);
// The path of an existing file whose name matches case-insensitively, or the path unchanged.
String FindFileNoCase(const String& path);

}  // namespace vb
