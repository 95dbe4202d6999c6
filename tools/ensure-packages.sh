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
  echo "Installing: ${need[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
