/*
 * Shows the winds and surface values of one map point, read once when the dialog is built. The
 * constructor first makes the controls with empty texts, then asks winds_ to fill itself and
 * copies the result into them by control id. If filling fails, it stops there and the dialog opens
 * with an empty list and blank texts.
 */
#include "CRegionalWeatherDlg.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "Canvas.h"
#include "EnvironmentModel.h"
#include "Picture.h"
#include "PictureBitmap.h"

namespace {
using R = RegionalWeather;
constexpr int kSmallWidth = 326, kSmallHeight = 164;
}  // namespace

CRegionalWeatherDlg::CRegionalWeatherDlg(wxWindow* parent, const RegionalWeatherData& record,
                                         const draw::Picture& world)
    : wxDialog(parent, wxID_ANY, "Regional Weather") {
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, R::kTitle, ""), 0, wxALL, 6);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    draw::Picture small(kSmallWidth, kSmallHeight);
    // An invalid world picture can't be scaled, so small is then shown as it was created.
    if (world.IsValid()) {
        draw::Canvas canvas(&small);
        canvas.StretchBlt(0, 0, kSmallWidth, kSmallHeight, world, 0, 0, world.Width(), world.Height());
    }
    row->Add(new wxStaticBitmap(this, R::kPicture, PictureToBitmap(small)), 0, wxALL, 6);
    auto* list = new wxListCtrl(this, R::kList, wxDefaultPosition, wxSize(170, 200), wxLC_REPORT);
    for (const char* title : {"DIR", "Knts", "FL"}) list->AppendColumn(title, wxLIST_FORMAT_LEFT, 50);
    row->Add(list, 0, wxALL, 6);
    column->Add(row);
    column->Add(new wxStaticText(this, R::kPosition, "", wxDefaultPosition, wxSize(300, -1)), 0, wxALL, 4);
    for (int id : {R::kTemperature, R::kPressure, R::kSurfaceDirection, R::kSurfaceSpeed})
        column->Add(new wxStaticText(this, id, "", wxDefaultPosition, wxSize(300, -1)), 0, wxLEFT | wxRIGHT, 6);
    column->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALIGN_RIGHT | wxALL, 6);
    SetSizerAndFit(column);
    // There is no Cancel button, so Escape takes the path of OK.
    SetEscapeId(wxID_OK);

    EnvironmentModel* environment = record.Environment;
    // Without an environment, Fill gets null for both weather and terrain.
    if (!winds_.Fill(record, environment ? environment->GetWeather() : nullptr,
                     environment ? environment->GetTerrain() : nullptr))
        return;
    for (int i = 0; i < winds_.RowCount(); ++i) {
        const WindsAloftLevel& level = winds_.Level(i);
        const long item = list->InsertItem(i, level.Direction);
        list->SetItem(item, 1, level.Speed);
        list->SetItem(item, 2, level.Name);
        // The list allows several selected rows, so each level stays highlighted.
        list->SetItemState(item, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    }
    for (int id : {R::kTitle, R::kPosition, R::kTemperature, R::kPressure, R::kSurfaceDirection, R::kSurfaceSpeed})
        if (auto* text = dynamic_cast<wxStaticText*>(FindWindow(id))) text->SetLabel(winds_.Text(id));
    // The labels were empty at the first fit and may need more room now.
    Fit();
}
