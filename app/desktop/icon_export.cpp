// Build-time tool: writes the program's window icon as PNG files of the desktop icon theme,
// OUTDIR/NxN/apps/repalo.png, enlarged pixel by pixel so that the small drawing stays sharp.
#include <cstdio>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "ui/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
        return 2;
    }
    // No display: the icon is decoded into an image in memory, never drawn on screen.
    wxInitializer initializer(argc, argv);
    if (!initializer.IsOk()) {
        std::fprintf(stderr, "cannot initialise the toolkit\n");
        return 1;
    }
    wxImage::AddHandler(new wxPNGHandler);

    wxBitmap picture;
    picture.CopyFromIcon(WindowIcon());
    wxImage icon = picture.ConvertToImage();
    if (!icon.IsOk()) {
        std::fprintf(stderr, "cannot decode the window icon\n");
        return 1;
    }
    // Transparent pixels become a real alpha channel rather than a mask colour.
    icon.InitAlpha();

    const wxString outDir = wxString::FromUTF8(argv[1]);
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const wxString dir = wxString::Format("%s/%dx%d/apps", outDir, size, size);
        if (!wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
            std::fprintf(stderr, "cannot create %s\n", static_cast<const char*>(dir.utf8_str()));
            return 1;
        }
        const wxImage scaled = icon.Scale(size, size, wxIMAGE_QUALITY_NEAREST);
        if (!scaled.SaveFile(dir + "/repalo.png", wxBITMAP_TYPE_PNG))
            return 1;
    }
    return 0;
}
