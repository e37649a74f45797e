#include "model/spillway_table.h"

#include "model/record_io.h"

namespace model {

vb::Array<vb::Single, 1> SpillwayTableLength = record_io::Dimensioned<vb::Single>(kSpillwayTableRows);
vb::Array<vb::Single, 1> SpillwayTableHead = record_io::Dimensioned<vb::Single>(kSpillwayTableRows);
vb::Single SpillwayRequiredLength = 0;
vb::Single SpillwayHead = 0;
vb::Integer SpillwayTableFirstRow = 1, SpillwayTableLastRow = 1;
vb::Array<vb::Single, 1> SpillwayTableFlowTerm = record_io::Dimensioned<vb::Single>(kSpillwayTableRows);
vb::Array<vb::Single, 1> SpillwayTableMargin = record_io::Dimensioned<vb::Single>(kSpillwayTableRows);
vb::Double SpillwayIntensity = 0, SpillwayDesignIntensity = 0, SpillwayFlow = 0, SpillwayDesignFlow = 0;
vb::Integer CalcDone = 0;

}  // namespace model
