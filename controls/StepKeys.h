// The keys that step a value the way a spin button's arrows or a scroll
// bar's arrows and trough do: Up and + a line up, Down and - a line down,
// Page Up and Page Down a page. The signs count by the character typed,
// wherever the keyboard's layout puts them (Shift may be what types one).
#pragma once

class wxKeyEvent;

enum class StepKey { None, LineUp, LineDown, PageUp, PageDown };

// The step that a key-down (or key-up) event stands for.
StepKey StepKeyOf(const wxKeyEvent& event);
