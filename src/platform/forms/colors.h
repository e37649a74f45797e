#pragma once
// Colours as the screens store them: a Long in the Windows form &H00BBGGRR, the 16-colour QBColor
// palette, and the system colours (&H800000nn) that follow the desktop's palette. Header-only and free
// of Qt, so the drawing procedures of the reports can use the same table.
#include "platform/runtime/vb_types.h"

namespace vb {

constexpr Long RGB(int red, int green, int blue) {
  auto c = [](int v) { return static_cast<Long>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return c(red) | (c(green) << 8) | (c(blue) << 16);
}
constexpr int RedOf(Long color) { return color & 0xFF; }
constexpr int GreenOf(Long color) { return (color >> 8) & 0xFF; }
constexpr int BlueOf(Long color) { return (color >> 16) & 0xFF; }

// The classic 16-colour palette; an index outside 0..15 takes it modulo 16 rather than reading past
// the table.
constexpr Long QBColor(int index) {
  constexpr Long table[16] = {
      RGB(0, 0, 0),       RGB(0, 0, 128),   RGB(0, 128, 0),   RGB(0, 128, 128),
      RGB(128, 0, 0),     RGB(128, 0, 128), RGB(128, 128, 0), RGB(192, 192, 192),
      RGB(128, 128, 128), RGB(0, 0, 255),   RGB(0, 255, 0),   RGB(0, 255, 255),
      RGB(255, 0, 0),     RGB(255, 0, 255), RGB(255, 255, 0), RGB(255, 255, 255)};
  return table[((index % 16) + 16) % 16];
}

constexpr Long vbBlack = 0x000000;
constexpr Long vbRed = 0x0000FF;
constexpr Long vbGreen = 0x00FF00;
constexpr Long vbYellow = 0x00FFFF;
constexpr Long vbBlue = 0xFF0000;
constexpr Long vbMagenta = 0xFF00FF;
constexpr Long vbCyan = 0xFFFF00;
constexpr Long vbWhite = 0xFFFFFF;

// System colours: the high bit set, the low byte the Windows colour index.
constexpr Long vbScrollBars = static_cast<Long>(0x80000000);
constexpr Long vbDesktop = static_cast<Long>(0x80000001);
constexpr Long vbActiveTitleBar = static_cast<Long>(0x80000002);
constexpr Long vbMenuBar = static_cast<Long>(0x80000004);
constexpr Long vbWindowBackground = static_cast<Long>(0x80000005);
constexpr Long vbWindowFrame = static_cast<Long>(0x80000006);
constexpr Long vbMenuText = static_cast<Long>(0x80000007);
constexpr Long vbWindowText = static_cast<Long>(0x80000008);
constexpr Long vbTitleBarText = static_cast<Long>(0x80000009);
constexpr Long vbHighlight = static_cast<Long>(0x8000000D);
constexpr Long vbHighlightText = static_cast<Long>(0x8000000E);
constexpr Long vbButtonFace = static_cast<Long>(0x8000000F);
constexpr Long vbButtonShadow = static_cast<Long>(0x80000010);
constexpr Long vbGrayText = static_cast<Long>(0x80000011);
constexpr Long vbButtonText = static_cast<Long>(0x80000012);
constexpr Long vbInfoText = static_cast<Long>(0x80000017);
constexpr Long vbInfoBackground = static_cast<Long>(0x80000018);
constexpr Long vb3DHighlight = static_cast<Long>(0x80000014);

constexpr bool IsSystemColor(Long color) { return (static_cast<unsigned long>(color) & 0x80000000UL) != 0; }

}  // namespace vb
