#pragma once
// The print panel of the single-calculation tool screens, laid out from where its groups stand:
// the screens differ only in those places, a few sizes and the names of some controls.
#include "platform/forms/vbforms.h"
#include "tools/print_panel_form.h"

namespace tools {

struct PrintPanelPlaces {
  struct At {
    vb::Single left, top;
  };
  At printing, printFrame;    // "計算結果の印刷" and its 有/無
  At printer;                 // the printer and font frame
  At pageNumbers, pageFrame;  // "ページ番号の印刷" and its 有/無
  At startNumber, startPage;  // the page-number groups
  At paper, paperFrame;       // "Ａ４用紙の方向" and its 縦/横
  At preview;
  vb::Single printerWidth = 5700, fontsWidth = 2040;  // the printer frame, the font list
  vb::Single boxLeft = 120, boxWidth = 760;           // the page-number boxes in their groups
  vb::Single startPageWidth = 1100, paperWidth = 1600;
  vb::Single printingWidth = 1600;
  vb::Single printerHeight = 720, listsTop = 300, printersWidth = 3300, fontsLeft = 3540;
  vb::Single startNumberWidth = 1000;
  vb::Single boxTop = 260, boxHeight = 330;
  vb::Single previewHeight = 660, previewOptionLeft = 120, previewOptionTop = 280, previewOptionWidth = 700;
  const char* previewTip = "印刷のすべてを画面で表示";
};

// The panel at the screen's places, with the screen's "計算結果の印刷" label.
void PlacePrintPanel(PrintPanelForm& f, vb::Label& printing, const PrintPanelPlaces& at);

}  // namespace tools
