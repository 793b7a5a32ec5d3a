// The two process-wide settings: the energy unit and the basis of the nutrient shares.
#pragma once

#include <wx/string.h>

// "kJ" (initial) or "kcal".
wxString& EnergyUnit();
// "énergie" (initial) or "masse".
wxString& ProportionBasis();

void ToggleEnergyUnit();
void ToggleProportionBasis();

bool UnitIsKilojoule();
bool BasisIsMass();
