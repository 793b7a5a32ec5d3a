// Opening and saving food files from the main window.
#include <gtest/gtest.h>

#include <wx/filedlg.h>
#include <wx/filename.h>

#include "app/food_list.h"
#include "app/main_frame.h"
#include "balance/balance_window.h"
#include "editor/food_editor.h"
#include "files/food_file_format.h"
#include "model/food_table.h"
#include "model/meal_items.h"
#include "support/gui_test_support.h"

namespace {

class FoodFileCommandsTest : public MainFrameTest {
protected:
    wxString Path(const wxString& name) const { return m_prefix.DataDir() + "/" + name; }

    static FoodTable Foods(std::initializer_list<FoodItem> items) {
        FoodTable table;
        for (const FoodItem& item : items)
            InsertFood(table, item);
        return table;
    }

    static FoodTable Decoded(const std::string& bytes) {
        FoodTable table;
        EXPECT_TRUE(IsCurrentLayout(table, DecodeCurrentLayout(bytes.data(), bytes.size(), table)));
        return table;
    }

    // "Pomme" in the legacy layout, referring to 150 g.
    static std::string LegacyPomme() { return LegacyFoodRecord("Pomme", 12, 0.5f, 0.25f, 150, 4); }

    void Command(void (MainFrame::*handler)(wxCommandEvent&)) {
        wxCommandEvent event;
        MainFrame* frame = m_frame;
        (frame->*handler)(event);
    }
};

} // namespace

TEST_F(FoodFileCommandsTest, OpeningAFileReplacesTheTableAndRefreshesTheWindows) {
    WriteFoodTable(Path("fruits.rplo"), Foods({FoodItem("Pomme", 12, 0.3f, 0.2f, 100, 4),
                                               FoodItem("Abricot", 9, 0.9f, 0.1f, 100, 4)}));
    m_frame->m_editor->m_tableChanged = false;
    m_frame->m_balance->m_refreshPending = false;
    m_frame->OpenFoodFile(Path("fruits.rplo"));
    EXPECT_EQ(m_frame->m_fileName, "fruits.rplo");
    EXPECT_EQ(m_frame->m_foodDir, m_prefix.DataDir());
    EXPECT_EQ(AvailableFoods().size(), 3u); // with the balanced reference
    EXPECT_EQ(m_frame->m_foodChoice->GetString(0), "Abricot");
    EXPECT_TRUE(m_frame->m_editor->m_tableChanged);
    EXPECT_TRUE(m_frame->m_editor->m_resetPending);
    EXPECT_TRUE(m_frame->m_balance->m_refreshPending);
    EXPECT_TRUE(LoggedErrors().empty());
}

TEST_F(FoodFileCommandsTest, OpeningAMissingFileKeepsTheTablesButTakesTheNewName) {
    const FoodTable before = AvailableFoods();
    const FoodTable meal = CurrentMeal();
    m_frame->OpenFoodFile(Path("missing.rplo"));
    EXPECT_FALSE(LoggedErrors().empty());
    EXPECT_EQ(AvailableFoods().size(), before.size());
    EXPECT_EQ(CurrentMeal().size(), meal.size());
    EXPECT_EQ(m_frame->m_fileName, "missing.rplo");
    // A later save creates that file with the current foods.
    Command(&MainFrame::OnSave);
    EXPECT_EQ(Decoded(FileBytes(Path("missing.rplo"))).size(), before.size());
}

TEST_F(FoodFileCommandsTest, LegacyFileShowsOneNoticeAndSavingWritesTheCurrentLayout) {
    WriteBytes(Path("old.rplo"), LegacyPomme());
    m_frame->OpenFoodFile(Path("old.rplo"));
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(AvailableFoods().at("Pomme").group, 4);
    EXPECT_EQ(AvailableFoods().at("Pomme").quantity, 150.0f);

    Command(&MainFrame::OnSave);
    const FoodTable saved = Decoded(FileBytes(Path("old.rplo")));
    EXPECT_EQ(saved.at("Pomme").group, 4);
    EXPECT_EQ(saved.at("Pomme").quantity, 150.0f);
    ClearRecords();
    m_frame->OpenFoodFile(Path("old.rplo")); // not 100 g first, yet read as current
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(AvailableFoods().at("Pomme").quantity, 150.0f);
}

// A message box shown while a file loads lets the windows repaint. With a table change still
// pending (as after the start-up load), such a paint must not refill the food list from the
// table being read, which would show "Liste vide" over the message.
TEST_F(FoodFileCommandsTest, AMessageDuringALoadShowsNoOtherMessage) {
    const struct {
        const char* name;
        std::string bytes;
        const wchar_t* message;
        unsigned listed;
    } cases[] = {{"empty.rplo", "", L"Liste vide", 1},
                 {"old.rplo", LegacyPomme(), L"Ce fichier est récupéré de l'ancien format.", 2}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        WriteBytes(Path(test.name), test.bytes);
        PaintNow(m_frame);
        m_frame->m_editor->m_tableChanged = true;
        ClearRecords();
        m_frame->OpenFoodFile(Path(test.name));
        ASSERT_EQ(ShownMessages().size(), 1u);
        EXPECT_TRUE(ShownMessages()[0].StartsWith(test.message));
        PaintNow(m_frame); // the refill that follows the load lists the balanced reference
        EXPECT_EQ(m_frame->m_foodChoice->GetCount(), test.listed);
        EXPECT_EQ(m_frame->m_foodChoice->GetString(0), "Equilibre");
    }
}

TEST_F(FoodFileCommandsTest, SaveAsThenSaveBothWriteTheNewFile) {
    const std::string defaultBytes = FileBytes(Path("defaut.rplo"));
    m_frame->SaveFoodFileAs(Path("copy.rplo"));
    EXPECT_EQ(m_frame->m_fileName, "copy.rplo");
    EXPECT_EQ(FileBytes(Path("copy.rplo")), defaultBytes);

    InsertFood(AvailableFoods(), FoodItem("Pain", 50, 8, 1, 100, 2));
    Command(&MainFrame::OnSave);
    EXPECT_EQ(Decoded(FileBytes(Path("copy.rplo"))).count("Pain"), 1u);
    EXPECT_EQ(FileBytes(Path("defaut.rplo")), defaultBytes);
}

TEST_F(FoodFileCommandsTest, AFailedSaveLeavesThePreviousFileWhole) {
    const std::string defaultBytes = FileBytes(Path("defaut.rplo"));
    m_frame->SaveFoodFileAs(m_prefix.Root() + "/no such directory/copy.rplo");
    EXPECT_FALSE(LoggedErrors().empty());
    EXPECT_FALSE(wxFileExists(m_prefix.Root() + "/no such directory/copy.rplo"));
    EXPECT_EQ(FileBytes(Path("defaut.rplo")), defaultBytes);
}

TEST_F(FoodFileCommandsTest, SavingAnEmptyTableWritesTheReferenceFoods) {
    AvailableFoods().clear();
    Command(&MainFrame::OnSave);
    EXPECT_EQ(FileBytes(Path("defaut.rplo")).size(), 160u);
    EXPECT_EQ(AvailableFoods().size(), 4u);
}

TEST_F(FoodFileCommandsTest, CancelledDialogsChangeNothing) {
    const std::string defaultBytes = FileBytes(Path("defaut.rplo"));
    Command(&MainFrame::OnOpen);
    Command(&MainFrame::OnSaveAs);
    ASSERT_EQ(ShownFileDialogs().size(), 2u);
    EXPECT_EQ(m_frame->m_fileName, "defaut.rplo");
    EXPECT_EQ(m_frame->m_foodDir, m_prefix.DataDir());
    EXPECT_EQ(FileBytes(Path("defaut.rplo")), defaultBytes);
}

TEST_F(FoodFileCommandsTest, FileDialogsSpeakTheCurrentLanguage) {
    const struct {
        void (MainFrame::*language)(wxCommandEvent&);
        const wchar_t* openMessage;
        const wchar_t* saveMessage;
        const wchar_t* suggested;
        const wchar_t* wildcard;
    } cases[] = {
        {&MainFrame::OnFrench, L"Ouvrir un fichier d'repalo", L"Enregistrer sous...", L"Sans titre",
         L"Fichiers d'repalo(*.rplo)|*.rplo|Tous fichiers(*.*)|*.*"},
        {&MainFrame::OnEnglish, L"Open a foods' collection", L"Save as...", L"No title",
         L"Foods' files(*.rplo)|*.rplo|Tous fichiers(*.*)|*.*"},
        {&MainFrame::OnSpanish, L"Abrir una archiva de alimentos", L"Almacenar como...",
         L"Sin título", L"Archivos de alimentos(*.rplo)|*.rplo|Tous fichiers(*.*)|*.*"},
    };
    for (const auto& c : cases) {
        ClearRecords();
        Command(c.language);
        Command(&MainFrame::OnOpen);
        Command(&MainFrame::OnSaveAs);
        ASSERT_EQ(ShownFileDialogs().size(), 2u);
        const FileDialogRecord& open = ShownFileDialogs()[0];
        const FileDialogRecord& save = ShownFileDialogs()[1];
        EXPECT_EQ(open.message, c.openMessage);
        EXPECT_EQ(open.wildcard, c.wildcard);
        EXPECT_EQ(open.directory, m_prefix.DataDir());
        EXPECT_TRUE(open.style & wxFD_OPEN);
        EXPECT_EQ(save.message, c.saveMessage);
        EXPECT_EQ(save.fileName, c.suggested);
        EXPECT_TRUE(save.style & wxFD_OVERWRITE_PROMPT);
    }
}
