#include "pages/aux/AuxValueField.h"

#include "controls/NativeToolkit.h"

wxIMPLEMENT_DYNAMIC_CLASS(CAuxValueField, wxStaticText);

wxBEGIN_EVENT_TABLE(CAuxValueField, wxStaticText)
    EVT_SET_FOCUS(CAuxValueField::OnFocus)
    EVT_KILL_FOCUS(CAuxValueField::OnFocus)
wxEND_EVENT_TABLE()

namespace {

// A frame in the text's colour a little inside the field's edge: the
// toolkit draws no focus mark on a text. It takes no room, so the field
// keeps its size.
const int kFocusMarkInset = 2;
const int kFocusMarkWidth = 2;

}  // namespace

void CAuxValueField::SetStop(bool stop)
{
    // The toolkit's text would take the focus only where its text can be
    // selected, and would stop Tab at the stop before it.
    LetLabelTakeFocus(this);
    m_stop = stop;
    SetCanFocus(stop);
}

void CAuxValueField::SetFocus()
{
    wxStaticText::SetFocus();
    if (m_stop)
        GiveLabelFocus(this);
}

void CAuxValueField::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    if (event.GetEventType() == wxEVT_SET_FOCUS)
        ShowFrameInside(this, GetForegroundColour(), kFocusMarkInset, kFocusMarkWidth);
    else
        HideFrameInside(this);
}
