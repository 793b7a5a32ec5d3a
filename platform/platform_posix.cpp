// The POSIX side of the platform interface (Linux and the other Unix systems).
#include "platform/platform.h"

#include <clocale>
#include <cstring>
#include <libintl.h>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

namespace {

const char* GettextLanguage(Language language) {
    switch (language) {
    case English:
        return "en";
    case Spanish:
        return "es";
    case French:
        break;
    }
    return "fr";
}

bool IsPlainC(const char* locale) {
    return locale == nullptr || std::strcmp(locale, "C") == 0 || std::strcmp(locale, "POSIX") == 0;
}

} // namespace

// GTK's dialogs take their words from gettext, which follows LANGUAGE only while the messages
// locale is not plain "C": the user's own locale serves when the system has it, else C.UTF-8,
// which every glibc system has.
void UseSystemDialogLanguage(Language language) {
    wxSetEnv("LANGUAGE", GettextLanguage(language));
    if (IsPlainC(std::setlocale(LC_MESSAGES, "")))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    textdomain(textdomain(nullptr)); // forgets the texts already translated in another language
}

wxString UserLanguageName() {
    wxString lang;
    wxGetEnv("LANG", &lang);
    return lang;
}

wxString UserFilesDirectory() {
#ifdef __APPLE__
    return wxStandardPaths::Get().GetUserDataDir(); // ~/Library/Application Support/repalo
#else
    wxString base;
    if (!wxGetEnv("XDG_DATA_HOME", &base) || !wxIsAbsolutePath(base))
        base = wxGetHomeDir() + "/.local/share";
    return base + "/repalo";
#endif
}

bool CanHoldUserFiles(const wxString& dir) {
    return wxFileName::IsDirWritable(dir);
}

wxString UserSettingsPath() {
    auto& paths = static_cast<wxStandardPaths&>(wxStandardPaths::Get());
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return paths.GetUserConfigDir() + "/repalo/repalo.conf";
}
