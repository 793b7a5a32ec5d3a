#include "model/settings.h"

wxString& EnergyUnit() {
    static wxString unit = "kJ";
    return unit;
}

wxString& ProportionBasis() {
    static wxString basis = L"énergie";
    return basis;
}

int& IncrementStep() {
    static int step = 5;
    return step;
}

void ToggleEnergyUnit() {
    EnergyUnit() = EnergyUnit() != "kcal" ? "kcal" : "kJ";
}

void ToggleProportionBasis() {
    ProportionBasis() = ProportionBasis() != "masse" ? wxString("masse") : wxString(L"énergie");
}

bool UnitIsKilojoule() {
    return EnergyUnit() == "kJ";
}

bool BasisIsMass() {
    return ProportionBasis() == "masse";
}
