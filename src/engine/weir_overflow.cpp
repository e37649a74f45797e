#include "engine/weir_overflow.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {

namespace {
Single gMu = 0;  // coefficient of the last evaluation, kept where the weir has no height
}

void LoadSideWeirCoefficientSet(int choice) {
  // The incomplete form -a r + b meets the complete form (1) and the submerged one (2.6 r sqrt(1 - r))
  // at each set's limits; set 2's a is 0.2, with which it does (0.02 made the overflow jump by 8 %
  // and 15 % there).
  struct Set {
    float ratio, base, slope, alpha, beta, complete, submerged;
  };
  static const Set sets[] = {{2.6f, 0.31f, 0.23f, 0.03f, 1.018f, 0.6f, 0.7f},
                             {2.6f, 0.29f, 0.32f, 0.2f, 1.09f, 0.45f, 0.8f},
                             {2.6f, 0.28f, 0.37f, 0.124f, 1.032f, 0.25f, 0.8f},
                             {2.6f, 0.35f, 0.0f, 0.0f, 0.0f, static_cast<float>(2.0 / 3.0), static_cast<float>(2.0 / 3.0)}};
  if (choice < 1 || choice > 4) return;
  const Set& s = sets[choice - 1];
  SideWeirMuRatio = s.ratio;
  SideWeirMuBase = s.base;
  SideWeirMuSlope = s.slope;
  SideWeirAlphaRatio = s.alpha;
  SideWeirBetaRatio = s.beta;
  SideWeirCompleteLimit = s.complete;
  SideWeirSubmergedLimit = s.submerged;
}

double SideWeirRegimeDischarge(double h1, double h2, double headDifference, float weirHeight, bool allRegimes,
                               Single& mu) {
  const float r = static_cast<float>(h2 / h1);
  const double c0 = SideWeirMuBase, c1 = SideWeirMuSlope;
  auto coefficient = [&]() {
    if (weirHeight != 0) mu = static_cast<Single>(c0 + c1 * h1 / weirHeight);
    return static_cast<double>(mu);
  };
  if (!(r > SideWeirCompleteLimit && allRegimes)) return coefficient() * h1 * std::sqrt(19.6 * h1);
  const double m = coefficient();
  // The submerged coefficient is a multiple of the complete one, h1 / W term included, so that the
  // submerged form meets the incomplete one at their limit: on c0 alone the overflow jumped there
  // by the factor mu / c0, up to twice, and a level between the two sides had no overflow to give.
  if (r > SideWeirSubmergedLimit) {
    // (a set without the h1 / W term keeps c0 also for a weir without height)
    const double submerged = static_cast<double>(SideWeirMuRatio) * (c1 == 0 ? c0 : m);
    return submerged * h2 * std::sqrt(19.6 * std::fabs(headDifference));
  }
  const double alpha = static_cast<float>(-SideWeirAlphaRatio * m);
  const double beta = static_cast<float>(SideWeirBetaRatio * m);
  return (alpha * h2 / h1 + beta) * h1 * std::sqrt(19.6 * h1);
}

bool TrapezoidWeirDischarge(float hA, float hB, float hb, float hc, float length, int choice, float firstRouteLevel,
                            double& out) {
  // A pond above the crest pours back over it into a tank at the crest as into one just below it.
  if (hA <= hc && hB <= hc) {
    out = 0;
    return true;
  }
  LoadSideWeirCoefficientSet(choice);
  const float W = hc - hb;
  const float d = hB - hA;
  if (d == 0) {
    out = 0;
    return true;
  }
  const float hi = d < 0 ? hA : hB;  // the higher side
  const float lo = d < 0 ? hB : hA;
  const double h1 = static_cast<double>(hi) - hc;
  const double h2 = static_cast<double>(lo) - hc;
  double q = SideWeirRegimeDischarge(h1, h2, static_cast<double>(hi) - lo, W, firstRouteLevel != hc, gMu);
  if (d > 0) q = -q;
  if (!(std::fabs(q) <= 1.70141e38)) return false;
  out = q * length;
  return true;
}

void ComputeTrapezoidWeirOverflow(Long i) {
  const int s = CurrentStage, c = CurrentColumn;
  if (!PondInflowTankOverflowSeries.IsDimensioned() || i < 1) return;
  if (PondInflowTankOverflowSeries.UBound(3) < i) PondInflowTankOverflowSeries.ReDimPreserve(i);
  const float hA = static_cast<float>(RouteLevelSeries(i, 1));
  const double lowest = PondSectionSillHeight(s, c, 1, CurrentCase);
  const float hB = static_cast<float>((RouteLevelSeries(i, 2) > lowest || i <= 1) ? RouteLevelSeries(i, 2)
                                                                                   : RouteLevelSeries(i - 1, 2));
  double q = 0;
  if (TrapezoidWeirDischarge(hA, hB, static_cast<float>(PondCalcTwoTankSillHeight(s, c, 1, 1)),
                             PondSideWeirCrestHeight(s, c), PondSideWeirWidth(s, c), PondSideWeirCoefChoice(s, c),
                             static_cast<float>(PondRouteLevel(s, c, 1)), q))
    PondInflowTankOverflowSeries(s, c, i) = q;
}

namespace {
// The decimal number at the start of text, 0 when none starts there. Only digits, a sign, a point
// and an exponent count: "nan", "inf" and hexadecimal forms are no number. False when the number
// does not fit a Single.
bool LeadingDecimalNumber(const std::string& text, double& value) {
  size_t n = 0;
  if (n < text.size() && (text[n] == '+' || text[n] == '-')) ++n;
  const size_t digitsFrom = n;
  while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
  if (n < text.size() && text[n] == '.') ++n;
  while (n < text.size() && std::isdigit(static_cast<unsigned char>(text[n]))) ++n;
  const bool hasDigits = text.find_first_of("0123456789", digitsFrom) < n;
  if (!hasDigits) {
    value = 0;
    return true;
  }
  if (n < text.size() && (text[n] == 'e' || text[n] == 'E')) {
    size_t e = n + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    if (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) {
      while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) ++e;
      n = e;
    }
  }
  value = std::strtod(text.substr(0, n).c_str(), nullptr);
  return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}
}  // namespace

void LoadTrapezoidWeirCoefficients(const std::string& programFolder) {
  namespace fs = std::filesystem;
  TrapezoidCoefFileFound = 0;
  const std::string wanted = "台形堰の流量係数.ini";
  auto lower = [](std::string x) {
    for (char& ch : x) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return x;
  };
  fs::path found;
  std::error_code ec;
  for (fs::directory_iterator it(programFolder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && lower(it->path().filename().string()) == lower(wanted)) {
      found = it->path();
      break;
    }
  }
  if (found.empty()) return;
  TrapezoidCoefFileFound = -1;
  std::ifstream in(found, std::ios::binary);
  if (!in) return;
  std::stringstream all;
  all << in.rdbuf();
  // Keys in the Japanese code page: "μ" is 0x83 0xCA.
  const std::string mu = "\x83\xCA";
  const std::string keys[] = {mu + "1", "divide1", mu + "2a", mu + "2b"};
  Single* targets[] = {&TrapezoidMu1, &TrapezoidDivide1, &TrapezoidMu2a, &TrapezoidMu2b};
  std::string line;
  std::istringstream lines(all.str());
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto pct = line.find('%');
    if (pct != std::string::npos) line.erase(pct);
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    int key = -1;
    for (int k = 0; k < 4 && key < 0; ++k)
      if (line.find(keys[k]) != std::string::npos) key = k;
    if (key < 0) continue;
    std::string rest = line.substr(eq + 1);
    size_t p = 0;
    while (p < rest.size() && (rest[p] == ' ' || rest[p] == '\t')) ++p;
    double v = 0;
    if (!LeadingDecimalNumber(rest.substr(p), v)) continue;  // beyond a Single: the line is refused
    *targets[key] = static_cast<Single>(v);
  }
}

}  // namespace engine
