// A value field of an aux page, as the resource file makes it with
// subclass="CAuxValueField": a display-only text that the page highlights
// when it is picked. The column of fields is one stop for the keyboard: only
// the highlighted field takes the focus, and while it has it a frame inside
// it shows so.
#pragma once

#include <wx/stattext.h>

class CAuxValueField : public wxStaticText {
public:
    // Makes the field the column's stop, or no stop.
    void SetStop(bool stop);

    bool AcceptsFocus() const override { return m_stop; }
    // Every field stays in GTK's order of stops, which passes over those
    // that take no focus: the stop can move without that order being made
    // again. The toolkit's own moves of the focus pass them over too.
    bool AcceptsFocusFromKeyboard() const override { return true; }
    bool CanBeFocused() const override { return m_stop && wxStaticText::CanBeFocused(); }
    void SetFocus() override;

private:
    void OnFocus(wxFocusEvent& event);

    bool m_stop = false;

    wxDECLARE_DYNAMIC_CLASS(CAuxValueField);
    wxDECLARE_EVENT_TABLE();
};
