// Speed of the windows on a display (run it under xvfb-run): start-up with default food
// files of 4 and of 100,000 foods, one "+" step with its immediate repaint of the main window
// and the triangle for meals of 1, 30 and 300 foods, and the balance of the food table.
#include <functional>

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include "app/food_list.h"
#include "app/main_frame.h"
#include "balance/balance_window.h"
#include "editor/food_editor.h"
#include "files/food_file_format.h"
#include "model/food_table.h"
#include "model/meal_items.h"

namespace {

class BenchApp : public wxApp {
public:
    bool OnInit() override {
        SetAppName("repalo");
        SetExitOnFrameDelete(false);
        delete wxLog::SetActiveTarget(new wxLogStderr);
        return true;
    }
};

// A data directory PREFIX/share/repalo whose default food file holds `foods` foods.
wxString PrepareDataDirectory(int foods) {
    const wxString root = wxFileName::GetTempDir() + wxString::Format("/repalo-bench-%d", foods);
    const wxString dataDir = root + "/share/repalo";
    wxFileName::Mkdir(dataDir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    FoodTable table;
    for (int i = 0; i < foods; ++i)
        InsertFood(table,
                   FoodItem(wxString::Format("Food%06d", i), i % 50, i % 30, i % 20, 100, i % 7));
    const std::string bytes = EncodeFoodTable(table);
    wxFFile file(dataDir + "/defaut.rplo", "wb");
    file.Write(bytes.data(), bytes.size());
    static_cast<wxStandardPaths&>(wxStandardPaths::Get()).SetInstallPrefix(root);
    return root;
}

void ProcessEventsUntil(const std::function<bool()>& done) {
    while (!done())
        wxTheApp->Yield(true);
}

// Construction, first paint (texts and layout) and the paint after it (values and the food
// list refilled after the load).
MainFrame* StartMainFrame() {
    CurrentMeal().clear();
    auto* frame = new MainFrame;
    frame->Show(true);
    ProcessEventsUntil([frame] { return !frame->m_relabelPending; });
    frame->Refresh();
    frame->Update();
    ProcessEventsUntil([frame] { return !frame->m_editor->m_tableChanged; });
    return frame;
}

void StartUp(benchmark::State& state) {
    const wxString root = PrepareDataDirectory(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        MainFrame* frame = StartMainFrame();
        state.PauseTiming();
        frame->Destroy();
        wxTheApp->Yield(true);
        state.ResumeTiming();
    }
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
}
BENCHMARK(StartUp)->Arg(4)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

void Command(MainFrame* frame, void (MainFrame::*handler)(wxCommandEvent&)) {
    wxCommandEvent event;
    (frame->*handler)(event);
}

void PlusStep(benchmark::State& state) {
    const int mealSize = static_cast<int>(state.range(0));
    const wxString root = PrepareDataDirectory(300);
    MainFrame* frame = StartMainFrame();
    for (int i = 0; i < mealSize; ++i) {
        frame->m_foodChoice->SetSelection(i);
        Command(frame, &MainFrame::OnFoodChosen);
        Command(frame, &MainFrame::OnPlus);
        Command(frame, &MainFrame::OnChoose);
    }
    frame->m_foodChoice->SetSelection(0);
    Command(frame, &MainFrame::OnFoodChosen);
    bool up = true;
    for (auto _ : state) {
        // "+" and "-" in turn, so that the meal stays the same from one step to the next.
        Command(frame, up ? &MainFrame::OnPlus : &MainFrame::OnMinus);
        up = !up;
    }
    state.counters["foods"] = static_cast<double>(CurrentMeal().size());
    frame->Destroy();
    wxTheApp->Yield(true);
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
}
BENCHMARK(PlusStep)->Arg(1)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

// "Repalo disponibles": the balance window opened on the food table, up to the end of its
// rebuild and repaint.
void AvailableFoodsBalance(benchmark::State& state) {
    const wxString root = PrepareDataDirectory(static_cast<int>(state.range(0)));
    MainFrame* frame = StartMainFrame();
    for (auto _ : state) {
        Command(frame, &MainFrame::OnAvailableFoods);
        BilanRepas* balance = frame->m_balance;
        ProcessEventsUntil([balance] { return !balance->m_refreshPending; });
        balance->Update();
    }
    frame->Destroy();
    wxTheApp->Yield(true);
    wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE);
}
BENCHMARK(AvailableFoodsBalance)
    ->Arg(100)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    wxEntryStart(argc, argv);
    if (!wxTheApp->CallOnInit())
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
