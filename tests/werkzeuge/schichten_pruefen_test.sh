#!/usr/bin/env bash
# The layer check on a small planted tree: the clean tree passes, and each
# planted offence fails with its own message. Guards the check itself, which
# the real tree can only show passing.
set -uo pipefail
pruefer="$(cd "$(dirname "$0")/../.." && pwd)/werkzeuge/schichten_pruefen.sh"
basis=$(mktemp -d)
trap 'rm -rf "$basis"' EXIT

# The clean tree: a header per layer the plants reach, the two programs beside.
sauber=$basis/sauber
mkdir -p "$sauber"/{support,core,scheduling,settings,application,chronolix/ui,paarwerk/ui,tests}
echo '#pragma once' >"$sauber/support/Dienste.h"
printf '#include "support/Dienste.h"\n#include <QtCore/QString>\n#include <sys/stat.h>\n' >"$sauber/core/Kern.h"
echo '#include <core/Kern.h>' >"$sauber/scheduling/Plan.h"
echo '#include "scheduling/Plan.h"' >"$sauber/settings/Einstell.h"
echo '#include "settings/Einstell.h"' >"$sauber/application/Anwendung.h"
printf '#include <chronolix/Uhr.h>\n#include "settings/Einstell.h"\n' >"$sauber/chronolix/Uhr.cpp"
echo '#pragma once' >"$sauber/chronolix/Uhr.h"
echo '#include <scheduling/Plan.h>' >"$sauber/paarwerk/Matrix.cpp"
echo 'target_link_libraries(chronolix_logik PUBLIC turnier_settings)' >"$sauber/chronolix/CMakeLists.txt"
echo 'target_link_libraries(paarwerk_logik PUBLIC turnier_scheduling)' >"$sauber/paarwerk/CMakeLists.txt"
: >"$sauber/tests/CMakeLists.txt"

fehler=0
if ! ausgabe=$(bash "$pruefer" "$sauber" 2>&1); then
    echo "sauberer Baum abgelehnt:"
    echo "$ausgabe"
    fehler=1
fi

# file | line planted | part of the expected message
while IFS='|' read -r datei einbindung erwartet; do
    baum=$basis/gepflanzt
    rm -rf "$baum"
    cp -r "$sauber" "$baum"
    echo "$einbindung" >>"$baum/$datei"
    if ausgabe=$(bash "$pruefer" "$baum" 2>&1); then
        echo "nicht erkannt: $datei: $einbindung"
        fehler=1
    elif [[ $ausgabe != *"$datei:"*"$erwartet"* ]]; then
        echo "falsche Meldung für $datei: $einbindung"
        echo "  erwartet: $erwartet"
        echo "  erhalten: $ausgabe"
        fehler=1
    fi
done <<'TABELLE'
core/Kern.h|#include "application/Anwendung.h"|core/ bindet die höhere Schicht application/ ein
core/Kern.h|#include <application/Anwendung.h>|core/ bindet die höhere Schicht application/ ein
support/Dienste.h|#  include <core/Kern.h>|support/ bindet die höhere Schicht core/ ein
scheduling/Plan.h|#include <chronolix/Uhr.h>|scheduling/ bindet chronolix/ ein, das über allen Schichten liegt
core/Kern.h|#include <QtWidgets/QWidget>|core/ darf QtWidgets nicht verwenden
chronolix/Uhr.cpp|#include <application/Anwendung.h>|die Logik von chronolix bindet application/ ein
chronolix/Uhr.cpp|#include "paarwerk/Matrix.h"|chronolix/ bindet paarwerk/ ein
paarwerk/Matrix.cpp|#include <settings/Einstell.h>|die Logik von paarwerk bindet settings/ ein
paarwerk/Matrix.cpp|#include <chronolix/Uhr.h>|paarwerk/ bindet chronolix/ ein
TABELLE
exit "$fehler"
