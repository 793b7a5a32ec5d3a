#include "i18n/relabel_window_tree.h"

#include <wx/frame.h>
#include <wx/textentry.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include "i18n/dictionary.h"

namespace {

void Relabel(const Dictionary& dictionary, wxWindow* window) {
    if (auto* frame = dynamic_cast<wxFrame*>(window))
        frame->SetTitle(TranslateAny(dictionary, frame->GetTitle()));
    // A text entry's label is its contents on some systems (Windows): what the user typed or
    // chose is no text to translate.
    else if (dynamic_cast<wxTextEntry*>(window) == nullptr)
        window->SetLabel(TranslateAny(dictionary, window->GetLabel()));
    if (const wxToolTip* tip = window->GetToolTip())
        window->SetToolTip(TranslateAny(dictionary, tip->GetTip()));
    const wxWindowList children = window->GetChildren();
    for (wxWindow* child : children)
        Relabel(dictionary, child);
}

} // namespace

void RelabelWindowTree(wxWindow* window) {
    Relabel(BuildDictionary(), window);
}
