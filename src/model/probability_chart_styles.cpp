// The pens of the five method curves of the probability charts, in colour or in black.
#include <cmath>

#include "model/array_access.h"
#include "model/print_state.h"
#include "model/probability_rain_file.h"

namespace model {

vb::Array<vb::Integer, 1> RainProbLineWidth = Dimensioned<vb::Integer>(7);

namespace {
void SetStyles(const vb::Long (&colours)[5]) {
  for (long i = 1; i <= 5; ++i) {
    RainProbLineColour(i) = colours[i - 1];
    RainProbLineStyle(i) = static_cast<vb::Integer>(i - 1);
    RainProbLineWidth(i) = static_cast<vb::Integer>(std::nearbyint(PrintPenWidth));
  }
}
}  // namespace

void SetProbabilityChartColourStyles() { SetStyles({0, 10, 9, 12, 13}); }
void SetProbabilityChartMonochromeStyles() { SetStyles({0, 0, 0, 0, 0}); }

}  // namespace model
