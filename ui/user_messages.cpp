#include "ui/user_messages.h"

#include <wx/msgdlg.h>

#include "i18n/dictionary.h"

void ShowEmptyListMessage() {
    wxMessageBox("Liste vide", "Message", wxOK | wxCENTRE);
}

void ShowNameTakenMessage() {
    wxMessageBox(Translate(BuildDictionary(), L"Impossible! existe déjà!"), "Message",
                 wxOK | wxCENTRE);
}
