// A window's place and size as the program remembers them between runs.
#pragma once

#include <optional>

#include "model/user_settings.h"

class wxWindow;

WindowPlace PlaceOf(const wxWindow* window);

// Moves and sizes window to place, only when place lies whole on one of the screens now
// attached: a place remembered from a screen since removed is ignored.
void RestorePlace(wxWindow* window, const std::optional<WindowPlace>& place);
