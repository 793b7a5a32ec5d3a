// The two process-wide settings: the energy unit and the basis of the nutrient shares.
#pragma once

#include <wx/string.h>

// "kJ" (initial) or "kcal".
wxString& EnergyUnit();
// "énergie" (initial) or "masse".
wxString& ProportionBasis();

// Grams added or removed by one "+" or "-" step of the meal: 5 (initial), 10 or 50.
int& IncrementStep();

void ToggleEnergyUnit();
void ToggleProportionBasis();

bool UnitIsKilojoule();
bool BasisIsMass();
