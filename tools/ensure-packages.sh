#!/usr/bin/env bash
# Installs the system packages the build needs, only those that are missing
# and without the packages they merely recommend; with --tests also those
# the tests of packing and printing use.
set -euo pipefail
pkgs=(cmake g++ libgtest-dev libncurses-dev tmux)
[ "${1:-}" = --tests ] && pkgs+=(zip unzip p7zip-full arj cups cups-client cups-filters poppler-utils)
need=()
for pkg in "${pkgs[@]}"; do
  dpkg -s "$pkg" >/dev/null 2>&1 || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages: ${need[*]}" >&2
      echo "Install them as root, then run this again:" >&2
      echo "  apt-get install --no-install-recommends ${need[*]}" >&2
      exit 3
    fi
    sudo_cmd=(sudo)
  fi
  echo "Installing: ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
