#include "app/SettingRequest.h"

#include <utility>

#include <wx/spinctrl.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "controls/NativeToolkit.h"

CSettingRequest::CSettingRequest(wxWindow& window, wxSpinCtrl& studio, std::function<bool()> canApply,
                                 std::function<void()> apply)
    : m_window(window),
      m_studio(studio),
      m_canApply(std::move(canApply)),
      m_apply(std::move(apply)),
      m_studioShown(studio.GetValue()),
      m_self(std::make_shared<CSettingRequest*>(this))
{
    // The field follows the first pointer button pressed on it until that
    // one is let go or another window takes the pointer.
    const std::weak_ptr<CSettingRequest*> self = m_self;
    WatchPointerButtons(
        &m_studio,
        [self](unsigned button) {
            if (const auto request = self.lock(); request && (*request)->m_studioButton == 0)
                (*request)->m_studioButton = button;
        },
        [self](unsigned button) {
            if (const auto request = self.lock(); request && button == (*request)->m_studioButton)
                (*request)->EndHold();
        },
        [self] {
            if (const auto request = self.lock())
                (*request)->EndHold();
        });
}

void CSettingRequest::Request()
{
    if (m_closing)
        return;
    m_pending = true;
    Queue();
}

void CSettingRequest::Taken()
{
    m_pending = false;
}

void CSettingRequest::Queue()
{
    if (m_queued)
        return;
    m_queued = true;
    // Queued on the window, the call goes with it.
    m_window.CallAfter([this] { Run(); });
}

void CSettingRequest::Run()
{
    m_queued = false;
    // The release queues the call again; a reopening under way has read the
    // controls itself.
    if (!m_pending || m_studioButton != 0 || m_closing || !m_canApply())
        return;
    m_apply();
}

void CSettingRequest::EndHold()
{
    m_studioButton = 0;
    // Queued, the apply runs once the field has stopped its arrow too.
    if (m_pending)
        Queue();
}

bool CSettingRequest::IsLateStudioStep() const
{
    if (m_studioButton == 0 || m_studio.GetValue() == m_studioShown)
        return false;
    // The press steps from its event, and so do the keys; the toolkit's
    // repeat steps from its timer, with no event at hand, and counts only
    // while the display still shows the button down.
    if (HandlingDisplayEvent())
        return false;
    return m_studioButton <= wxMOUSE_BTN_RIGHT &&
           !wxGetMouseState().ButtonIsDown(static_cast<wxMouseButton>(m_studioButton));
}

bool CSettingRequest::StudioChangeCounts()
{
    // A repeat that came due while the release waited to be seen.
    if (IsLateStudioStep()) {
        m_studio.SetValue(m_studioShown);
        return false;
    }
    m_studioShown = m_studio.GetValue();
    return true;
}

void CSettingRequest::StudioShown(int studio)
{
    m_studioShown = studio;
}

void CSettingRequest::Close()
{
    m_closing = true;
}
