#!/usr/bin/env bash
# "repalo --version" and "repalo --help": each prints what it is asked for and exits 0, without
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
# The listing leaves itself out: the shell may create it before or after find has run.
find "$work" | sort | grep -vx "$work/listing.before" >"$work/listing.before"

failures=0
fail() {
    echo "FAIL: repalo $1: $2"
    failures=1
}

# Runs the program with the argument $1 and checks its status, its error output and the files;
# its standard output is left in $output.
run_request() {
    local status=0
    output=$(cd "$work/home" && env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" \
        XDG_DATA_HOME="$work/home/data" "$work/prefix/bin/repalo" "$1" 2>"$work/errors") ||
        status=$?
    [ "$status" -eq 0 ] || fail "$1" "exit status $status"
    if [ -s "$work/errors" ]; then
        fail "$1" "wrote to the error output:"
        cat "$work/errors"
    fi
    local own=(-e "$work/errors" -e "$work/listing.before")
    if ! find "$work" | sort | grep -vx "${own[@]}" | cmp -s "$work/listing.before" -; then
        fail "$1" "files were created:"
        find "$work" | sort | grep -vx "${own[@]}" | diff "$work/listing.before" - || true
    fi
}

run_request --version
[ "$output" = "repalo $version" ] || fail --version "printed \"$output\" instead of \"repalo $version\""

run_request --help
for expected in "Usage: repalo" "-h, --help" "--verbose" "--version" "[fichier.rplo]"; do
    grep -qF -- "$expected" <<<"$output" || fail --help "the usage lacks \"$expected\": $output"
done

[ "$failures" -eq 0 ] && echo "ok   repalo --version, repalo --help"
