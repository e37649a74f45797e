#pragma once
// Design infiltration of the infiltration facilities of the infiltration guideline at a head H
// above the facility's sill (m3/s). At H = D the worked calculation goes to
// PondInfiltrationFormulaText of the facility.
#include <string>

#include "engine/outlet_discharge.h"

namespace engine {

// Core forms on a facility record; text receives the worked calculation when H = D.
Single InfiltrationPondCore(const OutletRecord& f, Single h, std::string* text);
Single TrenchCore(const OutletRecord& f, Single h, std::string* text);
Single CylindricalMasuCore(const OutletRecord& f, Single h, std::string* text);
Single RectangularMasuCore(const OutletRecord& f, Single h, std::string* text);
Single LargeFacilityCore(const OutletRecord& f, Single h, std::string* text);

// By type code 5, 9, 10, 11 or 12; 0 for any other type.
Single DesignInfiltrationByType(const OutletRecord& f, Single h, std::string* text);

// The procedures as the routing calls them: facility j, case k of the current pond.
Single ComputeInfiltrationPondDesignInfiltration(Integer facility, Integer caseNo, Single h);
Single ComputeTrenchDesignInfiltration(Integer facility, Integer caseNo, Single h);
Single ComputeCylindricalMasuDesignInfiltration(Integer facility, Integer caseNo, Single h);
Single ComputeRectangularMasuDesignInfiltration(Integer facility, Integer caseNo, Single h);
Single ComputeLargeFacilityDesignInfiltration(Integer facility, Integer caseNo, Single h);

// Number text for the worked calculations ("#0.0###", "0.000", "####0.000000", ...).
std::string FormatInfilNumber(double value, const char* mask);

}  // namespace engine
