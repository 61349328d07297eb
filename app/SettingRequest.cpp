#include "app/SettingRequest.h"

#include <utility>

#include <wx/spinctrl.h>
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
    // one is let go, or the field may not see its release.
    const std::weak_ptr<CSettingRequest*> self = m_self;
    WatchPointerButtons(
        &m_studio,
        [self](unsigned button) {
            const auto request = self.lock();
            if (request && ((*request)->m_studioButton == 0 || !IsPointerButtonDown((*request)->m_studioButton)))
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
    WatchKeyReleases(
        &m_window,
        [self](unsigned code) {
            if (const auto request = self.lock())
                (*request)->KeyReleased(code);
        },
        [self] {
            if (const auto request = self.lock())
                (*request)->KeyboardLost();
        });
}

void CSettingRequest::Request()
{
    if (m_closing)
        return;
    m_pending = true;
    const KeyStroke key = CurrentKeyPress();
    if (key.types) {
        // The next digit may follow: the typing applies once it is over.
        m_typing = true;
        m_typedAt = std::chrono::steady_clock::now();
        return;
    }
    m_typing = false;
    if (key.code != 0)
        m_heldKey = key.code;
    Queue();
}

void CSettingRequest::Commit()
{
    if (m_closing)
        return;
    m_pending = true;
    m_typing = false;
    Queue();
}

void CSettingRequest::Tick()
{
    if (!m_pending || m_closing)
        return;
    if (m_typing) {
        if (std::chrono::steady_clock::now() - m_typedAt < kTypingPause)
            return;
        m_typing = false;
    } else if (!HoldsOn()) {
        return;
    }
    // Where the release was not seen, the display tells.
    Queue();
}

void CSettingRequest::Taken()
{
    m_pending = false;
    m_typing = false;
}

void CSettingRequest::Queue()
{
    if (m_queued)
        return;
    m_queued = true;
    // Queued on the window, the call goes with it.
    m_window.CallAfter([this] { Run(); });
}

bool CSettingRequest::HoldsOn() const
{
    return m_studioButton != 0 || m_heldKey != 0;
}

void CSettingRequest::Run()
{
    m_queued = false;
    // The release queues the call again; a reopening under way has read the
    // controls itself.
    if (!m_pending || m_typing || m_closing)
        return;
    // A release the program has not seen yet, or never will, is as good as
    // one it has: the display tells what is still held. The button stays
    // noted, so that a late step of the arrow is still taken back.
    if (m_studioButton != 0 && IsPointerButtonDown(m_studioButton))
        return;
    // The key is held until the program sees it let go, or where the
    // display tells which keys are down, until that shows it up.
    if (m_heldKey != 0) {
        if (DisplayShowsKeyDown(m_heldKey).value_or(true))
            return;
        m_heldKey = 0;
    }
    // A studio typed past either end of the field's range is none: it
    // applies once the field takes it in (left, or stepped by its arrows),
    // which brings it into the range. The field keeps it as typed meanwhile.
    if (!StudioTypedInRange())
        return;
    if (!m_canApply())
        return;
    m_apply();
}

bool CSettingRequest::StudioTypedInRange() const
{
    const double typed = ReadTypedNumber(&m_studio);
    return typed >= m_studio.GetMin() && typed <= m_studio.GetMax();
}

void CSettingRequest::EndHold()
{
    m_studioButton = 0;
    // Queued, the apply runs once the field has stopped its arrow too.
    if (m_pending)
        Queue();
}

void CSettingRequest::KeyReleased(unsigned code)
{
    if (code == m_heldKey)
        KeyboardLost();
}

void CSettingRequest::KeyboardLost()
{
    // The key's release goes to the window that took the keyboard: it counts
    // as let go here.
    if (m_heldKey == 0)
        return;
    m_heldKey = 0;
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
    return !IsPointerButtonDown(m_studioButton);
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
