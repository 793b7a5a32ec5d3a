// The toolkit's floor for start-up figures: a program that only opens an empty frame of the
// main window's place and size.
#include <wx/app.h>
#include <wx/frame.h>

namespace {

class EmptyFrameApp : public wxApp {
public:
    bool OnInit() override {
        auto* frame =
            new wxFrame(nullptr, wxID_ANY, "Empty frame", wxPoint(250, 50), wxSize(621, 462));
        frame->Show(true);
        return true;
    }
};

} // namespace

wxIMPLEMENT_APP(EmptyFrameApp);
