/*
 * Builds a device page's light bars and spin buttons from the family's rows and turns the user's
 * work on them into light commands. The constructor binds the events; Build() must then put each
 * bar and spin in its placeholder's place and set the tool tips, and m_bars, filled by outlet, is
 * what Bar(), Main() and Aux() read afterwards. A spin click or release goes through SpinStepper,
 * and an aux check box click goes straight out. Each of them leaves through SendLight as a kLight
 * command carrying the bar's present value, its outlet and a step.
 */
#include "units/LightBars.h"

#include <utility>

#include <wx/checkbox.h>
#include <wx/spinbutt.h>
#include <wx/xrc/xmlres.h>

#include "app/CtrlHelpers.h"
#include "controls/AuxLightBar.h"
#include "controls/FocusExtentEvent.h"
#include "controls/MainLightBar.h"
#include "controls/SpinButton.h"
#include "pages/CommandCodes.h"
#include "units/PageLanguage.h"

// The rows are held by reference, not copied, so the vector passed in must outlive this object.
CLightBars::CLightBars(wxWindow& page, CLightBarPage& barPage, const std::vector<Row>& rows,
                       const CPageLanguage& language, std::function<SpinStepper::Landing()> landing,
                       std::function<void(const Command&)> send)
    : m_page(page),
      m_barPage(barPage),
      m_rows(rows),
      m_language(language),
      m_landing(std::move(landing)),
      m_send(std::move(send))
{
    for (const Row& row : m_rows) {
        // Each spin's up and down events are bound by that row's XRC id, so OnSpin only hears the
        // spins listed in the rows.
        m_page.Bind(wxEVT_SPIN_UP, &CLightBars::OnSpin, this, XRCID(row.spin));
        m_page.Bind(wxEVT_SPIN_DOWN, &CLightBars::OnSpin, this, XRCID(row.spin));
    }
    // Thumb release is bound without an id, so every release on the page arrives here.
    // OnSpinRelease sorts out its own spins with RowOfSpin.
    m_page.Bind(wxEVT_SCROLL_THUMBRELEASE, &CLightBars::OnSpinRelease, this);
    m_page.Bind(VESK_EVT_FOCUS_EXTENT, &CLightBars::OnFocusExtent, this);
}

void CLightBars::Build()
{
    BuildBars();
    SetToolTips();
}

void CLightBars::BuildBars()
{
    for (const Row& row : m_rows) {
        CLightBar* bar = row.create(&m_barPage, row.outlet);
        // A bar that finds no placeholder is deleted and its outlet stays null in m_bars, so Bar()
        // and ValueOf() treat that light as absent.
        if (!AttachControl(row.name, bar, &m_page)) {
            delete bar;
            continue;
        }
        // row.outlet indexes a four-slot array, so rows must use outlets 0 to 3.
        m_bars[row.outlet] = bar;
        auto* spin = new CSpinButton(&m_page, XRCID(row.spin));
        // The spin is a window, so one that cannot be attached is destroyed through wx instead of
        // deleted. The bar stays in place without it.
        if (!AttachControl(row.spin, spin, &m_page))
            spin->Destroy();
        if (auto* aux = dynamic_cast<CAuxLightBar*>(bar)) {
            aux->CreateCheckBox(XRCID(row.check), XRCID(row.spin));
            // The box's click, which the bar has taken, rises to the bar.
            const int outlet = row.outlet;
            // A check box click sends the light's present value with step 0.
            aux->Bind(wxEVT_CHECKBOX, [this, outlet](wxCommandEvent&) { SendLight(outlet, 0); });
        }
    }
}

void CLightBars::SetToolTips()
{
    for (const Row& row : m_rows) {
        wxString tip = m_language.Text(row.tipId) + row.tipSuffix;
        if (row.tipExtraId)
            tip += m_language.Text(row.tipExtraId);
        wxWindow* bar = m_page.FindWindow(XRCID(row.name));
        wxWindow* check = row.check ? m_page.FindWindow(XRCID(row.check)) : nullptr;
        // A row with a check box puts the tip only on that box, never on the bar. If the box is
        // not found, neither gets it.
        if (wxWindow* target = row.check ? check : bar)
            target->SetToolTip(tip);
        if (wxWindow* spin = m_page.FindWindow(XRCID(row.spin)))
            spin->SetToolTip(tip);
    }
}

CLightBar* CLightBars::Bar(int outlet) const
{
    return outlet >= 0 && outlet <= 3 ? m_bars[outlet] : nullptr;
}

CMainLightBar* CLightBars::Main() const
{
    return As<CMainLightBar>(0);
}

CAuxLightBar* CLightBars::Aux(int outlet) const
{
    // Outlet 0 is the main light, so it never yields an aux bar.
    return outlet >= 1 ? As<CAuxLightBar>(outlet) : nullptr;
}

int CLightBars::ValueOf(int outlet) const
{
    const CLightBar* bar = Bar(outlet);
    return bar ? bar->GetValue() : 0;
}

bool CLightBars::IsAuxOn(int outlet) const
{
    const CAuxLightBar* bar = Aux(outlet);
    return bar && bar->IsOn();
}

std::array<bool, 3> CLightBars::AuxOn() const
{
    return {IsAuxOn(1), IsAuxOn(2), IsAuxOn(3)};
}

void CLightBars::Refresh()
{
    for (CLightBar* bar : m_bars) {
        if (bar)
            bar->Refresh();
    }
}

void CLightBars::SetInhibited(bool inhibited)
{
    if (CMainLightBar* main = Main())
        main->SetPresetMode(inhibited);
    for (int outlet = 1; outlet <= 3; ++outlet) {
        if (CAuxLightBar* bar = Aux(outlet))
            bar->SetInhibit(inhibited);
    }
}

void CLightBars::SetActive(bool active)
{
    for (CLightBar* bar : m_bars) {
        if (bar)
            bar->SetActive(active);
    }
}

const CLightBars::Row* CLightBars::RowOfSpin(int spinId) const
{
    for (const Row& row : m_rows) {
        if (XRCID(row.spin) == spinId)
            return &row;
    }
    return nullptr;
}

void CLightBars::OnSpin(wxSpinEvent& event)
{
    const Row* row = RowOfSpin(event.GetId());
    if (!row)
        return;
    const bool up = event.GetEventType() == wxEVT_SPIN_UP;
    // Line() gives no value while the stepper has nothing to send. For example, a held down arrow
    // gives nothing once the bar is at or below downLimit.
    if (const std::optional<int> step = m_stepper.Line(up, ValueOf(row->outlet), row->downLimit))
        SendLight(row->outlet, *step);
}

void CLightBars::OnSpinRelease(wxScrollEvent& event)
{
    const Row* row = RowOfSpin(event.GetId());
    // The stepper is told whether the release came from one of these spins, so it sees every
    // release. The landing from the page decides where a short click ends.
    const std::optional<int> step = m_stepper.Release(row != nullptr, row ? ValueOf(row->outlet) : 0, m_landing());
    if (step)
        SendLight(row->outlet, *step);
}

void CLightBars::OnFocusExtent(CFocusExtentEvent& event)
{
    // Skip lets other handlers widen the same focus extent too.
    event.Skip();
    // The user reads a bar and the spin button beside it as one control:
    // whichever has the focus (the spin, or an aux bar's check box), the
    // light's value shows with it.
    for (const Row& row : m_rows) {
        wxWindow* bar = m_bars[row.outlet];
        wxWindow* spin = m_page.FindWindow(XRCID(row.spin));
        const bool ours =
            (bar && bar->IsDescendant(event.GetControl())) || (spin && spin->IsDescendant(event.GetControl()));
        if (ours) {
            event.Include(bar);
            event.Include(spin);
        }
    }
}

void CLightBars::SendLight(int outlet, int step)
{
    m_send(Command{CommandCode::kLight, ValueOf(outlet), outlet, step});
}
