#pragma once
// Internal to the platform layer: the style every screen is drawn with. It is the platform's own
// style, except that the focused button, option or check box always shows the dotted focus frame
// of Windows, also when the focus was moved by code or by the mouse.
namespace vb::detail {

// Installs the style once for the whole application (the first form does it).
void InstallLayerStyle();

}  // namespace vb::detail
