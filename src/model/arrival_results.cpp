/*
 * Defines the globals that carry reach-based arrival-time results; the three reach tables share
 * kArrivalReaches as their size, so one index addresses the same reach in each.
 */
#include "model/arrival_results.h"

#include "model/record_io.h"
#include "model/tool_record_data.h"

namespace model {

vb::Single ArrivalFlowMinutes = 0;
vb::Double ArrivalTotalLength = 0;
vb::Array<vb::Double, 1> ArrivalReachSlope = record_io::Dimensioned<vb::Double>(kArrivalReaches);
vb::Array<vb::Double, 1> ArrivalReachKravenVelocity = record_io::Dimensioned<vb::Double>(kArrivalReaches);
vb::Array<vb::Single, 1> ArrivalReachTime = record_io::Dimensioned<vb::Single>(kArrivalReaches);
vb::Integer ArrivalResultCurrent = 0;

}  // namespace model
