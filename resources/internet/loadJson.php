<?php
// Liefert die Turnierdaten (JSON) aus dem eigenen Verzeichnis an die
// Ergebnisseite: loadJson.php?jsondatei=<name>.json
// Nur ein schlichter Dateiname wird angenommen - kein Pfad, kein "..", keine
// Adresse -, damit das Skript nichts anderes vom Webspace preisgibt.

function antworten($status, $typ, $inhalt)
{
    http_response_code($status);
    header('Content-Type: ' . $typ);
    header('Cache-Control: no-store, no-cache, must-revalidate, max-age=0');
    header('Pragma: no-cache');
    header('Expires: 0');
    header('X-Content-Type-Options: nosniff');
    // The results are public; a results page elsewhere may read them.
    header('Access-Control-Allow-Origin: *');
    if ($_SERVER['REQUEST_METHOD'] !== 'HEAD') {
        echo $inhalt;
    }
    exit;
}

function ablehnen($status, $meldung)
{
    antworten($status, 'text/plain; charset=utf-8', $meldung . "\n");
}

$methode = isset($_SERVER['REQUEST_METHOD']) ? $_SERVER['REQUEST_METHOD'] : 'GET';
if ($methode !== 'GET' && $methode !== 'HEAD') {
    header('Allow: GET, HEAD');
    ablehnen(405, 'Nur Abrufen ist erlaubt.');
}

$name = isset($_GET['jsondatei']) ? $_GET['jsondatei'] : null;
if (!is_string($name) || $name === '') {
    ablehnen(400, 'Fehlender Dateiname (jsondatei).');
}

// A plain file name as the program derives it from a tournament file (no
// blanks, no ASCII capitals; "&", "#", "+", umlauts and the like stay), then
// ".json": no separator, no drive or stream colon, nothing a Windows file name
// cannot hold, no control character, and not hidden.
$muster = '/^(?!\.)(?:(?![A-Z \/\\\\:*?"<>|\x{7F}-\x{9F}])[^\x00-\x1F])+\.json\z/u';
if (strlen($name) > 200 || !preg_match($muster, $name)) {
    ablehnen(400, 'Ungültiger Dateiname.');
}

$datei = __DIR__ . DIRECTORY_SEPARATOR . $name;
if (!is_file($datei) || !is_readable($datei)) {
    ablehnen(404, 'Turnierdaten nicht gefunden.');
}
$inhalt = file_get_contents($datei);
if ($inhalt === false) {
    ablehnen(404, 'Turnierdaten nicht lesbar.');
}
// The program writes a byte-order mark, which JSON does not allow.
if (strncmp($inhalt, "\xEF\xBB\xBF", 3) === 0) {
    $inhalt = substr($inhalt, 3);
}
antworten(200, 'application/json; charset=utf-8', $inhalt);
