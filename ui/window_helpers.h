// Helpers shared by every frame: background colour, initial geometry, font and the
// per-mille layout.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxWindow;

// The system colour wxSYS_COLOUR_ACTIVEBORDER, fetched once and kept for the run.
const wxColour& WindowBackgroundColour();

// The main window's initial place and size: (250, 50), 621 x 462.
const wxRect& MainWindowRect();

// Gives the window its own font at 8 points, inherited by the controls created afterwards.
void SetSmallFont(wxWindow* window);

// Moves and sizes control to a rectangle given in thousandths of reference's client size.
void PlacePerMille(int x, int y, int width, int height, const wxWindow* reference,
                   wxWindow* control);

// The common set-up of every frame: small font, background colour and window icon.
void PrepareFrame(wxWindow* frame);
