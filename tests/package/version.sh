#!/usr/bin/env bash
# "repalo --version": prints the program's name and the project's version and exits 0, without
# a display, and writes nothing, not even the default food file into a writable data directory.
#
# Usage: version.sh PROGRAM VERSION.
set -euo pipefail

program=${1:?usage: version.sh PROGRAM VERSION}
version=${2:?usage: version.sh PROGRAM VERSION}

work=$(mktemp -d "${TMPDIR:-/tmp}/repalo-version.XXXXXX")
trap 'rm -rf "$work"' EXIT
# A prefix of the program's own, with an empty writable data directory and home.
mkdir -p "$work/prefix/bin" "$work/prefix/share/repalo" "$work/home"
cp "$program" "$work/prefix/bin/repalo"
find "$work" | sort >"$work/listing.before"

status=0
output=$(cd "$work/home" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
    XDG_DATA_HOME="$work/home/data" "$work/prefix/bin/repalo" --version 2>"$work/errors") ||
    status=$?

failures=0
if [ "$status" -ne 0 ]; then
    echo "FAIL: exit status $status"
    failures=1
fi
if [ "$output" != "repalo $version" ]; then
    echo "FAIL: printed \"$output\" instead of \"repalo $version\""
    failures=1
fi
if [ -s "$work/errors" ]; then
    echo "FAIL: wrote to the error output:"
    cat "$work/errors"
    failures=1
fi
if ! find "$work" | sort | grep -vx "$work/errors" | cmp -s "$work/listing.before" -; then
    echo "FAIL: files were created:"
    find "$work" | sort | grep -vx "$work/errors" | diff "$work/listing.before" - || true
    failures=1
fi
[ "$failures" -eq 0 ] && echo "ok   repalo --version"
