#pragma once
// Numbers that test the decimal forms: zeros of both signs, exact binary and decimal halves at
// every shown place, carries into a new digit, the thresholds of the exponent form, the extremes
// of a Double, halves just past the 15th and 7th digit, and a reproducible spread of both signs
// over twenty-five decades.
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

inline std::vector<double> NumberSamples() {
  std::vector<double> v = {0.0,     -0.0,     0.5,      -0.5,      1.005,     2.675,    -2.675,   0.125,
                           0.285,   999.5,    9.9995,   99.95,     999999.5,  0.0005,   0.0015,   0.00049,
                           1e-20,   1e-5,     9.9e-5,   1.5e-7,    1e-4,      0.1,      1.0 / 3,  2.0 / 3,
                           1e15,    1e16,     1.5e15,   9.99999999999999e14, 999999999999999.9, 123456789012345.0,
                           1e22,    1e40,     -1e100,   1e-100,    5e-324,    std::numeric_limits<double>::max(),
                           4.35,    1234567.891, -1234567.891, 100000000000000.5, 0.045, 1.45, 8.345, 1e7, 9999999.5};
  for (int i = -40; i <= 40; ++i) v.push_back(i / 8.0);
  // Halves just past the 15th and the 7th significant digit, with their neighbours.
  for (int j = -8; j <= 12; ++j) {
    for (double digits : {123456789012345.5, 999999999999999.5, 100000000000000.5, 1234567.5, 9999999.5, 1000000.5}) {
      const double x = digits * std::pow(10.0, j - (digits > 1e10 ? 15 : 7));
      for (double y : {std::nextafter(x, 0.0), x, std::nextafter(x, 1e300)}) {
        v.push_back(y);
        v.push_back(-y);
      }
    }
  }
  std::uint64_t seed = 0x9E3779B97F4A7C15u;
  auto next = [&seed] {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return seed >> 11;
  };
  for (int d = 0; d <= 8; ++d) {
    for (int k = 0; k < 40; ++k) {
      const double n = static_cast<double>(next() % 100000);
      v.push_back((n + 0.5) / std::pow(10.0, d));
      v.push_back(-(n + 0.5) / std::pow(10.0, d));
    }
  }
  for (int k = 0; k < 3000; ++k) {
    const double mantissa = static_cast<double>(next()) / static_cast<double>(std::uint64_t{1} << 53);
    const int decade = static_cast<int>(next() % 25) - 8;
    const double x = mantissa * std::pow(10.0, decade);
    v.push_back(k % 2 == 0 ? x : -x);
  }
  return v;
}
