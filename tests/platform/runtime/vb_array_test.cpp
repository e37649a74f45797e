/*
 * Checks vb::Array from its undimensioned state through ReDim, ReDimPreserve, SetLayout, Clear and
 * Erase, then the two free functions that zero a run of doubles. Most tests write values that
 * encode their own subscripts, change the shape, and read back, so a misplaced element shows as a
 * wrong number. Failures are checked by number: ErrorOf runs a lambda and yields the error it
 * raised, which separates a bad subscript from an overflow or a lack of memory.
 */
#include "platform/runtime/vb_array.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include "platform/runtime/error_of.h"

using vb::Array;

TEST(VbArray, ReDimClearsAndChecksBounds) {
  Array<float, 2> a;
  EXPECT_THROW(a(1, 1), vb::RuntimeError);
  // ReDim takes upper bounds, and the lower ones are 1, so this makes 3 by 4 elements.
  a.ReDim(3, 4);
  EXPECT_EQ(a.UBound(1), 3);
  EXPECT_EQ(a.UBound(2), 4);
  a(3, 4) = 2.5f;
  EXPECT_FLOAT_EQ(a(3, 4), 2.5f);
  EXPECT_THROW(a(0, 1), vb::RuntimeError);
  // Each subscript has to be checked against its own dimension, because a check of the final
  // offset misses some. With the first index fastest (4, 1) would fall on offset 3, the place of
  // (1, 2); with the last index fastest (1, 5) would fall on offset 4, the place of (2, 1).
  EXPECT_THROW(a(4, 1), vb::RuntimeError);
  EXPECT_THROW(a(1, 5), vb::RuntimeError);
  // The same bounds again must still clear: the 2.5 written above may not survive.
  a.ReDim(3, 4);
  EXPECT_EQ(a(3, 4), 0.0f);
}

TEST(VbArray, PreserveKeepsValuesOfTheLastDimension) {
  Array<int, 2> a;
  a.ReDim(2, 3);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) a(i, j) = i * 10 + j;
  // The one argument is the new upper bound of the last dimension; the first stays 2, so 2 by 3
  // becomes 2 by 5 and the added elements are zero.
  a.ReDimPreserve(5);
  EXPECT_EQ(a(2, 3), 23);
  EXPECT_EQ(a(1, 5), 0);
  a.ReDimPreserve(2);
  EXPECT_EQ(a(2, 2), 22);
  EXPECT_THROW(a(1, 3), vb::RuntimeError);
  try {
    a(3, 1);
    // Reached only when nothing was raised. The handler then checks the error number, which
    // EXPECT_THROW can't do.
    FAIL();
  } catch (const vb::RuntimeError& e) {
    EXPECT_EQ(e.Number(), vb::ErrSubscript);
  }
}

TEST(VbArray, ExplicitLowerBounds) {
  Array<int, 1> a;
  // A Bounds pair is lower then upper, both included, so 0 to 10 holds eleven elements.
  a.ReDimBounds({vb::Bounds{0, 10}});
  a(0) = 7;
  EXPECT_EQ(a.LBound(), 0);
  EXPECT_EQ(a(0), 7);
  // Contains answers for a subscript out of range instead of raising.
  EXPECT_FALSE(a.Contains(11));
}


// Every rank from one to five: bounds, column-major layout, clearing and subscript checks.
TEST(VbArray, OneToFiveDimensions) {
  Array<int, 1> a1;
  Array<int, 3> a3;
  Array<int, 4> a4;
  Array<double, 5> a5;
  a1.ReDim(4);
  a3.ReDim(2, 3, 4);
  a4.ReDim(2, 2, 2, 2);
  a5.ReDim(10, 10, 3, 2, 1000);
  EXPECT_EQ(a1.Size(), 4u);
  EXPECT_EQ(a3.Size(), 24u);
  EXPECT_EQ(a4.Size(), 16u);
  EXPECT_EQ(a5.Size(), 600000u);
  a5(10, 10, 3, 2, 1000) = 1.5;
  a5(1, 1, 1, 1, 1) = 2.5;
  EXPECT_EQ(a5(10, 10, 3, 2, 1000), 1.5);
  EXPECT_EQ(a5.UBound(5), 1000);
  EXPECT_EQ(a5.LBound(3), 1);
  EXPECT_EQ(ErrorOf([&] { a5(1, 1, 1, 1, 1001); }), vb::ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { a5(1, 1, 4, 1, 1); }), vb::ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { a4(2, 2, 2, 3); }), vb::ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { a3(0, 1, 1); }), vb::ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { a1(5); }), vb::ErrSubscript);
  // Dimensions are numbered from 1, so for rank five both 6 and 0 are refused.
  EXPECT_EQ(ErrorOf([&] { a5.UBound(6); }), vb::ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { a5.UBound(0); }), vb::ErrSubscript);
  // Distinct elements are distinct storage.
  int n = 0;
  // All 24 numbers are written before the first is read back, so two subscripts that shared a
  // place would leave the later number in both.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 4; ++k) a3(i, j, k) = ++n;
  n = 0;
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(a3(i, j, k), ++n);
  a5.ReDim(10, 10, 3, 2, 1000);
  EXPECT_EQ(a5(1, 1, 1, 1, 1), 0.0);
}

TEST(VbArray, PreserveGrowsAndShrinksTheLastDimensionOfEveryRank) {
  Array<int, 4> a;
  a.ReDim(2, 2, 2, 3);
  for (int l = 1; l <= 3; ++l) a(2, 1, 2, l) = 100 + l;
  a.ReDimPreserve(6);
  EXPECT_EQ(a.UBound(4), 6);
  EXPECT_EQ(a(2, 1, 2, 3), 103);
  EXPECT_EQ(a(2, 1, 2, 6), 0);
  a.ReDimPreserve(1);
  EXPECT_EQ(a(2, 1, 2, 1), 101);
  EXPECT_EQ(ErrorOf([&] { a(2, 1, 2, 2); }), vb::ErrSubscript);
  a.ReDimPreserve(0);  // no element left, still dimensioned
  EXPECT_EQ(a.Size(), 0u);
  EXPECT_TRUE(a.IsDimensioned());
  EXPECT_EQ(ErrorOf([&] { a(1, 1, 1, 1); }), vb::ErrSubscript);
  // Growing again from no elements uses the first three dimensions, still 2 each, and gives 16
  // zeros; the earlier 101 must not come back.
  a.ReDimPreserve(2);
  EXPECT_EQ(a(2, 2, 2, 2), 0);

  // For strings the cleared value is the empty string, and kept elements must carry their text
  // over.
  Array<vb::String, 1> s;
  s.ReDim(2);
  s(2) = "池";
  s.ReDimPreserve(3);
  EXPECT_EQ(s(2), "池");
  EXPECT_EQ(s(3), "");
  // An array without bounds has no other dimensions to preserve, so this raises and doesn't
  // dimension it.
  Array<int, 2> never;
  EXPECT_EQ(ErrorOf([&] { never.ReDimPreserve(3); }), vb::ErrSubscript);
}

// The two layouts differ only in where the elements lie: every value stays at its subscripts through
// a change of layout, a ReDim Preserve that grows or shrinks the last dimension and a copy, and
// Stride and Address agree with the storage.
TEST(VbArray, EitherLayoutKeepsEveryValueAtItsSubscripts) {
  // Gives each subscript its own decimal digits, so (2, 3, 2, 5) becomes 2030205 and no two
  // elements share a value.
  const auto value = [](long i, long j, long k, long t) { return static_cast<double>(i * 1000000 + j * 10000 + k * 100 + t); };
  // Reads every element up to steps in the last dimension: those up to filled must hold their
  // value, the later ones zero. So (a, 9, 5) means five kept and four new.
  const auto matches = [&](const Array<double, 4>& a, long steps, long filled) {
    for (long i = 1; i <= 2; ++i)
      for (long j = 1; j <= 3; ++j)
        for (long k = 1; k <= 2; ++k)
          for (long t = 1; t <= steps; ++t)
            if (a(i, j, k, t) != (t <= filled ? value(i, j, k, t) : 0.0)) return false;
    return true;
  };
  for (const vb::Layout layout : {vb::Layout::FirstIndexFastest, vb::Layout::LastIndexFastest}) {
    SCOPED_TRACE(layout == vb::Layout::FirstIndexFastest ? "first index fastest" : "last index fastest");
    Array<double, 4> a(layout);
    a.ReDim(2, 3, 2, 5);
    for (long i = 1; i <= 2; ++i)
      for (long j = 1; j <= 3; ++j)
        for (long k = 1; k <= 2; ++k)
          for (long t = 1; t <= 5; ++t) a(i, j, k, t) = value(i, j, k, t);
    EXPECT_TRUE(matches(a, 5, 5));
    // One step along dimension d must move the address by Stride(d). For packed 2 by 3 by 2 by 5
    // elements the strides are 1, 2, 6, 12 with the first index fastest and 30, 10, 5, 1 with the
    // last.
    for (int d = 1; d <= 4; ++d) {
      const long at[4] = {1, 1, 1, 1};
      long next[4] = {1, 1, 1, 1};
      next[d - 1] = 2;
      EXPECT_EQ(a.Address(next[0], next[1], next[2], next[3]) - a.Address(at[0], at[1], at[2], at[3]),
                static_cast<std::ptrdiff_t>(a.Stride(d)));
    }
    EXPECT_EQ(a.Stride(layout == vb::Layout::LastIndexFastest ? 4 : 1), 1u);
    // With the last index fastest this growth has to move elements: (1, 1, 2, 1) goes from offset
    // 5 to offset 9. With the first index fastest the old elements keep their offsets.
    a.ReDimPreserve(9);
    EXPECT_TRUE(matches(a, 9, 5));
    a.ReDimPreserve(3);
    EXPECT_TRUE(matches(a, 3, 3));
    EXPECT_EQ(ErrorOf([&] { a(1, 1, 1, 4); }), vb::ErrSubscript);
    const Array<double, 4> copy = a;
    EXPECT_EQ(copy.GetLayout(), layout);
    EXPECT_TRUE(matches(copy, 3, 3));
    // the other layout and back: the values never move from their subscripts
    const vb::Layout other = layout == vb::Layout::FirstIndexFastest ? vb::Layout::LastIndexFastest : vb::Layout::FirstIndexFastest;
    a.SetLayout(other);
    EXPECT_TRUE(matches(a, 3, 3));
    a.SetLayout(layout);
    EXPECT_TRUE(matches(a, 3, 3));
    // Compares the stored elements themselves, which reading by subscript can't do: going to the
    // other layout and back must restore the same order.
    EXPECT_EQ(a.Elements(), copy.Elements());
    a.ReDim(2, 3, 2, 4);
    EXPECT_EQ(a.GetLayout(), layout);
    EXPECT_TRUE(matches(a, 4, 0));
    a.ReDimPreserve(0);
    EXPECT_EQ(a.Size(), 0u);
    a.ReDimPreserve(2);
    EXPECT_TRUE(matches(a, 2, 0));
  }
}

TEST(VbArray, SinglesAsBoundsAndSubscriptsRoundHalvesToEven) {
  Array<int, 1> a;
  a.ReDim(2.5f);  // 2
  EXPECT_EQ(a.UBound(), 2);
  a.ReDim(3.5);  // 4
  EXPECT_EQ(a.UBound(), 4);
  a(1.4f) = 7;
  EXPECT_EQ(a(1), 7);
  a(2.5) = 8;  // element 2
  EXPECT_EQ(a(2), 8);
  EXPECT_EQ(ErrorOf([&] { a(4.6); }), vb::ErrSubscript);
  EXPECT_EQ(ErrorOf([&] { a(0.4f); }), vb::ErrSubscript);
  // The subscript is converted before it is compared with the bounds, so a number too large for
  // the conversion, or NaN, is an overflow and not a bad subscript.
  EXPECT_EQ(ErrorOf([&] { a(1e20); }), vb::ErrOverflow);
  EXPECT_EQ(ErrorOf([&] { a(std::nan("")); }), vb::ErrOverflow);
  a.ReDimPreserve(5.5f);
  EXPECT_EQ(a.UBound(), 6);
}

TEST(VbArray, ImpossibleSizesRaiseOutOfMemoryAndKeepTheArray) {
  Array<int, 2> a;
  a.ReDim(2, 2);
  a(2, 2) = 5;
  EXPECT_EQ(ErrorOf([&] { a.ReDim(100000, 100000); }), vb::ErrOutOfMemory);
  EXPECT_EQ(ErrorOf([&] { a.ReDimPreserve(2000000000); }), vb::ErrOutOfMemory);
  // This range counts 4294967296 elements, one more than 32 bits can hold, so a count kept in 32
  // bits would wrap to 0 and look like an empty array. The lower bound is written as a subtraction
  // because 2147483648 doesn't fit a 32-bit long.
  EXPECT_EQ(ErrorOf([&] { a.ReDimBounds({vb::Bounds{-2147483647L - 1, 2147483647L}, vb::Bounds{1, 1}}); }),
            vb::ErrOutOfMemory);
  // The three failed calls must leave bounds and values as they were.
  EXPECT_EQ(a(2, 2), 5);
  EXPECT_EQ(a.UBound(2), 2);
}

TEST(VbArray, EraseClearAndEmptyDimensions) {
  Array<int, 2> a;
  EXPECT_FALSE(a.IsDimensioned());
  EXPECT_EQ(ErrorOf([&] { a.UBound(1); }), vb::ErrSubscript);
  a.ReDim(0, 3);  // an empty first dimension: nothing can be addressed
  EXPECT_EQ(a.Size(), 0u);
  EXPECT_EQ(a.UBound(1), 0);
  EXPECT_FALSE(a.Contains(1, 1));
  EXPECT_EQ(ErrorOf([&] { a(1, 1); }), vb::ErrSubscript);
  a.ReDim(2, 2);
  a(1, 2) = 4;
  // Clear zeroes the elements and keeps the bounds, while Erase below drops the bounds too.
  a.Clear();
  EXPECT_EQ(a(1, 2), 0);
  EXPECT_EQ(a.UBound(2), 2);
  a.Erase();
  EXPECT_FALSE(a.IsDimensioned());
  EXPECT_EQ(ErrorOf([&] { a(1, 1); }), vb::ErrSubscript);
  a.ReDimBounds({vb::Bounds{-1, 1}, vb::Bounds{0, 0}});
  a(-1, 0) = 3;
  EXPECT_EQ(a(-1, 0), 3);
  EXPECT_TRUE(a.Contains(1, 0));
  EXPECT_FALSE(a.Contains(2, 0));
}

// The uncached clear writes its zeros in pairs from an aligned start, the released one gives back
// the whole pages among its elements: every start and length around a pair or a page clears
// exactly its own elements, -0 included, and the pages given back read and write as before.
TEST(VbArray, UncachedAndReleasedClearsClearExactlyTheirElements) {
  const std::size_t page = 4096 / sizeof(double);
  std::vector<double> buffer(5 * page);
  // No element starts as +0: even places hold -0 and odd ones a positive number, so a missed
  // element and one cleared by mistake both show.
  auto before = [](std::size_t i) { return i % 2 == 0 ? -0.0 : 1.5 + static_cast<double>(i); };
  // Starts and lengths count doubles, 512 to a page of 4096 bytes. The furthest run ends at 513 +
  // 1536 = 2049, inside the 2560 of the buffer.
  const std::size_t starts[] = {0, 1, 2, 3, page - 1, page, page + 1};
  const std::size_t lengths[] = {0, 1, 2, 3, 8, page - 1, page, page + 1, 2 * page + 3, 3 * page};
  for (auto clear : {vb::ClearUncached, vb::ClearReleased}) {
    for (std::size_t from : starts) {
      for (std::size_t n : lengths) {
        for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = before(i);
        clear(buffer.data() + from, n);
        for (std::size_t i = 0; i < buffer.size(); ++i) {
          const bool cleared = i >= from && i < from + n;
          // The sign bit is checked apart because -0.0 == 0.0 holds, so the comparison below would
          // accept an even place left uncleared.
          ASSERT_EQ(std::signbit(buffer[i]), cleared ? false : std::signbit(before(i))) << from << " " << n << " " << i;
          ASSERT_EQ(buffer[i], cleared ? 0.0 : before(i)) << from << " " << n << " " << i;
        }
        buffer[from] = 7;  // written again after its page went back
        EXPECT_EQ(buffer[from], 7);
      }
    }
  }
}
