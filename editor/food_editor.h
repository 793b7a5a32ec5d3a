// The food editor: selects, changes, adds, renames and deletes foods of the available table,
// with one level of undo. Handlers only change the data and flags; the paint does the rest.
#pragma once

#include <memory>

#include <wx/frame.h>

#include "model/food_table.h"

class FoodSearchField;
class wxButton;
class wxComboBox;
class wxStaticText;
class wxTextCtrl;

class FicheEdition : public wxFrame {
public:
    enum Mode { ModeBrowse = 0, ModeRename = 1, ModeModified = 2, ModeNewName = 4 };
    enum UndoAction {
        UndoNone = 0,
        UndoRenamed = 1,
        UndoModified = 2,
        UndoDeleted = 3,
        UndoAdded = 4
    };

    // Created hidden; the main window shows it. table and fileName are not owned.
    FicheEdition(wxWindow* parent, wxWindowID id, FoodTable* table, wxString* fileName);
    ~FicheEdition() override;

    // The table has changed since the main window last refilled its food list.
    bool m_tableChanged = false;
    // The controls are refilled from m_edited at the next paint.
    bool m_refreshPending = false;
    // The next paint shows the first food of the table and forgets the undo record.
    bool m_resetPending = true;
    bool m_layoutPending = true;
    FoodItem m_edited;
    int m_mode = ModeBrowse;
    FoodItem m_undoItem;
    int m_undoAction = UndoNone;
    FoodTable* m_table;
    wxString* m_mainFileName;
    wxComboBox* m_groupCombo = nullptr;
    wxButton* m_undoButton = nullptr;
    wxButton* m_addButton = nullptr;
    wxButton* m_deleteButton = nullptr;
    wxButton* m_renameButton = nullptr;
    wxStaticText* m_countLabel = nullptr;
    wxStaticText* m_carbCaption = nullptr;
    wxStaticText* m_protCaption = nullptr;
    wxStaticText* m_fatCaption = nullptr;
    wxStaticText* m_carbPercentCaption = nullptr;
    wxStaticText* m_protPercentCaption = nullptr;
    wxStaticText* m_fatPercentCaption = nullptr;
    wxStaticText* m_percentCaption = nullptr;
    wxStaticText* m_energyCaption = nullptr;
    wxTextCtrl* m_nameText = nullptr;
    // The foods suggested under the name field as the user types.
    std::unique_ptr<FoodSearchField> m_nameSearch;
    wxTextCtrl* m_newNameText = nullptr;
    wxTextCtrl* m_carbText = nullptr;
    wxTextCtrl* m_protText = nullptr;
    wxTextCtrl* m_fatText = nullptr;

    // Event handlers, public so that tests can drive them as the toolkit does.
    void OnNameEntered(wxCommandEvent& event);
    void OnNewNameEntered(wxCommandEvent& event);
    void OnGroupSelected(wxCommandEvent& event);
    void OnCarbohydrateEntered(wxCommandEvent& event);
    void OnProteinEntered(wxCommandEvent& event);
    void OnFatEntered(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnClose(wxCloseEvent& event);

private:
    void CreateControls();
    void PlaceControls();
    // Enters mode, marks the table changed and repaints at once.
    void MarkChanged(int mode);
    // Records what the coming change is, with a copy of the food before it.
    void TakeSnapshot(int action);
    void FillControls();
    void UpdateSummary(const FoodItem& item);
    void SelectGroup(int group);
    // Shows the first food of the table; a reset also forgets the undo record.
    void ShowFirstFood(bool forgetUndo);
    // Stores the number typed in field into one nutrient of the shown food (and of its entry).
    void EnterNutrient(wxTextCtrl* field, float NutrientValues::*nutrient);

    // The shown food must give way to the first food at the next paint, keeping the undo
    // record (after a deletion, or an undone addition).
    bool m_showFirstPending = false;
    // The undo item's food was in the table when the snapshot was taken, so undoing may put
    // it back; a food that was never in the table is never inserted by an undo.
    bool m_undoItemListed = false;

    wxDECLARE_EVENT_TABLE();
};
