// Retranslates the titles, labels and tooltips of a window and all its descendants.
#pragma once

class wxWindow;

void RelabelWindowTree(wxWindow* window);
