#!/bin/sh
# Configures SOURCE_DIR into WORK_DIR for Ninja, as the test build is
# configured, and has Ninja load the manifest and list its targets without
# running a command.
# Usage: ninja-loads.sh SOURCE_DIR WORK_DIR
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
if ! cmake -S "$source_dir" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON \
    >"$work/configure.log" 2>&1; then
    echo "the configure for Ninja failed:" >&2
    cat "$work/configure.log" >&2
    exit 1
fi
# Loading the manifest is what fails where two rules make one path; the
# list of its targets loads it without building anything.
if ! ninja -C "$work" -t targets all >"$work/targets.log" 2>&1; then
    echo "Ninja did not load the build:" >&2
    tail -n 20 "$work/targets.log" >&2
    exit 1
fi
for target in VeskStudio gui_tests FrameFuzz; do
    grep -q "^$target:" "$work/targets.log" || {
        echo "Ninja's build has no target $target" >&2
        exit 1
    }
done
rm -rf "$work"
