/*
 * Registers process-wide ATK event listeners when constructed and removes them when destroyed, so
 * that every property, state or children change an accessible object announces is answered by
 * querying that object as a listening client would. Read walks a wx window's accessible tree depth
 * first through ReadObject, asking each object for its name and state set. The handlers and
 * helpers are static and share no state; each instance holds only its own listener ids.
 */
#include "ListeningScreenReader.h"

#include <cstring>

#include <gtk/gtk.h>

#include <wx/window.h>

namespace guitest {

ListeningScreenReader::ListeningScreenReader()
{
    // The ids are kept so the destructor removes exactly these listeners; the listeners are
    // global, so each live instance registers its own set and answers every event.
    m_listeners = {
        atk_add_global_event_listener(&ListeningScreenReader::OnPropertyChange, "Gtk:AtkObject:property-change"),
        atk_add_global_event_listener(&ListeningScreenReader::OnStateChange, "Gtk:AtkObject:state-change"),
        atk_add_global_event_listener(&ListeningScreenReader::OnChildrenChange, "Gtk:AtkObject:children-changed"),
    };
}

ListeningScreenReader::~ListeningScreenReader()
{
    for (guint listener : m_listeners)
        atk_remove_global_event_listener(listener);
}

void ListeningScreenReader::Read(wxWindow* window) const
{
    // The GTK widget's accessible is the root of the walk.
    ReadObject(gtk_widget_get_accessible(window->GetHandle()));
}

void ListeningScreenReader::ReadObject(AtkObject* object)
{
    // The name is asked for and dropped: the asking is what a client does, not the result.
    atk_object_get_name(object);
    AskStates(object);
    const int children = atk_object_get_n_accessible_children(object);
    for (int i = 0; i < children; ++i) {
        // Each child comes back with a new reference, released once its subtree is read; a null
        // child is skipped.
        if (AtkObject* child = atk_object_ref_accessible_child(object, i)) {
            ReadObject(child);
            g_object_unref(child);
        }
    }
}

void ListeningScreenReader::AskStates(AtkObject* object)
{
    // Only the query matters, so the set is released at once; a null set is skipped.
    if (AtkStateSet* states = atk_object_ref_state_set(object))
        g_object_unref(states);
}

gboolean ListeningScreenReader::OnPropertyChange(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    // Without a second value there is no property payload, so nothing is asked.
    if (count < 2)
        return TRUE;
    // values[0] is the emitting object; values[1] points to the record naming the changed
    // property.
    auto* object = ATK_OBJECT(g_value_get_object(&values[0]));
    const auto* change = static_cast<const AtkPropertyValues*>(g_value_get_pointer(&values[1]));
    const char* name = change->property_name;
    // The bridge sends the new value along, and checks the object's states
    // for the changes that keep a client's copy of the tree up to date.
    if (std::strcmp(name, "accessible-name") == 0) {
        // For name, parent and description, states are asked only when the new value is non-null;
        // a role change always asks them.
        if (atk_object_get_name(object))
            AskStates(object);
    } else if (std::strcmp(name, "accessible-parent") == 0) {
        if (atk_object_get_parent(object))
            AskStates(object);
    } else if (std::strcmp(name, "accessible-description") == 0) {
        if (atk_object_get_description(object))
            AskStates(object);
    } else if (std::strcmp(name, "accessible-role") == 0) {
        atk_object_get_role(object);
        AskStates(object);
    }
    return TRUE;
}

// values[1] names the changed state; a null name makes g_strcmp0 return non-zero, so such an
// object is still asked.
gboolean ListeningScreenReader::OnStateChange(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    // An object that says it is gone is not asked any more.
    if (count >= 2 && g_strcmp0(g_value_get_string(&values[1]), "defunct") != 0)
        AskStates(ATK_OBJECT(g_value_get_object(&values[0])));
    return TRUE;
}

gboolean ListeningScreenReader::OnChildrenChange(GSignalInvocationHint*, guint count, const GValue* values, gpointer)
{
    // Only the parent in values[0] is asked; the added or removed child is not read.
    if (count >= 1)
        AskStates(ATK_OBJECT(g_value_get_object(&values[0])));
    return TRUE;
}

}  // namespace guitest
