#!/usr/bin/env bash
# Installs every Debian 12 package the project needs. Idempotent: quiet and quick
# when everything is already there.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev-tools
  libqt6svg6 qt6-translations-l10n qt6-qpa-plugins
  libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2
  xvfb xauth imagemagick
  libwmf-bin poppler-utils
  # icons and the checks of the desktop files; dpkg-shlibdeps for cpack -G DEB
  librsvg2-bin desktop-file-utils appstream
  dpkg-dev file
  # scripts/fuzz.sh: clang with its libFuzzer and sanitizer runtimes
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "Installiere: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
