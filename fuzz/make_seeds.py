#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tessaro
# SPDX-License-Identifier: Apache-2.0

"""Writes the seed corpora of the fuzz targets (fuzz/corpus/TARGET/). The seeds are committed;
run this only to remake them after a record or a target's input format changed:

    python3 fuzz/make_seeds.py

Each seed is named for what it shows. Inputs the fuzzer finds later stay in the build
directory and are not committed.
"""

import base64
import json
import pathlib
import plistlib
import shutil
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent
REPO = ROOT.parent
FIXTURES = REPO / "tests" / "fixtures" / "records"


def frame(payload: bytes) -> bytes:
    return struct.pack(">i", len(payload)) + payload


def compact(value) -> bytes:
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False).encode()


def write(target: str, name: str, data: bytes) -> None:
    (ROOT / "corpus" / target / name).write_bytes(data)


def frames() -> None:
    fileset = json.loads((FIXTURES / "fileset_full.json").read_text())
    state = json.loads((FIXTURES / "controller_state_full.json").read_text())
    state["fileset"] = [fileset, dict(fileset, filesetRevisionId=4712, status="INSTALL_FAILED",
                                      errorMessage="disk full", kioskInfo=dict(fileset["kioskInfo"],
                                                                              iconData="https://icons.example.test/a.png"))]
    daemon = {
        "state": {"msgType": "controllerState", "controllerState": state},
        "partial_state": {"msgType": "controllerState",
                          "controllerState": {"connected": False, "fileset": [fileset], "progress": 0.25}},
        "security": {"msgType": "security",
                     "security": {"certificate": "-----BEGIN CERTIFICATE-----\nMIIB\n-----END CERTIFICATE-----\n",
                                  "privateKey": "-----BEGIN PRIVATE KEY-----\nMIIE\n-----END PRIVATE KEY-----\n"}},
        "notifications": {"msgType": "getUserNotificationsResp",
                          "getUserNotificationsResp": {"requestId": 7, "notifications": [
                              {"messageId": 1001, "jsonMessage": compact({"title": "Maintenance", "body": "Saturday"}).decode()}]}},
        "client_status": {"msgType": "clientStatusResp",
                          "clientStatusResp": {"requestId": 8, "clientStatusJson": "{\"server\":\"up\",\"queue\":[1,2.5]}"}},
        "new_notifications": {"msgType": "newUserNotifications", "newUserNotifications": {}},
        "unknown_type": {"msgType": "somethingNew", "controllerState": None},
    }
    kiosk = {
        "install": {"msgType": "installReq", "installReq": {"filesets": [fileset]}},
        "uninstall": {"msgType": "uninstallReq", "uninstallReq": {"filesets": [fileset]}},
        "reinstall": {"msgType": "reinstallReq", "reinstallReq": {"filesets": [fileset]}},
        "notifications_request": {"msgType": "getUserNotificationsReq",
                                  "getUserNotificationsReq": {"requestId": 7, "username": "ann"}},
        "acknowledge": {"msgType": "ackUserNotificationReq",
                        "ackUserNotificationReq": {"username": "ann", "messageId": 1001}},
        "client_status_request": {"msgType": "clientStatusReq", "clientStatusReq": {"requestId": 8}},
        "verify": {"msgType": "verifyReq"},
    }
    # Control byte 1: the payload is framed by the target; the other bits pick the chunking.
    for index, (name, envelope) in enumerate(list(daemon.items()) + list(kiosk.items())):
        write("frames", f"payload_{name}", bytes([1 | ((index % 8) << 1)]) + compact(envelope))
    # Control byte 0: the raw stream, length prefixes included.
    write("frames", "stream_security_then_state",
          bytes([0]) + frame(compact(daemon["security"])) + frame(compact(daemon["state"])))
    write("frames", "stream_in_small_chunks", bytes([2]) + frame(compact(daemon["notifications"])) * 3)
    write("frames", "stream_not_json", bytes([4]) + frame(b"{\"msgType\":") + frame(compact(daemon["security"])))
    write("frames", "stream_array", bytes([6]) + frame(b"[1,2,3]"))
    write("frames", "stream_negative_length", bytes([8]) + struct.pack(">i", -5) + b"{}")
    write("frames", "stream_cut_short", bytes([10]) + frame(compact(daemon["client_status"]))[:-3])


def tessd_config() -> None:
    full = {"server": "tessd.example.org", "kioskPort": 30020, "monitorPort": 30010, "primaryPort": 30015,
            "debugLevel": 101, "fileCheckInterval": 3600, "tickleInterval": 60}
    for n in range(1, 6):
        full[f"booster{n}"] = f"booster{n}.example.org"
        full[f"booster{n}Port"] = 8000 + n
    wrong = {"server": 42, "kioskPort": "20020", "debugLevel": 12.5, "booster1": True,
             "booster2": ["a"], "booster2Port": {"x": 1}, "tickleInterval": b"\x00\x01",
             "primaryPort": -7, "monitorPort": 2 ** 63 - 1}
    write("tessd_config", "binary_every_key", plistlib.dumps(full, fmt=plistlib.FMT_BINARY))
    write("tessd_config", "xml_every_key", plistlib.dumps(full, fmt=plistlib.FMT_XML))
    write("tessd_config", "binary_wrong_kinds", plistlib.dumps(wrong, fmt=plistlib.FMT_BINARY, sort_keys=False))
    write("tessd_config", "xml_wrong_kinds", plistlib.dumps(wrong, fmt=plistlib.FMT_XML, sort_keys=False))
    write("tessd_config", "binary_non_ascii", plistlib.dumps({"server": "s\u00e9rv\u00e9r.example", "\u00e9": "x"},
                                                             fmt=plistlib.FMT_BINARY))
    write("tessd_config", "binary_text_holding_nul", plistlib.dumps({"server": "\u00e9\u0000"}, fmt=plistlib.FMT_BINARY))
    write("tessd_config", "binary_key_holding_nul", plistlib.dumps({"\u00e9\u0000": "x"}, fmt=plistlib.FMT_BINARY))
    write("tessd_config", "binary_top_level_array", plistlib.dumps(["server"], fmt=plistlib.FMT_BINARY))
    write("tessd_config", "xml_leading_zeros",
          b'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0"><dict>'
          b'<key>kioskPort</key><integer> +020021 </integer><key>server</key><string>a&amp;b</string>'
          b'</dict></plist>\n')


def ui_settings() -> None:
    logo = base64.b64encode(b"<svg xmlns='http://www.w3.org/2000/svg'/>").decode()
    write("ui_settings", "every_key", compact({"primary_color": "#0465DA", "kiosk_app_name": "Bluefjord Kiosk",
                                               "kiosk_app_logo_filename": "logo.svg", "logo_image": logo,
                                               "use_color_tray_icon": True}))
    write("ui_settings", "short_colour", compact({"primary_color": "#abcd", "kiosk_app_logo_filename": "LOGO.PNG"}))
    write("ui_settings", "wrong_kinds", compact({"primary_color": 7, "kiosk_app_name": None, "logo_image": [1],
                                                 "use_color_tray_icon": "yes"}))
    write("ui_settings", "not_an_object", b"[\"primary_color\"]")


def web_answers() -> None:
    write("web_answers", "users_to_invite", compact({"welcome_name": "Robin", "users": [
        {"organization_name": "Bluefjord", "invite_url": "https://vpp.example/invite/1", "status": "Registered"},
        {"organization_name": "Lab", "invite_url": None, "status": "Retired"}]}))
    write("web_answers", "organization_info", compact({"OrganizationLostModeMessage": "  Lost.  ",
                                                       "OrganizationLostModeFootnote": None,
                                                       "OrganizationPhone": "+49 30 5550 1234"}))
    write("web_answers", "information", compact({"organization_name": "Bluefjord", "organization_short_name": "BF",
                                                 "organization_address": "Quay 1", "organization_email": "it@example.org",
                                                 "organization_phone": "+49", "mdm_server_host": "mdm.example.org",
                                                 "last_verified": "2024-05-01T10:00:00.123+02:00"}))
    write("web_answers", "error_detail", compact({"detail": "Authentication credentials were not provided."}))
    write("web_answers", "error_detail_object", compact({"detail": {"code": 17, "reasons": ["a", "b"]}}))


def catalog_values() -> None:
    fileset = (FIXTURES / "fileset_full.json").read_bytes()
    for name, text in {"empty": b"", "one_byte": b"YQ==", "two_bytes": b"YWI=", "three_bytes": b"YWJj",
                       "png_header": base64.b64encode(b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR")}.items():
        write("catalog_values", f"icon_{name}", b"\x00" + text)
    for name, text in {"utc": b"2024-05-01T10:00:00Z", "offset_ms": b"2024-05-01T10:00:00.123+02:00",
                       "date_only": b"2024-05-01", "local": b"2024-05-01T10:00:00"}.items():
        write("catalog_values", f"date_{name}", b"\x01" + text)
    write("catalog_values", "fileset_full", b"\x02" + fileset)
    write("catalog_values", "fileset_web_icon", b"\x02" + compact(
        {"filesetRevisionId": 5, "kioskInfo": {"iconData": "https://icons.example.test/a.png",
                                               "releaseDate": "2024-05-01T10:00:00Z", "filesetType": "TypeProfile"}}))


def description_html() -> None:
    seeds = {
        "paragraphs_and_lists": "<p>Opens <b>workbooks</b> and <i>charts</i>.</p><ul><li>One</li><li>Two<ol start=3>"
                                "<li>Three</li></ol></li></ul>",
        "table": "<table border=1 cellpadding=2><tr><th colspan=2>Head</th></tr><tr><td>a</td><td align=right>b</td>"
                 "</tr></table>",
        "links": "<a href=\"https://example.com/?a=1&amp;b=2\" onclick=\"x()\">Docs <b>here</b></a> "
                 "<a href=\"mailto:x@example.com\">mail</a> <a name=n>anchor</a>",
        "styles": "<p style=\"font-family: Comic Sans; color: #123456; background-image: url(https://e.x/t.png)\">"
                  "<span style=\"font-weight:bold\">x</span><font color=red>y</font></p>",
        "fetching_elements": "<img src=\"https://e.x/i.png\" alt=\"a picture\"><iframe src=x></iframe><script>x()</script>"
                             "<style>p{color:red}</style><object data=x></object><video src=v></video>",
        "entities_and_breaks": "Line one<br />line two &amp; &lt;three&gt; &nbsp;&eacute;&#x1F600;<br/><hr>",
        "headings": "<h1>Title</h1><h3 style=\"color:blue\">Sub</h3><blockquote><pre>  code\n  here</pre></blockquote>",
        "plain": "Just text without any markup, long enough to be cut " + "and go on " * 120,
        "nested": "<div>" * 60 + "deep" + "</div>" * 60,
        "broken": "<p><b>unclosed <i>tags<table><td>cell</p></b> text </div>",
    }
    for name, text in seeds.items():
        write("description_html", name, text.encode())


def png(width: int, height: int, depth: int = 8, colour: int = 6) -> bytes:
    """A PNG whose header tells the size; one empty compressed row follows (for the header
    readers: the picture itself need not be complete)."""
    def chunk(kind: bytes, body: bytes) -> bytes:
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xffffffff)
    header = struct.pack(">IIBBBBB", width, height, depth, colour, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"\0")) + chunk(b"IEND", b"")


def image_checks() -> None:
    svg = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'viewBox="0 0 32 32">{}</svg>')
    small = png(4, 4)
    seeds = {
        "png_small": small,
        "png_header_16000": png(16000, 16000),
        "png_header_100000": png(100000, 100000, 1, 0),
        "svg_plain": svg.format('<rect width="32" height="16" fill="#ff0000"/>').encode(),
        "svg_local_image": svg.format('<image xlink:href="/etc/hostname" width="32" height="32"/>').encode(),
        "svg_data_png": svg.format('<image href="data:image/png;base64,{}"/>'.format(
            base64.b64encode(small).decode())).encode(),
        "svg_use_within": svg.format('<defs><rect id="a" width="4" height="4"/></defs><use xlink:href="#a"/>').encode(),
        "svg_style_url": svg.format('<style>@import "x.css"; rect {{ fill: url(x.svg#g) }}</style>').encode(),
        "svg_entity": ('<!DOCTYPE svg [<!ENTITY f "/etc/hostname">]>' + svg.format('<image href="&f;"/>')).encode(),
        "gzip_header": b"\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03",
    }
    for name, data in seeds.items():
        write("image_checks", name, data)


def description_scan() -> None:
    seeds = {
        "tags_and_entities": "<p>One &amp; two</p> &nbsp;<b>x</b>",
        "ampersands_without_end": "&" * 3000,
        "brackets_without_end": "<" * 3000,
        "entity_pairs": "&;" * 500 + "&x;",
        "font_family": "<p style=\"font-family: Arial; color: red\">font-family:\nx;</p>" + "font-family:" * 100,
        "mixed": "a<b&c;d>e&f<g>;h",
    }
    for name, text in seeds.items():
        write("description_scan", name, text.encode())


def main() -> None:
    for target, make in {"frames": frames, "tessd_config": tessd_config, "ui_settings": ui_settings,
                         "web_answers": web_answers, "catalog_values": catalog_values,
                         "description_html": description_html, "image_checks": image_checks,
                         "description_scan": description_scan}.items():
        directory = ROOT / "corpus" / target
        shutil.rmtree(directory, ignore_errors=True)
        directory.mkdir(parents=True)
        make()


if __name__ == "__main__":
    main()
