// The schematic of the animation window: the static background of every pond cell, the state of
// one cell at one step painted over it, and the rainfall band under the network. Twips on
// Picture1, y downwards.
#include <algorithm>
#include <cmath>

#include "animation/animation.h"
#include "engine/array_guard.h"
#include "engine/routing_globals.h"
#include "model/model_state.h"
#include "model/number_format.h"
#include "model/pond_arrays.h"
#include "model/pond_grid.h"
#include "model/print_state.h"
#include "model/project_state.h"
#include "model/report_state.h"
#include "model/result_work_file.h"
#include "platform/runtime/vb.h"

namespace animation {

using engine::At;
using namespace model;
using namespace vb::element_types;

namespace {

// QBColor 0 is black, 11 light cyan and 12 light red. DrawPond paints water in 11 and wipes with
// the picture's own background colour.
constexpr Long kBlack = vb::QBColor(0);
constexpr Long kWater = vb::QBColor(11);
constexpr Long kWarning = vb::QBColor(12);

// Rounds towards minus infinity, unlike a cast: -1.2 gives -2.
Double Int(Double v) { return std::floor(v); }
// Rounds half up through the floor. The extra 0.0001 lifts products that binary arithmetic leaves
// just under a half: 12.34565 becomes 123456.5, then 123457.0001 and so 12.3457.
Double Round4(Double v) { return Int(v * 10000 + 0.5001) / 10000; }
Double Round3(Double v) { return Int(v * 1000 + 0.5001) / 1000; }

Long Stages() { return engine::AnimationStages(); }
Long PondsOf(Long s) { return engine::AnimationStagePonds(s); }
Integer Kind(Long s, Long c) { return At(PondTankKind, s, c); }
// The range test runs before the array is read, so callers may ask for the neighbour on either
// side of position 1 or 10 and get false beyond the ends.
bool CellAt(Long s, Long position) { return position >= 1 && position <= 10 && At(PondIndexAtPosition, s, position) > 0; }

// A text at a point in black at the given size.
void Text(vb::PictureBox& p, Double x, Double y, const String& text, Single size = 8, Long color = kBlack) {
  p.SetForeColor(color);
  p.SetFontSize(size);
  p.SetCurrentX(x);
  p.SetCurrentY(y);
  p.Print(text, vb::PrintEnd::Stay);
  // Black is put back so that a warning's red does not carry over into whatever is printed next.
  p.SetForeColor(kBlack);
}

// Prints the text and adds the box of its printed characters: a figure's mask pads it with blanks.
void Boxed(std::vector<AnimationForm::BandText>& into, vb::PictureBox& p, Double x, Double y, const String& text,
           Single size = 8) {
  Text(p, x, y, text, size);
  p.SetFontSize(size);
  const std::size_t lead = text.find_first_not_of(' '), last = text.find_last_not_of(' ');
  // A text of blanks alone is still printed but gets no box. Otherwise the box starts after the
  // leading blanks: for "   1.250" the width of three blanks is added to x, and trailing blanks
  // are cut off in the same way.
  if (lead == String::npos) return;
  into.push_back({text, x + p.TextWidth(text.substr(0, lead)), y, x + p.TextWidth(text.substr(0, last + 1)),
                  y + p.TextHeight(text)});
}

// "V(m )" with its raised 3.
void VolumeUnit(std::vector<AnimationForm::BandText>& into, vb::PictureBox& p, Double x, Double y) {
  Boxed(into, p, x, y, "V(m )");
  // The small 3 goes 255 twips right of x, into the blank left before the bracket. Only the "V(m
  // )" text gets a box.
  Text(p, x + 87 * 5 - 180, y, "3", 6);
  p.SetFontSize(8);
}

// The top of a unit over a column's top figure: at its place, or as much higher as keeps it a pixel
// clear of the figure.
Double UnitOver(vb::PictureBox& p, Double place, Double figureTop) {
  // TextHeight measures in the current font, so the size has to be set first. As y grows
  // downwards, the smaller value is the higher place: with a figure at 1000, pixels of 15 twips
  // and a text height of 195, the limit is 790, and a wanted 800 becomes 790.
  p.SetFontSize(8);
  return std::min(place, figureTop - vb::Screen.TwipsPerPixelY() - p.TextHeight("H(m)"));
}

}  // namespace

// Paints what stays the same over all steps and stores the heights DrawPond scales its water with:
// crestHeight_ per pond, plus levelBase_, channelDrop_ and the channel, pond and bed heights. It
// must therefore run before any DrawPond call, and again whenever canvas_ or the replay changes.
void AnimationForm::DrawBackground() {
  const engine::AnimationReplay& r = *replay_;
  vb::PictureBox& p = Picture1;
  p.Cls();
  p.SetForeColor(kBlack);
  // The recorded boxes are emptied together with the picture, so they describe only texts that are
  // on it.
  pondTexts_.clear();
  const Double U = canvas_.unit, G = canvas_.pondGap;
  const Long lastStage = Stages();
  // Does the pond feed the stage's collector?
  auto feeds = [&](Long s, Long c) {
    // Callers pass c - 1 and c + 1, so a column outside the stage has to be refused before any
    // array is read. A single pond without rows does not feed the collector, nor does one that
    // infiltrates and has no discharge.
    if (c < 1 || c > PondsOf(s)) return false;
    if (Kind(s, c) == 1 && At(r.topRow, s, c) == 0) return false;
    return !(At(r.hasInfiltration, s, c) == 1 && At(r.hasDischarge, s, c) == 0);
  };
  auto inSpan = [&](Long s, Long c) { return c >= 1 && c <= 10 && At(r.pondInSpan, s, c) == 1; };
  for (Long s = 1; s <= lastStage; ++s) {
    for (Long c = 1; c <= PondsOf(s); ++c) {
      const Double W = At(canvas_.pondWidth, s, c), D = At(canvas_.pondDepth, s, c);
      const Double XL = Int(At(canvas_.pondCentreX, s, c) - W / 2);
      const Double XC = Int(XL + W * 0.5);
      // Floor and rim of the cell. With a unit of 1200, a depth of 1200 and a top of 1000 the
      // floor lies at 1000 + 1800 + 40 = 2840 and the rim at 1600. DrawPond computes the same
      // values for itself; change both together or the water leaves its walls.
      const Double YB = Int(At(canvas_.pondTopY, s, c) + 1.5 * U + 40);
      const Double YT = Int(YB - D - 40);
      const Integer k = Kind(s, c);
      const Long pos = At(PondPositionOfIndex, s, c);
      const Double L0 = At(r.levelRange, s, c, 1L), L1 = At(r.levelRange, s, c, 2L);
      const Double V0 = At(r.volumeRange, s, c, 1L), V1 = At(r.volumeRange, s, c, 2L);
      p.SetDrawWidth(2);
      // Without a depth there is no scale to draw with. The break ends only this stage's ponds,
      // but the other stages stop at the same test, and the rainfall band is still drawn.
      if (replay_->maxDepth == 0) break;
      const bool drawable = At(r.pondDrawable, s, c) == 1;
      // The lateral cell: the channel takes the left third, the pond the other two thirds, and a
      // wall with the side-weir crest stands between them.
      if (drawable && k == 1 && DesignMode == 1) {
        const Double bed = At(PondRiverBedLevel, s, c);
        // Both halves are measured from one base, the lower of the pond bottom and the channel
        // bed. With a bottom at 10.0 and a bed at 11.5 the base is 10.0.
        Double B = static_cast<Single>(L0) >= bed ? bed : L0;
        B = Round4(B);
        levelBase_ = B;
        const Long rows = static_cast<Long>(At(PondStartSectionRows, s, c, 1L));
        const Double HT = At(PondStartSectionLevel, s, c, 1L, rows);
        // The larger of the channel's and the pond's height above the base fills the drawn depth.
        // Base 10, channel top 14 and pond top 13 give 4; with a depth of 1200 the channel top
        // stands at 1200, the pond top at 900 and a bed of 11.5 at 450.
        const Double S = HT - B >= L1 - B ? HT - B : L1 - B;
        // The replay's depth is replaced by this scale because DrawPond divides its lateral water
        // levels by it; with another value the water would not match the walls drawn here.
        replay_->maxDepth = S;
        Double hH = 0;
        if (S != 0) {
          channelTopHeight_ = (HT - B) * D / S;
          pondTopHeight_ = (L1 - B) * D / S;
          riverBedHeight_ = (bed - B) * D / S;
          pondBottomHeight_ = (L0 - B) * D / S;
          crestHeight_(s, c) = (At(PondSideWeirCrestHeight, s, c) - B) * D / S;
          hH = (At(PondChannelHwl, s, c) - B) * D / S;
        }
        riverBedHeight_ = Round3(riverBedHeight_);
        pondBottomHeight_ = Round3(pondBottomHeight_);
        const Double hT = channelTopHeight_, hP = pondTopHeight_, hR = riverBedHeight_, hF = pondBottomHeight_;
        const Double hW = crestHeight_(s, c), w3 = W / 3;
        p.Line(XL - 30, YB - hT + 10, XL - 100, YB - hT + 10);
        p.Line(XL + W + 30, YB - hP + 10, XL + W + 100, YB - hP + 10);
        p.Line(XL - 40, YB - hR, XL + w3 - 35, YB - hR);
        p.Line(XL - 30, YB - hT + 10, XL - 30, YB - hR);
        p.Line(XL - 100, YB - hT + 10, XL - 100, YB + 80);
        p.Line(XL + w3 + 35, YB - hF, XL + W + 40, YB - hF);
        p.Line(XL - 80, YB + 80, XL + W + 80, YB + 80);
        p.Line(XL + W + 30, YB - hP + 10, XL + W + 30, YB - hF);
        p.Line(XL + W + 100, YB - hP + 10, XL + W + 100, YB + 80);
        // The cap of the wall, 70 twips wide and 60 above the crest height. DrawPond lets water
        // over the weir begin at 90 above it, which keeps the cap line visible.
        p.Line(XL + w3 - 35, YB - hW - 60, XL + w3 + 35, YB - hW - 60);
        p.Line(XL + w3 - 35, YB - hW - 60, XL + w3 - 35, YB - hR);
        p.Line(XL + w3 + 35, YB - hW - 60, XL + w3 + 35, YB - hF);
        Boxed(pondTexts_, p, XL - 600, UnitOver(p, YB - hT - 240, YB - hT - 40), "Ho(m)");
        Text(p, XL - 650, YB - hR - 50, vb::Format(At(PondStartSectionLevel, s, c, 1L, 1L), "###0.000"));
        Boxed(pondTexts_, p, XL - 650, YB - hT - 40, vb::Format(HT, "###0.000"));
        // One top serves both units over the pond's figures, so H and V stand level even when they
        // had to move up.
        const Double unitTop = UnitOver(p, YB - hP - 230, YB - hP - 30);
        Boxed(pondTexts_, p, XL + W + 300, unitTop, "H(m)");
        Text(p, XL + W + 150, YB - hF - 50, FormatNumberPadded(L0, "###0.000"));
        Boxed(pondTexts_, p, XL + W + 150, YB - hP - 30, FormatNumberPadded(L1, "###0.000"));
        VolumeUnit(pondTexts_, p, XL + W + 1150, unitTop);
        Text(p, XL + W + 1000, YB - hF - 50, vb::Format(V0, "######0.00"));
        Boxed(pondTexts_, p, XL + W + 1000, YB - hP - 30, vb::Format(V1, "######0.00"));
        // The high-water mark is a thin line beside the figures; the pen goes back to 2 afterwards
        // for the pipes.
        p.SetDrawWidth(1);
        p.Line(XL + W + 1800, YB - hH, XL + W + 2000, YB - hH, kBlack);
        Text(p, XL + W + 2000, YB - hH - 75, " HWL=" + vb::Format(At(PondChannelHwl, s, c), "##0.000") + "(m)");
        p.SetDrawWidth(2);
      } else if (drawable && (k == 1 || k == 2)) {
        p.Line(XL - 30, YT + 10, XL - 100, YT + 10);
        p.Line(XL + W + 30, YT + 10, XL + W + 100, YT + 10);
        p.Line(XL - 30, YT, XL - 30, YB);
        p.Line(XL + W + 30, YT, XL + W + 30, YB);
        // The floor is left open where the outlet pipe leaves it: around the middle of a single
        // pond, and around a sixth of the width, the middle of the left chamber, in a partitioned
        // one.
        if (k == 1) {
          p.Line(XL - 30, YB, XC - 40, YB);
          p.Line(XC + 16, YB, XL + W + 30, YB);
        } else {
          p.Line(XL - 40, YB, XL + W / 6 - 40, YB);
          p.Line(XL + W / 6 + 20, YB, XL + W + 40, YB);
          // The crest is scaled with the pond's own depth, or with the network's largest where the
          // pond has none. A crest 1.5 above the bottom in a pond 3 deep, with a unit of 1200, is
          // drawn 600 high.
          const Double S2 = At(r.pondDepth, s, c) > 0 ? At(r.pondDepth, s, c) : r.maxDepth;
          if (S2 != 0) crestHeight_(s, c) = (At(PondSideWeirCrestHeight, s, c) - L0) * U / S2;
          p.Line(XL + W / 3, YB - crestHeight_(s, c), XL + W / 3, YB - 80);
          // The lowest 80 twips of the partition are a separate piece: this is the gate, which
          // DrawPond redraws open or closed at each step.
          p.Line(XL + W / 3, YB - 80, XL + W / 3, YB);
        }
        const Double unitTop = UnitOver(p, YT - 180, YT - 40);
        Boxed(pondTexts_, p, XL - 500, unitTop, "H(m)");
        Text(p, XL - 650, YB - 50, FormatNumberPadded(L0, "###0.000"));
        Boxed(pondTexts_, p, XL - 650, YT - 40, FormatNumberPadded(L1, "###0.000"));
        VolumeUnit(pondTexts_, p, XL + W + 150, unitTop);
        Text(p, XL + W + 150, YB - 50, vb::Format(V0, "######0.00"));
        Boxed(pondTexts_, p, XL + W + 150, YT - 40, vb::Format(V1, "######0.00"));
      } else {
        p.Line(XL - 30, YB, XL + W + 30, YB);
      }

      // Outlet pipe and the stage's collector.
      const Double P = Int(U / 3);
      channelDrop_ = P;
      // Upper and lower edge of the collector, 80 twips apart. With a unit of 1200 they lie 320
      // and 400 below the floor.
      const Double yU = YB + P - 80, yL = YB + P;
      // The pipe is 80 twips wide and centred on the opening in the floor. DrawPond paints its
      // water as a thread 20 wide in the middle, clear of both walls.
      const Double xPL = k == 2 ? XL + W / 6 - 40 : XC - 40;
      const Double xPR = k == 2 ? XL + W / 6 + 40 : XC + 40;
      const bool lastOfNetwork = s == lastStage;
      const Long first = At(r.stageFirstPond, s), last = At(r.stageLastPond, s);
      const Double e = lastOfNetwork ? 80 : 0;
      if (drawable && DesignMode == 2) {
        p.Line(xPL, YB, xPL, yU);
        // The left wall goes on to the collector's lower edge where nothing joins from the left:
        // no cell at the position before, or at position 5 a left neighbour that does not feed the
        // collector. The right wall below follows the mirrored test.
        if (pos > 1 && c > 1 && lastStage > 1 && !lastOfNetwork &&
            (!CellAt(s, pos - 1) || (pos == 5 && !feeds(s, c - 1))))
          p.Line(xPL, YB, xPL, yL);
        p.Line(xPR, YB, xPR, yU);
        if (lastStage > 1 && !lastOfNetwork && (!CellAt(s, pos + 1) || (pos == 5 && !feeds(s, c + 1))))
          p.Line(xPR, YB, xPR, yL);
      }
      if (k != 1 && k != 2) continue;  // no pipe band to join the collector to
      const Double Wn = At(canvas_.pondWidth, s, c + 1), Wp = At(canvas_.pondWidth, s, c - 1);
      // Positions 1 to 4 lead their water to the right and 6 to 10 to the left; both run to
      // position 5, where the stage's outlet goes down.
      if (pos >= 1 && pos <= 4) {
        const bool nextSingle = Kind(s, c + 1) == 1;
        // Distance from this pipe's right wall to the next pipe's left wall. Between two single
        // ponds it is unit plus gap less the pipe's 80, so 1200 and 600 give 1720. A partitioned
        // pond's pipe sits a third of its width left of its centre, which shortens the run towards
        // it and lengthens the run away from it.
        const Double d = k == 1 ? (nextSingle ? U + G - 80 : U + G - Wn / 3 - 80) : (nextSingle ? U + G + W / 3 - 80 : U + G - 80);
        if (first > 0 && c >= first) {
          if (inSpan(s, c + 1)) {
            p.Line(xPR, yU, xPR + d, yU);
            p.Line(xPR - 14, yL, xPR + d, yL);
          }
          if (engine::PondJoinsChannelToRight(r, s, c)) p.Line(xPL, yL, xPR + d, yL);
          if (c == first) {
            p.Line(xPL, yU, xPL, yL);
            p.Line(xPR, yL - e, xPR, yL);
          }
          if (lastStage > 1 && !lastOfNetwork && c == last) {
            p.Line(xPR, yU, xPR, yL);
            p.Line(xPL, yL, xPR, yL);
          }
        }
        if (c == first) p.Line(XC + 26, yL, xPL, yL);
      } else if (pos >= 5 && pos <= 10) {
        const bool prevSingle = Kind(s, c - 1) == 1;
        // The same distance towards the left neighbour, hence negative, with the thirds applied
        // the other way round.
        const Double d = k == 1 ? (prevSingle ? -(U + G) + 80 : -(U + G) - Wp / 3 + 80)
                                : (prevSingle ? -(U + G) + W / 3 + 80 : -(U + G) + 80);
        if (last > 0 && c <= last && DesignMode == 2) {
          if (c > 1 && pos != 5 && inSpan(s, c - 1)) p.Line(xPL, yU, xPL + d, yU);
          // At position 5 a pond that does not feed the collector has its pipe closed at the
          // collector's upper edge, while water from the sides can still pass beneath.
          if (pos == 5 && !feeds(s, c)) p.Line(xPL, yU, xPR, yU);
          // Here the pipe leaves the stage: its walls run 150 twips below the collector, the same
          // length that DrawPond wipes and fills at position 5.
          if (pos == 5 || !engine::PondJoinsChannelToLeft(r, s, c)) {
            p.Line(xPL, yL, xPL, yL + 150);
            p.Line(xPR, yL, xPR, yL + 150);
          } else {
            p.Line(xPR, yL, xPL + d, yL);
          }
          if (c == first) {
            const Double f = pos == 5 ? 80 : 0;
            p.Line(xPL, yU, xPL, yL + f);
            p.Line(xPR, yL - e, xPR, yL + f);
          }
          if (lastStage > 1 && !lastOfNetwork && c == last) p.Line(xPR, yU, xPR, yL);
        }
        if (c == last && pos != 5) p.Line(xPR - 80, yL, xPR, yL);
      }
    }
  }
  DrawGraphBand(2);
}

// Sets the graph's origin and its scale in graph_ for either pattern; pattern 1 ends there and
// leaves the picture untouched. The drawn form reads the scale just computed, so the order
// matters.
void AnimationForm::DrawGraphBand(int pattern) {
  vb::PictureBox& p = Picture1;
  const engine::AnimationReplay& r = *replay_;
  GraphOriginX = 500;
  GraphOriginY = canvasGraphTop_ + 200;
  const Single blockMinutes = At(engine::PondRainStepMinutes, r.rainStage, r.rainColumn);
  engine::ScaleAnimationGraph(graph_, r.lastStep, r.maxRain, TimeStepMinutes, blockMinutes, PrintGraphWidth,
                              PrintGraphHeight);
  if (pattern != 2) return;
  const Single ox = GraphOriginX, oy = GraphOriginY;
  bandTexts_.clear();
  const auto label = [&](Double x, Double y, const String& text, Single size) { Boxed(bandTexts_, p, x, y, text, size); };
  label(PrintGraphWidth + 600, canvasGraphTop_ + 10, "T(hr)", 10);
  p.SetFontSize(10);
  const Integer pen = static_cast<Integer>(std::max<Single>(ScreenLineWidth, 1));
  p.SetDrawWidth(pen);
  p.SetDrawStyle(0);
  p.Line(ox, oy, ox, oy + PrintGraphHeight, kBlack);
  p.Line(ox, oy, ox + PrintGraphWidth, oy, kBlack);
  // Rainfall axis: ticks to the left, values growing downwards.
  const engine::AnimationAxis& rain = graph_.rain;
  // The loop counts in whole twips. A division that rounds to 0 would never advance, so the loop
  // demands a positive step, and the count stops it after 10000 ticks as well.
  const Long rainStep = static_cast<Long>(std::nearbyint(rain.divisionLength));
  Long count = -1;
  // Texts stand a pixel apart. Where the labelled ticks come closer than a figure's height (a
  // largest rainfall of a few units of its scale), a figure that would stand on the one before is
  // left out; its long tick stays.
  const Double gap = vb::Screen.TwipsPerPixelY();
  Double figureFloor = -1e300;
  for (Long y = std::lround(oy); rainStep > 0 && y <= std::lround(oy + rain.axisLength); y += rainStep) {
    if (++count > 10000) break;
    Double tick = 30;
    p.SetDrawWidth(pen);
    if (count % 10 == 0) {
      tick = 50;
      // A figure is centred on its tick and needs a pixel of room below the one before. With
      // labelled ticks 120 apart, figures 150 high and pixels of 15, the figure at 120 is left out
      // and the one at 240 is printed.
      if (y - 70 >= figureFloor + gap) {
        const Double value = count * static_cast<Double>(rain.divisionValue);
        label(ox - (DrawingOnPrinter == 1 ? 300 : 440), y - 70,
              FormatNumberPadded(value, rain.divisionValue == 0.001F ? "##0.00" : "###0.0"), 7);
        figureFloor = bandTexts_.back().bottom;
      }
      p.SetDrawWidth(static_cast<Integer>(2 * pen));
    }
    p.Line(ox, y, ox - tick, y, kBlack);
  }
  // The unit at the axis's foot; a figure standing there keeps it: the unit goes under the figure
  // where the picture has room, else over it, between it and the figure before.
  Double unitTop = PrintGraphHeight + canvasGraphTop_ + 200;
  p.SetFontSize(7);
  const Double unitHeight = p.TextHeight("R(mm)");
  // These point into bandTexts_ and hold only until another text is added, so the unit's place is
  // settled before its own label call.
  const BandText* foot = nullptr;
  const BandText* before = nullptr;
  for (const BandText& b : bandTexts_) {
    if (b.text == "T(hr)") continue;
    before = foot;
    foot = &b;
  }
  if (foot && foot->bottom + gap > unitTop) {
    // Say the last figure ends at 3050, a pixel is 15 and the unit is 150 high: it moves to 3065
    // if the picture reaches at least 3230. Failing that it goes above the figure, and where there
    // is no room either it keeps its usual place.
    if (foot->bottom + gap + unitHeight + gap <= p.ScaleHeight()) unitTop = foot->bottom + gap;
    else if (!before || foot->top - gap - unitHeight >= before->bottom + gap) unitTop = foot->top - gap - unitHeight;
  }
  label(50, unitTop, "R(mm)", 7);
  p.SetFontSize(10);
  // Time axis with its labels above it.
  const engine::AnimationAxis& time = graph_.time;
  const Long timeStep = static_cast<Long>(std::nearbyint(time.divisionLength));
  count = -1;
  for (Long x = std::lround(ox); timeStep > 0 && x <= std::lround(ox + time.axisLength); x += timeStep) {
    if (++count > 10000) break;
    Double tick = 30;
    p.SetDrawWidth(pen);
    if (count % 5 == 0) {
      tick = 50;
      p.SetDrawWidth(static_cast<Integer>(2 * pen));
      // Kept as Single and compared with float literals, because 0.1F and the double 0.1 are
      // different values and the mask would not be found.
      const Single dv = time.divisionValue;
      const char* mask = dv == 0.001F ? "0.000" : (dv == 0.01F || dv == 0.1F) ? "#0.00" : "###0";
      label(x - (DrawingOnPrinter == 1 ? 90 : 150), oy - 200, FormatNumberPadded(count * static_cast<Double>(dv), mask), 7);
    }
    p.Line(x, oy, x, oy - tick, kBlack);
  }
  // The hyetograph hangs from the time axis.
  p.SetDrawWidth(pen);
  // Without a colour or style stored for curve 1 the hyetograph takes colour 9 and a solid line.
  // Masking with 15 keeps the number within QBColor's range.
  const Long colour = CurveColours.Contains(1L) ? CurveColours(1) : 9;
  p.SetDrawStyle(CurvePenStyles.Contains(1L) ? CurvePenStyles(1) : 0);
  Double x0 = ox, y0 = oy, x1 = ox, y1 = oy;
  const Long blocks = RainStepCount;
  for (Long i = 1; i <= blocks && rain.divisionValue != 0; ++i) {
    const Double rr = At(PondRainSeries, r.rainStage, r.rainColumn, i);
    // The right edge is computed from the block's number rather than added up, so rounding does
    // not build up along the axis.
    x1 = graph_.rainBarWidth * i + ox;
    // Rain is drawn downwards from the time axis: 4 mm at 0.5 mm per division of 30 twips ends 240
    // below it.
    y1 = rain.divisionLength * rr / rain.divisionValue + std::nearbyint(oy);
    p.Line(x0, y0, x0, y1, vb::QBColor(static_cast<int>(colour & 15)));
    p.Line(x0, y1, x1, y1, vb::QBColor(static_cast<int>(colour & 15)));
    x0 = x1;
    y0 = y1;
  }
  // Each block draws only its left side and its end, so the last one still needs its right side
  // back to the axis.
  if (blocks > 0) p.Line(x1, y1, x1, oy, vb::QBColor(static_cast<int>(colour & 15)));
  p.SetDrawStyle(0);
  p.SetDrawWidth(pen);
  // The cursor line goes back to the start of the time axis and reaches 200 twips past the foot of
  // the rainfall axis.
  Line1.SetPoints(ox, canvasGraphTop_ + 200, ox, canvasGraphTop_ + 400 + PrintGraphHeight);
  Line1.SetVisible(true);
}

// Repaints one cell for the step on top of the background: wipe first, then water, gates, pipes,
// infiltration band and figures. Nothing else clears the previous step, so whatever is painted
// here needs a wipe that covers it. Step 0 leaves the cell without water or figures; a step past
// the last one changes nothing.
void AnimationForm::DrawPond(Long s, Long pond, Long step) {
  const engine::AnimationReplay& r = *replay_;
  vb::PictureBox& p = Picture1;
  if (step > r.lastStep) return;
  if (s > Stages() || pond > PondsOf(s)) return;
  p.SetDrawWidth(2);
  const Long back = p.BackColor();
  const Double U = canvas_.unit;
  const Double w = At(canvas_.pondWidth, s, pond), d = At(canvas_.pondDepth, s, pond);
  const Double x0 = Int(At(canvas_.pondCentreX, s, pond) - w / 2);
  const Double xc = Int(w * 0.5 + x0);
  const Double yb = Int(U * 1.5 + At(canvas_.pondTopY, s, pond) + 40);
  const Double yt = Int(yb - d - 40);
  channelDrop_ = Int(U / 3);
  const Double u = channelDrop_;
  const Double t = x0 + w / 3;
  const Integer kind = Kind(s, pond);
  const bool lateral = DesignMode == 1;
  const Double xL = kind == 2 ? x0 + w / 6 - 10 : xc - 10;
  const Double xR = kind == 2 ? x0 + w / 6 + 10 : xc + 10;
  const Double crest = At(crestHeight_, s, pond);
  const Double bottom = At(r.levelRange, s, pond, 1L), top = At(r.levelRange, s, pond, 2L);
  const Double level = At(r.pondLevel, s, pond, step), tankLevel = At(r.inflowTankLevel, s, pond, step);
  const Double tankBottom = At(PondInflowTankLevel, s, pond, 1L, 1L);
  const bool drawable = (kind == 1 && At(r.topRow, s, pond) >= 1) || kind == 2;
  const bool pondEmpty = !(level - bottom > 0);
  const bool tankEmpty = !(tankLevel - tankBottom > 0);
  // Outside the lateral design a pond discharges only if it has a discharge and holds water; in a
  // partitioned pond water in either chamber is enough.
  const bool noOutflow = !lateral && (At(r.hasDischarge, s, pond) != 1 ||
                                      ((kind != 1 || pondEmpty) && (kind != 2 || (tankEmpty && pondEmpty))));
  const bool flowing = drawable && !noOutflow;
  const Long pos = At(PondPositionOfIndex, s, pond);
  auto box = [&](Double a, Double b, Double c, Double e, Long colour) { p.Line(a, b, c, e, colour, vb::LineBox::BF); };

  // Wipe what an earlier step of this cell painted.
  if (kind == 1 && lateral) {
    // The wipes stop 30 twips above the floor to spare its line, and reach 2000 above the rims so
    // that water painted higher than a rim goes too.
    box(x0, yb - channelTopHeight_ - 2000, t - 60, yb - riverBedHeight_ - 30, back);
    box(t + 80, yb - pondTopHeight_ - 2000, x0 + w, yb - pondBottomHeight_ - 30, back);
    box(t - 80, yb - channelTopHeight_ - 2000, t + 80, yb - crest - 90, back);
  } else if (kind == 1) {
    box(x0, yb - d - 100, x0 + w, yb - 30, back);
  } else if (kind == 2) {
    box(x0, yb - d - 30, t - 30, yb - 30, back);
    box(t + 30, yb - d - 30, x0 + w, yb - 30, back);
    box(t, yb - crest, t, yt - 200, back);
  }
  if (!lateral) {
    if (pos != 5) {
      if (drawable && At(r.hasDischarge, s, pond) == 1) box(xL, yb - 10, xR, yb + u - 80, back);
      if (pos >= 1 && pos <= 4 && pond >= At(r.stageFirstPond, s) && At(r.pondInSpan, s, pond + 1) == 1) {
        // The extent is written into canvas_ for this pond, so it has to be computed right before
        // arrowX1 and arrowX2 are read; they would otherwise still belong to another pond.
        engine::RightwardArrowExtent(canvas_, s, pond);
        box(xc + canvas_.arrowX1, yb + u - 50, xc + canvas_.arrowX2, yb + u - 30, back);
      }
      if (pos > 5 && pos <= 10 && At(r.stageLastPond, s) >= pond && pond > 1 && At(r.pondInSpan, s, pond - 1) == 1) {
        engine::LeftwardArrowExtent(canvas_, s, pond);
        box(xL + canvas_.arrowX1, yb + u - 50, xL + canvas_.arrowX2, yb + u - 30, back);
      }
    } else if (drawable) {
      box(xL, yb - 10, xR, yb + u + 150, back);
    } else {
      box(xL, yb + u, xR, yb + u + 150, back);
    }
  }
  if (step >= 1) {
    if (kind == 2) {
      // Both positions of the gate, swung open and shut, are cleared before the one for this step
      // is drawn.
      p.Line(t, yb - 80, t - 130, yb - 50, back);
      p.Line(t, yb - 80, t, yb - 30, back);
    }
    // Water heights in twips.
    Double hP = 0, hC = 0, hT = 0;
    const Single lateralLevel = At(PondLevelSeries, s, pond, step);
    const Single riverLevel = At(PondRiverLevelSeries, s, pond, step);
    if (drawable) {
      if (kind == 1 && lateral) {
        if (!(static_cast<Single>(bottom) >= lateralLevel) && r.maxDepth != 0)
          hP = (lateralLevel - levelBase_) * d / r.maxDepth;
        if (riverLevel > At(PondRiverBedLevel, s, pond) && r.maxDepth != 0) hC = (riverLevel - levelBase_) * d / r.maxDepth;
        hP = Round4(hP);
        hC = Round4(hC);
      } else if (top != bottom) {
        // Other ponds use their own range: between 10 and 13, a level of 11.5 fills 600 of 1200.
        // The inflow chamber shares that scale but is measured from its own bottom.
        hP = (level - bottom) * d / (top - bottom);
        if (kind == 2) hT = (tankLevel - tankBottom) * d / (top - bottom);
      }
    }
    // Warnings stay until the background is drawn again.
    const Long textSize = canvas_.fontSize;
    if (lateral && kind == 1) {
      if (At(PondMaxLevel, CurrentStage, CurrentColumn, 1L) > At(PondChannelHwl, s, pond))
        Text(p, x0 + w + 1900, yt - 300, "調節池水位Over", static_cast<Single>(textSize), kWarning);
      if (At(PondHasOutlets, s, pond) == 1 &&
          static_cast<Single>(At(PondLateralMaxOutflow, s, pond, 1L)) > At(PondAllowableDischarge, s, pond))
        Text(p, x0 + w + 2000, yt - 100, "放流量Over", static_cast<Single>(textSize), kWarning);
    } else if (!lateral && drawable) {
      // The overflow is the sill entry following the last outlet, so with two outlets entry 3 is
      // read.
      const Double overflow = At(PondCalcSillHeight, s, pond, Long{At(PondOutletCount, s, pond)} + 1);
      if (level >= overflow) {
        const Double y = Stages() >= 4 && s == Stages() ? yt - 180 : yt - 300;
        Text(p, xc - 500, y, "調節池水位Over", U > 1500 ? 8 : 6, kWarning);
      }
    }
    // Water and gates.
    if (kind == 1 && lateral) {
      const Single crestLevel = At(PondSideWeirCrestHeight, s, pond);
      if (hC > 0) box(x0, yb - hC - 30, t - 60, yb - riverBedHeight_ - 30, kWater);
      if (hP > 0) box(t + 80, yb - 30 - hP, x0 + w, yb - pondBottomHeight_ - 30, kWater);
      // The water is joined across the wall only when the levels on both sides are above the
      // crest.
      if (riverLevel > crestLevel && lateralLevel > crestLevel && hC > 0)
        box(t - 80, yb - hC - 30, t + 80, yb - crest - 90, kWater);
      if (At(PondHasOutlets, s, pond) == 1 && At(PondDischargeToChannel, s, pond) == 1) {
        const Long n = At(PondOutletCount, s, pond);
        // The gate counts as open when the difference, rounded to three decimals, is positive and
        // the step has storage: 0.0004 gives 0 and stays shut, 0.0005 gives 0.001 and opens.
        const bool open = Round3(At(RouteOutflowItems, n + 5, step, 1L) - At(RouteOutflowItems, n + 1, step, 1L)) > 0 &&
                          At(RouteStorageSeries, step, 1L) != 0;
        const Double g = yb - pondBottomHeight_;
        if (open) {
          box(t - 30, g - 80, t + 30, g, back);
          box(t - 30, g - 80, t - 130, g - 50, kBlack);
          p.Line(t - 35, g - 80, t + 35, g - 80, kBlack);
          p.Line(t - 35, g, t + 35, g, kBlack);
          box(t - 30, g - 50, t + 60, g - 30, kWater);
          frameMarkerState_ = 1;
        } else {
          // The marker remembers that the gate was last drawn open. At the first closed step the
          // place where it lay in the channel is painted over, with water or background according
          // to the river level, and the marker is reset so this happens once.
          if (frameMarkerState_ == 1) {
            const bool dry = static_cast<Single>(At(PondSillHeight, s, pond, 1L)) >= riverLevel;
            box(t - 30, g - 80, t - 130, g - 50, dry ? back : kWater);
          }
          box(t - 30, g - 80, t + 30, g, kBlack);
          frameMarkerState_ = 0;
        }
      }
    } else if (kind == 1) {
      if (hP > 0) box(x0, yb - 30 - hP, x0 + w, yb - 30, kWater);
    } else if (kind == 2) {
      if (hT > 0) box(x0, yb - 30 - hT, t - 30, yb - 30, kWater);
      if (hP > 0) box(t + 30, yb - 30 - hP, x0 + w, yb - 30, kWater);
      const Single crestLevel = At(PondSideWeirCrestHeight, s, pond);
      if (static_cast<Single>(tankLevel) >= crestLevel && static_cast<Single>(level) >= crestLevel)
        box(t, yb - crest, t, yb - 30 - hT, kWater);
      // The gate stays shut while the inflow chamber is at least as high as the pond. Once the
      // pond is higher, the gate is drawn swung into the inflow chamber with water in the opening.
      if (tankLevel >= level) {
        p.Line(t, yb - 80, t, yb - 30, kBlack);
      } else {
        p.Line(t, yb - 80, t, yb - 30, kWater);
        p.Line(t, yb - 80, t - 130, yb - 50, kBlack);
      }
    }
    // Discharge pipe and the arrows along the collector.
    if (!lateral) {
      if (pos != 5) {
        if (pos >= 1 && pos <= 4) {
          const bool fromLeft = engine::PondFurtherLeftDischarges(r, s, pond, step);
          // An arrow also appears at a pond that discharges nothing itself, as long as water from
          // further out passes below it.
          if ((flowing || fromLeft) && CellAt(s, pos + 1)) {
            engine::RightwardArrowExtent(canvas_, s, pond);
            box(xc + canvas_.arrowX1, yb + u - 50, xc + canvas_.arrowX2, yb + u - 30, kWater);
          }
        } else if (pos > 5 && pos <= 10) {
          const bool fromRight = engine::PondFurtherRightDischarges(r, s, pond, step);
          if ((flowing || fromRight) && (CellAt(s, pos - 1) || fromRight)) {
            engine::LeftwardArrowExtent(canvas_, s, pond);
            box(xL + canvas_.arrowX1, yb + u - 50, xL + canvas_.arrowX2, yb + u - 30, kWater);
          }
        }
        if (flowing) box(xL, yb - 10, xR, yb + u - 80, kWater);
      } else {
        const bool side = engine::PondFurtherRightDischarges(r, s, pond, step) ||
                          engine::PondFurtherLeftDischarges(r, s, pond, step);
        // 2 means the pond itself discharges and the pipe fills from the floor down; 1 means only
        // water from the sides arrives, so the fill begins at the collector; 0 leaves the pipe
        // empty.
        const int state = At(r.hasDischarge, s, pond) == 1 && flowing ? 2 : side ? 1 : 0;
        if (drawable && state == 2) box(xL, yb - 10, xR, yb + u + 150, kWater);
        if (drawable && state == 1) box(xL, yb + u - 80, xR, yb + u + 150, kWater);
        if (!drawable && state == 1) box(xL, yb + u, xR, yb + u + 150, kWater);
      }
    }
  }
  // Infiltration band under the cell.
  {
    const bool infiltrates = At(r.hasInfiltration, s, pond) == 1, discharges = At(r.hasDischarge, s, pond) == 1;
    int band = 0;  // 0 none, 1 split, 2 full
    if (At(PondOutletMix, s, pond) != 0 && !infiltrates) {
      band = 0;
    } else if (drawable && infiltrates && discharges) {
      // A pond that both infiltrates and discharges gets its band in two parts, leaving 70 twips
      // free on each side of the centre.
      band = 1;
    } else if ((kind == 1 && At(r.topRow, s, pond) == 0) || (infiltrates && !discharges)) {
      band = 2;
    }
    if (band != 0) {
      // The band disappears at the pond's last pitch step itself: with 20 stored it is shown up to
      // step 19 and wiped from step 20.
      const bool shown = step < At(r.lastPitchStep, s, pond);
      auto part = [&](Double a, Double c) {
        if (shown) {
          p.SetFillStyle(7);
          p.Line(a, yb + 30, c, yb + 120, kWater, vb::LineBox::B);
        } else {
          box(a, yb + 30, c, yb + 120, back);
        }
      };
      if (band == 1) {
        part(x0, xc - 70);
        part(xc + 70, x0 + w + 30);
      } else {
        part(x0, x0 + w + 30);
      }
    }
  }
  // The level and the volume of the step.
  if (!drawable) return;
  // Narrow cells get shorter masks so the figures fit; wider ones move the text in from the left
  // wall, by 100 twips at a width of 1200. The offset applies to single ponds outside the lateral
  // design.
  Double offset = 0;
  const char* levelMask = "###0.000";
  const char* volumeMask = "######0.00";
  if (w < 1000) {
    levelMask = "###0.00";
    volumeMask = "######0";
  } else if (w <= 1500) {
    offset = 100;
  } else if (w <= 2000) {
    offset = 200;
  } else if (w <= 2500) {
    offset = 300;
  } else {
    offset = 500;
  }
  p.SetForeColor(kBlack);
  p.SetFontSize(static_cast<Single>(canvas_.fontSize));
  if (step < 1) return;
  // In divided cells the figures start just right of the partition or wall, inside the pond's own
  // part, where the next step's wipe removes them.
  const Double tx = kind == 2 ? t + 30 : lateral ? t + 100 : x0 + offset;
  const Single size = static_cast<Single>(canvas_.fontSize);
  Text(p, tx, yt + 100, "H=" + vb::Format(level, levelMask), size);
  Text(p, tx, yt + 250, "V=" + vb::Format(At(r.pondVolume, s, pond, step), volumeMask), size);
  if (lateral) {
    Text(p, x0 + 50, yb - channelTopHeight_ + 100, "Ho=" + vb::Format(static_cast<Double>(At(PondRiverLevelSeries, s, pond, step)), levelMask),
         size);
  }
  p.SetForeColor(kBlack);
}

}  // namespace animation
