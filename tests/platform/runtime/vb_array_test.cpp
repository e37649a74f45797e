#include "platform/runtime/vb_array.h"

#include <gtest/gtest.h>

using vb::Array;

TEST(VbArray, ReDimClearsAndChecksBounds) {
  Array<float, 2> a;
  EXPECT_THROW(a(1, 1), vb::RuntimeError);
  a.ReDim(3, 4);
  EXPECT_EQ(a.UBound(1), 3);
  EXPECT_EQ(a.UBound(2), 4);
  a(3, 4) = 2.5f;
  EXPECT_FLOAT_EQ(a(3, 4), 2.5f);
  EXPECT_THROW(a(0, 1), vb::RuntimeError);
  EXPECT_THROW(a(4, 1), vb::RuntimeError);
  EXPECT_THROW(a(1, 5), vb::RuntimeError);
  a.ReDim(3, 4);
  EXPECT_EQ(a(3, 4), 0.0f);
}

TEST(VbArray, PreserveKeepsValuesOfTheLastDimension) {
  Array<int, 2> a;
  a.ReDim(2, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) a(i, j) = i * 10 + j;
  a.ReDimPreserve(5);
  EXPECT_EQ(a(2, 3), 23);
  EXPECT_EQ(a(1, 5), 0);
  a.ReDimPreserve(2);
  EXPECT_EQ(a(2, 2), 22);
  EXPECT_THROW(a(1, 3), vb::RuntimeError);
  try {
    a(3, 1);
    FAIL();
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.Number(), vb::ErrSubscript);
  }
}

TEST(VbArray, ExplicitLowerBounds) {
  Array<int, 1> a;
  a.ReDimBounds({vb::Bounds{0, 10}});
  a(0) = 7;
  EXPECT_EQ(a.LBound(), 0);
  EXPECT_EQ(a(0), 7);
  EXPECT_FALSE(a.Contains(11));
}
