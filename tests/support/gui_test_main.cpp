// Test main for the tests on real windows: owns the application object, runs the tests
// inside its event loop and turns a toolkit assertion into a test failure.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>

#include "support/gui_test_support.h"

namespace {

class GuiTestApp : public wxApp {
public:
    bool OnInit() override {
        SetAppName("repalo");
        SetExitOnFrameDelete(false);
        // Here rather than before the toolkit starts, which installs its own log target.
        InstallTestLogAndDialogHooks();
        return true;
    }

    int OnRun() override {
        CallAfter([this] {
            m_result = RUN_ALL_TESTS();
            ExitMainLoop();
        });
        wxApp::OnRun();
        return m_result;
    }

private:
    int m_result = 1;
};

void FailOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message) {
    ADD_FAILURE() << "toolkit assertion at " << file << ":" << line << " in " << function << ": "
                  << condition << " " << message;
}

} // namespace

wxIMPLEMENT_APP_NO_MAIN(GuiTestApp);

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    wxSetAssertHandler(FailOnAssert);
    return wxEntry(argc, argv);
}
