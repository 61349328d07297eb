// What a screen reader makes of the program, in-process and without the
// desktop's accessibility bus: it reads the window's tree of accessible
// objects, and for every change an object announces it asks what the
// toolkit's bridge to the bus asks for a listening client: the changed
// name or parent, and the object's states. A toolkit message this raises
// fails the test through the harness.
#pragma once

#include <vector>

#include <atk/atk.h>

class wxWindow;

namespace guitest {

class ListeningScreenReader {
public:
    ListeningScreenReader();
    ListeningScreenReader(const ListeningScreenReader&) = delete;
    ListeningScreenReader& operator=(const ListeningScreenReader&) = delete;
    ~ListeningScreenReader();

    // Reads window and everything inside it, as a screen reader goes through
    // a window it is shown: its objects exist from then on and announce
    // their changes.
    void Read(wxWindow* window) const;

private:
    static void ReadObject(AtkObject* object);
    static void AskStates(AtkObject* object);
    static gboolean OnPropertyChange(GSignalInvocationHint* hint, guint count, const GValue* values, gpointer data);
    static gboolean OnStateChange(GSignalInvocationHint* hint, guint count, const GValue* values, gpointer data);
    static gboolean OnChildrenChange(GSignalInvocationHint* hint, guint count, const GValue* values, gpointer data);

    std::vector<guint> m_listeners;
};

}  // namespace guitest
