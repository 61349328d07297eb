#!/bin/sh
# Runs a test program in a Wayland session as a desktop offers it by
# default, nested in the X display that DISPLAY names: Debian's weston
# compositor on its X11 backend, as large as the screen, with its kiosk
# shell, which puts a window at the output's origin and gives it the
# keyboard, or the shell that VESK_COMPOSITOR_SHELL names: "desktop" for
# its desktop shell, which places windows as a desktop does and shows its
# panel, the toolkit then drawing the window's title bar and shadow itself.
# WAYLAND_DISPLAY is set beside DISPLAY, as on a desktop whose X server
# (XWayland) runs beside the compositor. Meant to run inside
# tests/own-display.sh.
case " $* " in
*" --gtest_list_tests "*) exec "$@" ;;
esac

if ! command -v weston >/dev/null 2>&1; then
    echo "with-compositor: weston is not installed (scripts/install-deps.sh)" >&2
    exit 1
fi
screen=${VESK_SCREEN:-1280x1024}
shell=${VESK_COMPOSITOR_SHELL:-kiosk}
case "$shell" in
kiosk | desktop) ;;
*)
    echo "with-compositor: VESK_COMPOSITOR_SHELL must be kiosk or desktop, not \"$shell\"" >&2
    exit 2
    ;;
esac
dir=$(mktemp -d "${TMPDIR:-/tmp}/vesk-wayland-XXXXXX") || exit 1
chmod 700 "$dir"
compositor=""
finish() {
    [ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null
    rm -rf "$dir"
}
trap finish EXIT
trap 'exit 130' INT TERM

# A runtime folder of its own holds the compositor's socket; no user's
# configuration is read.
XDG_RUNTIME_DIR="$dir" HOME="$dir" weston --backend=x11-backend.so --shell="$shell-shell.so" --socket=wayland-vesk \
    --width="${screen%x*}" --height="${screen#*x}" --use-pixman --idle-time=0 --no-config \
    >"$dir/weston.log" 2>&1 &
compositor=$!
# The compositor takes clients once its socket is there; a loaded machine
# may take a while to start it.
for _ in $(seq 600); do
    [ -S "$dir/wayland-vesk" ] && break
    kill -0 "$compositor" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$dir/wayland-vesk" ]; then
    echo "with-compositor: weston did not start:" >&2
    cat "$dir/weston.log" >&2
    exit 1
fi
XDG_RUNTIME_DIR="$dir" WAYLAND_DISPLAY=wayland-vesk "$@"
