/*
 * Dispatches the command line on its first argument: a headless command, help, version or an
 * unknown option ends the run with an exit code, and anything else returns KeinKommando so that
 * the caller opens the window. The QR command gets its arguments as a QStringList decoded from the
 * local 8-bit encoding. The JSON, PDF, publish and serve commands get the raw argc and argv. The
 * PDF export also receives two functions: one builds a QApplication, returned as its
 * QGuiApplication base, and one installs the spider painter into the application's SpinnenDlg.
 */
#include "app/Kommandos.h"

#include "application/Anwendung.h"
#include "application/JsonKommando.h"
#include "application/PdfKommando.h"
#include "application/ServerKommando.h"
#include "application/VeroeffentlichenKommando.h"
#include "printing/Spinnen.h"
#include "publishing/QRKommando.h"
#include "ui/SpinnenGrafik.h"

#include <QApplication>

#include <QByteArray>
#include <QStringList>
#include <cstdio>

namespace {

// Converts to UTF-8 before fputs, so the umlauts of the usage text reach the stream as UTF-8
// bytes. No newline is added, so every caller's text ends with its own.
void ausgeben(std::FILE* ziel, const QString& text) {
    std::fputs(text.toUtf8().constData(), ziel);
}

// The German usage text of every command and option.
QString Hilfetext() {
    return QStringLiteral(
        "Aufruf: turnier [DATEI.qvo]\n"
        "        turnier --export-json DATEI.qvo [--out AUSGABE.json]\n"
        "        turnier --export-pdf DATEI.qvo [--out AUSGABE.pdf] [--seiten LISTE]\n"
        "        turnier --publish DATEI.qvo\n"
        "        turnier --serve DATEI.qvo [--port N] [--adresse IP]\n"
        "        turnier --qr-code TEXT --out DATEI.png [--zoom N]\n"
        "        turnier --help | --version\n"
        "\n"
        "Quorvel plant und begleitet Vereinsturniere und kleine Ligen.\n"
        "\n"
        "Ohne Befehl öffnet sich das Programmfenster (dafür ist ein Bildschirm nötig),\n"
        "mit DATEI.qvo gleich mit dieser Turnierdatei.\n"
        "\n"
        "Befehle ohne Bildschirm:\n"
        "  --export-json DATEI.qvo [--out AUSGABE.json]\n"
        "      Öffnet das Turnier und schreibt die Daten der Ergebnisseite (JSON) neben\n"
        "      die Turnierdatei (Hallen Cup.qvo -> hallen_cup.json) oder nach AUSGABE.json.\n"
        "  --export-pdf DATEI.qvo [--out AUSGABE.pdf] [--seiten LISTE]\n"
        "      Öffnet das Turnier und druckt es mit dem Seitenaufbau des Druckfensters in\n"
        "      eine PDF-Datei neben der Turnierdatei (Hallen Cup.qvo -> Hallen Cup.pdf) oder\n"
        "      nach AUSGABE.pdf. Ohne --seiten die Seiten, die „Drucken“ im Druckfenster\n"
        "      druckt; alle: alles, was das Turnier hat; LISTE wählt mit Kommas aus:\n"
        "      tabelle, ergebnisse, endrunde; bei einer Liga tabelle, kreuztabelle,\n"
        "      spieltagübersicht, saisonverlauf.\n"
        "  --publish DATEI.qvo\n"
        "      Öffnet das Turnier und lädt es zum aktiven FTP Zugang hoch (wie „FTP\n"
        "      hochladen“); danach steht der Link zur Ergebnisseite auf der Ausgabe.\n"
        "      Ohne eingerichteten und eingeschalteten FTP Zugang: Rückgabewert 2.\n"
        "  --serve DATEI.qvo [--port N] [--adresse IP]\n"
        "      Zeigt das Turnier im Hallennetz: Ergebnisseite unter http://ADRESSE:N/\n"
        "      (Vorgabe Port 8080, alle Adressen dieses Rechners), Fernsehanzeige unter\n"
        "      /anzeige. Liest die Datei neu, sobald sie sich ändert; läuft bis Strg+C.\n"
        "  --qr-code TEXT --out DATEI.png [--zoom N]\n"
        "      Schreibt den QR-Code des Textes als PNG-Bild, N Bildpunkte je Modul\n"
        "      (Vorgabe 2).\n"
        "  --help     Zeigt diese Hilfe.\n"
        "  --version  Zeigt die Versionsnummer.\n"
        "\n"
        "Meldungen der Befehle stehen je in einer Zeile auf der Fehlerausgabe, Fragen\n"
        "werden mit Nein beantwortet.\n"
        "Rückgabewert: 0 bei Erfolg, 2 bei falschem Aufruf, fehlender oder nicht lesbarer\n"
        "Eingabe oder nicht schreibbarer Ausgabe.\n"
        "\n"
        "Daten: Ordner Quorvel im Dokumente-Ordner (z. B. ~/Dokumente/Quorvel).\n"
        "Einstellungen: ~/.config/Quorvel/Software.ini.\n"
        "Anleitung: Taste F1 im Programm.\n");
}

}  // namespace

int KommandoAusfuehren(int argc, char** argv) {
    // With only the program name there is nothing to dispatch, and the window starts without a
    // file.
    if (argc < 2)
        return KeinKommando;
    const QString erstes = QString::fromLocal8Bit(argv[1]);
    if (erstes == QStringLiteral("--qr-code")) {
        QStringList argumente;
        // The loop starts at 1, so the list handed on begins with "--qr-code" itself, followed by
        // the text and options in their given order.
        for (int i = 1; i < argc; ++i)
            argumente << QString::fromLocal8Bit(argv[i]);
        return QRCodeKommando(argumente);
    }
    if (erstes == QStringLiteral("--export-json"))
        return JsonExportKommando(argc, argv);
    if (erstes == QStringLiteral("--export-pdf"))
        return PdfExportKommando(
            argc, argv,
            {[](int& n, char** v) -> std::unique_ptr<QGuiApplication> { return std::make_unique<QApplication>(n, v); },
             [](TAnwendung& app) { SpinneZeichnerEinsetzen(*app.SpinnenDlg); }});
    if (erstes == QStringLiteral("--publish"))
        return VeroeffentlichenKommando(argc, argv);
    if (erstes == QStringLiteral("--serve"))
        return ServerKommando(argc, argv);
    // "-h" is accepted as well as "--help"; both print the usage on stdout and succeed.
    if (erstes == QStringLiteral("--help") || erstes == QStringLiteral("-h")) {
        ausgeben(stdout, Hilfetext());
        return 0;
    }
    if (erstes == QStringLiteral("--version")) {
        // TURNIER_VERSION is a string literal macro joined at compile time into the version line.
        ausgeben(stdout, QStringLiteral("Quorvel " TURNIER_VERSION "\n"));
        return 0;
    }
    // Only the first argument can be an option: the later ones may be the
    // parts of a file name with blanks.
    if (erstes.startsWith(u'-') && erstes != QStringLiteral("--")) {
        // The unknown argument is placed into the message as given, the full usage follows, and
        // the exit code 2 matches the one the usage documents for a wrong call.
        ausgeben(stderr, QStringLiteral("turnier: unbekannte Option „%1“\n\n").arg(erstes) + Hilfetext());
        return 2;
    }
    // Reached for "--" or for a first argument without a leading dash, such as "Finale.qvo". For
    // example, "turnier -- -Finale.qvo" lands here, and gui in main then drops the "--" and opens
    // "-Finale.qvo".
    return KeinKommando;
}
