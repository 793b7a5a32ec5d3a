#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the package need (only those missing),
# then configures and builds Repalo in build/. Sourced by run.sh and test.sh; package.sh sets
# REPALO_SETUP_PACKAGES_ONLY=1 first, to install the packages and build nothing here.
set -euo pipefail

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${REPALO_BUILD_DIR:-$REPO_ROOT/build}"

packages=(g++ make cmake libwxgtk3.2-dev wx3.2-i18n locales libgtest-dev libbenchmark-dev xvfb
    xauth xdotool python3 dpkg-dev file lintian desktop-file-utils appstream)
# The French and Spanish locales let the tests read numbers under a French numeric locale; the
# program itself works without them.
locales=(fr_FR.UTF-8 es_ES.UTF-8)

as_root() {
    if [ "$(id -u)" -ne 0 ]; then
        sudo "$@"
    else
        "$@"
    fi
}

install_missing_packages() {
    local missing=() package
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        as_root apt-get update
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
            "${missing[@]}"
    fi
}

generate_missing_locales() {
    local missing=() name available
    available=$(locale -a)
    for name in "${locales[@]}"; do
        if ! grep -qix "${name/UTF-8/utf8}" <<<"$available"; then
            missing+=("$name")
        fi
    done
    if [ "${#missing[@]}" -gt 0 ]; then
        echo "Generating missing locales: ${missing[*]}"
        for name in "${missing[@]}"; do
            as_root sed -i "s/^# *\($name UTF-8\)/\1/" /etc/locale.gen
        done
        as_root locale-gen
    fi
}

# Configures and builds the tree in the directory $1, with the further CMake options given
# (a later -DCMAKE_BUILD_TYPE overrides the first).
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$REPO_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$(nproc)"
}

install_missing_packages
generate_missing_locales
if [ "${REPALO_SETUP_PACKAGES_ONLY:-}" != 1 ]; then
    configure_and_build "$BUILD_DIR"
fi
