/*
 * Runs one settings page built from a Table: a column of value fields, one of them highlighted as
 * m_selected, with help text and an editor beside them. Time fields are edited by an inverted
 * scroll bar and other fields by a CSpinButton, and the two swap places only when the selection
 * crosses between those kinds. Steps from the bar, the spin button and keys reach Store and
 * SendCommand through OnScroll, StepField and OnSpinRelease. Values the spin button sends are
 * pushed on the field's queue, so Echoed can drop the unit's echo of them in SetSequence.
 * InitControls needs the resource's controls to exist and must run before the page is used.
 */
#include "pages/aux/AuxPageBase.h"

#include <algorithm>
#include <iomanip>
#include <iterator>
#include <locale>
#include <sstream>

#include <wx/checkbox.h>
#include <wx/scrolbar.h>
#include <wx/spinbutt.h>
#include <wx/xrc/xmlres.h>

#include "app/CtrlHelpers.h"
#include "app/FocusKeeper.h"
#include "controls/SpinButton.h"
#include "controls/StepKeys.h"
#include "pages/CommandCodes.h"
#include "pages/SettingPageHost.h"
#include "pages/aux/AuxValueField.h"

// The thumb release from IDC_AU_SPIN is not a scroll bar's: CSpinArrowButton sends
// wxEVT_SCROLL_THUMBRELEASE with the spin button's id when a press ends.
wxBEGIN_EVENT_TABLE(CAuxPageBase, CSettingPage)
    EVT_LEFT_UP(CAuxPageBase::OnFieldClick)
    EVT_COMMAND_SCROLL_TOP(XRCID("IDC_AU_SCROLL"), CAuxPageBase::OnScroll)
    EVT_COMMAND_SCROLL_BOTTOM(XRCID("IDC_AU_SCROLL"), CAuxPageBase::OnScroll)
    EVT_COMMAND_SCROLL_LINEUP(XRCID("IDC_AU_SCROLL"), CAuxPageBase::OnScroll)
    EVT_COMMAND_SCROLL_LINEDOWN(XRCID("IDC_AU_SCROLL"), CAuxPageBase::OnScroll)
    EVT_COMMAND_SCROLL_PAGEUP(XRCID("IDC_AU_SCROLL"), CAuxPageBase::OnScroll)
    EVT_COMMAND_SCROLL_PAGEDOWN(XRCID("IDC_AU_SCROLL"), CAuxPageBase::OnScroll)
    EVT_COMMAND_SCROLL_THUMBTRACK(XRCID("IDC_AU_SCROLL"), CAuxPageBase::OnScroll)
    EVT_COMMAND_SCROLL_THUMBRELEASE(XRCID("IDC_AU_SCROLL"), CAuxPageBase::OnScroll)
    EVT_SPIN_UP(XRCID("IDC_AU_SPIN"), CAuxPageBase::OnSpinStep)
    EVT_SPIN_DOWN(XRCID("IDC_AU_SPIN"), CAuxPageBase::OnSpinStep)
    EVT_COMMAND_SCROLL_THUMBRELEASE(XRCID("IDC_AU_SPIN"), CAuxPageBase::OnSpinRelease)
    EVT_CHECKBOX(XRCID("IDC_AU_STORE"), CAuxPageBase::OnStore)
    EVT_BUTTON(XRCID("IDC_AU_RESET"), CAuxPageBase::OnReset)
wxEND_EVENT_TABLE()

namespace {

// The text id that ShowCount and ShowSeconds show in place of a value of zero.
const int kOff = 2028;
// The step and page sizes of the scroll bar, in the page's time unit.
const int kLine = 1;
// Also the bar's page size in InitControls, so a click in the trough and a Page key step by the
// same amount.
const int kPage = 10;

// Where a key moves the highlight in the column of fields.
enum class Move { Previous, Next, First, Last };

struct FieldKey {
    int key;
    Move move;
};

// Up and Down move to the neighbour in the column ordered by screen position, Home and End to its
// ends; FieldForKey takes only presses without modifiers.
const FieldKey kFieldKeys[] = {
    {WXK_UP, Move::Previous}, {WXK_NUMPAD_UP, Move::Previous}, {WXK_DOWN, Move::Next}, {WXK_NUMPAD_DOWN, Move::Next},
    {WXK_HOME, Move::First},  {WXK_NUMPAD_HOME, Move::First},  {WXK_END, Move::Last},  {WXK_NUMPAD_END, Move::Last},
};

// The scroll bar's own events for the keys that step it.
struct ScrollStep {
    StepKey key;
    wxEventType type;
};

// Turns StepKeyOf's result into the event a click on the bar would send, so keys and clicks share
// OnScroll; '+' and '-' count as line steps.
const ScrollStep kScrollSteps[] = {
    {StepKey::LineUp, wxEVT_SCROLL_LINEUP},
    {StepKey::LineDown, wxEVT_SCROLL_LINEDOWN},
    {StepKey::PageUp, wxEVT_SCROLL_PAGEUP},
    {StepKey::PageDown, wxEVT_SCROLL_PAGEDOWN},
};

// Keys the toolkit's scroll bar would move its thumb by without a step
// the page knows.
const int kScrollKeysKept[] = {WXK_LEFT,        WXK_RIGHT,        WXK_HOME,        WXK_END,
                               WXK_NUMPAD_LEFT, WXK_NUMPAD_RIGHT, WXK_NUMPAD_HOME, WXK_NUMPAD_END};

}  // namespace

// One echo queue per table field, so m_queues[field] lines up with m_table.fields[field].
CAuxPageBase::CAuxPageBase(CFlashDevice* unit, CSettingPageHost* host, const Table& table)
    : CSettingPage(unit, host), m_table(table), m_queues(table.fields.size())
{
}

bool CAuxPageBase::InitControls()
{
    UpdateHelp(m_selected);
    Highlight(m_selected, true);
    if (auto* bar = FindCtrl<wxScrollBar>(this, "IDC_AU_SCROLL")) {
        bar->SetScrollbar(m_table.scrollRange, 1, m_table.scrollRange, kPage, true);
        // GTK's scroll bars are left out of the keyboard's stops; this one
        // edits a value.
        bar->SetCanFocus(true);
        // Bound on the bar itself, so its keys reach OnScrollKey before the toolkit's scroll bar
        // acts on them.
        bar->Bind(wxEVT_KEY_DOWN, &CAuxPageBase::OnScrollKey, this);
    }

    // Its id is the one the event table listens on for spin steps and for the end of a press.
    auto* spin = new CSpinButton(this, XRCID("IDC_AU_SPIN"));
    AttachControl("IDC_AU_SPIN", spin, this);
    // A period of zero in the table keeps the spin button's own default.
    if (m_table.spinRepeatPeriod)
        spin->SetRepeatPeriod(m_table.spinRepeatPeriod);

    for (const TextRow& tip : m_table.toolTips) {
        if (wxWindow* control = FindWindow(XRCID(tip.control)))
            control->SetToolTip(Text(tip.text));
    }
    for (const TextRow& label : m_table.labels)
        SetCtrlText(this, XRCID(label.control), Text(label.text));

    // GTK hands a click on a label to the label, not to the page under it.
    for (size_t field = 0; field < m_table.fields.size(); ++field) {
        if (wxWindow* window = FieldWindow(int(field))) {
            // A click handled here ends in HitField like the page's own EVT_LEFT_UP, after the
            // label's coordinates are turned into the page's.
            window->Bind(wxEVT_LEFT_UP, &CAuxPageBase::OnFieldMouseUp, this);
            window->Bind(wxEVT_KEY_DOWN, &CAuxPageBase::OnFieldKey, this);
        }
    }
    // With from equal to to, MoveStop only marks the selected field as the stop.
    MoveStop(m_selected, m_selected);
    InitFamilyControls();
    // The captions in the page's language change what the controls need;
    // laid out in less, GTK would squeeze them below their minimum.
    Fit();
    return true;
}

void CAuxPageBase::SetSequence(int value, bool fromUser)
{
    // A value from the unit that only echoes one the spin button sent is swallowed from the queue
    // and not shown again; values from the user always go through.
    if (!fromUser && Echoed(Word::Sequence, value))
        return;
    Store(Word::Sequence, std::clamp(value, 0, m_table.sequenceMax));
    ShowCount(Word::Sequence);
}

void CAuxPageBase::SetDelay(int value, bool moveThumb)
{
    // moveThumb is false while the thumb is dragged, so the bar is not set back under the pointer.
    Store(Word::Delay, std::clamp(value, 0, m_table.scrollRange));
    ShowSeconds(Word::Delay);
    if (moveThumb)
        UpdateScrollPosition();
}

// Rising from off or from below the unit's shortest interval lands on that
// interval at least; falling below it switches the interval off.
void CAuxPageBase::SetInterval(int value, bool moveThumb)
{
    const int minimum = Value(Word::MinInterval);
    int interval = std::min(value, m_table.scrollRange);
    // With a shortest interval of 5: rising from 0 to 1 lands on 5; falling from 5 to 4 gives 0,
    // switching the interval off.
    if (interval > Value(Word::Interval))
        interval = std::max(interval, minimum);
    else if (interval < minimum)
        interval = 0;
    // A shortest interval out of range from the unit must not carry the
    // interval past the scroll bar's ends.
    Store(Word::Interval, std::clamp(interval, 0, m_table.scrollRange));
    ShowSeconds(Word::Interval);
    if (moveThumb)
        UpdateScrollPosition();
}

void CAuxPageBase::SetT01(int mode)
{
    const int masked = mode & 0x8F;
    Store(Word::T01Mode, masked);
    const int field = FieldOf(Word::T01Value);
    if (field < 0)
        return;
    // Optimum, a set duration, or the shortest one (bit 7 alone).
    const int caption = masked == 0 ? 2018 : (masked & 0x0F) ? 2019 : 2020;
    SetCtrlText(this, XRCID(m_table.fields[field].caption), Text(caption));
    const int16_t value = Value(Word::T01Value);
    // Zero empties the field; any other value shows as "1/value".
    SetFieldText(Word::T01Value, value == 0 ? wxString() : wxString::Format("1/%d", value));
}

void CAuxPageBase::SetT01Value(uint16_t value)
{
    Store(Word::T01Value, value);
}

void CAuxPageBase::SetT01ValueAlt(uint16_t value)
{
    Store(Word::T01ValueAlt, value);
}

void CAuxPageBase::SetIntervalAlt(uint16_t value)
{
    Store(Word::IntervalAlt, value);
}

void CAuxPageBase::SetMinInterval(uint16_t value)
{
    Store(Word::MinInterval, value);
}

void CAuxPageBase::SetStore(bool ticked)
{
    if (auto* box = FindCtrl<wxCheckBox>(this, "IDC_AU_STORE"))
        box->SetValue(ticked);
}

bool CAuxPageBase::IsStoreChecked() const
{
    auto* box = FindCtrl<wxCheckBox>(this, "IDC_AU_STORE");
    return box && box->GetValue();
}

int16_t CAuxPageBase::GetSelectedFieldIndex() const
{
    // m_selected must index a field of the table.
    return m_table.fields[m_selected].index;
}

void CAuxPageBase::SelectField(int field)
{
    // Out of range or already selected: nothing changes and no command is sent.
    if (field < 0 || field >= int(m_table.fields.size()) || field == m_selected)
        return;

    // The spin button edits counts, the scroll bar times; they change places
    // only when the selection crosses between the two.
    const bool wasScroll = IsScrollField(m_selected);
    const bool isScroll = IsScrollField(field);
    if (wasScroll != isScroll) {
        if (wxWindow* spinPlace = FindWindow("IDC_AU_SPIN_container"))
            ShowWindow(spinPlace, !isScroll);
        ShowCtrl(this, XRCID("IDC_AU_SCROLL"), isScroll);
        // Laid out only when the editors swap, since only then do controls show or hide.
        Layout();
    }

    // The old highlight goes before m_selected changes; MoveStop comes after, so the stop follows
    // the new highlight, and UpdateScrollPosition does nothing for a field the spin button edits.
    Highlight(m_selected, false);
    const int old = m_selected;
    m_selected = field;
    Highlight(field, true);
    UpdateHelp(field);
    MoveStop(old, field);
    SendCommand(CommandCode::kSelections, 0);
    UpdateScrollPosition();
}

void CAuxPageBase::SelectFieldByIndex(int16_t index)
{
    SelectField(FieldForIndex(index));
    // SelectField returns early for the field already selected; the help is shown again anyway.
    UpdateHelp(m_selected);
}

int CAuxPageBase::FieldOf(Word word) const
{
    for (size_t field = 0; field < m_table.fields.size(); ++field) {
        if (m_table.fields[field].word == word)
            return int(field);
    }
    // -1 where the table has no field for word; every caller here checks for it.
    return -1;
}

wxWindow* CAuxPageBase::FieldWindow(int field) const
{
    return FindWindow(XRCID(m_table.fields[field].name));
}

bool CAuxPageBase::Echoed(Word word, int value)
{
    const int field = FieldOf(word);
    return field >= 0 && m_queues[field].Swallow(value);
}

void CAuxPageBase::ShowCount(Word word)
{
    const int16_t value = Value(word);
    SetFieldText(word, value == 0 ? Text(kOff) : wxString::Format("%d", value));
}

void CAuxPageBase::ShowSeconds(Word word)
{
    const int16_t value = Value(word);
    SetFieldText(word, value == 0 ? Text(kOff) : FormatSeconds(value));
}

// With '.' under any locale: the toolkit's own conversions follow the
// locale's decimal separator.
wxString CAuxPageBase::FormatSeconds(int value) const
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // With one decimal and a divisor of 10, a value of 25 becomes "2.5s".
    text << std::fixed << std::setprecision(m_table.secondsDecimals) << double(value) / m_table.secondsDivisor << 's';
    return wxString::FromUTF8(text.str());
}

void CAuxPageBase::UpdateHelp(int field)
{
    const bool locked = IsHelpLocked();
    for (const HelpRow& row : m_table.help) {
        // The first row for the field whose condition fits the lock state wins; rows with any
        // other condition fit always.
        if (row.field != field || (row.when == When::Unlocked && locked) || (row.when == When::Locked && !locked))
            continue;
        for (size_t other = 0; other < m_table.fields.size(); ++other) {
            wxWindow* window = FieldWindow(int(other));
            if (!window)
                continue;
            // Enable bits are tested first, so a field in both masks is enabled; a field in
            // neither keeps its state.
            if (row.enable & Bit(int(other)))
                window->Enable(true);
            else if (row.disable & Bit(int(other)))
                window->Enable(false);
        }
        // A row with neither title nor text shows the drawing instead.
        if (row.title == 0 && row.text == 0)
            ShowHelpDrawing();
        else
            ShowTextHelp(row.title, row.text);
        return;
    }
}

void CAuxPageBase::ShowTextHelp(int title, int text)
{
    HideHelpDrawing();
    SetCtrlText(this, XRCID("IDC_AU_HELPGROUP"), Text(title));
    SetCtrlText(this, XRCID("IDC_AU_HELPTEXT"), HelpText(text));
    ShowCtrl(this, XRCID("IDC_AU_HELPGROUP"), true);
    ShowCtrl(this, XRCID("IDC_AU_HELPTEXT"), true);
    LayoutIfChanged();
}

void CAuxPageBase::UpdateScrollPosition()
{
    if (!IsScrollField(m_selected))
        return;
    // Inverted: with a range of 100, a value of 30 puts the thumb at 70.
    if (auto* bar = FindCtrl<wxScrollBar>(this, "IDC_AU_SCROLL"))
        bar->SetThumbPosition(m_table.scrollRange - Value(m_table.fields[m_selected].word));
}

void CAuxPageBase::StepField(int field, int delta)
{
    const FieldRow& row = m_table.fields[field];
    // The sequence steps on the page; the T01 value asks the unit to step; other fields ignore
    // spin steps.
    if (row.word == Word::Sequence)
        StepSequence(delta);
    else if (row.word == Word::T01Value)
        SendStep(row.command, delta, GetHost()->IsStepPending());
}

void CAuxPageBase::StepSequence(int delta)
{
    int sequence = Value(Word::Sequence) + delta;
    // With the skip, stepping up from 0 lands on 2 and stepping down from 2 lands on 0.
    if (sequence == 1 && m_table.skipSequenceOne && GetHost()->GetProgramVersion() < 4)
        sequence += delta;
    SetSequence(sequence, true);
}

void CAuxPageBase::SendStep(int16_t command, int delta, bool pending)
{
    // Only the direction is sent, 1 up and 0 down, and nothing while the host has a step pending,
    // so steps do not pile up at the unit.
    if (!pending)
        SendCommand(command, delta > 0 ? 1 : 0);
}

int CAuxPageBase::FieldForIndex(int16_t index) const
{
    int top = 0;
    for (const FieldRow& row : m_table.fields)
        top = std::max<int>(top, row.index);
    // An index past either end is clamped to 0..top; where no field has the clamped index, field 0
    // is chosen.
    const int wanted = std::clamp<int>(index, 0, top);
    for (size_t field = 0; field < m_table.fields.size(); ++field) {
        if (m_table.fields[field].index == wanted)
            return int(field);
    }
    return 0;
}

void CAuxPageBase::OnFieldClick(wxMouseEvent& event)
{
    // Skipped only when no field was hit, so a click on a field ends here.
    if (!HitField(event.GetPosition()))
        event.Skip();
}

void CAuxPageBase::OnFieldMouseUp(wxMouseEvent& event)
{
    auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
    if (!window || !HitField(ScreenToClient(window->ClientToScreen(event.GetPosition()))))
        event.Skip();
}

void CAuxPageBase::OnFieldKey(wxKeyEvent& event)
{
    const int field = FieldForKey(event);
    if (field < 0)
        event.Skip();
    else
        PickField(field);
}

// The bar is inverted, so that up lengthens: a thumb position stands for
// range minus the value, and a line or page down shortens.
void CAuxPageBase::OnScroll(wxScrollEvent& event)
{
    const wxEventType type = event.GetEventType();
    const bool tracking = type == wxEVT_SCROLL_THUMBTRACK;
    const bool thumb = tracking || type == wxEVT_SCROLL_THUMBRELEASE;
    int delta = 0;
    if (type == wxEVT_SCROLL_LINEDOWN)
        delta = kLine;
    else if (type == wxEVT_SCROLL_LINEUP)
        delta = -kLine;
    else if (type == wxEVT_SCROLL_PAGEDOWN)
        delta = kPage;
    else if (type == wxEVT_SCROLL_PAGEUP)
        delta = -kPage;
    else if (!thumb)
        return;  // top and bottom: the bar's ends mean nothing here

    if (!IsScrollField(m_selected))
        return;
    const FieldRow& row = m_table.fields[m_selected];
    // Range 100: a thumb at 70 gives 30; a line down from 30 gives 29.
    const int value = thumb ? m_table.scrollRange - event.GetPosition() : Value(row.word) - delta;
    // While the thumb is dragged the value follows on screen only.
    if (row.word == Word::Interval)
        SetInterval(value, !tracking);
    else if (row.word == Word::Delay)
        SetDelay(value, !tracking);
    // Sends the value as stored, after SetInterval or SetDelay clamped it; a drag sends only at
    // its release.
    if (!tracking)
        SendCommand(row.command, Value(row.word));
}

bool CAuxPageBase::StepScrollBy(StepKey key)
{
    for (const ScrollStep& step : kScrollSteps) {
        if (step.key == key) {
            // OnScroll reads the position only for thumb events, so a bare line or page event is
            // enough.
            wxScrollEvent scroll(step.type, XRCID("IDC_AU_SCROLL"));
            OnScroll(scroll);
            return true;
        }
    }
    return false;
}

// A key steps the bar as a click on its arrows or in its trough does.
void CAuxPageBase::OnScrollKey(wxKeyEvent& event)
{
    if (StepScrollBy(StepKeyOf(event)))
        return;
    // Keys in kScrollKeysKept are swallowed; others such as Tab go on to the toolkit.
    if (std::find(std::begin(kScrollKeysKept), std::end(kScrollKeysKept), event.GetKeyCode()) ==
        std::end(kScrollKeysKept))
        event.Skip();
}

void CAuxPageBase::OnSpinStep(wxSpinEvent& event)
{
    StepField(m_selected, event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1);
}

// Every press steps at least once, so every release sends, also at a limit.
void CAuxPageBase::OnSpinRelease(wxScrollEvent&)
{
    const FieldRow& row = m_table.fields[m_selected];
    // Only fields edited on release send here; a press that stopped at a limit still sends the
    // unchanged value.
    if (row.editor != Editor::SpinOnRelease)
        return;
    const int16_t value = Value(row.word);
    // Pushed before sending, so the unit's echo of this value is recognised by Echoed.
    m_queues[m_selected].Push(value);
    SendCommand(row.command, value);
}

void CAuxPageBase::OnStore(wxCommandEvent&)
{
    SendCommand(CommandCode::kStoreFlag, IsStoreChecked() ? 1 : 0);
}

// The unit's reports show what the reset did.
void CAuxPageBase::OnReset(wxCommandEvent&)
{
    SendCommand(CommandCode::kResetAux, 0);
}

bool CAuxPageBase::HitField(const wxPoint& point)
{
    // A hidden field is not there for the user; its area belongs to the page.
    for (size_t field = 0; field < m_table.fields.size(); ++field) {
        wxWindow* window = FieldWindow(int(field));
        // The first shown field whose rectangle holds the point wins; the point is in the page's
        // client coordinates.
        if (!window || !window->IsShown() || !window->GetRect().Contains(point))
            continue;
        PickField(int(field));
        return true;
    }
    return false;
}

void CAuxPageBase::PickField(int field)
{
    wxWindow* window = FieldWindow(field);
    // A hidden or disabled field cannot be selected by click or key.
    if (window && window->IsShown() && window->IsEnabled())
        SelectField(field);
}

int CAuxPageBase::FieldForKey(const wxKeyEvent& event) const
{
    if (event.HasAnyModifiers())
        return -1;
    const auto key = std::find_if(std::begin(kFieldKeys), std::end(kFieldKeys),
                                  [&](const FieldKey& entry) { return entry.key == event.GetKeyCode(); });
    if (key == std::end(kFieldKeys))
        return -1;
    // The fields that could be picked, and the highlighted one, top to
    // bottom.
    std::vector<int> column;
    for (size_t field = 0; field < m_table.fields.size(); ++field) {
        wxWindow* window = FieldWindow(int(field));
        // The selected field stays in the column even hidden or disabled, so a move is measured
        // from it.
        if (window && ((window->IsShown() && window->IsEnabled()) || int(field) == m_selected))
            column.push_back(int(field));
    }
    // Ordered by row, then by column; stable, so fields at the same place keep the table's order.
    std::stable_sort(column.begin(), column.end(), [this](int a, int b) {
        const wxPoint first = FieldWindow(a)->GetPosition();
        const wxPoint second = FieldWindow(b)->GetPosition();
        return first.y != second.y ? first.y < second.y : first.x < second.x;
    });
    const auto at = std::find(column.begin(), column.end(), m_selected);
    if (at == column.end())
        return -1;
    switch (key->move) {
    case Move::Previous:
        // At either end the selected field itself comes back, and SelectField then does nothing.
        return at == column.begin() ? m_selected : *(at - 1);
    case Move::Next:
        return at + 1 == column.end() ? m_selected : *(at + 1);
    case Move::First:
        return column.front();
    case Move::Last:
        return column.back();
    }
    return -1;
}

void CAuxPageBase::MoveStop(int from, int to)
{
    auto* old = dynamic_cast<CAuxValueField*>(FieldWindow(from));
    auto* now = dynamic_cast<CAuxValueField*>(FieldWindow(to));
    // The new stop is set before FollowStop and the old one cleared after it, only where it
    // differs, so a field moving to itself stays the stop.
    if (now)
        now->SetStop(true);
    CFocusKeeper::FollowStop(old, now);
    if (old && old != now)
        old->SetStop(false);
}

void CAuxPageBase::Highlight(int field, bool selected)
{
    wxWindow* window = FieldWindow(field);
    if (!window)
        return;
    // Fixed colours, whatever the theme: blue with white text for the selected field, white with
    // black text for the others.
    window->SetBackgroundColour(selected ? wxColour(0, 0, 255) : *wxWHITE);
    window->SetForegroundColour(selected ? *wxWHITE : *wxBLACK);
    window->Refresh();
}

void CAuxPageBase::SetFieldText(Word word, const wxString& text)
{
    const int field = FieldOf(word);
    if (field >= 0)
        SetCtrlText(this, XRCID(m_table.fields[field].name), text);
}

bool CAuxPageBase::IsScrollField(int field) const
{
    // field must index the table; m_selected is passed most often.
    return m_table.fields[field].editor == Editor::Scroll;
}
