#!/usr/bin/env python3
"""The server ./web runs, on a small site of its own: each file is sent as the
smallest of itself and its compressions the browser accepts, with its type,
a compression older than its file is never sent, an unchanged file is "not
modified", and nothing outside the site is served.

  serve_test.py PATH_TO_SERVE_PY"""
import gzip
import http.client
import os
import subprocess
import sys
import tempfile
import time
import unittest

SERVE = sys.argv.pop(1) if len(sys.argv) > 1 else "scripts/web/serve.py"
WASM = b"\0asm" + bytes(range(256)) * 64
SCRIPT = b"var game = 1;\n" * 500


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        site = os.path.join(cls.folder.name, "site")
        os.makedirs(os.path.join(site, "icons"))
        cls.write(site, "index.html", b"<!doctype html><title>page</title>")
        cls.write(site, "threepeaks.wasm", WASM)
        cls.write(site, "threepeaks.wasm.gz", gzip.compress(WASM))
        cls.write(site, "threepeaks.wasm.br", b"BR" + WASM[:100])  # stands for the brotli copy
        cls.write(site, "threepeaks.js.gz", gzip.compress(b"old"))
        cls.write(site, "threepeaks.js", SCRIPT)  # newer than its .gz, which is stale
        past = time.time() - 60
        os.utime(os.path.join(site, "threepeaks.js.gz"), (past, past))
        cls.write(site, "icons/icon.png", b"\x89PNG" + bytes(10))
        cls.write(site, "icons/icon.png.gz", gzip.compress(b"\x89PNG" + bytes(10)) + bytes(40))
        cls.write(cls.folder.name, "secret.txt", b"not part of the site")
        cls.server = subprocess.Popen([sys.executable, SERVE, site, "--port", "0"],
                                      stdout=subprocess.PIPE, text=True)
        line = cls.server.stdout.readline()
        address = line.split("http://")[1].split("/")[0]
        cls.host, cls.port = address.split(":")[0], int(address.split(":")[1])

    @classmethod
    def tearDownClass(cls):
        cls.server.terminate()
        cls.server.wait()
        cls.folder.cleanup()

    @staticmethod
    def write(folder, name, data):
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)

    def get(self, path, **headers):
        connection = http.client.HTTPConnection(self.host, self.port, timeout=10)
        connection.request("GET", path, headers=headers)
        response = connection.getresponse()
        body = response.read()
        connection.close()
        return response, body

    def test_listens_on_the_loopback_address_only(self):
        self.assertEqual(self.host, "127.0.0.1")

    def test_sends_the_smallest_copy_the_browser_accepts_with_its_type(self):
        cases = [
            # path, Accept-Encoding, the coding sent, the body once decoded, the type
            ("/threepeaks.wasm", "gzip, deflate, br", "br", b"BR" + WASM[:100], "application/wasm"),
            ("/threepeaks.wasm", "gzip", "gzip", WASM, "application/wasm"),
            ("/threepeaks.wasm", "br;q=0, gzip;q=0.5", "gzip", WASM, "application/wasm"),
            ("/threepeaks.wasm", "", None, WASM, "application/wasm"),
            ("/threepeaks.wasm", "*", "br", b"BR" + WASM[:100], "application/wasm"),
            ("/threepeaks.js", "gzip", None, SCRIPT, "text/javascript; charset=utf-8"),
            ("/icons/icon.png", "gzip", None, b"\x89PNG" + bytes(10), "image/png"),
            ("/", "gzip", None, b"<!doctype html><title>page</title>", "text/html; charset=utf-8"),
        ]
        for path, accepted, coding, decoded, kind in cases:
            with self.subTest(path=path, accepted=accepted):
                response, body = self.get(path, **{"Accept-Encoding": accepted})
                self.assertEqual(response.status, 200)
                self.assertEqual(response.getheader("Content-Encoding"), coding)
                self.assertEqual(response.getheader("Content-Type"), kind)
                self.assertEqual(response.getheader("Vary"), "Accept-Encoding")
                self.assertEqual(int(response.getheader("Content-Length")), len(body))
                self.assertEqual(gzip.decompress(body) if coding == "gzip" else body, decoded)

    def test_an_unchanged_file_is_not_sent_again(self):
        response, _ = self.get("/threepeaks.wasm", **{"Accept-Encoding": "gzip"})
        tag = response.getheader("ETag")
        again, body = self.get("/threepeaks.wasm", **{"Accept-Encoding": "gzip",
                                                       "If-None-Match": tag})
        self.assertEqual((again.status, body), (304, b""))
        # Another coding is another body.
        other, _ = self.get("/threepeaks.wasm", **{"Accept-Encoding": "br", "If-None-Match": tag})
        self.assertEqual(other.status, 200)

    def test_nothing_outside_the_site_is_served(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/icons/../../secret.txt",
                     "/missing.js"]:
            with self.subTest(path=path):
                response, body = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"not part of the site", body)


if __name__ == "__main__":
    unittest.main()
