#!/usr/bin/env bash
# Set-up, build and start or test on Debian 12.
#   werkzeuge/turnier.sh starten [DATEI.qvo]   installs, builds, starts the program
#   werkzeuge/turnier.sh testen                installs, builds with the sanitizers,
#                                              runs all tests and fuzzes each file
#                                              reader for 20 s (one build for both)
#   werkzeuge/turnier.sh fuzzen [SEKUNDEN]     installs, fuzzes each file reader (default 600 s)
set -euo pipefail
cd "$(dirname "$0")/.."
source werkzeuge/pruefbau.sh

PAKETE=(build-essential cmake ninja-build pkg-config git ccache lld
  libgtest-dev libgmock-dev clang libclang-rt-14-dev
  qt6-base-dev qt6-charts-dev qt6-multimedia-dev qt6-tools-dev qt6-translations-l10n qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev
  libcurl4-openssl-dev libqrencode-dev gstreamer1.0-plugins-good
  xvfb xauth zbar-tools qrencode python3-pyftpdlib python3-openssl python3-asyncssh php-cli poppler-utils imagemagick
  fonts-liberation2 fonts-dejavu-core fonts-lobster fonts-kaushanscript chromium clang-format
  dpkg-dev lintian appstream desktop-file-utils shared-mime-info xdg-user-dirs)

pakete_installieren() {
  local fehlend=()
  for p in "${PAKETE[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  [ ${#fehlend[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installiere: ${fehlend[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${fehlend[@]}"
}

bauen() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build build -j "$(nproc)"
}

case "${1:-}" in
  starten)
    shift
    pakete_installieren
    bauen
    exec ./build/turnier "$@"
    ;;
  testen)
    pakete_installieren
    pruefbau
    (cd "$PRUEFBAU" && ctest --output-on-failure -j "$(nproc)")
    bash fuzz/fuzzen.sh 20
    ;;
  fuzzen)
    shift
    pakete_installieren
    exec bash fuzz/fuzzen.sh "$@"
    ;;
  *)
    echo "Aufruf: $0 starten [DATEI.qvo] | testen | fuzzen [SEKUNDEN [ZIEL...]]" >&2
    exit 2
    ;;
esac
