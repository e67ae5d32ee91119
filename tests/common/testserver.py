#!/usr/bin/python3
"""Servers for the tests, on a port of 127.0.0.1 the system picks.

    testserver.py ftp|ftp-kuerzend|ftps|ftps-implizit|sftp ORDNER BENUTZER PASSWORT [SCHLUESSEL]
    testserver.py http ORDNER
    testserver.py stumm

Prints "PORT <n>" once it listens, then serves until it is killed. ftps asks for
TLS on the control and the data connection before the login (explicit TLS),
ftps-implizit speaks TLS from the first byte; both write their self-signed
certificate for 127.0.0.1 to SCHLUESSEL (the client's trusted certificate).
ftp-kuerzend keeps only the first 1000 bytes of every upload and still reports
success.
sftp takes the host key from SCHLUESSEL when it exists, else makes one there.
http serves ORDNER and prints "ANFRAGE <path>" for every request. stumm accepts
connections and never says a word.
"""

import os
import socket
import sys
import time


def melden(text):
    sys.stdout.write(text + "\n")
    sys.stdout.flush()


def zertifikat(pfad):
    from OpenSSL import crypto

    schluessel = crypto.PKey()
    schluessel.generate_key(crypto.TYPE_RSA, 2048)
    z = crypto.X509()
    z.get_subject().CN = "127.0.0.1"
    z.set_serial_number(int(time.time() * 1000))
    z.gmtime_adj_notBefore(-3600)
    z.gmtime_adj_notAfter(24 * 3600)
    z.set_issuer(z.get_subject())
    z.set_pubkey(schluessel)
    z.add_extensions([
        crypto.X509Extension(b"subjectAltName", False, b"IP:127.0.0.1"),
        crypto.X509Extension(b"basicConstraints", True, b"CA:TRUE"),
    ])
    z.sign(schluessel, "sha256")
    with open(pfad, "wb") as f:
        f.write(crypto.dump_certificate(crypto.FILETYPE_PEM, z))
        f.write(crypto.dump_privatekey(crypto.FILETYPE_PEM, schluessel))


def ftp(art, ordner, benutzer, passwort, schluessel):
    import logging
    from pyftpdlib.authorizers import DummyAuthorizer
    from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
    from pyftpdlib.servers import FTPServer

    logging.basicConfig(level=logging.CRITICAL)
    rechte = DummyAuthorizer()
    rechte.add_user(benutzer, passwort, ordner, perm="elradfmwMT")
    if art == "ftp":
        handler = FTPHandler
    elif art == "ftp-kuerzend":
        class Kuerzend(DTPHandler):
            def enable_receiving(self, typ, befehl):
                super().enable_receiving(typ, befehl)
                self.geschrieben = 0

                def kuerzen(stueck):
                    rest = max(0, 1000 - self.geschrieben)
                    self.geschrieben += len(stueck)
                    return stueck[:rest]

                self._data_wrapper = kuerzen

        class Handler(FTPHandler):
            dtp_handler = Kuerzend

        handler = Handler
    else:
        zertifikat(schluessel)

        from OpenSSL import SSL

        kontext = SSL.Context(SSL.TLS_SERVER_METHOD)
        kontext.use_certificate_chain_file(schluessel)
        kontext.use_privatekey_file(schluessel)
        # Clients resume the control connection's session on the data
        # connection; without a session context OpenSSL refuses that.
        kontext.set_session_id(b"testserver")

        class Daten(TLS_DTPHandler):
            # libcurl starts TLS on the data connection before it sends the
            # transfer command; pyftpdlib would drop a data connection that
            # speaks before that command.
            def readable(self):
                return self._ssl_accepting or self._ssl_want_read or self.receive

            # OpenSSL keeps records it has decrypted but not handed out yet,
            # and the socket does not report them as readable again: without
            # this loop the end of a large upload is lost.
            def handle_read(self):
                super().handle_read()
                while (self.receive and not self._closed and isinstance(self.socket, SSL.Connection)
                       and self.socket.pending() > 0):
                    super().handle_read()

        class Tls(TLS_FTPHandler):
            dtp_handler = Daten
            ssl_context = kontext
            tls_control_required = True
            tls_data_required = True

        class Implizit(Tls):
            def handle(self):
                self.secure_connection(self.ssl_context)
                self._pbsz = False
                super().handle()

        handler = Tls if art == "ftps" else Implizit
    handler.authorizer = rechte
    # A wrong password is answered at once, not after the usual pause.
    handler.auth_failed_timeout = 0.1
    handler.passive_ports = None
    server = FTPServer(("127.0.0.1", 0), handler)
    melden("PORT %d" % server.socket.getsockname()[1])
    server.serve_forever()


def sftp(ordner, benutzer, passwort, schluessel):
    import asyncio
    import asyncssh

    if os.path.exists(schluessel):
        hostschluessel = asyncssh.read_private_key(schluessel)
    else:
        hostschluessel = asyncssh.generate_private_key("ecdsa-sha2-nistp256")
        hostschluessel.write_private_key(schluessel)

    class Server(asyncssh.SSHServer):
        def begin_auth(self, name):
            return True

        def password_auth_supported(self):
            return True

        def validate_password(self, name, pw):
            return name == benutzer and pw == passwort

    class Sftp(asyncssh.SFTPServer):
        def __init__(self, kanal):
            super().__init__(kanal, chroot=ordner)

    async def starten():
        server = await asyncssh.listen("127.0.0.1", 0, server_host_keys=[hostschluessel],
                                       server_factory=Server, sftp_factory=Sftp)
        melden("PORT %d" % server.sockets[0].getsockname()[1])
        await asyncio.Event().wait()

    asyncio.run(starten())


def http(ordner):
    from functools import partial
    from http.server import HTTPServer, SimpleHTTPRequestHandler

    class Handler(SimpleHTTPRequestHandler):
        def log_message(self, format, *args):
            pass

        def send_head(self):
            melden("ANFRAGE " + self.path)
            return super().send_head()

    server = HTTPServer(("127.0.0.1", 0), partial(Handler, directory=ordner))
    melden("PORT %d" % server.server_address[1])
    server.serve_forever()


def stumm():
    s = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    s.bind(("127.0.0.1", 0))
    s.listen(16)
    melden("PORT %d" % s.getsockname()[1])
    offen = []
    while True:
        verbindung, _ = s.accept()
        offen.append(verbindung)


def main():
    art = sys.argv[1]
    if art in ("ftp", "ftp-kuerzend", "ftps", "ftps-implizit"):
        ftp(art, sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5] if len(sys.argv) > 5 else "")
    elif art == "sftp":
        sftp(sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5])
    elif art == "http":
        http(sys.argv[2])
    elif art == "stumm":
        stumm()
    else:
        sys.exit("unbekannte Art: " + art)


if __name__ == "__main__":
    main()
