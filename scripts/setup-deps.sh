#!/usr/bin/env bash
# Installs the Debian packages Hallowmere builds and runs with, when any is missing.
# Quick and silent when everything is there; apt-get update runs once, only when needed.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  nlohmann-json3-dev libcurl4-openssl-dev libpixman-1-dev
  fonts-dejavu-core fonts-comic-neue fonts-dseg
)
# The window tests draw on an X server of their own (they are skipped without one); CI asks for it.
if [ "${HALLOWMERE_WINDOW_DEPS:-0}" = 1 ]; then
  packages+=(xvfb)
fi
# The fuzz targets need clang and its libFuzzer; CI asks for them.
if [ "${HALLOWMERE_FUZZ_DEPS:-0}" = 1 ]; then
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)  # may ask for a password
else
  echo "error: these packages are missing and I cannot install them (not root, no sudo):" >&2
  echo "  ${missing[*]}" >&2
  echo "Install them with your package manager, then run this again." >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
# Stale package lists on a fresh machine make installs fail; refresh once, then install.
if ! "${run[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${run[@]}" apt-get update
  "${run[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
