#!/usr/bin/env python3
"""Checks the files the desktop and the package read about the program.

- appstreamcli validates the AppStream file (--no-net: no network here; the
  addresses it would fetch are the web site's) and desktop-file-validate the
  configured menu entry;
- the application id is one name throughout: the AppStream file's name and
  <id>, its launchable, the menu entry's file name;
- every screenshot is a picture of docs/screenshots/ at the address the
  web site publishes it under, with its real width and height;
- one version everywhere: the project's, the newest AppStream release, the
  Debian changelog's upstream version and the manual page's header.

desktop_metadata_test.py SOURCE_DIR DESKTOP_FILE APP_ID VERSION
"""
import re
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

SCREENSHOT_BASE = "https://orvane.example.com/vexmira/screenshots/"

source, desktop_file, app_id, version = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3], sys.argv[4]
metainfo = source / "resources" / f"{app_id}.metainfo.xml"
failures = []


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name + ("" if ok or not detail else f": {detail}"))
    if not ok:
        failures.append(name)


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, (done.stdout + done.stderr).strip()


status, out = run(["appstreamcli", "validate", "--no-net", str(metainfo)])
check("appstreamcli validate", status == 0, out)
status, out = run(["desktop-file-validate", str(desktop_file)])
check("desktop-file-validate", status == 0 and not out, out)

root = ET.parse(metainfo).getroot()
check("the AppStream <id> is the application id", root.findtext("id") == app_id, root.findtext("id"))
launchable = root.find("launchable[@type='desktop-id']")
check("it launches the menu entry named after the id",
      launchable is not None and launchable.text == f"{app_id}.desktop",
      None if launchable is None else launchable.text)
check("the menu entry is named after the id", desktop_file.name == f"{app_id}.desktop", desktop_file.name)
names = {e.get("{http://www.w3.org/XML/1998/namespace}lang"): e.text for e in root.findall("name")}
summaries = {e.get("{http://www.w3.org/XML/1998/namespace}lang") for e in root.findall("summary")}
check("a Japanese and an English name and summary",
      set(names) == {None, "ja"} and summaries == {None, "ja"}, f"{names} {summaries}")


def png_size(path):
    header = path.read_bytes()[:24]
    if header[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", header[16:24])


images = root.findall("screenshots/screenshot/image")
check("there are screenshots", len(images) > 0)
for image in images:
    url = image.text.strip()
    if not url.startswith(SCREENSHOT_BASE):
        check(f"screenshot {url} is under {SCREENSHOT_BASE}", False)
        continue
    picture = source / "docs" / "screenshots" / url[len(SCREENSHOT_BASE):]
    if not picture.is_file():
        check(f"screenshot {url} is a picture of docs/screenshots/", False, f"no {picture}")
        continue
    size = png_size(picture)
    stated = (int(image.get("width", 0)), int(image.get("height", 0)))
    check(f"screenshot {picture.name} is {stated[0]}x{stated[1]} as stated", size == stated,
          f"the picture is {size}")

releases = [r.get("version") for r in root.findall("releases/release")]
check("the newest AppStream release is the project's version",
      bool(releases) and releases[0] == version, f"{releases[:1]} vs {version}")
first = (source / "packaging" / "deb" / "changelog").read_text(encoding="utf-8").splitlines()[0]
match = re.match(r"vexmira \(([^-)]+)-[^)]+\) ", first)
check("the Debian changelog's upstream version is the project's",
      match is not None and match.group(1) == version, first)
th = next((l for l in (source / "man" / "vexmira.1").read_text(encoding="utf-8").splitlines()
           if l.startswith(".TH ")), "")
check("the manual page's header names the project's version", f'"Vexmira {version}"' in th, th)

sys.exit(1 if failures else 0)
