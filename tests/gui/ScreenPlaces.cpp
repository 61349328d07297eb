#include "ScreenPlaces.h"

#include <wx/statbox.h>
#include <wx/window.h>

namespace programtest {

wxPoint ScreenPlaces::ClientOrigin(wxWindow* window)
{
    const auto known = m_origins.find(window);
    if (known != m_origins.end())
        return known->second;
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    m_origins.emplace(window, origin);
    return origin;
}

wxRect ScreenPlaces::Rect(wxWindow* window)
{
    // A static box's own screen position is that of the area inside its
    // frame.
    if (wxDynamicCast(window, wxStaticBox))
        return wxRect(ClientOrigin(window->GetParent()) + window->GetPosition(), window->GetSize());
    return wxRect(ClientOrigin(window), window->GetSize());
}

wxRect ScreenPlaces::Client(wxWindow* window)
{
    return wxRect(ClientOrigin(window), window->GetClientSize());
}

}  // namespace programtest
