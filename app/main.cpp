// Program entry point.
#include "app/repalo_app.h"

#ifdef __WXMSW__
// A Windows program without a console has nowhere to print its version.
wxIMPLEMENT_APP(ProjetdeBaseApp);
#else
#include <cstdio>

#include "app/desktop/command_line.h"

wxIMPLEMENT_APP_NO_MAIN(ProjetdeBaseApp);

// "--version" is answered before the toolkit starts: it needs no display, opens no window and
// touches no file.
int main(int argc, char** argv) {
    if (AsksForVersion(argc, argv)) {
        std::puts(VersionLine());
        return 0;
    }
    return wxEntry(argc, argv);
}
#endif
