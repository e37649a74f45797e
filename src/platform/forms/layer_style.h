#pragma once
// Internal to the platform layer: the style every screen is drawn with. It is the platform's own
// style, except that the focused button, option or check box always shows the dotted focus frame
// of Windows, also when the focus was moved by code or by the mouse, and dialog buttons stand in the
// Windows order. Qt's own dialogs speak Japanese (the system's Qt translations).
namespace vb::detail {

// Installs the style and the translations once for the whole application (the first form does it).
void InstallLayerStyle();

}  // namespace vb::detail
