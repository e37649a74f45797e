// The picture box: drawing checked by sampling the pixels of its persistent image.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <memory>

#include "grid_test_support.h"
#include "platform/dialogs/clipboard.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/shapes.h"

using namespace vb;

namespace {

constexpr double kPi = 3.14159265358979;

// Every test gets a form of its own with a white, borderless box. At and Ink take device pixels,
// whatever the scale in force, and ask for the canvas anew on each call, so they stay right after
// a resize. The coordinates must lie inside the image.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<gridtest::HostForm<PictureBox>>();
    // With no border the whole control is drawing area: 3000 / 15 twips per pixel gives 200
    // columns.
    pic().SetBorderStyle(0);
    pic().Move(0, 0, 3000, 1500);  // 200 x 100 pixels
    pic().SetBackColor(vbWhite);
    form->Show();
  }
  PictureBox& pic() { return form->Ctl; }
  QColor At(int x, int y) { return QColor(pic().Canvas().pixel(x, y)); }
  // Compares with white, so it tells drawn from bare only while the back colour is white.
  bool Ink(int x, int y) { return At(x, y) != QColor(Qt::white); }
  std::unique_ptr<gridtest::HostForm<PictureBox>> form;
};

}  // namespace

TEST_F(PictureTest, TwipsByDefaultAndAUserScaleThatGrowsUpward) {
  EXPECT_EQ(pic().Canvas().width(), 200);
  EXPECT_EQ(pic().Canvas().height(), 100);
  EXPECT_EQ(pic().ScaleMode(), vbTwips);
  EXPECT_FLOAT_EQ(pic().ScaleWidth(), 3000);
  pic().Line(150, 300, 1500, 300, vbRed);  // twips: pixel row 20 from x 10 to 100
  EXPECT_EQ(At(50, 20), QColor(255, 0, 0));
  EXPECT_FALSE(Ink(50, 22));
  pic().Cls();
  pic().Scale(0, 10, 20, 0);  // y grows upward: y = 0 is the bottom edge
  EXPECT_EQ(pic().ScaleMode(), vbUser);
  // Bottom minus top, 0 - 10: the negative sign is what turns the axis upward.
  EXPECT_FLOAT_EQ(pic().ScaleHeight(), -10);
  pic().Line(0, 1, 20, 1, vbBlue);  // one tenth above the bottom: pixel row 90
  EXPECT_EQ(At(100, 90), QColor(0, 0, 255));
  // Row 10 is where y = 1 would land if the sign were dropped.
  EXPECT_FALSE(Ink(100, 10));
  EXPECT_FLOAT_EQ(pic().CurrentX(), 20);
  EXPECT_FLOAT_EQ(pic().CurrentY(), 1);
  pic().Scale();
  EXPECT_EQ(pic().ScaleMode(), vbTwips);
  EXPECT_FLOAT_EQ(pic().ScaleTop(), 0);
}

TEST_F(PictureTest, BoxesAndTheContinuationFromTheCurrentPosition) {
  pic().SetScaleMode(vbPixels);
  pic().Line(10, 10, 40, 30, vbBlack, LineBox::B);
  EXPECT_TRUE(Ink(10, 20));
  EXPECT_TRUE(Ink(40, 20));
  EXPECT_TRUE(Ink(25, 30));
  EXPECT_FALSE(Ink(25, 20));  // outline only
  pic().SetFillStyle(vbFSSolid);
  pic().SetFillColor(vbYellow);
  pic().Line(50, 10, 80, 30, vbBlack, LineBox::B);  // B fills with FillColor when FillStyle is solid
  EXPECT_EQ(At(65, 20), QColor(255, 255, 0));
  EXPECT_EQ(At(50, 20), QColor(0, 0, 0));
  pic().Line(90, 10, 120, 30, vbGreen, LineBox::BF);  // BF fills with the line colour
  EXPECT_EQ(At(105, 20), QColor(0, 255, 0));
  pic().SetCurrentX(130);
  pic().SetCurrentY(50);
  // Each LineTo starts at the current position and moves it: (130, 50) to (190, 50), then from
  // there down to (190, 90).
  pic().LineTo(190, 50, vbRed);
  pic().LineTo(190, 90, vbRed);
  EXPECT_EQ(At(160, 50), QColor(255, 0, 0));
  EXPECT_EQ(At(190, 70), QColor(255, 0, 0));
  EXPECT_FLOAT_EQ(pic().CurrentY(), 90);
}

TEST_F(PictureTest, CirclesArcsAspectAndFill) {
  pic().SetScaleMode(vbPixels);
  pic().Circle(50, 50, 30, vbBlack);
  EXPECT_TRUE(Ink(80, 50));
  EXPECT_TRUE(Ink(50, 20));
  EXPECT_FALSE(Ink(50, 50));  // transparent fill by default
  // Aspect above 1: the radius is the vertical half-axis, the horizontal one is radius / aspect.
  pic().Cls();
  pic().Circle(100, 50, 40, vbBlack, {}, {}, 2.0);
  EXPECT_TRUE(Ink(100, 10));
  EXPECT_TRUE(Ink(120, 50));
  // A plain circle would have its right edge here, at 100 + 40; the aspect pulls it in to 100 + 40
  // / 2 = 120.
  EXPECT_FALSE(Ink(139, 50));
  // Negative angles draw the radii to the ends of the arc: a quarter pie, upper right.
  pic().Cls();
  // Minus zero does not compare below zero, so a tiny negative angle asks for the radius along 0.
  // Angles run counterclockwise from the right.
  pic().Circle(100, 50, 40, vbBlack, -0.0001, -kPi / 2);
  EXPECT_TRUE(Ink(120, 50));   // radius along 0
  EXPECT_TRUE(Ink(100, 30));   // radius along pi/2
  EXPECT_FALSE(Ink(80, 50));   // no arc on the left
  pic().Cls();
  pic().Circle(100, 50, 40, vbBlack, 0.0, kPi / 2);  // positive angles: the arc alone
  EXPECT_FALSE(Ink(120, 50));
  EXPECT_TRUE(Ink(140, 50));
  // Fill styles: solid fills with FillColor, 7 hatches (some pixels inside untouched), 1 none.
  pic().Cls();
  pic().SetFillStyle(vbFSSolid);
  pic().SetFillColor(vbRed);
  pic().Circle(50, 50, 20, vbBlack);
  EXPECT_EQ(At(50, 50), QColor(255, 0, 0));
  pic().SetFillStyle(vbDiagonalCross);
  pic().Circle(150, 50, 20, vbBlack);
  // The 20 x 20 window has corners about 14 pixels from the centre, inside the radius of 20, so
  // the outline is not counted and the 400 pixels show the hatch alone.
  int filled = 0, open = 0;
  for (int y = 40; y < 60; ++y)
    for (int x = 140; x < 160; ++x) (Ink(x, y) ? filled : open)++;
  EXPECT_GT(filled, 20);
  EXPECT_GT(open, 100);
  // The aspect divides the radius, so zero is refused.
  EXPECT_EQ(ErrorOf([&] { pic().Circle(10, 10, 5, {}, {}, {}, 0.0); }), ErrIllegalCall);
  // An angle of 7.0 is more than a full turn, about 6.283.
  EXPECT_EQ(ErrorOf([&] { pic().Circle(10, 10, 5, {}, 7.0, 1.0); }), ErrIllegalCall);
}

TEST_F(PictureTest, PSetPointDrawWidthStyleAndMode) {
  pic().SetScaleMode(vbPixels);
  pic().PSet(5, 5, vbBlue);
  EXPECT_EQ(pic().Point(5, 5), vbBlue);
  EXPECT_EQ(pic().Point(500, 5), -1);
  pic().SetDrawWidth(5);
  pic().Line(10, 40, 190, 40, vbBlack);
  // Five pixels centred on row 40 cover rows 38 to 42.
  EXPECT_TRUE(Ink(100, 42));
  pic().SetDrawWidth(1);
  pic().SetDrawStyle(vbDot);
  pic().Line(10, 60, 190, 60, vbBlack);
  // Of 180 columns a solid line would ink all and a missing one none; the wide bounds leave the
  // exact dot pattern open.
  int dots = 0;
  for (int x = 10; x < 190; ++x) dots += Ink(x, 60);
  EXPECT_GT(dots, 30);
  EXPECT_LT(dots, 150);
  // XOR twice gives the picture back, as a rubber-band cursor relies on.
  pic().SetDrawStyle(vbSolid);
  pic().SetDrawMode(vbXorPen);
  pic().Line(0, 80, 199, 80, vbRed);
  EXPECT_EQ(At(100, 80), QColor(0, 255, 255));  // white XOR red
  // Cyan XOR red is white again, while the black line on row 40 is untouched.
  pic().Line(0, 80, 199, 80, vbRed);
  EXPECT_EQ(At(100, 80), QColor(255, 255, 255));
  EXPECT_EQ(At(100, 40), QColor(0, 0, 0));
  EXPECT_EQ(ErrorOf([&] { pic().SetDrawWidth(0); }), ErrIllegalCall);
  EXPECT_EQ(ErrorOf([&] { pic().SetDrawMode(17); }), ErrIllegalCall);
}

TEST_F(PictureTest, PrintKeepsThePositionWithATrailingSemicolonOtherwiseGoesToTheNextLine) {
  pic().SetFontSize(12);
  pic().SetForeColor(vbBlack);
  pic().SetCurrentX(150);
  pic().SetCurrentY(150);
  const Single w = pic().TextWidth("ABC"), h = pic().TextHeight("ABC");
  EXPECT_GT(w, 300);
  EXPECT_GT(h, 150);
  pic().Print("ABC", PrintEnd::Stay);
  EXPECT_FLOAT_EQ(pic().CurrentX(), 150 + w);
  EXPECT_FLOAT_EQ(pic().CurrentY(), 150);
  // Printed at 150 + w, after the text that stayed; the line end then puts x at 0, not back at
  // 150, and moves y by one text height.
  pic().Print("D");
  EXPECT_FLOAT_EQ(pic().CurrentX(), 0);
  EXPECT_FLOAT_EQ(pic().CurrentY(), 150 + h);
  int ink = 0;
  for (int y = 10; y < 10 + static_cast<int>(h / 15); ++y)
    for (int x = 10; x < 10 + static_cast<int>(w / 15); ++x) ink += Ink(x, y);
  EXPECT_GT(ink, 20);
  EXPECT_FALSE(Ink(5, 5));
  // In a scale that grows upward the next line is still below on the screen.
  pic().Scale(0, 100, 200, 0);
  pic().SetCurrentY(90);
  // Going down the screen means a smaller y here, though TextHeight itself stays positive.
  pic().Print("x");
  EXPECT_LT(pic().CurrentY(), 90);
  EXPECT_GT(pic().TextHeight("x"), 0);
}

TEST_F(PictureTest, ClsBackColorResizeAndBadScales) {
  pic().SetScaleMode(vbPixels);
  pic().Line(0, 10, 199, 10, vbBlack);
  pic().SetCurrentX(33);
  // 4500 / 15 = 300 columns: the old 200 keep their line and the new ones come up in the back
  // colour.
  pic().Move(0, 0, 4500, 1500);  // wider: what was drawn stays
  EXPECT_EQ(pic().Canvas().width(), 300);
  EXPECT_TRUE(Ink(100, 10));
  EXPECT_FALSE(Ink(250, 10));
  pic().Cls();
  EXPECT_FALSE(Ink(100, 10));
  EXPECT_FLOAT_EQ(pic().CurrentX(), 0);
  pic().Line(0, 10, 199, 10, vbBlack);
  pic().SetBackColor(vbCyan);  // a new back colour clears the picture
  EXPECT_EQ(At(100, 10), QColor(0, 255, 255));
  // A range of zero width leaves nothing to divide by when units are turned into pixels.
  EXPECT_EQ(ErrorOf([&] { pic().Scale(0, 0, 0, 10); }), ErrIllegalCall);
  EXPECT_EQ(ErrorOf([&] { pic().SetScaleWidth(0); }), ErrIllegalCall);
  EXPECT_EQ(ErrorOf([&] { pic().Line(0, 0, std::nan(""), 1); }), ErrOverflow);
  EXPECT_EQ(ErrorOf([&] { pic().SetScaleMode(9); }), ErrIllegalCall);
  pic().Line(-1e30, 0, 1e30, 0, vbBlack);  // far outside: clamped, no crash
}

TEST_F(PictureTest, SavesABitmapAndGoesThroughTheClipboard) {
  pic().SetScaleMode(vbPixels);
  pic().Line(20, 20, 60, 60, vbRed, LineBox::BF);
  QTemporaryDir dir;
  const String path = dir.filePath("Movie00001.BMP").toStdString();
  SavePicture(pic().Image(), path);
  QFile f(QString::fromStdString(path));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bmp = f.readAll();
  // 14 bytes of file header and 40 of info header. Stopping here keeps the reads up to byte 37
  // inside the array.
  ASSERT_GT(bmp.size(), 54);
  EXPECT_EQ(bmp.left(2), "BM");
  // Reads a little-endian number. Each char passes through quint8 first: a width of 200 is byte
  // 0xC8, which a signed char would extend to a negative value.
  auto u32 = [&](int at) {
    return static_cast<quint32>(static_cast<quint8>(bmp[at])) | static_cast<quint32>(static_cast<quint8>(bmp[at + 1])) << 8 |
           static_cast<quint32>(static_cast<quint8>(bmp[at + 2])) << 16 | static_cast<quint32>(static_cast<quint8>(bmp[at + 3])) << 24;
  };
  EXPECT_EQ(u32(18), 200u);   // width
  EXPECT_EQ(u32(22), 100u);   // height
  EXPECT_GT(u32(34), 0u);     // image size field filled in
  // Data offset plus data size reach the exact end of the file.
  EXPECT_EQ(u32(34) + u32(10), static_cast<quint32>(bmp.size()));
  QImage back(QString::fromStdString(path));
  EXPECT_EQ(QColor(back.pixel(40, 40)), QColor(255, 0, 0));

  Clipboard.SetData(pic().Image());
  const Picture copy = Clipboard.GetData();
  ASSERT_FALSE(copy.IsEmpty());
  EXPECT_EQ(copy.PixelWidth(), 200);
  EXPECT_EQ(QColor(copy.Image()->pixel(40, 40)), QColor(255, 0, 0));
}

TEST_F(PictureTest, APictureBecomesTheBackgroundThatClsClearsTo) {
  QImage img(50, 20, QImage::Format_RGB32);
  img.fill(QColor(0, 0, 128));
  QTemporaryDir dir;
  const QString file = dir.filePath("back.png");
  ASSERT_TRUE(img.save(file));
  pic().SetPicture(LoadPicture(file.toStdString()));
  EXPECT_EQ(At(10, 10), QColor(0, 0, 128));
  // The 50 x 20 picture is drawn at its own size in the top left corner, so column 100 is still
  // bare.
  EXPECT_EQ(At(100, 10), QColor(255, 255, 255));
  pic().SetScaleMode(vbPixels);
  pic().Line(0, 5, 199, 5, vbRed);
  pic().Cls();
  // The red line crossed the picture here; Cls puts the picture's own colour back, not the white.
  EXPECT_EQ(At(10, 5), QColor(0, 0, 128));
  EXPECT_EQ(pic().Picture().PixelWidth(), 50);
}

TEST_F(PictureTest, ScreenshotOfADemonstrationDrawing) {
  pic().Move(0, 0, 6000, 3600);
  pic().SetBackColor(vbWhite);
  pic().Scale(-10, 110, 210, -10);
  pic().Line(0, 0, 200, 0, vbBlack);
  pic().Line(0, 0, 0, 100, vbBlack);
  pic().SetCurrentX(0);
  pic().SetCurrentY(0);
  // The curve starts at (0, 0), set above, so its first segment runs to (10, 63.1).
  for (int i = 1; i <= 20; ++i) pic().LineTo(i * 10, 50 + 40 * std::sin(i / 3.0), QBColor(9));
  pic().SetFillStyle(vbFSSolid);
  pic().SetFillColor(QBColor(14));
  pic().Circle(150, 70, 15, QBColor(2), -0.5, -2.5);
  pic().SetFillStyle(vbDiagonalCross);
  pic().Line(20, 20, 60, 40, QBColor(12), LineBox::B);
  pic().SetFontSize(10);
  pic().SetCurrentX(5);
  pic().SetCurrentY(105);
  pic().Print("流量 Q=", PrintEnd::Stay);
  pic().Print("1.234 m3/s");
  gridtest::Screenshot(pic().Canvas(), "picture_box.png");
  SUCCEED();
}

TEST_F(PictureTest, MouseEventsComeInTheBoxsOwnScale) {
  pic().Scale(0, 10, 20, 0);
  Single gotX = -1, gotY = -1;
  Integer gotButton = 0;
  pic().MouseDown = [&](Integer b, Integer, Single x, Single y) {
    gotButton = b;
    gotX = x;
    gotY = y;
  };
  gridtest::Mouse(pic().Widget(), QEvent::MouseButtonPress, QPoint(50, 25), Qt::RightButton);
  EXPECT_EQ(gotButton, vbRightButton);
  // 50 of 200 columns over 20 units is 5; 25 of 100 rows down from 10 is 10 - 2.5 = 7.5.
  EXPECT_NEAR(gotX, 5.0, 0.01);
  EXPECT_NEAR(gotY, 7.5, 0.01);
}

namespace {

class PictureWithCursor : public Form {
 public:
  PictureWithCursor() : Form("PictureWithCursor") {
    UiService::Instance().SetScripted(true);
    SetClientSize(6000, 4000);
    Picture1.SetBorderStyle(0);
    Picture1.Move(300, 300, 3000, 1500);
  }
  // Must stay above Line1: members are built in this order, and the line needs its container built
  // first and destroyed last.
  PictureBox Picture1{*this, "Picture1"};
  vb::Line Line1{Picture1, "Line1"};
};

}  // namespace

// A line control on the picture is placed in the picture's own scale, as the replay cursor is.
TEST(PictureContainer, ChildrenArePlacedInThePicturesScale) {
  PictureWithCursor f;
  f.Show();
  f.Picture1.Scale(0, 0, 200, 100);
  f.Line1.SetPoints(50, 0, 50, 100);
  const QRect g = f.Line1.Widget()->geometry();
  EXPECT_NEAR(g.center().x(), 50, 2);
  EXPECT_EQ(f.Line1.Widget()->parentWidget(), f.Picture1.Widget());
  f.Picture1.Scale(0, 0, 100, 100);  // a new scale moves it
  // x = 50 is now half of the width, pixel 100, without another SetPoints.
  EXPECT_NEAR(f.Line1.Widget()->geometry().center().x(), 100, 2);
}
