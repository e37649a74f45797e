#pragma once
// The print panel of the single-calculation tool screens, laid out from where its groups stand:
// the screens differ only in those places, a few sizes and the names of some controls.
#include "platform/forms/vbforms.h"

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
};

// The panel's controls whose names differ between the screens.
struct PrintPanelOwn {
  vb::Label& printing;
  vb::Control& printFrame;
  vb::OptionButton& printOn;
  vb::OptionButton& printOff;
  vb::Label& pageNumbers;
  vb::TextBox& startNumber;
  vb::TextBox& startPage;
  vb::Label& paper;
  vb::Control& paperFrame;
};

// The form carries the rest under the names all the screens give them (Frame3, Combo1, Combo2,
// Frame4, Option5, Option6, Frame15, Frame14, Option9 ... Option12, Frame13).
template <class F>
void PlacePrintPanel(F& f, const PrintPanelOwn& own, const PrintPanelPlaces& at) {
  own.printing.SetCaption("計算結果の印刷");
  own.printing.Move(at.printing.left, at.printing.top, 1600, 300);
  own.printFrame.Move(at.printFrame.left, at.printFrame.top, 1900, 380);
  own.printOn.SetCaption("有");
  own.printOn.Move(60, 40, 800, 300);
  own.printOff.SetCaption("無");
  own.printOff.Move(960, 40, 800, 300);
  f.Frame3.SetCaption("ﾌﾟﾘﾝﾀｰ機種・文字フォント");
  f.Frame3.Move(at.printer.left, at.printer.top, at.printerWidth, 720);
  f.Combo1.Move(120, 300, 3300, 330);
  f.Combo2.Move(3540, 300, at.fontsWidth, 330);
  own.pageNumbers.SetCaption("ページ番号の印刷");
  own.pageNumbers.Move(at.pageNumbers.left, at.pageNumbers.top, 1700, 300);
  f.Frame4.Move(at.pageFrame.left, at.pageFrame.top, 1900, 380);
  f.Option5.SetCaption("有");
  f.Option5.Move(60, 40, 800, 300);
  f.Option6.SetCaption("無");
  f.Option6.Move(960, 40, 800, 300);
  f.Frame15.SetCaption("開始番号");
  f.Frame15.SetToolTipText("ﾍﾟｰｼﾞの最初の数値");
  f.Frame15.Move(at.startNumber.left, at.startNumber.top, 1000, 660);
  own.startNumber.Move(at.boxLeft, 260, at.boxWidth, 330);
  f.Frame14.SetCaption("開始ﾍﾟｰｼﾞ");
  f.Frame14.SetToolTipText("２ﾍﾟｰｼﾞ目から開始番号のﾍﾟｰｼﾞを振るには２を入力");
  f.Frame14.Move(at.startPage.left, at.startPage.top, at.startPageWidth, 660);
  own.startPage.Move(at.boxLeft, 260, at.boxWidth, 330);
  own.paper.SetCaption("Ａ４用紙の方向");
  own.paper.Move(at.paper.left, at.paper.top, at.paperWidth, 300);
  own.paperFrame.Move(at.paperFrame.left, at.paperFrame.top, 1900, 380);
  f.Option9.SetCaption("縦");
  f.Option9.Move(60, 40, 800, 300);
  f.Option10.SetCaption("横");
  f.Option10.Move(960, 40, 800, 300);
  f.Frame13.SetCaption("プレビュー");
  f.Frame13.SetToolTipText("印刷のすべてを画面で表示");
  f.Frame13.Move(at.preview.left, at.preview.top, 1900, 660);
  f.Option11.SetCaption("有");
  f.Option11.Move(120, 280, 700, 300);
  f.Option12.SetCaption("無");
  f.Option12.Move(960, 280, 700, 300);
}

}  // namespace tools
