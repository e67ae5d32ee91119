#!/usr/bin/env bash
# Checks that every C++ file of the repository is formatted with the project's
# .clang-format; prints the files that differ and fails when there is one.
#   werkzeuge/format_pruefen.sh          check
#   werkzeuge/format_pruefen.sh --fix    format them in place
set -euo pipefail
cd "$(dirname "$0")/.."

FORMAT=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$FORMAT" ]; then
    echo "clang-format fehlt (Paket clang-format)" >&2
    exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t dateien < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t dateien < <(find . -path ./build -prune -o -path './build-*' -prune -o \
                               \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort)
fi
if [ "${1:-}" = "--fix" ]; then
    "$FORMAT" -i --style=file "${dateien[@]}"
    exit 0
fi
abweichend=0
for datei in "${dateien[@]}"; do
    if ! "$FORMAT" --style=file --dry-run --Werror "$datei" >/dev/null 2>&1; then
        echo "nicht formatiert: $datei" >&2
        abweichend=$((abweichend + 1))
    fi
done
if [ "$abweichend" -gt 0 ]; then
    echo "$abweichend Dateien weichen von .clang-format ab; beheben mit: bash werkzeuge/format_pruefen.sh --fix" >&2
    exit 1
fi
echo "Alle ${#dateien[@]} Dateien entsprechen .clang-format"
