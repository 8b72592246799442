#!/usr/bin/env python3
"""Fails when the translation catalogues and the code disagree.

Runs lupdate over the window's sources into a copy of every
translations/quorvik_<code>.ts (the files in the tree stay as they are) and
fails when a copy then has an unfinished entry (a text of the code that the
catalogue lacks or has not translated) or a vanished/obsolete one (a text the
code no longer has), when a translation drops or adds a placeholder (%1, %n)
of its source, or when a language built into the program
(cmake/Translations.cmake) has no catalogue. Prints each such entry.
"""
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

ROOT = pathlib.Path(__file__).resolve().parent.parent
LUPDATE_ARGS = ["-silent", "-locations", "none", "-no-ui-lines", "-extensions", "cpp,h",
                "-I", str(ROOT), str(ROOT / "quorvik" / "app"), "-source-language", "en"]


def lupdate():
    for candidate in ("/usr/lib/qt6/bin/lupdate", shutil.which("lupdate")):
        if candidate and pathlib.Path(candidate).exists():
            return candidate
    sys.exit("lupdate not found (Debian package qt6-l10n-tools)")


def built_languages():
    cmake = (ROOT / "cmake" / "Translations.cmake").read_text()
    match = re.search(r"set\(QUORVIK_LANGUAGES ([^)]*)\)", cmake)
    return match.group(1).split() if match else []


PLACEHOLDER = re.compile(r"%(?:\d+|n)")


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or "")))


def problems_of(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else None
            source = message.findtext("source")
            if kind in ("unfinished", "vanished", "obsolete"):
                word = "missing or untranslated" if kind == "unfinished" else "no longer in the code"
                found.append(f"{word}: [{name}] {source!r}")
                continue
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            for form in forms:
                if placeholders(form) != placeholders(source):
                    found.append(f"placeholders differ: [{name}] {source!r} -> {form!r}")
    return found


def main():
    shipped = sorted((ROOT / "translations").glob("quorvik_*.ts"))
    failures = []
    codes = {p.stem[len("quorvik_"):] for p in shipped}
    for code in built_languages():
        if code not in codes:
            failures.append(f"translations/quorvik_{code}.ts: missing (the build embeds {code})")
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for ts in shipped:
            copy = pathlib.Path(scratch) / ts.name
            shutil.copy(ts, copy)
            copies.append(copy)
        if copies:
            result = subprocess.run([lupdate(), *LUPDATE_ARGS, "-ts", *map(str, copies)],
                                    capture_output=True, text=True)
            if result.returncode != 0:
                sys.exit(f"lupdate failed:\n{result.stdout}{result.stderr}")
        for ts, copy in zip(shipped, copies):
            failures += [f"translations/{ts.name}: {p}" for p in problems_of(copy)]
    for failure in failures:
        print(failure)
    if failures:
        print(f"{len(failures)} translation problem(s); scripts/update-translations.sh "
              "refreshes the catalogues, then translate the new entries")
        return 1
    print(f"{len(shipped)} catalogues match the code, every entry translated")
    return 0


if __name__ == "__main__":
    sys.exit(main())
