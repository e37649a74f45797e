/*
 * Exercises the input rules for time step, print pitch, arrival time and allowable discharge,
 * where a valid value yields an empty string and a refused one the exact Japanese message. Values
 * go in as arguments, so the tests need no fixture. Messages are compared whole, line breaks
 * included, so a change of wording has to be made here too.
 */
#include "engine/catchment_checks.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(CatchmentChecksTest, StepAndPitchRules) {
  EXPECT_EQ(TimeStepMessage(0.05f), "Δt≧0.1の値を入力のこと");
  EXPECT_EQ(TimeStepMessage(2.5f), "(Δt)は\r\n1以上の場合は整数値を入力のこと");
  EXPECT_EQ(TimeStepMessage(0.25f),
            "(Δt)は､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと");
  for (float ok : {0.1f, 0.3f, 0.9f, 1.0f, 5.0f}) EXPECT_EQ(TimeStepMessage(ok), "") << ok;
  EXPECT_EQ(PrintPitchMessage(0.05f), "印刷ピッチ≧0.1の値を入力のこと");
  EXPECT_EQ(PrintPitchMessage(1.5f), "印刷ピッチは\r\n1以上の場合は整数値を入力のこと");
  EXPECT_EQ(PrintPitchMessage(0.25f),
            "印刷ピッチは､1より小さい場合\r\n0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9\r\nの値を入力のこと");
}

TEST(CatchmentChecksTest, PitchAgainstArrivalTimeAndStep) {
  const char* refused = "印刷ピッチは\r\n洪水到達時間(t)が割切れ\r\nかつΔtが割切れる値を入力のこと";
  for (float p : {5.0f, 10.0f, 15.0f, 30.0f}) EXPECT_EQ(PitchAgainstArrivalMessage(30, 5, p), "") << p;
  // The pitch must divide the arrival time and be a multiple of the step: 4 fails both, 20 leaves
  // 30 / 20 = 1.5, and 60 exceeds the arrival time.
  for (float p : {4.0f, 20.0f, 60.0f}) EXPECT_EQ(PitchAgainstArrivalMessage(30, 5, p), refused) << p;
  EXPECT_EQ(PitchAgainstArrivalMessage(60, 1, 7), refused);
  // 0.5 divides 60 but is no multiple of the step 1.
  EXPECT_EQ(PitchAgainstArrivalMessage(60, 1, 0.5f), refused);
  EXPECT_EQ(ArrivalAgainstStepMessage(5, 5), "");
  EXPECT_EQ(ArrivalAgainstStepMessage(7, 5), "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと");
  EXPECT_EQ(ArrivalAgainstStepMessage(30, 40), "(Δt)は\r\n洪水到達時間(t)が割切れる値を入力のこと");
}

TEST(CatchmentChecksTest, ArrivalTimeByInflowFormula) {
  const char* multiple = "洪水到達時間(t)は\r\nΔtより大きく、Δtで割切れる値を入力のこと";
  const char* positive = "(t)は\r\n０より大きい整数値を入力のこと";
  const char* list = "(t)は\r\n10分､20分､30分､40分､50分､60分の中から選択のこと";
  EXPECT_EQ(ArrivalTimeMessage(5, 10, 0, 1, false), multiple);
  EXPECT_EQ(ArrivalTimeMessage(10, 10, 0, 1, false), "");
  EXPECT_EQ(ArrivalTimeMessage(25, 10, 0, 1, false), multiple);
  EXPECT_EQ(ArrivalTimeMessage(30, 10, 2, 1, false), "");
  EXPECT_EQ(ArrivalTimeMessage(1.5f, 0.5f, 0, 1, false), "");
  EXPECT_EQ(ArrivalTimeMessage(0, 10, 0, 0, false), positive);
  EXPECT_EQ(ArrivalTimeMessage(0, 10, 0, 0, true), "");  // guideline: no area, no rule
  EXPECT_EQ(ArrivalTimeMessage(0, 10, 0, 1, true), positive);
  EXPECT_EQ(ArrivalTimeMessage(15, 10, 1, 1, false), list);
  // Formula 1 only asks for a value from the list, so 40 passes although 7 does not divide it.
  EXPECT_EQ(ArrivalTimeMessage(40, 7, 1, 1, false), "");
  EXPECT_EQ(ArrivalTimeMessage(3, 10, 5, 1, false), "");
  EXPECT_EQ(AllowableDischargeMessage(-0.001f), "Qc≧0の範囲の数値を入力のこと");
  EXPECT_EQ(AllowableDischargeMessage(0), "");
}

}  // namespace
