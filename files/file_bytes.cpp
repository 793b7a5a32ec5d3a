// Whole-file reading and all-or-nothing replacement of a file's bytes.
#include "files/file_bytes.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#ifdef __UNIX__
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#endif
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

namespace {

// Gives the new file the permissions of the file it replaces, or those of a newly created
// file (the temporary file is created readable by its owner only).
void SetReplacementPermissions(const wxString& temporary, const wxString& path) {
#ifdef __UNIX__
    wxStructStat old;
    if (wxStat(path, &old) == 0) {
        wxFileName(temporary).SetPermissions(old.st_mode & 07777);
        return;
    }
    const mode_t mask = umask(0);
    umask(mask);
    wxFileName(temporary).SetPermissions(wxS_DEFAULT & ~mask);
#else
    wxUnusedVar(temporary);
    wxUnusedVar(path);
#endif
}

// The file that path finally names: a symbolic link is followed, link after link, to the path
// it points at, which need not exist yet (a dangling link names the file to create). Replacing
// that file, not the link, keeps the link and writes where it leads. False after too many
// links, as in a loop.
bool ResolveLinks(const wxString& path, wxString& target) {
#ifdef __UNIX__
    namespace fs = std::filesystem;
    constexpr int maximumLinks = 40; // as the kernel allows in one path
    fs::path current(path.fn_str().data());
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) {
            target = wxString(current.c_str(), *wxConvFileName);
            return true;
        }
        const fs::path next = fs::read_symlink(current, error);
        if (error || links == maximumLinks) {
            wxLogError("Can't write file '%s': its symbolic links can't be followed.", path);
            return false;
        }
        // A relative link is relative to the folder that holds it; the kernel resolves any
        // ".." in it, so the path is joined, not simplified.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
#else
    target = path;
    return true;
#endif
}

// Renaming over a file needs only a writable directory: a file that exists but may not be
// written is not replaced either. Opening it for appending changes nothing in it.
bool MayOverwrite(const wxString& path) {
    if (!wxFileExists(path))
        return true;
    wxLogNull quiet;
    wxFile file;
    return file.Open(path, wxFile::write_append);
}

} // namespace

bool ReplaceFileContents(const wxString& path, const std::string& bytes) {
    wxString target;
    if (!ResolveLinks(path, target))
        return false;
    // The bytes go to a new file beside the target, flushed to disk, which is then renamed over
    // the target: the rename replaces the old file in one step, so that at every moment the
    // name holds either the old file or the whole new one.
    const wxString temporary =
        MayOverwrite(target) ? wxFileName::CreateTempFileName(target + ".") : wxString();
    wxFile file;
    const bool written = !temporary.empty() && file.Open(temporary, wxFile::write) &&
                         file.Write(bytes.data(), bytes.size()) == bytes.size() && file.Flush() &&
                         file.Close();
    if (written) {
        SetReplacementPermissions(temporary, target);
        if (wxRenameFile(temporary, target, true))
            return true;
    }
    // The toolkit's own messages for these failures do not all name the file.
    wxLogError("Can't write file '%s'.", path);
    if (!temporary.empty() && wxFileExists(temporary))
        wxRemoveFile(temporary);
    return false;
}
