/*
 * Totals a sub-area table per zone and then, from a separately filled input, finds the largest
 * storage volume of each zone. The run goes from the arrival-time intensity to the outflows, and
 * only when these exceed the allowable release on to a cut intensity and a maximum search for each
 * zone. Results are rounded between steps and the rounded values feed the next step, so moving a
 * rounding changes the figures. Both calculations write over the caller's earlier values, and a
 * run that stops leaves what it has not reached.
 */
#include "calc/simple_mixed_areas.h"

#include <cmath>

#include "platform/runtime/vb.h"
#include "calc/spillway_sizing.h"

namespace calc {

namespace {

using vb::Double;
using vb::Single;

double Rnd3(double x) { return HalfUpRound(x, 3); }

// r(t) by the form of the intensity formula; false when the bracket or the denominator is not
// above 0, where the formula gives no or a meaningless intensity.
bool Intensity(const MixedVolumeInput& in, double t, double& r) {
  // The exponent is divided in double, since a Single quotient would shift every power taken from
  // it.
  const double k = static_cast<double>(in.rainN) / static_cast<double>(in.rainM);
  double denominator = 0;
  switch (in.standard) {
    case 1: {
      const double bracket = t + in.rainB;
      if (!(bracket > 0)) return false;
      denominator = std::pow(bracket, k);
      break;
    }
    case 2: {
      const double bracket = std::sqrt(t) + in.rainB;
      if (!(bracket > 0)) return false;
      denominator = std::pow(bracket, k);
      break;
    }
    default: denominator = std::pow(t, k) + in.rainB; break;
  }
  if (denominator == 0 || !std::isfinite(denominator)) return false;
  r = in.rainA / denominator;
  return std::isfinite(r);
}

}  // namespace

const char* MixedAreaMissingDataMessage() { return "必要なデータを入力してください"; }

// Everything is reset first except f, Fc and Rcc, which keep their earlier values when the table
// cannot give new ones. A row in neither zone has its area rounded but adds nothing to the sums.
void ComputeMixedAreaTotals(std::vector<MixedAreaRow>& rows, vb::Integer fcFormula, MixedAreaTotals& t) {
  t.infilArea = t.directArea = 0;
  Single infilSum = 0, directSum = 0;  // Single running sums, as the coefficients are kept
  t.masuCount = t.trenchLength = t.pavingArea = 0;
  t.masuInfil = t.trenchInfil = t.pavingInfil = t.infilQ = 0;
  t.fcUndefined = false;
  for (MixedAreaRow& row : rows) {
    // The rounded area goes back into the caller's row, so the sums agree with the area held
    // there: 120.5 becomes 121.
    row.area = std::floor(row.area + 0.5);
    if (row.zone == 1) {
      t.infilArea += row.area;
      infilSum = static_cast<Single>(infilSum + row.runoffCoef * row.area);
      t.masuCount += row.masuCount;
      t.trenchLength += row.trenchLength;
      t.pavingArea += row.pavingArea;
      row.masuInfil = row.masuQ * row.masuCount;
      row.trenchInfil = row.trenchQ * row.trenchLength;
      row.pavingInfil = row.pavingQ * row.pavingArea;
      row.infilTotal = row.masuInfil + row.trenchInfil + row.pavingInfil;
      t.masuInfil += row.masuInfil;
      t.trenchInfil += row.trenchInfil;
      t.pavingInfil += row.pavingInfil;
    } else if (row.zone == 2) {
      t.directArea += row.area;
      directSum = static_cast<Single>(directSum + row.runoffCoef * row.area);
      // A direct-runoff row loses its facility quantities in the caller's table too, so none can
      // count as infiltration later.
      row.masuCount = row.trenchLength = row.pavingArea = 0;
      row.masuInfil = row.trenchInfil = row.pavingInfil = row.infilTotal = 0;
    }
  }
  t.area = t.infilArea + t.directArea;
  if (t.area != 0) t.coef = static_cast<Single>(Rnd3((static_cast<double>(infilSum) + directSum) / t.area));
  t.infilCoef = t.infilArea != 0 ? static_cast<Single>(Rnd3(infilSum / t.infilArea)) : infilSum;
  t.directCoef = t.directArea != 0 ? static_cast<Single>(Rnd3(directSum / t.directArea)) : directSum;
  t.infilQ = t.masuInfil + t.trenchInfil + t.pavingInfil;
  if (t.infilArea != 0) {
    if (fcFormula == 1 && t.infilCoef == 0) {
      t.fcUndefined = true;
    } else {
      // One mm over the zone is area/1000 m³, so Q divided by it is mm/hr. With Q = 12 and A1 =
      // 4000, formula 0 gives 12/4 = 3; formula 1 with f1 = 0.8 gives 12/3.2 = 3.75.
      const double perMm = fcFormula == 1 ? t.infilCoef * t.infilArea / 1000 : t.infilArea / 1000;
      t.fc = Rnd3(t.infilQ / perMm);
      t.rcc = t.fc;
    }
  }
  t.done = t.area != 0 ? 1 : 0;
}

std::string MixedVolumeStopMessage(MixedVolumeStop stop, int zone) {
  const std::string crlf = "\r\n";
  const std::string name = zone == 2 ? "直接流出域" : "浸透流出域";
  switch (stop) {
    case MixedVolumeStop::NoRoot: return name + "の最大値は存在しません";
    case MixedVolumeStop::NoPositiveRoot: return name + "における条件を満たす" + crlf + "最大値は存在しません";
    case MixedVolumeStop::Bracket: return "この降雨強度式は" + crlf + "括弧の中が負の値になっています";
    default: return {};
  }
}

MixedVolumeStop RunMixedVolumes(const MixedVolumeInput& in, MixedVolumeResult& out, vb::Integer& calcExecuted,
                                vb::Double& lastVolume, int* stopZone) {
  // Nothing has been written yet at this point, so a refused run leaves even the executed flag
  // alone. The negated comparisons also refuse NaN.
  if (!(in.area > 0) || in.rainA == 0 || in.rainM == 0 || in.rainN == 0 || !(in.arrivalMinutes > 0) ||
      !(in.durationMinutes > 0))
    return MixedVolumeStop::NotReady;
  calcExecuted = 1;
  // T is brought into the unit of ti, to be compared with result times later: 180 minutes with a
  // factor of 60 become 3.
  out.durationInTiUnit = static_cast<double>(in.durationMinutes) / in.tiUnitFactor;
  out.pondNeeded = 0;
  // a run that stops leaves no volume of earlier inputs to show or hand on
  out.volumesWritten = false;
  lastVolume = 0;
  out.noMaximum[0] = out.noMaximum[1] = 0;
  if (stopZone) *stopZone = 0;

  const double factor = in.tiUnitFactor;
  const double k = static_cast<double>(in.rainN) / static_cast<double>(in.rainM);
  double r = 0;
  const double arrival = static_cast<double>(in.arrivalMinutes) / factor;
  bool ok = false;
  if (in.standard == 2) {
    // The arrival time's root is rounded before it enters the bracket.
    const double s = Rnd3(std::sqrt(arrival));
    const double bracket = s + in.rainB;
    ok = bracket > 0;
    if (ok) r = in.rainA / std::pow(bracket, k);
    ok = ok && std::isfinite(r);
  } else {
    // The other forms round the arrival time itself, not its root.
    ok = Intensity(in, Rnd3(arrival), r);
  }
  if (!ok) return MixedVolumeStop::Bracket;
  out.arrivalIntensity = static_cast<Single>(Rnd3(r));
  const double ri = out.arrivalIntensity;

  // Areas go from m² to ha, because f·r·A/360 yields m³/s from mm/hr and ha: 0.8·90·2/360 = 0.4.
  const double a1 = in.infilArea / 10000, a2 = in.directArea / 10000, whole = in.area / 10000;
  out.zoneFlow = static_cast<Single>(Rnd3(in.infilCoef * ri * a1 / 360));
  out.infilDischarge = static_cast<Single>(Rnd3(in.fc * a1 / 360));
  out.infilZoneOutflow = out.zoneFlow - out.infilDischarge;
  // Infiltration beyond the zone's own flow is dropped, otherwise it would offset runoff from the
  // direct zone.
  if (out.infilZoneOutflow < 0) out.infilZoneOutflow = 0;
  out.directZoneOutflow = static_cast<Single>(in.directCoef * ri * a2 / 360);
  out.districtOutflow = out.infilZoneOutflow + out.directZoneOutflow;
  // An outflow equal to the allowable release still needs no pond.
  if (out.districtOutflow > in.allowable) {
    out.pondNeeded = 1;
  } else {
    out.pondNeeded = 2;
    out.maxVi = out.volume1 = out.volume2 = 0;
  }
  out.districtOutflowNoFacility = out.zoneFlow + out.directZoneOutflow;
  if (out.pondNeeded == 2) return MixedVolumeStop::NoPond;

  const double areas[2] = {a1, a2};
  const double coefs[2] = {in.infilCoef, in.directCoef};
  for (int z = 0; z < 2; ++z) {
    const double az = areas[z];
    // A zone without area is skipped, but its rc and cut keep their old values, so readers must
    // test the area first.
    if (az == 0) {
      out.volumeFactor[z] = 0;
      out.quadA[z] = out.quadB[z] = out.quadC[z] = out.root1[z] = out.root2[z] = 0;
      out.time[z][0] = out.time[z][1] = 0;
      out.volume[z][0] = out.volume[z][1] = 0;
      continue;
    }
    out.rc[z] = static_cast<Single>(in.allowable * 360.0 / (in.coef * whole));
    // Only zone 1 gets Fc on top. With Qc = 0.5, f = 0.75 and 4 ha, rc is 180/3 = 60; a divisor of
    // 2 gives 30 for zone 2, and Fc = 3.5 makes 33.5 for zone 1.
    out.cut[z] = static_cast<Single>(Rnd3(out.rc[z] / in.z + (z == 0 ? in.fc : 0)));
    // One mm/hr on one ha for one minute is 1/6 m³, hence the 6; volumeAt multiplies by the unit
    // factor to turn ti into minutes.
    out.volumeFactor[z] = static_cast<Single>(Rnd3(coefs[z] * az / 6));
    out.quadA[z] = out.cut[z];
    const double c = out.cut[z], f = out.volumeFactor[z];
    bool bracketOk = true;
    auto volumeAt = [&](double t) {
      double rt = 0;
      if (!Intensity(in, t, rt)) {
        // The 0 returned here is no real volume, so callers have to look at bracketOk after using
        // volumeAt.
        bracketOk = false;
        return 0.0;
      }
      return Rnd3((rt - c) * f * t * factor);
    };

    if (in.standard == 1 || in.standard == 2) {
      out.maxTi = out.workVolume = out.maxVi = 0;
      // These forms are searched in whole units of ti. The strict comparison keeps the earliest of
      // equal maxima, and time and volume stay 0 if no volume is positive.
      for (Single ti = 1; ti <= 100000; ti += 1) {
        out.workVolume = volumeAt(ti);
        if (!bracketOk) return MixedVolumeStop::Bracket;
        if (out.workVolume > out.maxVi) {
          out.maxVi = out.workVolume;
          out.maxTi = ti;
        }
      }
      out.time[z][0] = out.time[z][1] = out.maxTi;
      out.volume[z][2] = std::floor(out.maxVi * 1000 + 0.5001) / 1000;
      out.volume[z][0] = out.volume[z][1] = out.volume[z][2];
      out.rootChoice[0] = out.rootChoice[1] = 1;
      continue;
    }

    const double a = in.rainA, b = in.rainB;
    // With x = t^k, setting the derivative of (a/(x+b) − c)·t to zero gives c·x² + (2cb +
    // (k−1)a)·x + b(cb − a) = 0. For a = 100, b = 1, k = 0.5, c = 12 the coefficients are 12, −26,
    // −88 and the roots 4 and −1.833.
    out.quadB[z] = Rnd3(2 * c * b + (k - 1) * a);
    out.quadC[z] = Rnd3(b * (c * b - a));
    const double qa = c, qb = out.quadB[z], qc = out.quadC[z];
    out.discriminant[z] = static_cast<Single>(qb * qb - 4 * qa * qc);
    // A zero cut intensity leaves no quadratic: the same as no real root.
    if (out.discriminant[z] < 0 || qa == 0) {
      out.rootCase[z] = 0;
      out.noMaximum[z] = 1;
      if (stopZone) *stopZone = z + 1;
      return MixedVolumeStop::NoRoot;
    }
    const double d = qb * qb - 4 * qa * qc;
    if (d > 0) {
      out.root1[z] = Rnd3((std::sqrt(d) - qb) / (2 * qa));
      out.root2[z] = Rnd3((-qb - std::sqrt(d)) / (2 * qa));
    } else {
      // A double root counts once.
      out.root1[z] = Rnd3(-qb / (2 * qa));
      out.root2[z] = 0;
    }
    // x is a power of time and cannot be negative, so 0 marks an unusable root from here on.
    if (out.root1[z] < 0) out.root1[z] = 0;
    if (out.root2[z] < 0) out.root2[z] = 0;
    if (out.root1[z] == 0 && out.root2[z] == 0) {
      out.noMaximum[z] = 1;
      if (stopZone) *stopZone = z + 1;
      return MixedVolumeStop::NoPositiveRoot;
    }
    if (out.root1[z] > out.root2[z]) {
      out.root[z] = out.root1[z];
      out.rootSign[z] = "+";
    } else {
      out.root[z] = out.root2[z];
      out.rootSign[z] = "-";
    }
    if (out.root1[z] == 0 || out.root2[z] == 0) {
      out.rootCase[z] = 1;
      out.rootChoice[z] = 1;
      out.rootText[z][0] = vb::NumText(out.root[z]);
      out.rootSignText[z][0] = out.rootSign[z];
      // Undoes x = t^k: a root of 4 with k = 0.5 is a time of 16.
      out.time[z][0] = Rnd3(std::pow(out.root[z], 1 / k));
      out.volume[z][0] = volumeAt(out.time[z][0]);
    } else {
      out.rootCase[z] = 2;
      const double roots[2] = {out.root1[z], out.root2[z]};
      for (int j = 0; j < 2; ++j) {
        out.rootText[z][j] = vb::NumText(roots[j]);
        out.time[z][j] = Rnd3(std::pow(roots[j], 1 / k));
        out.volume[z][j] = volumeAt(out.time[z][j]);
      }
      out.rootSignText[z][0] = "+";
      out.rootSignText[z][1] = "-";
      const double v1 = out.volume[z][0], v2 = out.volume[z][1];
      // Root 1 is adopted only when v1 is positive and v2 is negative or a smaller positive
      // volume; every other case, ties included, takes root 2. So 120 and 80 give 1, 80 and 120
      // give 2.
      out.rootChoice[z] = ((v1 <= 0 || v2 <= 0 || v1 <= v2) && (v1 <= 0 || v2 >= 0)) ? 2 : 1;
    }
    if (!bracketOk) return MixedVolumeStop::Bracket;
    const int j = out.rootChoice[z] - 1;
    if (out.time[z][j] > out.durationInTiUnit && in.longResultTime == 1) {
      out.volume[z][2] = volumeAt(out.durationInTiUnit);
      if (!bracketOk) return MixedVolumeStop::Bracket;
    }
  }

  // The zone's volume, taking the volume at T when the result time runs past it.
  auto zoneVolume = [&](int z, double& time) {
    time = 0;
    if (areas[z] == 0) return 0.0;
    const int j = out.rootChoice[z] == 2 ? 1 : 0;
    if (out.time[z][j] > out.durationInTiUnit && in.longResultTime == 1) {
      time = out.durationInTiUnit;
      return out.volume[z][2];
    }
    time = out.time[z][j];
    return out.volume[z][j];
  };
  // Only zone 2's time is kept, as the reference time for the unaided volume below.
  double unused = 0, tRef = 0;
  out.volume1 = zoneVolume(0, unused);
  out.volume2 = zoneVolume(1, tRef);
  out.maxVi = out.volume1 + out.volume2;

  if (tRef == 0) {
    out.volume[2][0] = 0;
  } else {
    double rt = 0;
    if (!Intensity(in, tRef, rt)) return MixedVolumeStop::Bracket;
    // The whole area is taken with the overall f and zone 2's cut, which holds no Fc, so no
    // infiltration is credited. A nonzero tRef implies zone 2 has area, so that cut belongs to
    // this run.
    out.volume[2][0] = Rnd3(Rnd3(in.coef * whole / 6) * (rt - out.cut[1]) * tRef * factor);
  }
  // Set after the last possible stop, so the flag and lastVolume appear only with a complete set
  // of volumes.
  out.volumesWritten = true;
  lastVolume = out.maxVi;
  return MixedVolumeStop::None;
}

}  // namespace calc
