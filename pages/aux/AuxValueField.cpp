#include "pages/aux/AuxValueField.h"

#include <gtk/gtk.h>

wxIMPLEMENT_DYNAMIC_CLASS(CAuxValueField, wxStaticText);

wxBEGIN_EVENT_TABLE(CAuxValueField, wxStaticText)
    EVT_SET_FOCUS(CAuxValueField::OnFocus)
    EVT_KILL_FOCUS(CAuxValueField::OnFocus)
wxEND_EVENT_TABLE()

namespace {

// A frame in the text's colour a little inside the field's edge: the
// toolkit draws no focus mark on a text, and shadows laid inside take no
// room, so the field keeps its size. The one in the ground's colour, which
// GTK draws over the first, keeps the frame off the edge.
const char kFocusMark[] = "* { box-shadow: inset 0 0 0 4px %s, inset 0 0 0 2px %s; }";

// GTK's text takes the focus only where its text can be selected; it then
// also claims to have taken it when asked to, which stops the keyboard's
// Tab at the stop before it. The field takes the focus as any widget does.
void TakeFocus(GtkWidget* widget)
{
    GTK_WIDGET_CLASS(g_type_class_peek(GTK_TYPE_WIDGET))->grab_focus(widget);
}

// The toolkit's move of the focus reaching the field: it takes the focus
// when it is the stop and has not got it, else the focus moves on.
gboolean OnNativeFocus(GtkWidget* widget, GtkDirectionType, gpointer)
{
    if (!gtk_widget_get_can_focus(widget) || gtk_widget_is_focus(widget))
        return FALSE;
    TakeFocus(widget);
    return TRUE;
}

}  // namespace

CAuxValueField::CAuxValueField() : m_mark(gtk_css_provider_new()) {}

CAuxValueField::~CAuxValueField()
{
    g_object_unref(m_mark);
}

void CAuxValueField::SetStop(bool stop)
{
    if (!m_nativeFocus) {
        g_signal_connect(GetHandle(), "focus", G_CALLBACK(OnNativeFocus), nullptr);
        m_nativeFocus = true;
    }
    m_stop = stop;
    SetCanFocus(stop);
}

void CAuxValueField::SetFocus()
{
    wxStaticText::SetFocus();
    if (m_stop)
        TakeFocus(GetHandle());
}

void CAuxValueField::OnFocus(wxFocusEvent& event)
{
    event.Skip();
    GtkStyleContext* style = gtk_widget_get_style_context(GetHandle());
    if (event.GetEventType() == wxEVT_SET_FOCUS) {
        const wxString mark = wxString::Format(kFocusMark, GetForegroundColour().GetAsString(wxC2S_HTML_SYNTAX),
                                               GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX));
        gtk_css_provider_load_from_data(m_mark, mark.utf8_str(), -1, nullptr);
        gtk_style_context_add_provider(style, GTK_STYLE_PROVIDER(m_mark), GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    } else {
        gtk_style_context_remove_provider(style, GTK_STYLE_PROVIDER(m_mark));
    }
}
