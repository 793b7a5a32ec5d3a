#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless under Xvfb twice: in
# build/, then in build-sanitize/, built with AddressSanitizer and UndefinedBehaviorSanitizer.
# Exits non-zero on any failure in either build.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

SANITIZE_BUILD_DIR="${REPALO_SANITIZE_BUILD_DIR:-$REPO_ROOT/build-sanitize}"

export NO_AT_BRIDGE=1 GTK_THEME=Adwaita
# In the sanitized build any report ends the process with a failure, and leaks are checked at
# exit, except what the system libraries named in the suppression file keep. Set before the
# build, which runs a tool of its own (the icon renderer).
export ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$REPO_ROOT/tests/support/lsan.supp:print_suppressions=0

configure_and_build "$SANITIZE_BUILD_DIR" -DREPALO_SANITIZE=ON -DREPALO_BUILD_BENCHMARKS=OFF

failed=()
run_suite() {
    local started=$SECONDS
    if ! xvfb-run -a -s "-noreset -screen 0 1600x1200x24" \
        ctest --test-dir "$1" --output-on-failure -j "$(nproc)"; then
        failed+=("$1")
    fi
    echo "Tests in $1 took $((SECONDS - started)) s"
}

run_suite "$BUILD_DIR"
run_suite "$SANITIZE_BUILD_DIR"

if [ "${#failed[@]}" -gt 0 ]; then
    echo "Failing tests in: ${failed[*]}" >&2
    exit 1
fi
