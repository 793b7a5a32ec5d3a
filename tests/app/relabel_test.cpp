// Switching the interface language at run time relabels the main window, its menus and tools.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/tooltip.h>

#include "about/about_box.h"
#include "app/main_frame.h"
#include "app/main_frame_ids.h"
#include "balance/balance_window.h"
#include "editor/food_editor.h"
#include "graph/triangle_window.h"
#include "i18n/language.h"
#include "model/settings.h"
#include "support/gui_test_support.h"

namespace {

namespace Id = MainFrameId;

struct Expected {
    Language language;
    wxString title, chooseButton, increment, triangleTip;
    std::vector<wxString> menus;
    wxString unitItem, basisItem, openTip;
};

const Expected french{French,           L"defaut.rplo \u2014 Repalo",
                      "Choisit",        L"Valeur de l'incrément",
                      "Triangle",       {"Fichiers", "Outils", L"Paramètres", "Langage", "Aide"},
                      L"énergie en kJ", L"Pourcentage de énergie",
                      "Ouvrir"};
const Expected english{English,
                       L"defaut.rplo \u2014 Repalo",
                       "Choose",
                       "Increment step",
                       "Triangle",
                       {"Files", "Tools", "Parameters", "Language", "Help"},
                       "energy unit kJ",
                       "Percent of energy",
                       "Open"};
const Expected spanish{Spanish,
                       L"defaut.rplo \u2014 Repalo",
                       "Elige",
                       "Incremente",
                       L"Triángulo",
                       {"Archivos", "Herramientos", L"Parámetros", "Lenguaje", "Ayuda"},
                       L"Unidad de energíakJ",
                       L"Porcentaje de energía",
                       "Abrir"};

class RelabelTest : public MainFrameTest {
protected:
    void Switch(void (MainFrame::*command)(wxCommandEvent&)) {
        wxCommandEvent event;
        MainFrame* frame = m_frame; // a member pointer called through m_frame trips GCC's UBSan
        (frame->*command)(event);
        PaintNow(m_frame);
        ASSERT_TRUE(WaitFor([this] { return !m_frame->m_relabelPending; }));
    }

    void ExpectLabels(const Expected& e) {
        SCOPED_TRACE(e.title);
        EXPECT_EQ(CurrentLanguage(), e.language);
        EXPECT_EQ(m_frame->GetTitle(), e.title);
        EXPECT_EQ(m_frame->m_chooseButton->GetLabel(), e.chooseButton);
        EXPECT_EQ(m_frame->m_incrementBox->GetLabel(), e.increment);
        ASSERT_NE(m_frame->m_triangle->GetToolTip(), nullptr);
        EXPECT_EQ(m_frame->m_triangle->GetToolTip()->GetTip(), e.triangleTip);
        // Labels that no entry knows stay as they are.
        EXPECT_EQ(m_frame->m_plusButton->GetLabel(), "+");
        EXPECT_EQ(m_frame->m_minusButton->GetLabel(), "-");

        const wxMenuBar* bar = m_frame->GetMenuBar();
        ASSERT_EQ(bar->GetMenuCount(), e.menus.size());
        for (size_t i = 0; i < e.menus.size(); ++i)
            EXPECT_EQ(bar->GetMenuLabelText(i), e.menus[i]);
        EXPECT_EQ(bar->GetLabel(Id::Unit), e.unitItem);
        EXPECT_EQ(bar->GetLabel(Id::Basis), e.basisItem);
        EXPECT_EQ(bar->GetLabel(Id::French), L"Français");
        EXPECT_EQ(bar->GetLabel(Id::English), "English");
        EXPECT_EQ(bar->GetLabel(Id::Spanish), "Castellano");
        EXPECT_EQ(bar->IsChecked(Id::French), e.language == French);
        EXPECT_EQ(bar->IsChecked(Id::English), e.language == English);
        EXPECT_EQ(bar->IsChecked(Id::Spanish), e.language == Spanish);

        const wxToolBar* tools = m_frame->GetToolBar();
        EXPECT_EQ(tools->GetToolState(Id::French), e.language == French);
        EXPECT_EQ(tools->GetToolState(Id::English), e.language == English);
        EXPECT_EQ(tools->GetToolState(Id::Spanish), e.language == Spanish);
        EXPECT_EQ(tools->GetToolShortHelp(Id::Open), e.openTip);
        EXPECT_EQ(tools->GetToolShortHelp(Id::French), L"Français");
    }
};

} // namespace

TEST_F(RelabelTest, FrenchToEnglishToSpanishAndBack) {
    ExpectLabels(french);
    Switch(&MainFrame::OnEnglish);
    ExpectLabels(english);
    Switch(&MainFrame::OnSpanish);
    ExpectLabels(spanish);
    Switch(&MainFrame::OnFrench);
    ExpectLabels(french);
}

TEST_F(RelabelTest, SwitchingToTheCurrentLanguageChangesNothing) {
    Switch(&MainFrame::OnEnglish);
    Switch(&MainFrame::OnEnglish);
    ExpectLabels(english);
}

TEST_F(RelabelTest, ComposedSettingsLabelsFollowTheSettingsInEveryLanguage) {
    ToggleEnergyUnit();
    ToggleProportionBasis();
    const struct {
        void (MainFrame::*command)(wxCommandEvent&);
        wxString unit, basis;
    } cases[] = {
        {&MainFrame::OnFrench, L"énergie en kcal", "Pourcentage de masse"},
        {&MainFrame::OnEnglish, "energy unit kcal", "Percent of weight"},
        {&MainFrame::OnSpanish, L"Unidad de energíakcal", "Porcentaje de masa"},
    };
    for (const auto& c : cases) {
        Switch(c.command);
        EXPECT_EQ(m_frame->GetMenuBar()->GetLabel(Id::Unit), c.unit);
        EXPECT_EQ(m_frame->GetMenuBar()->GetLabel(Id::Basis), c.basis);
        EXPECT_EQ(m_frame->m_unitLabel->GetLabel(), "kcal");
    }
}

class StartLanguageTest : public RelabelTest {
protected:
    bool StartsInSetUp() const override { return false; }
    // Not a first start, which would open the shipped table of the language.
    void SetUp() override {
        RelabelTest::SetUp();
        WriteReferenceFoodFile();
    }
};

TEST_F(StartLanguageTest, LanguageFromLangLabelsEverythingAtTheFirstPaint) {
    const struct {
        const char* lang;
        const Expected& expected;
    } starts[] = {{"en_US.UTF-8", english}, {"es_ES.UTF-8", spanish}};
    for (const auto& start : starts) {
        SCOPED_TRACE(start.lang);
        wxSetEnv("LANG", start.lang);
        StartMainFrame();
        ExpectLabels(start.expected);
        CloseMainFrame();
    }
}

// The child windows are built in French and shown later: each shows the language of the start
// once painted.
TEST_F(StartLanguageTest, SpanishFromLangReachesTheChildWindowsOnceShown) {
    wxSetEnv("LANG", "es_ES.UTF-8");
    StartMainFrame();
    wxCommandEvent event;
    m_frame->OnAbout(event);
    m_frame->OnMealBalance(event);
    m_frame->OnEditor(event);
    BilanRepas* balance = m_frame->m_balance;
    FicheEdition* editor = m_frame->m_editor;
    wxWindow* const children[] = {m_frame->m_about, balance, editor};
    for (wxWindow* window : children)
        PaintNow(window);
    ASSERT_TRUE(WaitFor([&] {
        return !balance->m_refreshPending && !balance->m_relabelPending &&
               !editor->m_refreshPending;
    }));

    const auto labels = [](const wxWindow* parent) {
        std::vector<wxString> texts;
        for (const wxWindow* child : parent->GetChildren()) {
            if (dynamic_cast<const wxButton*>(child) || dynamic_cast<const wxStaticText*>(child))
                texts.push_back(child->GetLabel());
        }
        return texts;
    };
    EXPECT_EQ(m_frame->m_about->GetTitle(), "Acerca de Repalo");
    EXPECT_EQ(
        labels(m_frame->m_about),
        (std::vector<wxString>{"Alimentos", "2.2.2.1 W 32", L"Diseñado de 1999 a 2026", "Cerrar"}));

    EXPECT_EQ(balance->GetTitle(), "Equilibrio de la comida");
    EXPECT_EQ(balance->m_percentLabel->GetLabel(), "Porcentaje");
    EXPECT_EQ(balance->m_printButton->GetLabel(), L"Impresión");
    EXPECT_EQ(balance->m_basisLabel->GetLabel(), L"Porcentaje de energía");
    EXPECT_EQ(balance->m_groupCombo->GetString(7), "Todos grupos");
    EXPECT_TRUE(balance->m_balanceText->GetValue().StartsWith(
        L"Corriente comida\nnombre\tGlú\tPro\tLíp\tQtd\n"));

    EXPECT_EQ(editor->GetTitle(), "Modificaciones de los alimentos");
    EXPECT_EQ(editor->m_undoButton->GetLabel(), "Cancela");
    EXPECT_EQ(editor->m_renameButton->GetLabel(), "Nuevo nombre");
    EXPECT_EQ(editor->m_countLabel->GetLabel(), "defaut.rplocontiene   5\tAlimentos");
    EXPECT_EQ(editor->m_fatCaption->GetLabel(), L"Líp");
    EXPECT_EQ(editor->m_groupCombo->GetString(7), "Todos grupos");
}
