// Whole-file reading and all-or-nothing replacement of a file's bytes.
#include "files/file_bytes.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>

bool ReadWholeFile(const wxString& path, std::string& bytes) {
    // A directory opens like a file here but has no bytes to read.
    if (wxDirExists(path)) {
        wxLogError("Can't open file '%s': it is a directory.", path);
        return false;
    }
    wxFile file;
    if (!file.Open(path))
        return false;
    const wxFileOffset length = file.Length();
    if (length == wxInvalidOffset)
        return false;
    bytes.resize(static_cast<std::size_t>(length));
    if (length == 0)
        return true;
    const ssize_t read = file.Read(bytes.data(), bytes.size());
    if (read == wxInvalidOffset)
        return false;
    if (static_cast<std::size_t>(read) != bytes.size()) {
        wxLogError("Can't read all of file '%s'.", path);
        return false;
    }
    return true;
}

bool ReplaceFileContents(const wxString& path, const std::string& bytes) {
    wxTempFile file;
    // Flushing before the rename keeps a crash from leaving the name on unwritten data.
    if (!file.Open(path) || !file.Write(bytes.data(), bytes.size()) || !file.Flush()) {
        // The toolkit's own messages for these failures do not name the file.
        wxLogError("Can't write file '%s'.", path);
        if (file.IsOpened())
            file.Discard();
        return false;
    }
    if (file.Commit())
        return true;
    // Commit removes the old file before renaming the new one over it: once the old file is
    // gone, the temporary file holds the only copy and stays.
    if (wxFileExists(path))
        file.Discard();
    return false;
}
