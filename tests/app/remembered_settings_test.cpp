// What a start takes from the previous runs: the language chosen, the energy unit, the
// proportion basis, the food file last used and the places of the main and balance windows.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "app/main_frame.h"
#include "balance/balance_window.h"
#include "i18n/language.h"
#include "model/settings.h"
#include "model/user_settings.h"
#include "support/gui_test_support.h"
#include "ui/window_helpers.h"

namespace {

class RememberedSettingsTest : public MainFrameStartTest {
protected:
    void SetUp() override {
        MainFrameStartTest::SetUp();
        WriteReferenceFoodFile();
    }

    void Command(void (MainFrame::*handler)(wxCommandEvent&)) {
        wxCommandEvent event;
        MainFrame* frame = m_frame;
        (frame->*handler)(event);
    }

    // Quits as the user does, then starts again in a process that has forgotten everything.
    void QuitAndRestart() {
        Command(&MainFrame::OnQuit);
        m_frame = nullptr;
        wxTheApp->Yield(true);
        ResetProcessState();
        StartMainFrame();
    }

    void ExpectAsAtAFreshStart() {
        EXPECT_EQ(CurrentLanguage(), French);
        EXPECT_EQ(EnergyUnit(), "kJ");
        EXPECT_EQ(ProportionBasis(), L"énergie");
        EXPECT_EQ(m_frame->m_fileName, "defaut.rplo");
        EXPECT_EQ(m_frame->GetRect(), MainWindowRect());
        EXPECT_TRUE(ShownMessages().empty());
        EXPECT_TRUE(LoggedErrors().empty()) << LoggedErrors().front();
    }
};

bool SizedTo(wxWindow* window, const wxRect& rect) {
    window->SetSize(rect);
    return WaitFor([window, rect] { return window->GetRect() == rect; });
}

} // namespace

TEST_F(RememberedSettingsTest, ChoicesComeBackAtTheNextStart) {
    StartMainFrame();
    Command(&MainFrame::OnUnit);
    Command(&MainFrame::OnBasis);
    Command(&MainFrame::OnSpanish);
    m_frame->OpenFoodFile(m_prefix.DataDir() + "/foods-en.rplo");
    const wxRect main(300, 200, 700, 500), balance(1000, 100, 350, 400);
    ASSERT_TRUE(SizedTo(m_frame, main));
    Command(&MainFrame::OnAvailableFoods);
    ASSERT_TRUE(SizedTo(m_frame->m_balance, balance));

    wxSetEnv("LANG", "en_US.UTF-8"); // the language chosen wins over the environment
    QuitAndRestart();
    EXPECT_EQ(CurrentLanguage(), Spanish);
    EXPECT_EQ(EnergyUnit(), "kcal");
    EXPECT_EQ(ProportionBasis(), "masse");
    EXPECT_EQ(m_frame->m_energyGauge->GetRange(), 5000);
    EXPECT_EQ(m_frame->m_unitLabel->GetLabel(), "kcal");
    EXPECT_EQ(m_frame->m_fileName, "foods-en.rplo");
    EXPECT_EQ(m_frame->GetTitle(), L"foods-en.rplo \u2014 Repalo");
    EXPECT_EQ(m_frame->GetRect(), main);
    EXPECT_EQ(m_frame->m_balance->GetRect(), balance);
    EXPECT_FALSE(m_frame->m_balance->IsShown());
}

TEST_F(RememberedSettingsTest, NothingIsWrittenBeforeAChangeOrAnExit) {
    StartMainFrame();
    PaintNow(m_frame);
    EXPECT_FALSE(wxFileExists(m_prefix.SettingsPath()));
    Command(&MainFrame::OnUnit);
    EXPECT_EQ(ReadUserSettings(m_prefix.SettingsPath()).energyUnit, "kcal");
    EXPECT_FALSE(ReadUserSettings(m_prefix.SettingsPath()).language) << "no language chosen";
}

TEST_F(RememberedSettingsTest, ABrokenConfigurationIsIgnored) {
    wxFileName::Mkdir(wxFileName(m_prefix.SettingsPath()).GetPath(), wxS_DIR_DEFAULT,
                      wxPATH_MKDIR_FULL);
    WriteBytes(m_prefix.SettingsPath(), std::string("[MainWindow\n\xff\0=\x01", 16));
    StartMainFrame();
    ExpectAsAtAFreshStart();
}

TEST_F(RememberedSettingsTest, AFileThatNoLongerReadsAndAPlaceOffTheScreensAreIgnored) {
    UserSettings settings;
    settings.foodFile = m_prefix.Root() + "/gone.rplo";
    settings.mainWindow = WindowPlace{5000, 100, 600, 400};
    settings.balanceWindow = WindowPlace{-400, 0, 300, 300};
    ASSERT_TRUE(WriteUserSettings(m_prefix.SettingsPath(), settings));
    StartMainFrame();
    ExpectAsAtAFreshStart();
    EXPECT_EQ(m_frame->m_balance->GetPosition(), wxPoint(871, 50));
}
