#include "StatusText.h"

#include <wx/settings.h>

#include "Font.h"
#include "PaintContext.h"

namespace {
// The 8-bit characters of the drawing layer (Windows-1252 below 0x100).
std::string ToText(const wxString& label) {
    std::string text;
    for (wxUniChar ch : label) {
        const wxUint32 c = ch.GetValue();
        text.push_back(c < 0x100 ? static_cast<char>(c) : '?');
    }
    return text;
}

bool IsAscii(const char* text) {
    for (const char* c = text; *c; ++c)
        if (static_cast<unsigned char>(*c) >= 0x80) return false;
    return true;
}
}  // namespace

StatusText::StatusText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& at, const wxSize& size)
    : wxWindow(parent, id, at, size, wxBORDER_NONE), label_(label), text_(ToText(label)), asciiText_(label.IsAscii()) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &StatusText::OnPaint, this);
}

StatusText::~StatusText() = default;

bool StatusText::ChangeText(const wxString& label) {
    if (label == GetLabel()) return false;
    label_ = label;
    text_ = ToText(label);
    asciiText_ = label.IsAscii();
    ++changes_;
    return true;
}

bool StatusText::ChangeText(const char* utf8) {
    if (!utf8) return false;
    if (!IsAscii(utf8)) return ChangeText(wxString::FromUTF8(utf8));
    if (asciiText_ && text_ == utf8) return false;
    text_ = utf8;
    asciiText_ = true;
    label_.clear();
    labelUnmade_ = true;
    ++changes_;
    return true;
}

wxString StatusText::GetLabel() const {
    if (labelUnmade_) {
        label_ = wxString::FromAscii(text_.c_str());
        labelUnmade_ = false;
    }
    return label_;
}

void StatusText::SetLabel(const wxString& label) {
    if (ChangeText(label)) Refresh(false);
}

bool StatusText::SetFont(const wxFont& font) {
    font_.reset();
    return wxWindow::SetFont(font);
}

bool StatusText::PaintNow() {
    if (!Font()) return false;
    // The rows of the font's cell, where the text is drawn: the rectangle's
    // edges may hold the shadows of the controls beside it.
    const wxSize size = GetClientSize();
    const wxRect cell = wxRect(0, CellTop(), size.x, font_->Height()).Intersect(wxRect(size));
    cairo_t* cr = cell.IsEmpty() ? nullptr : painter_.Begin(*this, &cell, 1);
    if (!cr) return false;
    // What the dialog paints under the text, a style look-up made once.
    if (!face_.IsOk()) face_ = GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
    cairo_set_source_rgb(cr, face_.Red() / 255.0, face_.Green() / 255.0, face_.Blue() / 255.0);
    cairo_paint(cr);
    DrawText(cr);
    painter_.End();
    return true;
}

const draw::Font* StatusText::Font() {
    if (!font_) {
        const int tenths = GetFont().IsOk() ? static_cast<int>(GetFont().GetFractionalPointSize() * 10.0 + 0.5) : 80;
        font_ = std::make_unique<draw::Font>(draw::PointFontDesc(tenths, "Arial"));
    }
    return font_.get();
}

// Left and in the middle of the height, as the template's static texts stand.
int StatusText::CellTop() const { return (GetClientSize().y - font_->Height()) / 2; }

void StatusText::OnPaint(wxPaintEvent&) {
    // Like the toolkit's label the text has no background: the dialog under
    // it has been painted first.
    std::unique_ptr<wxPaintDC> dc;
    cairo_t* cr = PaintContext(*this, dc);
    if (cr) DrawText(cr);
}

void StatusText::DrawText(cairo_t* cr) {
    if (text_.empty()) return;
    // The toolkit's colours and the font are asked for once: each question
    // is a style look-up.
    if (!coloursKnown_) {
        ink_ = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
        greyInk_ = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
        coloursKnown_ = true;
    }
    if (!Font()) return;
    cairo_scaled_font_t* scaled = font_->ScaledFont(0);
    if (!scaled) return;
    const double baseline = CellTop() + font_->Ascent();
    cairo_glyph_t glyphs[kMaxGlyphs];
    int n = 0;
    double x = 0.0;
    for (unsigned char ch : text_) {
        if (n == kMaxGlyphs) break;
        glyphs[n++] = cairo_glyph_t{font_->Glyph(ch), x, baseline};
        x += font_->Advance(ch);
    }
    const wxColour& ink = IsEnabled() ? ink_ : greyInk_;
    cairo_save(cr);
    cairo_set_scaled_font(cr, scaled);
    cairo_set_source_rgb(cr, ink.Red() / 255.0, ink.Green() / 255.0, ink.Blue() / 255.0);
    cairo_show_glyphs(cr, glyphs, n);
    cairo_restore(cr);
}
