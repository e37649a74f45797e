/*
 * Builds the list of drawing operations from the top down: the catchment ellipse with its facility
 * symbols, then the sub-catchment triangles, their drains and the storage basin. All positions are
 * multiples of one unit from the origin. Types 2, 4 and 5 take a branch with one triangle and
 * return early; types 1 and 3 get two triangles joined by a drain.
 */
#include "print/runoff_control_model_diagram.h"

#include <cmath>

namespace print {

namespace {

constexpr vb::Long kGreen = 2;
constexpr vb::Long kBlack = 0;

// Integer arithmetic of the coordinates rounds half to even, as the 16-bit Integers did.
vb::Integer Round16(double v) { return static_cast<vb::Integer>(std::nearbyint(v)); }

}  // namespace

PictureOps RunoffControlModelDiagram(vb::Integer facilityType, vb::Integer scale, vb::Integer x0, vb::Integer y0) {
  PictureOps p;
  const double X0 = x0, Y0 = y0;
  const double U = static_cast<vb::Integer>(200 * scale);
  // Height of an equilateral triangle with side U: 200 gives 173.2.
  const double d = U * 1.732 / 2;
  const bool storage = facilityType == 2 || facilityType == 3;
  const bool infiltration = facilityType == 1 || facilityType == 3;

  p.FontSize(8);
  p.ForeColor(kBlack);
  p.Text(X0 + U / 2, Y0 - 200, "直接域");
  p.Circle(X0 + 1.25 * U, Y0 + U, U, kGreen, 1.2);
  if (storage) {
    p.Line(X0 + 1.5 * U, Y0 + 1.75 * U, X0 + U, Y0 + 1.75 * U, kGreen);
    p.Line(X0 + 1.5 * U, Y0 + 1.75 * U, X0 + 1.4 * U, Y0 + 2 * U, kGreen);
    p.Line(X0 + U, Y0 + 1.75 * U, X0 + 1.1 * U, Y0 + 2 * U, kGreen);
    p.Line(X0 + 1.1 * U, Y0 + 2 * U, X0 + 1.4 * U, Y0 + 2 * U, kGreen);
  }
  if (infiltration) {
    p.Box(X0 + U, Y0 + 0.5 * U, X0 + 1.4 * U, Y0 + 0.7 * U, kGreen);
    p.Box(X0 + 1.5 * U, Y0 + U, X0 + 1.9 * U, Y0 + 1.2 * U, kGreen);
  }
  // Top edge of the triangles, half a unit below the ellipse: origin 300 and unit 200 give 800.
  const double Y1 = Round16(Y0 + 2 * U + U / 2);

  // Stem and open basin centred on 1.25 U, shared by types 2 and 3, so both put the storage in the
  // same place.
  auto storageFacility = [&] {
    p.Line(X0 + 1.25 * U, Y1 + d + 1.5 * U, X0 + 1.25 * U, Y1 + d + 2 * U, kGreen);
    p.Line(X0 + 0.5 * U, Y1 + d + 2 * U, X0 + 2 * U, Y1 + d + 2 * U, kGreen);
    p.Line(X0 + 0.5 * U, Y1 + d + 2 * U, X0 + 0.75 * U, Y1 + d + 2.5 * U, kGreen);
    p.Line(X0 + 2 * U, Y1 + d + 2 * U, X0 + 1.75 * U, Y1 + d + 2.5 * U, kGreen);
    p.Line(X0 + 0.75 * U, Y1 + d + 2.5 * U, X0 + 1.75 * U, Y1 + d + 2.5 * U, kGreen);
  };

  if (facilityType == 2 || facilityType == 4 || facilityType == 5) {
    // One sub-catchment, shifted right so that its outlet meets the storage below the ellipse.
    const double t = Round16(0.75 * U);
    p.Line(X0 + t, Y1, X0 + U + t, Y1, kGreen);
    p.LineTo(X0 + U / 2 + t, Y1 + t * 1.732 / 2 + t / 2, kGreen);
    p.LineTo(X0 + t, Y1, kGreen);
    p.Line(X0 + 1.25 * U, Y1 + d, X0 + 1.25 * U, Y1 + d + 1.5 * U, kGreen);
    if (facilityType == 2) storageFacility();
    return p;
  }
  p.Line(X0, Y1, X0 + U, Y1, kGreen);
  p.LineTo(X0 + U / 2, Y1 + d, kGreen);
  p.LineTo(X0, Y1, kGreen);
  p.Line(X0 + U / 2, Y1 + d, X0 + U / 2, Y1 + d + 1.5 * U, kGreen);
  // Continues from the foot of the drain just drawn, so the order of these two calls matters. It
  // ends at 2 U, where the second triangle's drain comes down.
  p.LineTo(X0 + 2 * U, Y1 + d + 1.5 * U, kGreen);
  if (infiltration) {
    p.Line(X0 + 1.5 * U, Y1, X0 + 2.5 * U, Y1, kGreen);
    p.LineTo(X0 + 2 * U, Y1 + d, kGreen);
    p.LineTo(X0 + 1.5 * U, Y1, kGreen);
    // The drain is broken by the infiltration box: half a unit down to it, the box itself, then
    // half a unit on to the joining line.
    p.Line(X0 + 2 * U, Y1 + d, X0 + 2 * U, Y1 + d + 0.5 * U, kGreen);
    p.Box(X0 + 1.5 * U, Y1 + d + 0.5 * U, X0 + 2.5 * U, Y1 + d + U, kGreen);
    p.Line(X0 + 2 * U, Y1 + d + U, X0 + 2 * U, Y1 + d + 1.5 * U, kGreen);
  }
  if (facilityType == 3) storageFacility();
  return p;
}

}  // namespace print
