#!/usr/bin/env bash
# Installs the Debian packages the build (and, with "test", the tests) needs,
# only those still missing. Works as root or through sudo.
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools: Qt Linguist's CMake functions, lupdate
# and lrelease; qt6-translations-l10n: Qt's own texts in German; liblcms2-dev:
# Little CMS 2, the colour differences of the results; libicu-dev: the
# Windows language ids of the instructions' RTF header.
packages=(build-essential cmake ninja-build pkg-config file qt6-base-dev libpulse-dev
          libasound2-dev libxcb1-dev libzstd-dev fonts-liberation fonts-dejavu-core
          qt6-tools-dev qt6-l10n-tools qt6-translations-l10n liblcms2-dev libicu-dev)
if [[ "${1:-}" == "test" ]]; then
    # openbox, xfwm4 (with xfconf and a session bus), icewm, fluxbox and
    # metacity: real window managers for the tests of minimise and restore,
    # activation and Alt-Tab; wmctrl for "show desktop". fonts-wqy-microhei:
    # Chinese, Japanese and Korean for the instructions' tests (DejaVu has
    # the Arabic). clang-format: the layout test of the sources.
    packages+=(xvfb xdotool x11-utils imagemagick pulseaudio pulseaudio-utils tesseract-ocr
               lintian desktop-file-utils appstream qt6-wayland man-db fonts-wqy-microhei
               openbox xfwm4 xfconf dbus icewm fluxbox metacity wmctrl clang-format)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
