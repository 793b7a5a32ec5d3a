#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless under Xvfb.
# Exits non-zero on any failure.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export NO_AT_BRIDGE=1 GTK_THEME=Adwaita
xvfb-run -a -s "-noreset -screen 0 1600x1200x24" \
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$(nproc)"
