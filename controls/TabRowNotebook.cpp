#include "controls/TabRowNotebook.h"

#include <algorithm>

#include "controls/NativeToolkit.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTabRowNotebook, CFocusKeepingNotebook);

int CTabRowNotebook::TabRowWidth() const
{
    std::vector<wxString> labels;
    for (size_t i = 0; i < GetPageCount(); ++i)
        labels.push_back(GetPageText(i));
    if (labels == m_measuredLabels)
        return m_tabRowWidth;
    // Measured by the toolkit itself, which knows the frames of its tabs:
    // without scroll arrows the notebook asks for its whole row of tabs, and
    // with pages that ask for no width that row is all it asks for.
    m_tabRowWidth = labels.empty() ? 0 : MeasureAsTabRow(this);
    m_measuredLabels = labels;
    return m_tabRowWidth;
}

wxSize CTabRowNotebook::DoGetBestSize() const
{
    wxSize best = wxNotebook::DoGetBestSize();
    best.x = std::max(best.x, TabRowWidth());
    return best;
}
