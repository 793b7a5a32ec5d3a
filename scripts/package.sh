#!/usr/bin/env bash
# Installs what is missing, builds Repalo in build-release/ (Release, without the tests and
# benchmarks) and makes its Debian package there with CPack. The package's path is the last
# line printed.
set -euo pipefail
REPALO_SETUP_PACKAGES_ONLY=1
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

RELEASE_BUILD_DIR="${REPALO_RELEASE_BUILD_DIR:-$REPO_ROOT/build-release}"

configure_and_build "$RELEASE_BUILD_DIR" -DCMAKE_BUILD_TYPE=Release -DREPALO_BUILD_TESTS=OFF \
    -DREPALO_BUILD_BENCHMARKS=OFF
rm -f "$RELEASE_BUILD_DIR"/repalo_*.deb
cpack --config "$RELEASE_BUILD_DIR/CPackConfig.cmake" -B "$RELEASE_BUILD_DIR"
debs=("$RELEASE_BUILD_DIR"/repalo_*.deb)
echo "${debs[0]}"
