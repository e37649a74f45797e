/*
 * Loads the icon image found under the installation folder and puts it on a form; when the file is
 * missing or cannot be read, the form's icon is left as it was.
 */
#include "platform/forms/common_icon.h"

#include "platform/forms/form.h"
#include "platform/runtime/folders.h"
#include "platform/runtime/paths.h"

namespace vb {

vb::Picture CommonIcon() {
  const vb::String path = vb::FindShippedFile(vb::InstallationFolder(), "tarvo.png");
  if (path.empty()) return vb::Picture();
  try {
    return vb::LoadPicture(path);
  } catch (const vb::RuntimeError&) {
    return vb::Picture();  // a damaged icon file only costs the icon
  }
}

void SetCommonIcon(vb::Form& form) {
  const vb::Picture icon = CommonIcon();
  if (!icon.IsEmpty()) form.SetIcon(icon);
}

}  // namespace vb
