/*
 * Works out what a light bar paints and paints it. BarTextColour, BarPercentText and LayoutAuxFace
 * fill a BarFace from the bar's state and client size. DrawBarFace then paints from that face and
 * the client rectangle alone, in this order: grey ground, indicators, centred large text, the
 * optional lower row, and an outline over all of it.
 */
#include "controls/BarFace.h"

#include <wx/dc.h>
#include <wx/font.h>

namespace {

const wxColour kBarGrey(128, 128, 128);
const wxColour kInactiveText(180, 180, 180);
const wxColour kWarningText(255, 0, 0);
// The large text shrinks to fit its box down to this size at most.
const int kSmallestPoints = 6;

wxFont BarFont(int points, const char* face)
{
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).FaceName(face));
}

}  // namespace

wxColour BarTextColour(bool active, bool warning, const wxColour& activeColour)
{
    if (!active)
        return kInactiveText;
    return warning ? kWarningText : activeColour;
}

wxString BarPercentText(int16_t value, int16_t percent)
{
    // Above value 66 the percent is shown as a whole number, else as tenths: value 50 with percent
    // 125 gives 12.5%, while value 70 with percent 80 gives 80%.
    if (value > 66)
        return wxString::Format("%i%%", percent);
    wxString text = wxString::Format("%1.1f%%", percent / 10.0);
    text.Replace(",", ".");
    return text;
}

void LayoutAuxFace(BarFace& face, const wxRect& client, int inset, int rowLeft, bool lowerRow, int16_t joules,
                   int16_t percent, int16_t value)
{
    // The large text takes the upper three quarters: a client 40 high gives upper 30, and the
    // lower row's top 27 below client.y.
    const int upper = client.height - client.height / 4;
    face.largePoints = 24;
    face.largeBox = wxRect(client.x + inset, client.y, client.width - inset, upper);
    face.lowerRow = lowerRow;
    if (!lowerRow)
        return;
    const int rowTop = client.y + upper - 3;
    face.joules = wxString::Format("%iJ", joules);
    face.percent = BarPercentText(value, percent);
    face.joulesAt = wxPoint(rowLeft, rowTop);
    // Midway between rowLeft-1 and width-7, then 7 to the right: rowLeft 5 and width 100 give x
    // 55.
    face.percentAt = wxPoint((rowLeft - 1 + (client.width - 7)) / 2 + 7, rowTop);
}

void DrawBarFace(wxDC& dc, const wxRect& client, const BarFace& face)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(kBarGrey, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(client);
    for (const BarIndicator& indicator : face.indicators) {
        dc.SetBrush(wxBrush(indicator.colour, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(indicator.rect);
    }

    dc.SetTextForeground(face.textColour);
    const wxRect& box = face.largeBox;
    // A text wider than its box is drawn smaller rather than past the box.
    int points = face.largePoints;
    dc.SetFont(BarFont(points, "Arial"));
    wxSize text = dc.GetTextExtent(face.large);
    // The loop stops at kSmallestPoints even when the text is still too wide; the text then
    // overhangs the box equally on both sides, since the offset below goes negative.
    while (text.x > box.width && points > kSmallestPoints) {
        dc.SetFont(BarFont(--points, "Arial"));
        text = dc.GetTextExtent(face.large);
    }
    dc.DrawText(face.large, box.x + (box.width - text.x) / 2, box.y + (box.height - text.y) / 2);

    if (face.lowerRow) {
        dc.SetFont(BarFont(8, "MS Sans Serif"));
        dc.DrawText(face.joules, face.joulesAt);
        dc.DrawText(face.percent, face.percentAt);
    }

    if (face.outline) {
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(client);
    }
}
