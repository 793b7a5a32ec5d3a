// Program entry point.
#include "app/repalo_app.h"

wxIMPLEMENT_APP(ProjetdeBaseApp);
