/*
 * Converts a window's rectangle to and from the remembered WindowPlace, and checks a remembered
 * place against the displays now attached before applying it.
 */
#include "ui/window_places.h"

#include <wx/display.h>
#include <wx/window.h>

namespace {

bool FitsOnAScreen(const wxRect& rect) {
    for (unsigned screen = 0; screen < wxDisplay::GetCount(); ++screen)
        if (wxDisplay(screen).GetGeometry().Contains(rect))
            return true;
    return false;
}

} // namespace

WindowPlace PlaceOf(const wxWindow* window) {
    const wxRect rect = window->GetRect();
    return {rect.x, rect.y, rect.width, rect.height};
}

void RestorePlace(wxWindow* window, const std::optional<WindowPlace>& place) {
    if (!place)
        return;
    const wxRect rect(place->x, place->y, place->width, place->height);
    if (FitsOnAScreen(rect))
        window->SetSize(rect);
}
