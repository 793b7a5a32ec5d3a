// Build-time tool: writes the program's window icon as PNG files of the desktop icon theme,
// OUTDIR/NxN/apps/repalo.png, enlarged pixel by pixel so that the small drawing stays sharp,
// and, when ICOFILE is given, the same sizes as one Windows icon file.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include "ui/pictures.h"

namespace {

void AppendLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// An icon file whose images are PNG data, as Windows reads them since Vista: a 6-byte header,
// a 16-byte entry per image (a width or height of 256 is written as 0), then the images.
bool WriteIconFile(const wxString& path, const std::vector<wxImage>& images) {
    std::vector<std::string> pngs;
    for (const wxImage& image : images) {
        wxMemoryOutputStream stream;
        if (!image.SaveFile(stream, wxBITMAP_TYPE_PNG))
            return false;
        std::string png(stream.GetLength(), '\0');
        stream.CopyTo(png.data(), png.size());
        pngs.push_back(png);
    }
    std::string bytes;
    AppendLittleEndian(bytes, 0, 2);
    AppendLittleEndian(bytes, 1, 2);
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(images.size()), 2);
    std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(images[i].GetWidth() % 256), 1);
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(images[i].GetHeight() % 256), 1);
        AppendLittleEndian(bytes, 0, 2);  // no palette, reserved
        AppendLittleEndian(bytes, 1, 2);  // planes
        AppendLittleEndian(bytes, 32, 2); // bits per pixel
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(pngs[i].size()), 4);
        AppendLittleEndian(bytes, offset, 4);
        offset += static_cast<std::uint32_t>(pngs[i].size());
    }
    for (const std::string& png : pngs)
        bytes += png;
    wxFileOutputStream file(path);
    return file.IsOk() && file.WriteAll(bytes.data(), bytes.size()) && file.Close();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUTDIR [ICOFILE]\n", argv[0]);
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
    std::vector<wxImage> iconImages;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const wxString dir = wxString::Format("%s/%dx%d/apps", outDir, size, size);
        if (!wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
            std::fprintf(stderr, "cannot create %s\n", static_cast<const char*>(dir.utf8_str()));
            return 1;
        }
        const wxImage scaled = icon.Scale(size, size, wxIMAGE_QUALITY_NEAREST);
        if (!scaled.SaveFile(dir + "/repalo.png", wxBITMAP_TYPE_PNG))
            return 1;
        iconImages.push_back(scaled);
    }
    if (argc == 3 && !WriteIconFile(wxString::FromUTF8(argv[2]), iconImages)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
