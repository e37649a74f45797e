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
// keep the table's size: the decimals replace leading optional digits while there are any.
TEST(FactorText, AColumnKeepsItsWidth) {
  const struct {
    const char* mask;
    std::vector<double> values;
    const char* want;
  } cases[] = {{"#########0", {412.5, 0, 187.5, 600}, "#######0.0"},
               {"#########0", {500.0005, 0, 500}, "####0.0000"},
               {"##0.000", {0.0125, 0.1}, "#0.0000"},
               {"#0", {1.125}, "#0.000"},
               {"####0.000", {1.5, 2}, "####0.000"}};
  for (const auto& c : cases) {
    const std::vector<vb::Double> values(c.values.begin(), c.values.end());
    EXPECT_EQ(model::FactorColumnMask(c.mask, values), c.want) << c.mask;
  }
}

}  // namespace
