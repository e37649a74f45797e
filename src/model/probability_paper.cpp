/*
 * Keeps the tables as compile-time rows and copies them into global arrays that count from 1.
 * RitTeisu sizes each array through Ensure and then spreads every row over parallel arrays, so one
 * index reads the same row in all arrays of a group. The definitions below give the arrays no
 * bounds, so RitTeisu must run before an element is read. Running it again writes the same values.
 */
#include "model/probability_paper.h"

#include <cmath>

namespace model {

vb::Array<vb::Single, 1> RainProbPaperTickKind, RainProbPaperReturnPeriod, RainProbPaperPercent,
    RainProbPaperNormalVariate, RainProbPaperPosition, RainProbPaperLabelFlag;
vb::Array<vb::Single, 1> RainProbLogAxisValue, RainProbLogAxisLog10;
vb::Array<vb::Integer, 1> RainProbGumbelSampleSizes;
vb::Array<vb::Single, 1> RainProbGumbelMeanTable, RainProbGumbelStdDevTable;

namespace {

struct PaperTick {
  vb::Single kind, returnPeriod, percent, normalVariate, position, label;
};
// Rows 32 and 33 both carry the return period 1.1.
constexpr PaperTick kPaper[35] = {
    {1, 10000, 99.99f, 3.72f, 19.4f, 0},
    {1, 1000, 99.9f, 3.09f, 41, 0},
    {2, 500, 99.8f, 2.9f, 50.5f, 1},
    {2, 400, 99.75f, 2.85f, 53, 1},
    {2, 300, 99.67f, 2.67f, 62, 1},
    {2, 250, 99.6f, 2.6f, 65.5f, 1},
    {2, 200, 99.5f, 2.58f, 65.5f, 1},
    {2, 150, 99.34f, 2.47f, 72, 1},
    {3, 100, 99, 2.32f, 79.5f, 1},
    {2, 80, 98.75f, 2.25f, 83, 1},
    {2, 60, 98.34f, 2.135f, 88.75f, 1},
    {2, 50, 98, 2.05f, 93, 1},
    {2, 40, 97.5f, 1.97f, 97, 1},
    {2, 30, 96.67f, 1.839f, 103.55f, 1},
    {2, 25, 96, 1.756f, 107.7f, 1},
    {3, 20, 95, 1.65f, 113, 1},
    {2, 15, 93.3f, 1.5f, 120.5f, 1},
    {3, 10, 90, 1.28f, 131.5f, 1},
    {2, 9, 88.89f, 1.22f, 134.5f, 1},
    {2, 8, 87.5f, 1.152f, 137.9f, 1},
    {2, 7, 86.43f, 1.1f, 140.5f, 1},
    {2, 6, 84.13f, 1, 145.5f, 1},
    {3, 5, 80, 0.84f, 153.5f, 1},
    {2, 4, 75, 0.675f, 161.75f, 1},
    {1, 3.3f, 70, 0.52f, 169.5f, 0},
    {2, 3, 66.67f, 0.433f, 173.85f, 1},
    {1, 2.5f, 60, 0.25f, 183, 0},
    {3, 2, 50, 0, 195.5f, 1},
    {1, 1.7f, 40, -0.25f, 208, 0},
    {1, 1.4f, 30, -0.52f, 221.5f, 0},
    {1, 1.3f, 20, -0.84f, 237.5f, 0},
    {1, 1.1f, 10, -1.28f, 259.5f, 0},
    {1, 1.1f, 5, -1.65f, 281, 0},
    {1, 1.01f, 1, -2.32f, 311.5f, 0},
    {3, 1.001f, 0.1f, -3.09f, 350, 1},
};

// The steps widen from 1 up to 10, to 2 up to 20, 5 up to 40, 10 up to 100 and 100 up to 500, so a
// value cannot be worked out from its index. Every value must stay above zero because its
// logarithm is taken.
constexpr vb::Single kLogAxis[30] = {1,  2,  3,  4,  5,  6,  7,  8,  9,   10,  12,  14,  16,  18,  20,
                                     25, 30, 35, 40, 50, 60, 70, 80, 90, 100, 200, 300, 400, 500, 1000};

// The rows go by one from 15 to 60 and by two from 62 to 100. Up to 60 the array index is n - 14
// (20 is at 6); above that it is 46 + (n - 60) / 2 (80 is at 56). Sizes such as 61 have no row.
struct GumbelRow {
  vb::Integer n;
  vb::Single mean, stdDev;
};
// Gumbel's published table of the reduced extreme variate for sample sizes 15 to 100.
constexpr GumbelRow kGumbel[66] = {
    {15, 0.5128f, 1.0206f},
    {16, 0.5157f, 1.0316f},
    {17, 0.5181f, 1.0411f},
    {18, 0.5202f, 1.0493f},
    {19, 0.5220f, 1.0565f},
    {20, 0.5236f, 1.0628f},
    {21, 0.5252f, 1.0696f},
    {22, 0.5268f, 1.0754f},
    {23, 0.5283f, 1.0811f},
    {24, 0.5296f, 1.0864f},
    {25, 0.5309f, 1.0915f},
    {26, 0.5320f, 1.0961f},
    {27, 0.5332f, 1.1004f},
    {28, 0.5343f, 1.1047f},
    {29, 0.5353f, 1.1086f},
    {30, 0.5362f, 1.1124f},
    {31, 0.5371f, 1.1159f},
    {32, 0.5380f, 1.1193f},
    {33, 0.5388f, 1.1226f},
    {34, 0.5396f, 1.1255f},
    {35, 0.5403f, 1.1285f},
    {36, 0.5410f, 1.1313f},
    {37, 0.5418f, 1.1339f},
    {38, 0.5424f, 1.1363f},
    {39, 0.5430f, 1.1388f},
    {40, 0.5436f, 1.1413f},
    {41, 0.5442f, 1.1436f},
    {42, 0.5448f, 1.1458f},
    {43, 0.5453f, 1.1480f},
    {44, 0.5458f, 1.1499f},
    {45, 0.5463f, 1.1519f},
    {46, 0.5468f, 1.1538f},
    {47, 0.5473f, 1.1557f},
    {48, 0.5477f, 1.1574f},
    {49, 0.5481f, 1.1590f},
    {50, 0.5485f, 1.1607f},
    {51, 0.5489f, 1.1623f},
    {52, 0.5493f, 1.1638f},
    {53, 0.5497f, 1.1653f},
    {54, 0.5501f, 1.1667f},
    {55, 0.5504f, 1.1681f},
    {56, 0.5508f, 1.1696f},
    {57, 0.5511f, 1.1708f},
    {58, 0.5515f, 1.1721f},
    {59, 0.5518f, 1.1734f},
    {60, 0.5521f, 1.1747f},
    {62, 0.5527f, 1.1770f},
    {64, 0.5533f, 1.1793f},
    {66, 0.5538f, 1.1814f},
    {68, 0.5543f, 1.1834f},
    {70, 0.5548f, 1.1854f},
    {72, 0.5552f, 1.1873f},
    {74, 0.5557f, 1.1890f},
    {76, 0.5561f, 1.1906f},
    {78, 0.5565f, 1.1923f},
    {80, 0.5569f, 1.1938f},
    {82, 0.5572f, 1.1953f},
    {84, 0.5576f, 1.1967f},
    {86, 0.5580f, 1.1980f},
    {88, 0.5583f, 1.1994f},
    {90, 0.5586f, 1.2007f},
    {92, 0.5589f, 1.2020f},
    {94, 0.5592f, 1.2032f},
    {96, 0.5595f, 1.2044f},
    {98, 0.5598f, 1.2055f},
    {100, 0.5600f, 1.2065f},
};

// The bound is asked for only once the array is known to be dimensioned. An array that is already
// long enough is left alone, so repeated calls do not reallocate; ReDim may drop the contents
// because the caller refills elements 1 to n.
template <typename T>
void Ensure(vb::Array<T, 1>& a, long n) {
  if (!a.IsDimensioned() || a.UBound(1) < n) a.ReDim(n);
}

}  // namespace

void RitTeisu() {
  // The list holds addresses because a braced list of the arrays themselves would hold copies, and
  // Ensure would size those instead of the globals.
  for (auto* a : {&RainProbPaperTickKind, &RainProbPaperReturnPeriod, &RainProbPaperPercent,
                  &RainProbPaperNormalVariate, &RainProbPaperPosition, &RainProbPaperLabelFlag})
    Ensure(*a, 35);
  // The bound must match the length of kPaper: a larger one would read past its end. Element 1
  // comes from row 0.
  for (long i = 1; i <= 35; ++i) {
    const PaperTick& t = kPaper[i - 1];
    RainProbPaperTickKind(i) = t.kind;
    RainProbPaperReturnPeriod(i) = t.returnPeriod;
    RainProbPaperPercent(i) = t.percent;
    RainProbPaperNormalVariate(i) = t.normalVariate;
    RainProbPaperPosition(i) = t.position;
    RainProbPaperLabelFlag(i) = t.label;
  }
  Ensure(RainProbLogAxisValue, 30);
  Ensure(RainProbLogAxisLog10, 30);
  for (long i = 1; i <= 30; ++i) {
    RainProbLogAxisValue(i) = kLogAxis[i - 1];
    // The factor is 1 / ln 10, which turns the natural logarithm into base 10: 100 gives 4.60517 *
    // 0.434294481, about 2. The product is formed in double and narrowed once.
    RainProbLogAxisLog10(i) = static_cast<vb::Single>(std::log(static_cast<double>(kLogAxis[i - 1])) * 0.434294481);
  }
  Ensure(RainProbGumbelSampleSizes, 66);
  Ensure(RainProbGumbelMeanTable, 66);
  Ensure(RainProbGumbelStdDevTable, 66);
  for (long i = 1; i <= 66; ++i) {
    RainProbGumbelSampleSizes(i) = kGumbel[i - 1].n;
    RainProbGumbelMeanTable(i) = kGumbel[i - 1].mean;
    RainProbGumbelStdDevTable(i) = kGumbel[i - 1].stdDev;
  }
}

}  // namespace model
