#!/bin/sh
# VeskStudio installed as a packager installs it, used from the install alone.
# The case BuildsAndInstallsWithoutTheTestLibraries copies the source tree,
# configures the copy without the tests (looking for no test library), builds
# what the install needs, installs it into WORK_DIR/prefix and removes the
# copied source and build trees; the other cases use that prefix.
# Usage: install-test.sh CASE SOURCE_DIR WORK_DIR VESK_SIMBUS VERSION
# The case ProgramStartsFromAnyFolder needs an X display (tests/own-display.sh).
case_name=$1
source_dir=$2
work=$3
simbus=$4
version=$5
major=${version%%.*}

fail() {
    echo "$case_name: $1" >&2
    [ -z "${2:-}" ] || cat "$2" >&2
    exit 1
}

# The folders by their real paths, as the running program's files name them.
if [ "$case_name" = BuildsAndInstallsWithoutTheTestLibraries ]; then
    rm -rf "$work"
    mkdir -p "$work" || fail "cannot make $work"
fi
work=$(cd "$work" 2>/dev/null && pwd -P) || fail "no install in $3"
prefix=$work/prefix
# The library folder under the prefix, as the install's configure chose it.
if [ "$case_name" != BuildsAndInstallsWithoutTheTestLibraries ]; then
    [ -s "$work/libdir" ] || fail "no install in $work"
    lib=$(cat "$work/libdir")
fi

# A source tree as a checkout holds it, without its version control and any
# build tree inside it.
copy_sources() {
    mkdir -p "$1"
    for entry in "$source_dir"/* "$source_dir"/.[!.]*; do
        [ -e "$entry" ] || continue
        [ "${entry##*/}" = .git ] && continue
        [ -f "$entry/CMakeCache.txt" ] && continue
        cp -R "$entry" "$1/" || fail "cannot copy $entry"
    done
}

install_tree() {
    tree=$work/tree
    build=$work/build
    copy_sources "$tree"
    # The install's own prefix comes with cmake --install, as a packager may
    # give it; the configure names none.
    cmake -S "$tree" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        --debug-find-pkg=GTest,GMock,benchmark >"$work/configure.log" 2>&1 ||
        fail "the configure failed:" "$work/configure.log"
    if grep -q "find_package considered" "$work/configure.log" ||
        grep -Eqi 'gtest|gmock|benchmark' "$build/CMakeCache.txt"; then
        fail "a build without the tests looked for a test library:" "$work/configure.log"
    fi
    cmake --build "$build" -j "$(nproc)" --target VeskStudio veskcomm >"$work/build.log" 2>&1 ||
        fail "the build failed:" "$work/build.log"
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
        fail "the install failed:" "$work/install.log"
    sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt" >"$work/libdir"
    rm -rf "$tree" "$build"
}

# Exactly the program's and the library's files, the library with its SONAME,
# the program with a RUNPATH from its own place, none naming the trees they
# were built from.
check_files() {
    printf '%s\n' bin/veskstudio "libexec/veskstudio/VeskStudio" share/veskstudio/VeskStudio.xrc \
        share/applications/veskstudio.desktop share/icons/hicolor/16x16/apps/veskstudio.xpm \
        share/icons/hicolor/32x32/apps/veskstudio.xpm share/icons/hicolor/48x48/apps/veskstudio.xpm \
        "$lib/libveskcomm.so" "$lib/libveskcomm.so.$major" "$lib/libveskcomm.so.$version" \
        "$lib/pkgconfig/veskcomm.pc" include/veskcomm/comm/VeskComm.h | sort >"$work/expected"
    (cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$work/installed"
    diff "$work/expected" "$work/installed" >"$work/difference" ||
        fail "the installed files differ from the expected ones (< missing, > extra):" "$work/difference"
    [ -x "$prefix/bin/veskstudio" ] || fail "bin/veskstudio cannot be run"
    [ "$(readlink "$prefix/$lib/libveskcomm.so")" = "libveskcomm.so.$major" ] ||
        fail "libveskcomm.so does not link to libveskcomm.so.$major"
    [ "$(readlink "$prefix/$lib/libveskcomm.so.$major")" = "libveskcomm.so.$version" ] ||
        fail "libveskcomm.so.$major does not link to libveskcomm.so.$version"
    readelf -d "$prefix/$lib/libveskcomm.so.$version" >"$work/library.dynamic"
    grep -qF "Library soname: [libveskcomm.so.$major]" "$work/library.dynamic" ||
        fail "the library's SONAME is not libveskcomm.so.$major:" "$work/library.dynamic"
    readelf -d "$prefix/libexec/veskstudio/VeskStudio" >"$work/program.dynamic"
    grep -E 'R(UN)?PATH' "$work/program.dynamic" | grep -vF 'path: [$ORIGIN/' >"$work/paths"
    [ -s "$work/paths" ] && fail "the program searches libraries other than from its own place:" "$work/paths"
    grep -rlF -e "$work/tree" -e "$work/build" "$prefix" >"$work/naming"
    [ -s "$work/naming" ] && fail "installed files name the source or build tree:" "$work/naming"
    exit 0
}

# The desktop's validator finds nothing to say, and the entry names the
# installed command and icon.
check_desktop_entry() {
    entry=$prefix/share/applications/veskstudio.desktop
    [ -f "$entry" ] || fail "no desktop entry"
    desktop-file-validate "$entry" >"$work/validate" 2>&1 || fail "the desktop entry is not valid:" "$work/validate"
    [ -s "$work/validate" ] && fail "the validator has something to say:" "$work/validate"
    command=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    if [ -z "$command" ] || [ ! -x "$prefix/bin/$command" ]; then
        fail "the entry's command \"$command\" is not in bin/"
    fi
    icon=$(sed -n 's/^Icon=//p' "$entry")
    ls "$prefix/share/icons/hicolor/"*/apps/"$icon".* >/dev/null 2>&1 ||
        fail "the entry's icon \"$icon\" is not installed"
    exit 0
}

bus_pid=
program_pid=
run=
finish() {
    for pid in $program_pid $bus_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    [ -z "$run" ] || rm -rf "$run"
}

# Starts the simulated bus with a unit at address 3 of studio 1, logging
# every frame to $run/bus.log; the bus's terminal is $run/bus.
start_bus() {
    run=$(mktemp -d)
    trap finish EXIT
    "$simbus" --link "$run/bus" --log "$run/bus.log" 3:1:37:1 >/dev/null 2>"$run/bus.err" &
    bus_pid=$!
    for _ in $(seq 100); do
        [ -e "$run/bus" ] && return
        kill -0 "$bus_pid" 2>/dev/null || break
        sleep 0.1
    done
    fail "the simulated bus did not start:" "$run/bus.err"
}

stop_bus() {
    finish
    bus_pid=
    program_pid=
    run=
}

# The installed command, started from / by its path and by its name through
# a relative symbolic link on PATH, with a configuration that selects the
# bus's port (listed after the USB adapters) and without LD_LIBRARY_PATH:
# the program runs in its data folder with the prefix's library and asks the
# unit for its records from the unit's page.
check_program() {
    mkdir -p "$work/links"
    ln -sf ../prefix/bin/veskstudio "$work/links/veskstudio"
    adapters=$(ls /sys/class/tty 2>/dev/null | grep -cE '^tty(USB|ACM)[0-9]+$')
    asked='<- address 3 studio 1 command 14( |,|$)'
    for command in "$prefix/bin/veskstudio" veskstudio; do
        start_bus
        mkdir "$run/home"
        printf '[VeskStudio]\nPort=%s\nStudio=1\nStart=1\nEnd=4\n' "$((adapters + 1))" >"$run/home/.VeskStudio"
        (cd / && exec env -u LD_LIBRARY_PATH HOME="$run/home" VESKCOMM_PORTS="$run/bus" GDK_BACKEND=x11 \
            PATH="$work/links:$PATH" "$command" >"$run/out" 2>"$run/err") &
        program_pid=$!
        # Far beyond any load: only a program that never builds the page waits
        # this long.
        for _ in $(seq 2400); do
            grep -Eq "$asked" "$run/bus.log" && break
            kill -0 "$program_pid" 2>/dev/null || fail "$command ended before it asked the unit:" "$run/err"
            sleep 0.1
        done
        grep -Eq "$asked" "$run/bus.log" ||
            fail "$command never asked the unit for its records; its stderr:" "$run/err"
        [ "$(readlink "/proc/$program_pid/cwd")" = "$prefix/share/veskstudio" ] ||
            fail "$command runs in $(readlink "/proc/$program_pid/cwd"), not in its data folder"
        grep -F libveskcomm "/proc/$program_pid/maps" | awk '{ print $6 }' | sort -u >"$run/library"
        [ "$(cat "$run/library")" = "$prefix/$lib/libveskcomm.so.$version" ] ||
            fail "$command does not use the prefix's library but:" "$run/library"
        [ -s "$run/err" ] && fail "$command wrote to stderr:" "$run/err"
        stop_bus
    done
    exit 0
}

# The unit test's C client, built by the flags pkg-config gives for veskcomm
# and run with the prefix's library folder as its rpath, finds the unit
# through the port name the library lists.
check_c_program() {
    mkdir -p "$work/client"
    cp "$source_dir/tests/comm/c_client.c" "$work/client/" || fail "no C client"
    export PKG_CONFIG_PATH="$prefix/$lib/pkgconfig"
    flags=$(pkg-config --cflags --libs veskcomm) || fail "pkg-config does not know veskcomm"
    pc_libdir=$(pkg-config --variable=libdir veskcomm)
    # shellcheck disable=SC2086
    cc -Wall -Wextra -Werror -o "$work/client/c_client" "$work/client/c_client.c" $flags \
        -Wl,-rpath,"$pc_libdir" >"$work/client/build.log" 2>&1 ||
        fail "the C client does not build with \"$flags\":" "$work/client/build.log"
    start_bus
    env -u LD_LIBRARY_PATH VESKCOMM_PORTS="$run/bus" "$work/client/c_client" "$run/bus" >"$run/out" 2>&1 ||
        fail "the C client did not find the unit:" "$run/out"
    stop_bus
    exit 0
}

case "$case_name" in
    BuildsAndInstallsWithoutTheTestLibraries) install_tree ;;
    InstalledFilesAreTheProgramAndLibraryAlone) check_files ;;
    DesktopEntryIsValid) check_desktop_entry ;;
    ProgramStartsFromAnyFolder) check_program ;;
    CProgramBuildsWithPkgConfigAndFindsAUnit) check_c_program ;;
    *)
        echo "no such case: $case_name" >&2
        exit 2
        ;;
esac
