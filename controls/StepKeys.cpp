#include "controls/StepKeys.h"

#include <wx/event.h>

namespace {

struct KeyStep {
    int key;
    StepKey step;
};

const KeyStep kByKeyCode[] = {
    {WXK_UP, StepKey::LineUp},         {WXK_NUMPAD_UP, StepKey::LineUp},
    {WXK_ADD, StepKey::LineUp},        {WXK_NUMPAD_ADD, StepKey::LineUp},
    {WXK_DOWN, StepKey::LineDown},     {WXK_NUMPAD_DOWN, StepKey::LineDown},
    {WXK_SUBTRACT, StepKey::LineDown}, {WXK_NUMPAD_SUBTRACT, StepKey::LineDown},
    {WXK_PAGEUP, StepKey::PageUp},     {WXK_NUMPAD_PAGEUP, StepKey::PageUp},
    {WXK_PAGEDOWN, StepKey::PageDown}, {WXK_NUMPAD_PAGEDOWN, StepKey::PageDown},
};

const KeyStep kByCharacter[] = {{'+', StepKey::LineUp}, {'-', StepKey::LineDown}};

}  // namespace

StepKey StepKeyOf(const wxKeyEvent& event)
{
    if (event.GetModifiers() & ~wxMOD_SHIFT)
        return StepKey::None;
    for (const KeyStep& entry : kByKeyCode) {
        if (entry.key == event.GetKeyCode())
            return entry.step;
    }
    // The toolkit's key code is the character the key types unshifted; the
    // raw code is the one it types now (the character itself, for these).
    for (const KeyStep& entry : kByCharacter) {
        if (entry.key == int(event.GetRawKeyCode()))
            return entry.step;
    }
    return StepKey::None;
}
