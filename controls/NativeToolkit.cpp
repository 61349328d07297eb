#include "controls/NativeToolkit.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>

#include <memory>
#include <utility>
#include <vector>

#include <wx/notebook.h>
#include <wx/spinctrl.h>
#include <wx/toolbar.h>

namespace {

// What a widget keeps of the program's: the style provider of its frame.
const char kFrameInside[] = "vesk-frame-inside";

// A property of a widget, set for the life of the guard.
class ScopedProperty {
public:
    ScopedProperty(GtkWidget* widget, const char* name, int value) : m_object(G_OBJECT(widget)), m_name(name)
    {
        g_object_get(m_object, m_name, &m_saved, nullptr);
        g_object_set(m_object, m_name, value, nullptr);
    }
    ScopedProperty(const ScopedProperty&) = delete;
    ScopedProperty& operator=(const ScopedProperty&) = delete;
    ~ScopedProperty() { g_object_set(m_object, m_name, m_saved, nullptr); }

private:
    GObject* m_object;
    const char* m_name;
    int m_saved = 0;
};

GtkDirectionType TabDirection(bool forward)
{
    return forward ? GTK_DIR_TAB_FORWARD : GTK_DIR_TAB_BACKWARD;
}

// Whether the focus of widget's window lies on widget or below it.
bool HoldsFocus(GtkWidget* widget)
{
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    GtkWidget* focus = GTK_IS_WINDOW(top) ? gtk_window_get_focus(GTK_WINDOW(top)) : nullptr;
    return focus && (focus == widget || gtk_widget_is_ancestor(focus, widget));
}

// What WatchFocusBelow tells, kept with the widget watched.
const char kFocusWatch[] = "vesk-focus-watch";

struct FocusWatch {
    std::function<void()> moved;
    // The window whose moves of the focus are watched.
    GtkWidget* top = nullptr;
};

// The window's focus has moved to focus: told where that lies on or below
// the widget watched.
void OnFocusSet(GtkWindow*, GtkWidget* focus, gpointer watched)
{
    auto* widget = static_cast<GtkWidget*>(watched);
    auto* watch = static_cast<FocusWatch*>(g_object_get_data(G_OBJECT(widget), kFocusWatch));
    if (watch && focus && (focus == widget || gtk_widget_is_ancestor(focus, widget)))
        watch->moved();
}

// The window a widget lies in moves the focus, not the widget: watched from
// when the widget joins it. The handler goes with the widget.
void WatchWindowOf(GtkWidget* widget)
{
    auto* watch = static_cast<FocusWatch*>(g_object_get_data(G_OBJECT(widget), kFocusWatch));
    GtkWidget* top = gtk_widget_get_toplevel(widget);
    if (!watch || !GTK_IS_WINDOW(top) || top == watch->top)
        return;
    watch->top = top;
    g_signal_connect_object(top, "set-focus", G_CALLBACK(OnFocusSet), widget, G_CONNECT_AFTER);
}

void OnHierarchyChanged(GtkWidget* widget, GtkWidget*, gpointer)
{
    WatchWindowOf(widget);
}

// Tab or Shift+Tab on a control of the toolbar: the focus goes to the next
// shown, enabled control that way, where there is one.
gboolean OnToolBarKey(GtkWidget* bar, GdkEventKey* key, gpointer)
{
    const bool forward = key->keyval == GDK_KEY_Tab;
    const bool backward =
        key->keyval == GDK_KEY_ISO_Left_Tab || (key->keyval == GDK_KEY_Tab && key->state & GDK_SHIFT_MASK);
    if (!(forward || backward) || key->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))
        return FALSE;
    GtkToolbar* toolbar = GTK_TOOLBAR(bar);
    const int count = gtk_toolbar_get_n_items(toolbar);
    int at = -1;
    for (int i = 0; i < count && at < 0; ++i) {
        if (HoldsFocus(GTK_WIDGET(gtk_toolbar_get_nth_item(toolbar, i))))
            at = i;
    }
    if (at < 0)
        return FALSE;
    const int step = backward ? -1 : 1;
    for (int i = at + step; i >= 0 && i < count; i += step) {
        GtkWidget* item = GTK_WIDGET(gtk_toolbar_get_nth_item(toolbar, i));
        if (gtk_widget_is_visible(item) && gtk_widget_is_sensitive(item) &&
            gtk_widget_child_focus(item, GTK_DIR_TAB_FORWARD))
            return TRUE;
    }
    return FALSE;
}

// GtkWidget's own grab of the focus, past GtkLabel's, which takes the focus
// only where the text can be selected.
void GrabPastLabel(GtkWidget* widget)
{
    GTK_WIDGET_CLASS(g_type_class_peek(GTK_TYPE_WIDGET))->grab_focus(widget);
}

// The toolkit's move of the focus reaching a text: it takes the focus when
// it may and has not got it, else the focus moves on.
gboolean OnLabelFocus(GtkWidget* widget, GtkDirectionType, gpointer)
{
    if (!gtk_widget_get_can_focus(widget) || gtk_widget_is_focus(widget))
        return FALSE;
    GrabPastLabel(widget);
    return TRUE;
}

// Lays css over what the widget's theme sets, through provider.
void AddStyle(GtkWidget* widget, GtkCssProvider* provider, const wxString& css)
{
    gtk_css_provider_load_from_data(provider, css.utf8_str(), -1, nullptr);
    gtk_style_context_add_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

wxString Css(const wxColour& colour)
{
    return colour.GetAsString(wxC2S_HTML_SYNTAX);
}

// What WatchPointerButtons tells, for the life of the widget.
struct PointerWatch {
    std::function<void(unsigned)> pressed;
    std::function<void(unsigned)> released;
    std::function<void()> lost;
};

gboolean OnButtonPress(GtkWidget*, GdkEventButton* button, gpointer data)
{
    if (button->type == GDK_BUTTON_PRESS)
        static_cast<PointerWatch*>(data)->pressed(button->button);
    return FALSE;
}

gboolean OnButtonRelease(GtkWidget*, GdkEventButton* button, gpointer data)
{
    static_cast<PointerWatch*>(data)->released(button->button);
    return FALSE;
}

void OnGrabNotify(GtkWidget*, gboolean wasGrabbed, gpointer data)
{
    if (!wasGrabbed)
        static_cast<PointerWatch*>(data)->lost();
}

gboolean OnGrabBroken(GtkWidget*, GdkEvent*, gpointer data)
{
    static_cast<PointerWatch*>(data)->lost();
    return FALSE;
}

void OnUnmap(GtkWidget*, gpointer data)
{
    static_cast<PointerWatch*>(data)->lost();
}

// What WatchKeyReleases tells, for the life of the window.
struct KeyWatch {
    std::function<void(unsigned)> released;
    std::function<void()> lost;
};

gboolean OnKeyRelease(GtkWidget*, GdkEventKey* key, gpointer data)
{
    static_cast<KeyWatch*>(data)->released(key->hardware_keycode);
    return FALSE;
}

gboolean OnKeyboardLost(GtkWidget*, GdkEventFocus*, gpointer data)
{
    static_cast<KeyWatch*>(data)->lost();
    return FALSE;
}

void DeleteKeyWatch(gpointer data, GClosure*)
{
    delete static_cast<KeyWatch*>(data);
}

// The X display under GDK's, where the program runs on X.
Display* XDisplayOf(GdkDisplay* display)
{
    return GDK_IS_X11_DISPLAY(display) ? GDK_DISPLAY_XDISPLAY(display) : nullptr;
}

void DeleteWatch(gpointer data, GClosure*)
{
    delete static_cast<PointerWatch*>(data);
}

// What WatchOnScreen tells, for the life of the widget.
using ScreenWatch = std::function<void(bool)>;

void OnMapped(GtkWidget*, gpointer data)
{
    (*static_cast<ScreenWatch*>(data))(true);
}

void OnUnmapped(GtkWidget*, gpointer data)
{
    (*static_cast<ScreenWatch*>(data))(false);
}

void DeleteScreenWatch(gpointer data, GClosure*)
{
    delete static_cast<ScreenWatch*>(data);
}

// What WatchTabPresses tells, for the life of the notebook.
using TabPressWatch = std::function<void()>;

// A press on the notebook's row of tabs comes through the notebook's own
// window, which no page's control lies in: presses there pass on to the
// notebook too where the control does not take them.
gboolean OnTabPress(GtkWidget* book, GdkEventButton* button, gpointer data)
{
    if (button->type == GDK_BUTTON_PRESS && button->button == GDK_BUTTON_PRIMARY) {
        gpointer owner = nullptr;
        gdk_window_get_user_data(button->window, &owner);
        if (owner == book)
            (*static_cast<TabPressWatch*>(data))();
    }
    return FALSE;
}

void DeleteTabPressWatch(gpointer data, GClosure*)
{
    delete static_cast<TabPressWatch*>(data);
}

// The text of a spin button read as a value, where it holds no number: the
// value the button holds. Elsewhere the toolkit reads the text itself.
gint OnSpinInput(GtkSpinButton* spin, gdouble* value, gpointer)
{
    const gchar* text = gtk_entry_get_text(GTK_ENTRY(spin));
    gchar* end = nullptr;
    g_strtod(text, &end);
    if (end != text)
        return FALSE;
    *value = gtk_adjustment_get_value(gtk_spin_button_get_adjustment(spin));
    return TRUE;
}

// Tells the spin button that its value is shown: its text stays as it is.
gboolean LeaveSpinText(GtkSpinButton*, gpointer)
{
    return TRUE;
}

// The wheel over a spin button: the button takes its text in first, as its
// arrows and keys do, and the toolkit's own handler then steps from that.
gboolean OnSpinWheel(GtkWidget* spin, GdkEventScroll* wheel, gpointer)
{
    const bool steps = wheel->direction == GDK_SCROLL_UP || wheel->direction == GDK_SCROLL_DOWN ||
                       (wheel->direction == GDK_SCROLL_SMOOTH && wheel->delta_y != 0);
    if (steps)
        gtk_spin_button_update(GTK_SPIN_BUTTON(spin));
    return FALSE;
}

// Where the client area of win starts inside win's own window: below a
// box's title and inside its frame, inside a border that win draws.
wxPoint ClientOrigin(const wxWindow* win)
{
    if (!win->m_wxwindow)
        return wxPoint();
    wxPoint origin;
    int x = 0;
    int y = 0;
    if (win->m_wxwindow != win->m_widget &&
        gtk_widget_translate_coordinates(win->m_wxwindow, win->m_widget, 0, 0, &x, &y))
        origin = wxPoint(x, y);
    const wxSize border = win->GetWindowBorderSize();
    return origin + wxPoint(border.x / 2, border.y / 2);
}

// Where win lies in its parent's own window.
wxPoint PlaceInParent(const wxWindow* win, const wxWindow* parent)
{
    // Placed by the program in the parent's client area: where wxWidgets
    // has it at once.
    if (parent->m_wxwindow && gtk_widget_get_parent(win->m_widget) == parent->m_wxwindow)
        return ClientOrigin(parent) + win->GetPosition();
    // Placed by the toolkit (a notebook's page): its place there moves only
    // with what the toolkit draws around it, not as the program scrolls.
    int x = 0;
    int y = 0;
    gtk_widget_translate_coordinates(win->m_widget, parent->m_widget, 0, 0, &x, &y);
    return wxPoint(x, y);
}

// What WhenDrawn tells, until the frame is drawn.
struct DrawnWatch {
    std::function<void()> drawn;
    gulong handler = 0;
};

void OnAfterPaint(GdkFrameClock* clock, gpointer data)
{
    auto* watch = static_cast<DrawnWatch*>(data);
    // Once: the watch goes with its handler.
    std::function<void()> drawn = std::move(watch->drawn);
    g_signal_handler_disconnect(clock, watch->handler);
    drawn();
}

void DeleteDrawnWatch(gpointer data, GClosure*)
{
    delete static_cast<DrawnWatch*>(data);
}

// Adds where a shown child of a window lies to the rectangle at data: the
// window's content, and the title bar the toolkit draws.
void AddShownChild(GtkWidget* child, gpointer data)
{
    if (!gtk_widget_get_visible(child))
        return;
    GtkAllocation place;
    gtk_widget_get_allocation(child, &place);
    auto* shown = static_cast<GdkRectangle*>(data);
    if (shown->width <= 0 || shown->height <= 0)
        *shown = place;
    else
        gdk_rectangle_union(shown, &place, shown);
}

}  // namespace

void PreferXDisplay()
{
    // The first backend that opens a display, in this order; GDK_BACKEND,
    // where set, is tried instead.
    gdk_set_allowed_backends("x11,*");
}

bool DisplayPlacesWindows()
{
    return GDK_IS_X11_DISPLAY(gdk_display_get_default());
}

wxRect ShownPartOfWindow(const wxWindow* top)
{
    const wxRect whole(top->GetSize());
    GtkWidget* widget = top->GetHandle();
    if (!gtk_widget_get_mapped(widget))
        return whole;
    // The toolkit lays the window's children, its own title bar among them,
    // inside the shadow's margins; what lies outside them shows nothing.
    GtkAllocation all;
    gtk_widget_get_allocation(widget, &all);
    GdkRectangle shown{};
    gtk_container_forall(GTK_CONTAINER(widget), AddShownChild, &shown);
    if (shown.width <= 0 || shown.height <= 0)
        return whole;
    const int left = shown.x - all.x;
    const int above = shown.y - all.y;
    const int right = all.x + all.width - (shown.x + shown.width);
    const int below = all.y + all.height - (shown.y + shown.height);
    return wxRect(left, above, whole.width - left - right, whole.height - above - below);
}

CFocusMark::CFocusMark(wxWindow* top) : m_window(top->GetHandle())
{
    m_widget = gtk_window_get_focus(GTK_WINDOW(m_window));
    if (m_widget)
        g_object_add_weak_pointer(G_OBJECT(m_widget), reinterpret_cast<gpointer*>(&m_widget));
}

CFocusMark::~CFocusMark()
{
    if (m_widget)
        g_object_remove_weak_pointer(G_OBJECT(m_widget), reinterpret_cast<gpointer*>(&m_widget));
}

bool CFocusMark::Restore() const
{
    if (!m_widget || gtk_widget_get_toplevel(m_widget) != m_window || !gtk_widget_is_visible(m_widget) ||
        !gtk_widget_is_sensitive(m_widget) || !gtk_widget_get_can_focus(m_widget))
        return false;
    if (gtk_window_get_focus(GTK_WINDOW(m_window)) == m_widget)
        return true;
    // A text that takes the focus (an aux page's value column) takes it
    // only past the toolkit's own grab.
    if (GTK_IS_LABEL(m_widget))
        GrabPastLabel(m_widget);
    else
        gtk_widget_grab_focus(m_widget);
    return true;
}

bool HoldsNativeFocus(const wxWindow* win)
{
    return HoldsFocus(win->GetHandle());
}

bool StepNativeFocus(wxWindow* scope, bool forward)
{
    return gtk_widget_child_focus(scope->GetHandle(), TabDirection(forward));
}

void WatchFocusBelow(wxWindow* win, std::function<void()> moved)
{
    GtkWidget* widget = win->GetHandle();
    auto* watch = new FocusWatch{std::move(moved)};
    g_object_set_data_full(G_OBJECT(widget), kFocusWatch, watch,
                           [](gpointer data) { delete static_cast<FocusWatch*>(data); });
    g_signal_connect(widget, "hierarchy-changed", G_CALLBACK(OnHierarchyChanged), nullptr);
    WatchWindowOf(widget);
}

void StepTabThroughTools(wxToolBar* bar)
{
    g_signal_connect(bar->GTKGetToolbar(), "key-press-event", G_CALLBACK(OnToolBarKey), nullptr);
}

void LetLabelTakeFocus(wxWindow* label)
{
    GtkWidget* widget = label->GetHandle();
    if (!g_signal_handler_find(widget, G_SIGNAL_MATCH_FUNC, 0, 0, nullptr, reinterpret_cast<gpointer>(OnLabelFocus),
                               nullptr))
        g_signal_connect(widget, "focus", G_CALLBACK(OnLabelFocus), nullptr);
}

void GiveLabelFocus(wxWindow* label)
{
    GrabPastLabel(label->GetHandle());
}

void WatchPointerButtons(wxWindow* win, std::function<void(unsigned)> pressed, std::function<void(unsigned)> released,
                         std::function<void()> lost)
{
    auto* watch = new PointerWatch{std::move(pressed), std::move(released), std::move(lost)};
    GtkWidget* widget = win->GetHandle();
    // The watch goes with the first handler, when the widget is destroyed.
    g_signal_connect_data(widget, "button-press-event", G_CALLBACK(OnButtonPress), watch, DeleteWatch,
                          GConnectFlags(0));
    g_signal_connect(widget, "button-release-event", G_CALLBACK(OnButtonRelease), watch);
    g_signal_connect(widget, "grab-notify", G_CALLBACK(OnGrabNotify), watch);
    g_signal_connect(widget, "grab-broken-event", G_CALLBACK(OnGrabBroken), watch);
    g_signal_connect(widget, "unmap", G_CALLBACK(OnUnmap), watch);
}

bool IsPointerButtonDown(unsigned button)
{
    static const GdkModifierType kButtonMasks[] = {GDK_BUTTON1_MASK, GDK_BUTTON2_MASK, GDK_BUTTON3_MASK,
                                                   GDK_BUTTON4_MASK, GDK_BUTTON5_MASK};
    if (button == 0 || button > G_N_ELEMENTS(kButtonMasks))
        return false;
    GdkDisplay* display = gdk_display_get_default();
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    GdkModifierType state = GdkModifierType(0);
    gdk_device_get_state(pointer, gdk_screen_get_root_window(gdk_display_get_default_screen(display)), nullptr, &state);
    return (state & kButtonMasks[button - 1]) != 0;
}

KeyStroke CurrentKeyPress()
{
    KeyStroke press;
    GdkEvent* current = gtk_get_current_event();
    if (!current)
        return press;
    if (current->type == GDK_KEY_PRESS) {
        const GdkEventKey& key = current->key;
        press.code = key.hardware_keycode;
        const gunichar character = gdk_keyval_to_unicode(key.keyval);
        press.types = (character >= 0x20 && character != 0x7f) || key.keyval == GDK_KEY_BackSpace ||
                      key.keyval == GDK_KEY_Delete || key.keyval == GDK_KEY_KP_Delete;
    }
    gdk_event_free(current);
    return press;
}

std::optional<bool> DisplayShowsKeyDown(unsigned code)
{
    Display* display = XDisplayOf(gdk_display_get_default());
    if (!display)
        return std::nullopt;
    if (code == 0 || code > 255)
        return false;
    char keys[32];
    XQueryKeymap(display, keys);
    return (keys[code / 8] & (1 << (code % 8))) != 0;
}

void WatchKeyReleases(wxWindow* top, std::function<void(unsigned)> released, std::function<void()> lost)
{
    auto* watch = new KeyWatch{std::move(released), std::move(lost)};
    GtkWidget* widget = top->GetHandle();
    // The watch goes with the first handler, when the window is destroyed.
    g_signal_connect_data(widget, "key-release-event", G_CALLBACK(OnKeyRelease), watch, DeleteKeyWatch,
                          GConnectFlags(0));
    g_signal_connect(widget, "focus-out-event", G_CALLBACK(OnKeyboardLost), watch);
}

bool HandlingDisplayEvent()
{
    GdkEvent* current = gtk_get_current_event();
    if (current)
        gdk_event_free(current);
    return current != nullptr;
}

void FlushDisplay()
{
    gdk_display_flush(gdk_display_get_default());
}

void KeepValueWithoutNumber(wxSpinCtrl* field)
{
    // Connected after the toolkit's own reader, whose answer it overrides.
    g_signal_connect(field->GetHandle(), "input", G_CALLBACK(OnSpinInput), nullptr);
}

double ReadTypedNumber(const wxSpinCtrl* field)
{
    GtkSpinButton* spin = GTK_SPIN_BUTTON(field->GetHandle());
    // As the button reads its text: its readers first, and where none
    // answers, the number the text starts with.
    gdouble value = gtk_spin_button_get_value(spin);
    gint read = FALSE;
    g_signal_emit_by_name(spin, "input", &value, &read);
    if (read == FALSE)
        return g_strtod(gtk_entry_get_text(GTK_ENTRY(spin)), nullptr);
    return value;
}

void SetValueLeavingText(wxSpinCtrl* field, int value)
{
    GtkWidget* spin = field->GetHandle();
    // The button writes its new value into its text unless a handler of its
    // output says that it has shown it.
    const gulong leave = g_signal_connect(spin, "output", G_CALLBACK(LeaveSpinText), nullptr);
    field->SetValue(value);
    g_signal_handler_disconnect(spin, leave);
}

void StepWheelFromTypedNumber(wxSpinCtrl* field)
{
    // Before the toolkit's own handler, which steps.
    g_signal_connect(field->GetHandle(), "scroll-event", G_CALLBACK(OnSpinWheel), nullptr);
}

void MakeScrollBarsTakeRoom(wxWindow* scrolled)
{
    gtk_scrolled_window_set_overlay_scrolling(GTK_SCROLLED_WINDOW(scrolled->GetHandle()), FALSE);
}

wxSize RoomOfScrollBars(const wxWindow* scrolled)
{
    auto* window = GTK_SCROLLED_WINDOW(scrolled->GetHandle());
    int width = 0;
    int height = 0;
    gtk_widget_get_preferred_width(gtk_scrolled_window_get_vscrollbar(window), nullptr, &width);
    gtk_widget_get_preferred_height(gtk_scrolled_window_get_hscrollbar(window), nullptr, &height);
    return wxSize(width, height);
}

void ShowScrollBars(wxWindow* scrolled, bool show)
{
    auto* window = GTK_SCROLLED_WINDOW(scrolled->GetHandle());
    gtk_widget_set_visible(gtk_scrolled_window_get_vscrollbar(window), show);
    gtk_widget_set_visible(gtk_scrolled_window_get_hscrollbar(window), show);
}

void QueueClientAllocation(wxWindow* scrolled)
{
    gtk_widget_queue_allocate(scrolled->m_wxwindow);
}

void OutlineFocus(wxWindow* win, const wxColour& colour, int width)
{
    GtkCssProvider* outline = gtk_css_provider_new();
    AddStyle(
        win->GetHandle(), outline,
        wxString::Format("* { outline-style: solid; outline-width: %dpx; outline-color: %s; }", width, Css(colour)));
    g_object_unref(outline);
}

void ShowFrameInside(wxWindow* win, const wxColour& colour, int inset, int width)
{
    GObject* widget = G_OBJECT(win->GetHandle());
    auto* frame = static_cast<GtkCssProvider*>(g_object_get_data(widget, kFrameInside));
    if (!frame) {
        frame = gtk_css_provider_new();
        g_object_set_data_full(widget, kFrameInside, frame, g_object_unref);
    }
    // The shadow in the ground's colour, which GTK draws over the first,
    // keeps the frame off the edge.
    AddStyle(win->GetHandle(), frame,
             wxString::Format("* { box-shadow: inset 0 0 0 %dpx %s, inset 0 0 0 %dpx %s; }", inset + width, Css(colour),
                              inset, Css(win->GetBackgroundColour())));
}

void HideFrameInside(wxWindow* win)
{
    GtkWidget* widget = win->GetHandle();
    if (auto* frame = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(widget), kFrameInside)))
        gtk_style_context_remove_provider(gtk_widget_get_style_context(widget), GTK_STYLE_PROVIDER(frame));
}

void WatchOnScreen(wxWindow* win, std::function<void(bool)> told)
{
    auto* watch = new ScreenWatch(std::move(told));
    GtkWidget* widget = win->GetHandle();
    // Both run after the toolkit's own handlers, which map or unmap what
    // widget holds; the watch goes with the first, when widget is destroyed.
    g_signal_connect_data(widget, "map", G_CALLBACK(OnMapped), watch, DeleteScreenWatch, GConnectFlags(0));
    g_signal_connect(widget, "unmap", G_CALLBACK(OnUnmapped), watch);
}

bool IsOnScreen(const wxWindow* win)
{
    return gtk_widget_get_mapped(win->GetHandle());
}

wxPoint PlaceBelow(const wxWindow* win, const wxWindow* ancestor)
{
    wxPoint place;
    for (const wxWindow* below = win; below != ancestor; below = below->GetParent()) {
        const wxWindow* parent = below->GetParent();
        if (!parent)
            return place;
        place += PlaceInParent(below, parent);
    }
    return place - ClientOrigin(ancestor);
}

void WhenDrawn(wxWindow* win, std::function<void()> drawn)
{
    GdkFrameClock* clock = gtk_widget_get_frame_clock(win->GetHandle());
    if (!clock)
        return;
    auto* watch = new DrawnWatch{std::move(drawn)};
    watch->handler = g_signal_connect_data(clock, "after-paint", G_CALLBACK(OnAfterPaint), watch, DeleteDrawnWatch,
                                           GConnectFlags(0));
    // A frame comes also where nothing else asks for one.
    gdk_frame_clock_request_phase(clock, GDK_FRAME_CLOCK_PHASE_AFTER_PAINT);
}

void WatchTabPresses(wxNotebook* book, std::function<void()> pressing)
{
    g_signal_connect_data(book->GetHandle(), "button-press-event", G_CALLBACK(OnTabPress),
                          new TabPressWatch(std::move(pressing)), DeleteTabPressWatch, GConnectFlags(0));
}

void HideTabs(wxNotebook* book)
{
    if (book->GetHandle())
        gtk_notebook_set_show_tabs(GTK_NOTEBOOK(book->GetHandle()), FALSE);
}

void WithTabsHidden(wxNotebook* book, const std::function<void()>& act)
{
    GtkWidget* widget = book->GetHandle();
    auto* tabs = GTK_NOTEBOOK(widget);
    const gboolean shown = gtk_notebook_get_show_tabs(tabs);
    const gboolean focusable = gtk_widget_get_can_focus(widget);
    gtk_notebook_set_show_tabs(tabs, FALSE);
    act();
    gtk_notebook_set_show_tabs(tabs, shown);
    gtk_widget_set_can_focus(widget, focusable);
}

int MeasureAsTabRow(const wxNotebook* book)
{
    std::vector<std::unique_ptr<ScopedProperty>> narrowPages;
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        narrowPages.push_back(std::make_unique<ScopedProperty>(book->GetPage(i)->GetHandle(), "width-request", 0));
    GtkWidget* widget = book->GetHandle();
    ScopedProperty noArrows(widget, "scrollable", FALSE);
    // The book's own width, not the one the window gave it.
    ScopedProperty ownWidth(widget, "width-request", -1);
    int natural = 0;
    gtk_widget_get_preferred_width(widget, nullptr, &natural);
    return natural;
}
