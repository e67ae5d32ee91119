#!/usr/bin/env bash
# Checks the one-way layers of the code (ARCHITECTURE.md): a folder includes
# headers only of its own layer and the layers below it, its library links only
# libraries below it, and only the layers that draw use more of Qt than QtCore.
# Prints every offence and fails when there is one. An optional argument names
# the tree to check (its own test plants offences in a small one).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Bottom to top. Folders not listed here (tests, bench, resources, the other
# programs) sit above all of them; nothing listed may include them.
SCHICHTEN=(support core scheduling results finals printing settings publishing application ui app)
# Upward edges that still exist, as "lower higher" (none today). Each one would
# be a debt (ARCHITECTURE.md); any edge not listed fails, and a listed one that
# is gone must be taken off.
BEKANNT=()
# Qt modules a folder may include; a folder not named here may use any.
declare -A QT_MODULE=(
    [support]="QtCore" [core]="QtCore" [scheduling]="QtCore" [results]="QtCore" [finals]="QtCore"
    [settings]="QtCore" [printing]="QtCore QtGui" [publishing]="QtCore QtGui QtNetwork QtHttpServer" [application]="QtCore QtGui")
QT_INCLUDE=$(pkg-config --variable=includedir Qt6Core 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)

declare -A bekannt
for kante in "${BEKANNT[@]}"; do
    bekannt[$kante]=1
done
genutzt=()

declare -A rang
for i in "${!SCHICHTEN[@]}"; do
    rang[${SCHICHTEN[$i]}]=$i
done

# Qt headers <QName> of a folder (further arguments go to grep): each from one
# of the modules allowed (a list "QtCore QtGui"), or an offence of `wer`.
qt_pruefen() {
    local erlaubt=" $1 " wer=$2 ordner=$3 treffer datei rest zeile kopf modul
    shift 3
    while IFS= read -r treffer; do
        datei=${treffer%%:*}
        rest=${treffer#*:}
        zeile=${rest%%:*}
        kopf=$(sed -E 's/.*<((Qt[A-Za-z]+\/)?Q[A-Za-z]+)>.*/\1/' <<<"${rest#*:}")
        # <QtGui/QImage> names its module; <QImage> is looked up.
        if [[ $kopf == */* ]]; then
            modul=${kopf%%/*}
        else
            modul=$(qt_modul "$kopf")
        fi
        if [ -n "$modul" ] && [[ $erlaubt != *" $modul "* ]]; then
            melden "$datei:$zeile: $wer darf $modul nicht verwenden (<$kopf>)"
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(Qt[A-Za-z]+/)?Q[A-Za-z]+>' "$ordner" \
                 --include='*.h' --include='*.cpp' "$@" || true)
}

# The top folders of the tree: an include <folder/…> in angle brackets is a
# project header only when its first part is one of them (<QtCore/…>, <sys/…>
# are not).
declare -A projekt
for d in */; do
    projekt[${d%/}]=1
done

# Project includes of a folder as "file:line:target folder", whether written
# "folder/File.h" or <folder/File.h> (further arguments go to grep).
einbindungen() {
    local ordner=$1 treffer datei rest zeile ziel
    shift
    while IFS= read -r treffer; do
        datei=${treffer%%:*}
        rest=${treffer#*:}
        zeile=${rest%%:*}
        rest=${rest#*:}
        ziel=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^/">]+)\/.*/\1/' <<<"$rest")
        if [[ $rest =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*\< ]] && [ -z "${projekt[$ziel]+x}" ]; then
            continue
        fi
        echo "$datei:$zeile:$ziel"
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"/]+|<[^>/]+)/' "$ordner" \
                 --include='*.h' --include='*.cpp' "$@" || true)
}

fehler=0
melden() {
    echo "$1" >&2
    fehler=1
}

qt_modul() {
    local kopf=$1 modul
    for modul in QtCore QtGui QtWidgets QtPrintSupport QtMultimedia QtCharts QtTest QtNetwork QtHttpServer; do
        if [ -e "$QT_INCLUDE/$modul/$kopf" ]; then
            echo "$modul"
            return
        fi
    done
}

for ordner in "${SCHICHTEN[@]}"; do
    [ -d "$ordner" ] || continue
    eigener=${rang[$ordner]}
    # Project headers: "folder/File.h".
    while IFS=: read -r datei zeile ziel; do
        if [ -z "${rang[$ziel]+x}" ]; then
            melden "$datei:$zeile: $ordner/ bindet $ziel/ ein, das über allen Schichten liegt"
        elif [ "${rang[$ziel]}" -gt "$eigener" ]; then
            if [ -n "${bekannt[$ordner $ziel]+x}" ]; then
                genutzt+=("$ordner $ziel")
            else
                melden "$datei:$zeile: $ordner/ bindet die höhere Schicht $ziel/ ein"
            fi
        fi
    done < <(einbindungen "$ordner")

    # Qt headers: <QName>.
    if [ -n "${QT_MODULE[$ordner]+x}" ]; then
        qt_pruefen "${QT_MODULE[$ordner]}" "$ordner/" "$ordner"
    fi

    # Link edges: turnier_<folder> names only libraries of lower layers.
    if [ -f "$ordner/CMakeLists.txt" ]; then
        while IFS= read -r lib; do
            ziel=${lib#turnier_}
            if [ -n "${rang[$ziel]+x}" ] && [ "${rang[$ziel]}" -ge "$eigener" ] && [ "$ziel" != "$ordner" ]; then
                if [ -n "${bekannt[$ordner $ziel]+x}" ]; then
                    genutzt+=("$ordner $ziel")
                else
                    melden "$ordner/CMakeLists.txt: $ordner/ linkt die höhere Schicht $lib"
                fi
            fi
        done < <(tr '\n' ' ' <"$ordner/CMakeLists.txt" | grep -oE 'target_link_libraries\([^)]*\)' |
                     grep -oE 'turnier_[a-z]+' | grep -v "^turnier_flags$" || true)
    fi
done

# The programs beside turnier: their logic (the folder without ui/ and
# main.cpp, library <program>_logik) uses its own folder and the layers up to
# the one named here, with only the Qt modules named; ui/ and main.cpp add the
# widgets and the main program's ui/. No program includes another one.
declare -A PROGRAMM_BIS=([chronolix]=settings [paarwerk]=scheduling)
declare -A PROGRAMM_QT=([chronolix]="QtCore QtNetwork" [paarwerk]="QtCore")
for prog in "${!PROGRAMM_BIS[@]}"; do
    [ -d "$prog" ] || continue
    grenze=${rang[${PROGRAMM_BIS[$prog]}]}
    while IFS=: read -r datei zeile ziel; do
        [ "$ziel" = "$prog" ] && continue
        if [ -n "${PROGRAMM_BIS[$ziel]+x}" ] || [ -z "${rang[$ziel]+x}" ]; then
            melden "$datei:$zeile: $prog/ bindet $ziel/ ein"
        elif [[ $datei != "$prog/ui/"* && $datei != "$prog/main.cpp" ]] && [ "${rang[$ziel]}" -gt "$grenze" ]; then
            melden "$datei:$zeile: die Logik von $prog bindet $ziel/ ein (erlaubt bis ${PROGRAMM_BIS[$prog]}/)"
        fi
    done < <(einbindungen "$prog")
    qt_pruefen "${PROGRAMM_QT[$prog]}" "die Logik von $prog" "$prog" --exclude=main.cpp --exclude-dir=ui
    logik=$(tr '\n' ' ' <"$prog/CMakeLists.txt" | grep -oE "target_link_libraries\(${prog}_logik[^)]*\)" || true)
    for lib in $(grep -oE 'turnier_[a-z]+' <<<"$logik" | grep -v '^turnier_flags$' || true); do
        ziel=${lib#turnier_}
        if [ -z "${rang[$ziel]+x}" ] || [ "${rang[$ziel]}" -gt "$grenze" ]; then
            melden "$prog/CMakeLists.txt: ${prog}_logik linkt $lib (erlaubt bis turnier_${PROGRAMM_BIS[$prog]})"
        fi
    done
done

# Tests of a layer (tests/<layer>, target <layer>_tests) link only that layer and
# the ones below; tests of windows inside the whole program are the targets
# <layer>_fenster_tests, and the shared test helpers link only support/.
for ordner in "${SCHICHTEN[@]}"; do
    liste=tests/$ordner/CMakeLists.txt
    [ -f "$liste" ] || continue
    eigener=${rang[$ordner]}
    while IFS= read -r aufruf; do
        name=$(sed -E 's/^turnier_test\(([a-z_]+).*/\1/' <<<"$aufruf")
        [ "$name" = "${ordner}_tests" ] || continue
        while IFS= read -r lib; do
            ziel=${lib#turnier_}
            if [ -n "${rang[$ziel]+x}" ] && [ "${rang[$ziel]}" -gt "$eigener" ]; then
                melden "$liste: $name linkt die höhere Schicht $lib"
            fi
        done < <(grep -oE 'turnier_[a-z]+' <<<"${aufruf#turnier_test(}" || true)
    done < <(tr '\n' ' ' <"$liste" | grep -oE 'turnier_test\([^)]*\)' || true)
done
hilfe=$([ -f tests/CMakeLists.txt ] && tr '\n' ' ' <tests/CMakeLists.txt | grep -oE 'target_link_libraries\(turnier_testhilfe[^)]*\)' || true)
for lib in $(grep -oE 'turnier_[a-z]+' <<<"${hilfe#target_link_libraries(turnier_testhilfe}" || true); do
    [ "$lib" = turnier_flags ] || [ "$lib" = turnier_testflags ] || [ "$lib" = turnier_support ] ||
        melden "tests/CMakeLists.txt: die Testhilfe linkt $lib (nur support/ erlaubt)"
done

# A listed edge that no longer exists is taken off the list, so it cannot return unseen.
for kante in "${BEKANNT[@]}"; do
    gefunden=0
    for g in "${genutzt[@]}"; do
        [ "$g" = "$kante" ] && gefunden=1 && break
    done
    [ "$gefunden" -eq 1 ] || melden "werkzeuge/schichten_pruefen.sh: die Kante \"$kante\" gibt es nicht mehr; aus BEKANNT streichen"
done

if [ "$fehler" -eq 0 ]; then
    echo "Schichten in Ordnung: ${SCHICHTEN[*]} (noch ${#BEKANNT[@]} Kanten nach oben)"
fi
exit "$fehler"
