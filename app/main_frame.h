// The main window: food list, meal commands, energy text and gauge, triangle, menus and
// toolbar. Commands change the data, set the dirty flags and ask for a repaint; the paint
// handler does the pending work (RefreshMainWindow).
#pragma once

#include <memory>
#include <string>

#include <wx/frame.h>

#include "i18n/language.h"

class APropos;
class BilanRepas;
class FicheEdition;
class FoodList;
class FoodSearchField;
class Tgraphique;
class wxButton;
class wxGauge;
class wxHtmlHelpController;
class wxPanel;
class wxPrintData;
class wxRadioBox;
class wxStaticText;
class wxTextCtrl;

class MainFrame : public wxFrame {
public:
    MainFrame();
    ~MainFrame() override;

    // m_foodDir + "/" + m_fileName.
    wxString FoodFilePath() const;

    // Reads a food file into AvailableFoods and refreshes the windows; false when the file
    // cannot be opened (the tables then stay as they were).
    bool LoadFoodFile(const wxString& path);
    // Writes AvailableFoods to FoodFilePath, adding the reference foods to an empty table.
    bool WriteFoodFile();

    void SetChoosingMode(bool choosing);
    void FillFoodChoice();
    void RefreshMainWindow();

    bool m_relabelPending = true;
    bool m_layoutPending = true;
    wxHtmlHelpController* m_help = nullptr;
    wxButton* m_plusButton = nullptr;
    wxButton* m_minusButton = nullptr;
    wxButton* m_chooseButton = nullptr;
    wxButton* m_modifyButton = nullptr;
    wxButton* m_purgeButton = nullptr;
    wxButton* m_adjustButton = nullptr;
    wxPanel* m_incrementPanel = nullptr;
    wxRadioBox* m_incrementBox = nullptr;
    Tgraphique* m_triangle = nullptr;
    FoodList* m_foodChoice = nullptr;
    // The foods suggested under the food list's text field as the user types.
    std::unique_ptr<FoodSearchField> m_foodSearch;
    wxTextCtrl* m_energyText = nullptr;
    wxGauge* m_energyGauge = nullptr;
    wxStaticText* m_unitLabel = nullptr;
    wxString m_fileName;
    wxString m_helpDir;
    wxString m_foodDir;
    APropos* m_about = nullptr;
    BilanRepas* m_balance = nullptr;
    FicheEdition* m_editor = nullptr;
    std::unique_ptr<wxPrintData> m_printData;

    // Command handlers, public so that tests can drive them as the toolkit does.
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnMealBalance(wxCommandEvent& event);
    void OnAvailableFoods(wxCommandEvent& event);
    void OnEditor(wxCommandEvent& event);
    void OnUnit(wxCommandEvent& event);
    void OnBasis(wxCommandEvent& event);
    void OnDisclaimer(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnFrench(wxCommandEvent& event);
    void OnEnglish(wxCommandEvent& event);
    void OnSpanish(wxCommandEvent& event);
    void OnIncrement(wxCommandEvent& event);
    void OnFoodChosen(wxCommandEvent& event);
    void OnFoodTyped(wxCommandEvent& event);
    void OnPlus(wxCommandEvent& event);
    void OnMinus(wxCommandEvent& event);
    void OnChoose(wxCommandEvent& event);
    void OnModify(wxCommandEvent& event);
    void OnPurge(wxCommandEvent& event);
    void OnAdjust(wxCommandEvent& event);

    // The work after the file dialogs, given the chosen path. A CSV path is imported, its
    // food file (the same path ending in ".rplo") becoming current, or exported.
    void OpenFoodFile(const wxString& path);
    void SaveFoodFileAs(const wxString& path);

private:
    void SetUpHelp();
    // Deletes the help controller, or hands it to a shown help window that outlives this frame.
    void ReleaseHelp();
    void BuildMenuBar();
    void BuildToolBar();
    void CreateControls();
    void LoadDefaultFoodFile();
    void SetCurrentFoodFile(const wxString& path);
    // The refresh steps after a table was read (loaded) or after a failed open.
    void ShowLoadedFoods(bool loaded);
    // Replaces AvailableFoods by the table of a CSV file; a table that cannot be imported is
    // reported in one message and changes nothing.
    void ImportCsvFile(const wxString& path);
    // Asks before the first save over a food file that existed when a CSV table was imported
    // for it; false when the user declines.
    bool ConfirmOverwrite();
    bool m_overwriteUnconfirmed = false;

    void RelabelPass();
    void LayoutPass();
    void ValuePass();
    void SwitchLanguage(int language);

    void ReadLegacyFoodFile(const std::string& bytes);
    // True while LoadFoodFile reads and lists a file: a message box it shows (the legacy
    // notice, "Liste vide") lets paints through, which must not refill the food list from a
    // table that is still being read.
    bool m_loadingFoodFile = false;
    // Lists the foods in the interface language's alphabetical order, keeping the one selected.
    void ListFoods();
    Language m_listLanguage = French;
    void StepQuantity(int sign);
    void MarkBalanceStale();

    wxDECLARE_EVENT_TABLE();
};
