#include "model/factor_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using model::FactorText;
using model::MaskWithDecimals;

TEST(FactorText, AFactorShowsTheDigitsItHolds) {
  struct Case {
    float value;
    const char* mask;
    const char* text;
  } singles[] = {
      {1.15f, "0.0", "1.15"},         // a Single of 1.15 is 1.1499999762
      {1.2f, "0.0", "1.2"},           {1.0f, "0.0", "1.0"},
      {0.0035f, "0.000", "0.0035"},   {0.35f, "##0.0", "0.35"},
      {40, "##0.000", "40.000"},      {0.6665f, "0.000", "0.6665"},
      {0.65f, "0.000", "0.650"},      {14.5f, "#######0", "14.5"},
      {850, "#######0", "850"},       {0.9f, "0.0##", "0.9"},
      {1.0625f, "0.0##", "1.0625"},   {123456.7f, "###0.000", "123456.700"},
      {-2.25f, "0.0", "-2.25"},       {0, "0.000", "0.000"},
  };
  for (const Case& c : singles) EXPECT_EQ(FactorText(c.value, c.mask), c.text) << c.value << " " << c.mask;
  struct DoubleCase {
    double value;
    const char* mask;
    const char* text;
  } doubles[] = {{14.5, "#######0", "14.5"}, {18.4, "##0.000", "18.400"}, {400.5, "#######0", "400.5"},
                 {1.2345, "####0.000", "1.2345"}};
  for (const DoubleCase& c : doubles) EXPECT_EQ(FactorText(c.value, c.mask), c.text) << c.value << " " << c.mask;
}

// A Single goes into a computation as the number its digits give, a Double as it is.
TEST(FactorText, AFactorsValueIsTheNumberItsDigitsGive) {
  const struct {
    float single;
    double value;
  } cases[] = {{0.62f, 0.62},     {0.7f, 0.7},   {1.15f, 1.15},         {0.6665f, 0.6665},
               {-2.25f, -2.25},   {0, 0},        {123456.7f, 123456.7}};
  for (const auto& c : cases) EXPECT_EQ(model::FactorValue(c.single), c.value) << c.single;
  EXPECT_EQ(model::FactorValue(0.620000004768371582), 0.620000004768371582);
}

TEST(FactorText, TheMaskGetsTheDecimalsItLacks) {
  EXPECT_EQ(MaskWithDecimals("0.0", 2), "0.00");
  EXPECT_EQ(MaskWithDecimals("#######0", 1), "#######0.0");
  EXPECT_EQ(MaskWithDecimals("####0.000    ", 4), "####0.0000    ");
  EXPECT_EQ(MaskWithDecimals("0.0##", 3), "0.0##");
  EXPECT_EQ(MaskWithDecimals("0.0##", 4), "0.0##0");
  EXPECT_EQ(MaskWithDecimals("##0.000", 1), "##0.000");
  EXPECT_EQ(MaskWithDecimals("", 2), "");
}

// A table's column takes the decimals of its finest value in the width it had, so that its cells
// keep the table's size: the decimals replace leading optional digits, as many as the width holds
// beside the widest whole part; a narrow mask rounds a finer computed value (2.5/3), but a typed
// figure's digits widen the column (1234.5 printed 1235 beside its 617.250 = 0.500 × 1234.5).
TEST(FactorText, AColumnKeepsItsWidth) {
  const struct {
    const char* mask;
    std::vector<double> values;
    const char* want;
  } cases[] = {{"#########0", {412.5, 0, 187.5, 600}, "#######0.0"},
               {"#########0", {500.0005, 0, 500}, "####0.0000"},
               {"##0.000", {0.0125, 0.1}, "#0.0000"},
               {"#0", {1.125}, "0.000"},
               {"####0 ", {1234.5}, "###0.0 "},
               {"####0 ", {1234.5, 12, 350.25f}, "###0.00 "},
               {"####0 ", {12345.5}, "####0.0 "},
               {"###0.0", {2.5 / 3}, "0.0000"},
               {"####0.000", {1.5, 2}, "####0.000"},
               {"####0.000", {0.5, 2.5 / 3, 3}, "0.0000000"},
               {"####0.000", {2.5 / 3, 1234.5}, "###0.0000"},
               {"##0.000", {-0.0125}, "#0.0000"},
               {"#########0", {1234.5, 0, 350.25, 1584}, "######0.00"}};
  for (const auto& c : cases) {
    const std::vector<vb::Double> values(c.values.begin(), c.values.end());
    EXPECT_EQ(model::FactorColumnMask(c.mask, values), c.want) << c.mask;
  }
}

}  // namespace
