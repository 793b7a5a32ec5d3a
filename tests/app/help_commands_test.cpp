// The help book and the disclaimer picture of the current language.
#include <algorithm>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filefn.h>

#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/splash.h>

#include "app/main_frame.h"
#include "support/gui_test_support.h"

namespace {

class HelpCommandsTest : public MainFrameTest {
protected:
    void Command(void (MainFrame::*handler)(wxCommandEvent&)) {
        wxCommandEvent event;
        MainFrame* frame = m_frame;
        (frame->*handler)(event);
    }

    void TearDown() override {
        for (wxWindow* window : wxTopLevelWindows) {
            if (dynamic_cast<wxSplashScreen*>(window) || window == m_frame->m_help->GetFrame())
                window->Destroy();
        }
        MainFrameTest::TearDown();
    }

    static wxSplashScreen* ShownSplash() {
        for (wxWindow* window : wxTopLevelWindows) {
            if (auto* splash = dynamic_cast<wxSplashScreen*>(window))
                return splash;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(HelpCommandsTest, HelpOpensOnTheBookOfTheCurrentLanguage) {
    const struct {
        void (MainFrame::*language)(wxCommandEvent&);
        const char* book;
    } cases[] = {{&MainFrame::OnSpanish, "repaloesphlp"},
                 {&MainFrame::OnEnglish, "repaloenghlp"},
                 {&MainFrame::OnFrench, "repalofrahlp"}};
    for (const auto& c : cases) {
        Command(c.language);
        Command(&MainFrame::OnHelp);
        wxHtmlHelpWindow* help = m_frame->m_help->GetHelpWindow();
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(WaitFor([help, &c] {
            return help->GetHtmlWindow()->GetOpenedPage().Contains(c.book);
        })) << c.book
            << ": " << help->GetHtmlWindow()->GetOpenedPage();
    }
    EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(HelpCommandsTest, DisclaimerShowsThePictureOfTheCurrentLanguage) {
    const struct {
        void (MainFrame::*language)(wxCommandEvent&);
        const char* picture;
    } cases[] = {{&MainFrame::OnEnglish, "DisclaimimageEng.png"},
                 {&MainFrame::OnSpanish, "DisclaimimageEsp.png"},
                 {&MainFrame::OnFrench, "DisclaimimageFra.png"}};
    for (const auto& c : cases) {
        Command(c.language);
        Command(&MainFrame::OnDisclaimer);
        wxSplashScreen* splash = ShownSplash();
        ASSERT_NE(splash, nullptr) << c.picture;
        const wxImage shown = splash->GetSplashWindow()->GetBitmap().ConvertToImage();
        const wxImage expected(m_prefix.DataDir() + "/" + c.picture, wxBITMAP_TYPE_PNG);
        ASSERT_TRUE(expected.IsOk());
        ASSERT_EQ(shown.GetSize(), expected.GetSize());
        EXPECT_TRUE(std::equal(shown.GetData(),
                               shown.GetData() + 3 * shown.GetWidth() * shown.GetHeight(),
                               expected.GetData()))
            << c.picture;
        splash->Destroy();
        wxTheApp->Yield(true);
    }
}

TEST_F(HelpCommandsTest, MissingDisclaimerPictureShowsNothing) {
    wxRemoveFile(m_prefix.DataDir() + "/DisclaimimageFra.png");
    Command(&MainFrame::OnDisclaimer);
    EXPECT_EQ(ShownSplash(), nullptr);
}
