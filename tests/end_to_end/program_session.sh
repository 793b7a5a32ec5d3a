# shellcheck shell=bash
# Starting an installed program on the test display and closing it as a user does; sourced by
# the end-to-end tests. The display has no window manager: message boxes are closed the way a
# close box does it, by sending WM_DELETE_WINDOW (close_window.py), and so is the main window.
#
# The sourcing script calls start_session first, defines fail (records a failure of the current
# case) and sets, before each run: session_dir (working directory of the program, and where its output goes),
# program_env (VAR=value assignments for the program; XDG_DATA_HOME is unset otherwise),
# run_as_uid (empty, or the uid to run the program as) and xauthority (the X authority file the
# program is given).

readonly unprivileged_uid=65534
readonly start_timeout=20 # seconds until the main window must be shown
readonly close_timeout=10 # seconds until the program must have exited once asked to close
readonly settle_ms=500    # time the main window must be up without a message box before it is closed

session_tools=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
display_xauthority=${XAUTHORITY:-$HOME/.Xauthority}
xauthority=$display_xauthority
run_as_uid=""
program_env=()
child=""
display_holder=""

# Ends the test unless DISPLAY is set and xdotool, python3 and the further tools given are on
# PATH; then creates the test's temporary directory $work (named after $1), removed with the
# processes of the session when the test exits.
start_session() {
    local name=$1 tool
    shift
    if [ -z "${DISPLAY:-}" ]; then
        echo "FAIL: DISPLAY is not set (run under xvfb-run)"
        exit 1
    fi
    for tool in xdotool python3 "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "FAIL: $tool is missing (scripts/setup.sh installs it)"
            exit 1
        fi
    done
    # The interpreter itself rather than a wrapper script on PATH, which may be slow to start.
    python=$(python3 -c 'import sys; print(sys.executable)')
    work=$(mktemp -d "${TMPDIR:-/tmp}/repalo-$name.XXXXXX")
    # Traversable by the unprivileged user who runs the program.
    chmod 755 "$work"
    trap end_session EXIT
}

end_session() {
    local process
    for process in "$child" "$display_holder"; do
        if [ -n "$process" ] && kill -0 "$process" 2>/dev/null; then
            kill -KILL "$process" 2>/dev/null || true
            wait "$process" 2>/dev/null || true
        fi
    done
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}

# An X server resets when its last client disconnects, and a program starting during the
# reset cannot open the display: one client stays connected for the whole test.
hold_display() {
    xdotool search --sync --name '^no such window, holds the display open$' >/dev/null 2>&1 &
    display_holder=$!
}

# The visible top-level windows of the program, one "id<TAB>title" a line.
program_windows() {
    local window
    for window in $(xdotool search --maxdepth 1 --onlyvisible --pid "$child" 2>/dev/null); do
        printf '%s\t%s\n' "$window" "$(xdotool getwindowname "$window" 2>/dev/null || true)"
    done
}

# The main window's title: the current food file's name, then the program's name.
is_main_title() {
    [ "$1" = "Repalo" ] || [[ "$1" == *" — Repalo" ]]
}

# Answers the question asked before unsaved changes are lost with "Ne pas enregistrer", the
# first button of the row at the bottom of the box, as a user clicks it.
answer_without_saving() {
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null)" || return 0
    xdotool mousemove "$((X + WIDTH / 6))" "$((Y + HEIGHT - 18))" click 1 2>/dev/null || true
}

# Sets $now to the time in milliseconds.
tick() {
    now=$((${EPOCHREALTIME/[.,]/} / 1000))
}

running() {
    kill -0 "$child" 2>/dev/null
}

# Starts the given program with the given arguments, waits for its main window while closing
# every message box, closes the main window and checks the exit. Sets $message_boxes to the
# titles of the message boxes that were shown.
run_until_closed() {
    local -a command=("$@")
    if [ -n "${run_as_uid:-}" ]; then
        command=(setpriv --reuid="$run_as_uid" --regid="$run_as_uid" --clear-groups -- "${command[@]}")
    fi
    (
        cd "$session_dir"
        exec env -u XDG_DATA_HOME "${program_env[@]}" \
            XAUTHORITY="$xauthority" LANG=C.UTF-8 LC_ALL= NO_AT_BRIDGE=1 GTK_THEME=Adwaita \
            "${command[@]}"
    ) >"$session_dir/output.log" 2>&1 &
    child=$!
    message_boxes=""

    local -A seen=()
    local main="" window title quiet_since=0
    tick
    local deadline=$((now + start_timeout * 1000))
    while :; do
        if ! running; then
            fail "exited before it was asked to close"
            break
        fi
        main=""
        local -a boxes=()
        while IFS=$'\t' read -r window title; do
            if is_main_title "$title"; then
                main=$window
            else
                boxes+=("$window")
                if [ -z "${seen[$window]:-}" ]; then
                    seen[$window]=1
                    message_boxes+="${message_boxes:+, }${title:-untitled}"
                fi
            fi
        done < <(program_windows)
        tick
        if [ "${#boxes[@]}" -gt 0 ] || [ -z "$main" ]; then
            quiet_since=$now
        elif [ $((now - quiet_since)) -ge "$settle_ms" ]; then
            break
        fi
        if [ "${#boxes[@]}" -gt 0 ]; then
            "$python" "$session_tools/close_window.py" "${boxes[@]}"
        fi
        if [ "$now" -ge "$deadline" ]; then
            if [ -z "$main" ]; then
                fail "no main window within ${start_timeout} s (hang)"
            else
                fail "message boxes still open after ${start_timeout} s (hang)"
            fi
            break
        fi
        sleep 0.05
    done

    # Closes the main window once a second until the program has gone; a box shown meanwhile
    # asks whether to save the changes of an imported table, and is answered without saving.
    if running && [ -n "$main" ]; then
        tick
        deadline=$((now + close_timeout * 1000))
        local next_close=$now
        while running && [ "$now" -lt "$deadline" ]; do
            if [ "$now" -ge "$next_close" ]; then
                mapfile -t boxes < <(program_windows | cut -f1)
                for window in "${boxes[@]}"; do
                    if [ "$window" = "$main" ]; then
                        "$python" "$session_tools/close_window.py" "$window"
                    else
                        answer_without_saving "$window"
                    fi
                done
                next_close=$((now + 1000))
            fi
            sleep 0.05
            tick
        done
        if running; then
            fail "still running ${close_timeout} s after its window was closed (hang)"
        fi
    fi

    local killed=""
    if running; then
        kill -KILL "$child" 2>/dev/null || true
        killed=1
    fi
    local status=0
    wait "$child" || status=$?
    child=""
    if [ -z "$killed" ] && [ "$status" -ne 0 ]; then
        if [ "$status" -gt 128 ] && [ "$status" -le 192 ]; then
            fail "killed by signal $((status - 128)) (crash)"
        else
            fail "exit status $status"
        fi
    fi
}

# When the test runs as root, who may write anywhere, the program runs as an unprivileged uid
# owning the given directories, with a copy of the X authority file it could not read otherwise.
# Returns non-zero when that uid cannot be taken.
run_unprivileged() {
    [ "$(id -u)" -eq 0 ] || return 0
    run_as_uid=$unprivileged_uid
    chown -R "$run_as_uid:$run_as_uid" "$@"
    if [ -f "$display_xauthority" ]; then
        xauthority="$session_dir/xauthority"
        xauth -f "$display_xauthority" extract "$xauthority" "$DISPLAY" 2>/dev/null || true
        touch "$xauthority"
        chown "$run_as_uid:$run_as_uid" "$xauthority"
    fi
    setpriv --reuid="$run_as_uid" --regid="$run_as_uid" --clear-groups -- true 2>/dev/null
}

# Back to running the program as the test's own user.
run_privileged() {
    run_as_uid=""
    xauthority=$display_xauthority
}
