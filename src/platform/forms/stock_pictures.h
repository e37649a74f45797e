#pragma once
// The program's own pictures, painted in code: the common program icon, the hands of the navigation
// buttons, and the button pictures shipped in the picture folder ("NOTE14.ICO", "POINT02.ICO",
// "POINT04.ICO"). Screens take design-time pictures from StockPicture and load the shipped ones by
// file name (LoadPicture); the shipped files are these same images written as icons.
#include <vector>

#include "platform/forms/picture.h"

namespace vb {

enum class StockImage {
  ProgramIcon,  // the common icon of every screen
  HandLeft,     // "前画面": a hand pointing left
  HandRight,    // "次画面": a hand pointing right
  Note,         // NOTE14.ICO: a note sheet and a pencil (print)
  PointUp,      // POINT02.ICO: a hand pointing up
  PointRight,   // POINT04.ICO: a hand pointing right
  Arrow,        // a plain arrow to the right
};

Picture StockPicture(StockImage image);

// The files of the picture folder and the image each holds.
struct ShippedPicture {
  const char* fileName;
  StockImage image;
};
const std::vector<ShippedPicture>& ShippedPictures();

// Writes a picture as a Windows icon file (32-bit colour with its mask); raises ErrPathFileAccess.
void SaveIcon(const Picture& picture, const String& path);

}  // namespace vb
