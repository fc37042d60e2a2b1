// The origin airport window over its logic: a region button fills the combo,
// choosing from it shows the airport, the ICAO entry is upper-cased in the
// edit, and "Initialise A/C Position" ends the dialog with the record filled.
#include "CAirportInitDlg.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/init.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdlib>

#include "TestSupport.h"

namespace {
using E = AirportInitEditor;

// Drives the dialog with hand-made wx events, sent straight to its event handler, and reads the
// result back from its child windows. One session runs in order: region, combo, ICAO code,
// initialise, where each later choice replaces the airport shown. The airport and runway managers
// are shared with the dialog's logic, so they are loaded before it opens and cleared at the end.
void Click(wxDialog& dialog, int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(dialog.FindWindow(id));
    dialog.GetEventHandler()->ProcessEvent(click);
}

// The id must name a wxStaticText, as wxDynamicCast gives null for other windows. GetLabelText
// leaves out mnemonic markup, so a caption's ampersand compares as plain text.
wxString Label(wxDialog& dialog, int id) { return wxDynamicCast(dialog.FindWindow(id), wxStaticText)->GetLabelText(); }
}  // namespace

TEST(CAirportInitDlg, RegionComboIcaoEntryAndInitialise) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    testsupport::TempDir dir;
    testsupport::WriteFile(dir.File("a.dat"), "airports\n;$Version$ = 1\n"
                                              "MMMX|19.4363|-99.0721|7316|5.0|MEXICO CITY\n"
                                              "KJFK|40.6398|-73.7789|13|-13.0|NEW YORK KENNEDY\n");
    testsupport::WriteFile(dir.File("r.dat"), "runways\nMMMX,05L, ,3900,0,50,19.43,-99.08,2230,0\n"
                                              "KJFK,04L, ,3460,0,43,40.62,-73.78,4,0\n");
    ASSERT_TRUE(AirportManager().ReadDataBase(dir.File("a.dat").c_str()));
    ASSERT_TRUE(RunwayManager().ReadDataBase(dir.File("r.dat").c_str()));
    int argc = 1;
    char name[] = "CAirportInitDlg_test";
    char* argv[] = {name, nullptr};
    setenv("GSETTINGS_BACKEND", "memory", 1);
    // The instance has to be set before wxEntryStart, which otherwise creates an application
    // object of its own. wxEntryCleanup deletes it.
    wxApp::SetInstance(new wxApp);
    ASSERT_TRUE(wxEntryStart(argc, argv));
    {
        // The inner scope destroys the dialog before wxEntryCleanup shuts the toolkit down.
        OriginAirportData record;
        CAirportInitDlg dialog(nullptr);
        dialog.SetOwner(&record);
        dialog.Show();
        auto* combo = wxDynamicCast(dialog.FindWindow(E::kCombo), wxComboBox);
        EXPECT_FALSE(combo->IsEnabled());
        EXPECT_FALSE(dialog.FindWindow(E::kInitialise)->IsEnabled());

        Click(dialog, E::kRegionTable[2].button);  // North America & Pacific
        EXPECT_EQ(Label(dialog, E::kRegionTitle), "North America & Pacific");
        ASSERT_EQ(combo->GetCount(), 2u);
        EXPECT_EQ(combo->GetString(0), "MEXICO CITY");
        EXPECT_TRUE(combo->IsEnabled());

        combo->SetSelection(1);
        // SetSelection sends no event, so the choice is announced by hand with the same index, 1,
        // the second name in the list.
        wxCommandEvent select(wxEVT_COMBOBOX, E::kCombo);
        select.SetInt(1);
        select.SetEventObject(combo);
        dialog.GetEventHandler()->ProcessEvent(select);
        EXPECT_EQ(Label(dialog, E::kIdent), "KJFK");
        // A runway with one end in the table shows it alone, right-aligned in the width of a pair
        // such as 09R/27L.
        EXPECT_EQ(Label(dialog, E::kFirstRunway), "RNWY:      04L  Length   3460 meters");

        auto* icao = wxDynamicCast(dialog.FindWindow(E::kIcaoEntry), wxTextCtrl);
        // ChangeValue sends no text event, so the lookup comes from the button click alone.
        icao->ChangeValue("mmmx");
        Click(dialog, E::kIcaoButton);
        EXPECT_EQ(icao->GetValue(), "MMMX");
        EXPECT_EQ(Label(dialog, E::kName), "MEXICO CITY");

        Click(dialog, E::kInitialise);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_TRUE(record.ok);
        // The ICAO entry came last, so it wins over KJFK chosen from the combo.
        EXPECT_STREQ(record.ident, "MMMX");
        EXPECT_NEAR(record.latitude, 19.4363, 1e-9);
    }
    wxEntryCleanup();
    AirportManager().ClearDataBase();
    RunwayManager().ClearDataBase();
}
