// A food table edited in the food editor, saved, and found again by a new main window started
// on the same data directory.
#include <vector>

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/textctrl.h>

#include "app/food_list.h"
#include "app/main_frame.h"
#include "editor/food_editor.h"
#include "model/food_table.h"
#include "support/gui_test_support.h"

namespace {

// Every food of a table with its values, one readable line each.
std::vector<wxString> Rows(const FoodTable& table) {
    std::vector<wxString> rows;
    for (const auto& [name, v] : table)
        rows.push_back(wxString::Format("%s %d %g %g %g %g", name, v.group, v.carbohydrate,
                                        v.protein, v.fat, v.quantity));
    return rows;
}

class RoundTripTest : public MainFrameStartTest {
protected:
    void SetUp() override {
        MainFrameStartTest::SetUp();
        WriteDefaultFoodFile({FoodItem("Pain", 50, 8, 1, 100, 2),
                              FoodItem("Pomme", 12, 0.3f, 0.2f, 100, 4),
                              FoodItem("Riz", 77, 7, 0.6f, 100, 2)});
        StartMainFrame();
    }

    // Closes the main window and starts a new one on the same data directory, in a process
    // that has forgotten every table and setting of the first.
    void Restart() {
        CloseMainFrame();
        ResetProcessState();
        StartMainFrame();
    }

    // Sends a command event from an editor control as the toolkit does, and lets the editor
    // repaint.
    void Send(wxWindow* control, wxEventType type) {
        ASSERT_NO_FATAL_FAILURE(SendCommand(control, type));
        ASSERT_TRUE(WaitFor([this] { return !m_frame->m_editor->m_refreshPending; }));
    }

    void Enter(wxTextCtrl* field, const wxString& text) {
        field->ChangeValue(text);
        Send(field, wxEVT_TEXT_ENTER);
    }
};

TEST_F(RoundTripTest, EditedTableIsFoundAgainAfterSaveAndRestart) {
    wxCommandEvent event;
    m_frame->OnEditor(event);
    FicheEdition* editor = m_frame->m_editor;
    ASSERT_TRUE(WaitFor([editor] { return !editor->m_refreshPending; }));
    Enter(editor->m_nameText, "Riz");
    Enter(editor->m_protText, "7.5");
    Enter(editor->m_nameText, "Pomme");
    Send(editor->m_renameButton, wxEVT_BUTTON);
    Enter(editor->m_newNameText, "Poire");
    Enter(editor->m_nameText, "kiwi"); // added with the values of the food shown, Poire
    Send(editor->m_addButton, wxEVT_BUTTON);
    Enter(editor->m_carbText, "14");
    Enter(editor->m_nameText, "Pain");
    Send(editor->m_deleteButton, wxEVT_BUTTON);
    editor->Close();
    const std::vector<wxString> edited = Rows(AvailableFoods());
    // The balance reference, which every start adds, then the three foods edited.
    ASSERT_EQ(edited.size(), 4u);
    EXPECT_EQ(edited[0].BeforeFirst(' '), "Equilibre");
    EXPECT_EQ(std::vector<wxString>(edited.begin() + 1, edited.end()),
              (std::vector<wxString>{"Kiwi 4 14 0.3 0.2 100", "Poire 4 12 0.3 0.2 100",
                                     "Riz 2 77 7.5 0.6 100"}));

    m_frame->OnSave(event);
    Restart();
    EXPECT_EQ(Rows(AvailableFoods()), edited);
    EXPECT_EQ(m_frame->m_fileName, "defaut.rplo");
    EXPECT_TRUE(WaitFor([this] {
        PaintNow(m_frame);
        return ListedFoods(m_frame->m_foodChoice) ==
               std::vector<wxString>{"Equilibre", "Kiwi", "Poire", "Riz"};
    })) << ListedFoods(m_frame->m_foodChoice).size()
        << " foods listed";
    EXPECT_TRUE(LoggedErrors().empty()) << LoggedErrors().front();
}

} // namespace
