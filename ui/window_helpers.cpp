/*
 * Supplies the common look of the program's frames: a system colour fetched once, a fixed starting
 * rectangle, an 8-point font, and a layout that sizes controls in thousandths of a reference
 * window's client area. PrepareFrame applies the font, colour and icon in one call.
 */
#include "ui/window_helpers.h"

#include <cmath>

#include <wx/settings.h>
#include <wx/toplevel.h>

#include "ui/pictures.h"

const wxColour& WindowBackgroundColour() {
    static const wxColour colour = wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVEBORDER);
    return colour;
}

const wxRect& MainWindowRect() {
    static const wxRect rect(250, 50, 621, 462);
    return rect;
}

void SetSmallFont(wxWindow* window) {
    wxFont font = window->GetFont();
    font.SetPointSize(8);
    window->SetFont(font);
}

void PlacePerMille(int x, int y, int width, int height, const wxWindow* reference,
                   wxWindow* control) {
    const wxSize client = reference->GetClientSize();
    const float w = client.x / 1000.0f;
    const float h = client.y / 1000.0f;
    const float scaledWidth = width * w;
    const float scaledHeight = height * h;
    // The position truncates through integer division while the size rounds, so with a client
    // width of 600, x = 250 gives 150 and width = 333 gives 199.8, rounded to 200.
    control->SetSize(x * client.x / 1000, y * client.y / 1000,
                     static_cast<int>(std::lround(scaledWidth)),
                     static_cast<int>(std::lround(scaledHeight)), wxSIZE_AUTO);
}

void PrepareFrame(wxWindow* frame) {
    SetSmallFont(frame);
    frame->SetBackgroundColour(WindowBackgroundColour());
    // Only top-level windows take an icon; other windows get just the font and colour.
    if (auto* topLevel = dynamic_cast<wxTopLevelWindow*>(frame))
        topLevel->SetIcon(WindowIcon());
}
