// When a setting the user changed on the toolbar is applied: once the
// control's event is over, together with every other change made until
// then, and once the user has settled on a value. A pointer button or a key
// held on a control steps its value again and again; the change applies
// once it is let go, at the value shown then: a key is held from its press
// until the window sees it let go or loses the keyboard, or the display,
// where it tells, shows it up. Typed digits apply once the typing is over:
// at Return, Tab or the focus leaving the field, or after a short pause; a
// studio typed outside the field's range applies only as the field takes it
// in (left, or stepped), which brings it into the range. A single click or
// key press applies at once. The field's arrow steps again when held past
// the toolkit's repeat delay, which a long search run inside the press
// would reach before the release; and a step that the repeat made after the
// button was let go, while the program was too busy to see the release, is
// taken back. The main window owns one and tells it of every change; it asks
// the window to read and apply the settings.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

class wxSpinCtrl;
class wxWindow;

class CSettingRequest {
public:
    // How long typing rests before what was typed applies: about the
    // toolkit's delay before a held key repeats.
    static constexpr std::chrono::milliseconds kTypingPause{500};

    // apply reads the toolbar's settings and applies them; it runs from the
    // window's event queue, and not while canApply says no (the window
    // reopening the port reads the controls itself).
    CSettingRequest(wxWindow& window, wxSpinCtrl& studio, std::function<bool()> canApply, std::function<void()> apply);
    CSettingRequest(const CSettingRequest&) = delete;
    CSettingRequest& operator=(const CSettingRequest&) = delete;

    // A setting changed: by the key or button at hand, if any.
    void Request();
    // The user is done with a field (Return, the focus leaving it): what
    // was typed there applies without waiting for the pause.
    void Commit();
    // The window's timer: the typing pause over, a release the program did
    // not see but the display shows.
    void Tick();
    // The settings were read: every change waiting went with them.
    void Taken();
    // Whether the studio field's new value counts as the user's; a late step
    // of its arrow is taken back and does not.
    bool StudioChangeCounts();
    // The window set the studio field itself.
    void StudioShown(int studio);
    // The window closes: no setting is applied any more.
    void Close();

private:
    void Queue();
    void Run();
    void EndHold();
    // The key of code was let go.
    void KeyReleased(unsigned code);
    // The window lost the keyboard: no key is held any more.
    void KeyboardLost();
    bool IsLateStudioStep() const;
    bool StudioTypedInRange() const;
    bool HoldsOn() const;

    wxWindow& m_window;
    wxSpinCtrl& m_studio;
    std::function<bool()> m_canApply;
    std::function<void()> m_apply;
    // A change waits to be applied; a call to apply it is queued.
    bool m_pending = false;
    bool m_queued = false;
    // The pointer button held on the studio field, 0 for none.
    unsigned m_studioButton = 0;
    // The key that made the last change, until it is let go; 0 for none.
    unsigned m_heldKey = 0;
    // The last change was typed, at that time.
    bool m_typing = false;
    std::chrono::steady_clock::time_point m_typedAt;
    // The studio the field showed after its last change that counted.
    int m_studioShown = 0;
    bool m_closing = false;
    // What the field's and the window's watches reach this through: they
    // may outlive this while the window's children go.
    std::shared_ptr<CSettingRequest*> m_self;
};
