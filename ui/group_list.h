// The food group lists of the balance window and the food editor.
#pragma once

class wxComboBox;

// Fills combo with the eight group names (codes 0 to 7) in the current language unless it
// already holds them; returns whether it was refilled (its selection is then to be set).
bool RefillGroupList(wxComboBox* combo);
