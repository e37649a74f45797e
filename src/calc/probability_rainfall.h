#pragma once
// Probability rainfall of annual maxima by five frequency methods, the intensities of each return
// period, and the least-squares fit of an intensity formula to them. No screen state: the inputs
// are copied from the data model, the results are one value handed to the screens and reports.
#include <array>
#include <string>
#include <vector>

namespace calc {

inline constexpr int kRainProbPeriods = 25;
inline constexpr int kRainProbCurveMinutes = 1440;
inline constexpr int kRainProbMaxSlots = 5;

// Return periods (years) in their fixed order, 500 down to 1.
extern const std::array<float, kRainProbPeriods> kRainProbReturnPeriods;

// Upper-tail probability Q(x) of the standard normal distribution.
float NormalTailProbability(float x);
// The deviate z with Q(z) = p, for 0 < p < 1.
float NormalDeviate(float p);
// Rounds of the trapezoid integration before it settles for the last result.
constexpr int kMaxIntegrationRounds = 200;
// Integrals of exp(-u^2/2) and exp(-u^2) from 0 to x (never negative), by trapezoid rounds; rounds,
// when given, receives how many ran.
float IntegrateExpMinusHalfSquare(float x, int* rounds = nullptr);
float IntegrateExpMinusSquare(float x, int* rounds = nullptr);
// The x in [0, 10] whose half-square integral is p * sqrt(2 pi): the deviate of 0.5 + p.
float InverseStandardNormal(float p);
// The x in [0, 10] whose error function is 1 - 2p.
float InvertExpMinusSquareIntegral(float p);

// Gumbel's reduced mean and standard deviation for a sample of n, computed from their definition
// (divisor n) over the plotting positions i / (n + 1).
void GumbelReducedMoments(int n, double& mean, double& stdDev);
// Number of extreme pairs of Iwai's lower and upper bounds for N years.
int IwaiPairCount(int years);
// Text of a fitted Sherman exponent (rounded to hundredths): the shortest decimal text.
std::string ShermanExponentText(float n);

struct ProbRainInput {
  int durationUnitKind = 1;  // 1 minutes, 2 hours
  std::vector<int> durations;  // one per used duration
  // Annual maxima and their dates by duration, then year (all the same length N).
  std::vector<std::vector<float>> rainfall;
  std::vector<std::vector<std::string>> dates;
  int calendar = 1;     // 1 era, 2 Western
  int method = 1;       // 1 all five, 2 plotting, 3 Gumbel, 4/5 log-normal and Iwai one-sided, 6 Iwai two-sided
  float plotting = 1;   // 1 Thomas, otherwise Hazen
  int pointMode = 1;    // 1 all years, 2 the top N
  int topPoints = 0;
  int annualMaxAdjust = 0;  // 1: every return period T is used as T + 1
  int formulaKind = 1;  // 1 Kimijima, 2 Kuno-Ishiguro, 3 Sherman, 4 Talbot
  float bRoundScale = 1000;
  // Gumbel's table by sample size (15 to 100).
  std::vector<int> gumbelSizes;
  std::vector<float> gumbelMean, gumbelStdDev;
};

enum class ProbRainOutcome {
  Done,
  // The statistics of one duration cannot be formed (identical maxima, a line through one point):
  // nothing is handed on.
  Degenerate,
};

// Per-duration, per-period table (duration index 0.., period index 0..24).
using PeriodRows = std::vector<std::array<float, kRainProbPeriods>>;

struct ProbRainResult {
  ProbRainOutcome outcome = ProbRainOutcome::Done;
  int failedDuration = 0;  // index (from 1) of the duration whose statistics failed
  std::string firstYear, finalYear, formulaName, durationUnit;
  int topPoints = 0;  // points of the plotting line, at most N
  std::vector<std::vector<float>> sortedRainfall;  // descending, by duration
  std::vector<std::vector<std::string>> sortedDates;
  std::vector<float> thomasPosition, hazenPosition, plotDeviate;  // by rank
  std::vector<float> plotSlope, plotIntercept;
  std::array<float, kRainProbPeriods> nonExceedance{}, gumbelVariate{}, iwaiXi{};
  float gumbelYn = 0, gumbelSigmaN = 0;
  std::vector<float> gumbelScale, gumbelLocation;
  std::vector<float> iwaiLogMean, iwaiGeoMean, logStdDev;
  std::vector<float> iwaiLowerBound, iwaiShiftedLogMean, iwaiScale;
  std::vector<float> iwaiUpperBound, iwaiTwoSidedRatio, iwaiTwoSidedA;
  // By duration: the two-sided fit cannot hold its own maxima (its upper bound does not lie above
  // the largest, or its rainfall is not positive and rising with the return period). The method
  // is not applicable there: no rainfall, no intensity, no formula of it is adopted.
  std::vector<char> iwaiTwoSidedUnfit;
  bool unfitTold = false;  // the results screen has said so for this run
  // Probability rainfall (mm) of methods 1-5: plotting, Gumbel, log-normal, Iwai one-sided and two-sided.
  std::array<PeriodRows, 5> rainfall;
  std::array<bool, 5> methodRun{};
  int methodCount = 0;  // slots: 5 when all methods run, else 1 (0 with one duration)
  std::array<PeriodRows, kRainProbMaxSlots> intensity;  // mm/hr by slot, duration, period
  // Fits by slot, period, candidate.
  int exponentCount = 0;
  std::vector<float> exponentValues;
  std::vector<std::string> exponentTexts;
  struct Fit {
    double a = 0, b = 0, deviation = 0;
    float exponent = 0;
    bool valid = false;  // a line was fitted and the formula is finite at every duration
    std::vector<double> fitted;  // by duration
  };
  std::array<std::array<std::vector<Fit>, kRainProbPeriods>, kRainProbMaxSlots> fits;
  std::array<std::array<std::string, kRainProbPeriods>, kRainProbMaxSlots> exponentByPeriod;
  // The chosen formula of each period; slot 0 when no fit of the period is valid.
  std::array<int, kRainProbPeriods> chosenMethod{}, chosenExponent{};
  std::array<float, kRainProbPeriods> chosenA{}, chosenB{};
  std::vector<std::vector<std::string>> curveTable;  // by period, t = 1..1440
};

// Whether method p (1-5) is not applicable at duration d (from 1).
bool RainProbMethodUnfit(const ProbRainResult& r, int p, int d);
// "10分､60分" of the durations where the two-sided method is not applicable; empty when none.
std::string RainProbUnfitDurations(const ProbRainResult& r, const std::vector<int>& durations,
                                   const std::string& unit);

// The whole run: sort, statistics, intensities, fits and the curve table.
ProbRainResult ComputeProbabilityRainfall(const ProbRainInput& in);

}  // namespace calc

namespace calc {

// The inputs as the input screen leaves them in the data model (used durations and years only).
ProbRainInput ProbRainInputFromModel();

// The last run handed to the results screen, the reports and the menu's summary; an edit of the
// data after the run marks it stale, and only a current result is shown or printed.
extern ProbRainResult RainProbLastResult;
extern bool RainProbResultCurrent;

}  // namespace calc

namespace calc {

// What the input screen's "next" tells the user when the data cannot be computed.
struct ProbRainCheck {
  bool ok = true;
  bool beep = false;
  std::vector<std::string> lines;  // the message box's lines
  int currentDuration = 0;         // the duration (index from 1) to show, 0 to keep the current one
};

// The lines of a refusal joined for its message box.
std::string ProbRainCheckMessage(const ProbRainCheck& check);
// The checks of the input screen's "next", in order, on the data model; on the way the durations
// above the count and the cells of the used durations above the years are cleared.
ProbRainCheck CheckProbabilityRainInputs();
// The checks, then the run; a result that can be formed is handed on as current and the sorted
// record is copied to the model's arrays.
ProbRainCheck RunProbabilityRainfall();
// The adopted formula (RainProbSel*) belongs to data edited since: the menu does not show it.
extern bool RainProbAdoptionStale;
// An edit of the data after the run: the results and the formula adopted from them no longer
// belong to it.
inline void MarkProbabilityRainStale() {
  RainProbResultCurrent = false;
  RainProbAdoptionStale = true;
}

}  // namespace calc
