#!/usr/bin/env python3
"""The Windows installer under Wine, driven only from outside.

A fresh Wine prefix gets the release's setup program silently; Quorvik is
started from the Start-menu shortcut as a user starts it, plays keys into the
test game and keeps its settings in %APPDATA%. A silent uninstall while it runs
leaves neither program nor registry entries, but the settings. An older build
(the same program with another version number in its exe and its installer)
is installed and started, a setting is changed while it runs, and the release's
setup is run over it while it runs: the setting, "Start with Windows" and the
new exe are what remain.

Run by scripts/stages/45-wine-install.sh, which prepares Xvfb, a window
manager and a fresh Wine prefix, and exports:
  QUORVIK_SETUP  the release's setup    QUORVIK_ZIP  the release zip
  QUORVIK_VERSION its version           GAME_EXE     game_window.exe
  WINE, WINEPREFIX, DISPLAY, E2E_WORK
"""

import glob
import json
import os
import subprocess
import unittest
import zipfile

from wine_e2e import (PLAIN, GameWindow, Quorvik, appdata_dir, cycle_keys, settings_file,
                      wait_all_released, wait_for, wine, windows_named, write_settings, xdo)

WORK = os.environ.get("E2E_WORK", "/tmp/quorvik-install")
VERSION = os.environ["QUORVIK_VERSION"]
HERE = os.path.dirname(os.path.abspath(__file__))
MAKE_INSTALLER = os.path.join(HERE, "..", "..", "packaging", "windows", "make-installer.sh")
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvik"
RUN_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Run"
OTHER_PROFILE = "Clicks Only"  # a built-in profile


def user_dir():
    found = glob.glob(os.path.join(os.environ["WINEPREFIX"], "drive_c/users/*/AppData"))
    if not found:
        raise AssertionError("the Wine prefix has no user folder")
    return os.path.dirname(found[0])


def install_dir():
    return os.path.join(user_dir(), "AppData", "Local", "Programs", "Quorvik")


def installed_exe():
    return os.path.join(install_dir(), "quorvik.exe")


def shortcut():
    return os.path.join(appdata_dir(), "Microsoft", "Windows", "Start Menu", "Programs",
                        "Quorvik.lnk")


def windows_path(unix_path):
    """C:\\... for a path inside the prefix's drive_c."""
    drive_c = os.path.join(os.environ["WINEPREFIX"], "drive_c")
    relative = os.path.relpath(unix_path, drive_c)
    if relative.startswith(".."):
        raise AssertionError(f"{unix_path} lies outside drive_c")
    return "C:\\" + relative.replace("/", "\\")


def shortcut_target(path):
    """The local path a shell link (.lnk) points at, from its LinkInfo."""
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 76 or data[:4] != b"\x4c\x00\x00\x00":
        raise AssertionError(f"{path} is not a shell link")
    flags = int.from_bytes(data[20:24], "little")
    pos = 76
    if flags & 0x1:  # HasLinkTargetIDList: skip it
        pos += 2 + int.from_bytes(data[pos:pos + 2], "little")
    if not flags & 0x2:
        raise AssertionError(f"{path} has no LinkInfo with the target's path")
    info = data[pos:]
    header_size = int.from_bytes(info[4:8], "little")
    if header_size >= 0x24:
        offset = int.from_bytes(info[28:32], "little")
        if offset:
            end = offset
            while info[end:end + 2] != b"\0\0":
                end += 2
            return info[offset:end].decode("utf-16-le")
    offset = int.from_bytes(info[16:20], "little")
    return info[offset:info.index(b"\0", offset)].decode("latin-1")


def reg_values(key):
    """{name: data} of a registry key, or None when it does not exist."""
    result = wine("reg", "query", key)
    if result.returncode != 0:
        return None
    values = {}
    for line in result.stdout.splitlines():
        for kind in ("REG_SZ", "REG_DWORD", "REG_EXPAND_SZ"):
            if f"    {kind}" in line:
                name, data = line.split(kind, 1)
                values[name.strip()] = data.strip()
    return values


def read_settings():
    with open(settings_file(), encoding="utf-8") as f:
        return json.load(f)


def run_value():
    return (reg_values(RUN_KEY) or {}).get("Quorvik")


def run_setup(setup, *args):
    """Runs a setup or uninstaller and returns its exit code."""
    return wine(setup, *args, timeout=180).returncode


def cli(*args, exe=None):
    return subprocess.run([os.environ.get("WINE", "wine64"), exe or installed_exe(), *args],
                          capture_output=True, text=True, timeout=60)


def older_version(version):
    """A lower version of the same length ("2.4.0" -> "0.0.1"), so that the
    exe's version texts can be replaced in place."""
    return "0." + "0" * (len(version) - 4) + ".1"


def make_older_release(zip_path, version, old):
    """The release zip with `old` for `version` in quorvik.exe (its --version
    answer and its version resource), then its installer: an older build
    without a second build."""
    patched_zip = os.path.join(WORK, f"Quorvik-{old}-windows-x86_64.zip")
    with zipfile.ZipFile(zip_path) as source, \
            zipfile.ZipFile(patched_zip, "w", zipfile.ZIP_DEFLATED) as target:
        for entry in source.infolist():
            data = source.read(entry)
            if entry.filename.endswith("/quorvik.exe"):
                for new_text, old_text in ((version.encode(), old.encode()),
                                           (version.encode("utf-16-le"), old.encode("utf-16-le"))):
                    if new_text not in data:
                        raise AssertionError(f"quorvik.exe holds no {new_text!r} to replace")
                    data = data.replace(new_text, old_text)
            target.writestr(entry, data)
    env = dict(os.environ, QUORVIK_NSIS_COMPRESSOR="zlib")
    done = subprocess.run(["bash", MAKE_INSTALLER, patched_zip, WORK, old], env=env,
                          capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        raise AssertionError(f"the older installer was not built: {done.stderr}")
    return done.stdout.strip().splitlines()[-1]


def start_from_shortcut():
    """Quorvik started through its Start-menu shortcut, as from the Start
    menu; `start /wait` lasts as long as the program it started."""
    return Quorvik(command=["start", "/wait", "/unix", shortcut()])


def setUpModule():
    os.makedirs(WORK, exist_ok=True)
    with zipfile.ZipFile(os.environ["QUORVIK_ZIP"]) as archive:
        InstallerUnderWine.release_files = sorted(
            os.path.basename(n) for n in archive.namelist() if not n.endswith("/"))


class InstallerUnderWine(unittest.TestCase):
    """In name order: each step starts from what the one before left."""

    release_files = []

    def setUp(self):
        self.started = []

    def tearDown(self):
        for thing in reversed(self.started):
            if isinstance(thing, Quorvik):
                thing.kill()
            else:
                thing.close()
        subprocess.run(["xdotool", "keyup", "F6"], capture_output=True)

    def start_quorvik(self):
        quorvik = start_from_shortcut()
        self.started.append(quorvik)
        return quorvik

    def assert_installed(self, version):
        self.assertEqual(sorted(os.listdir(install_dir())),
                         sorted(self.release_files + ["uninstall.exe"]))
        self.assertTrue(os.path.isfile(shortcut()), "no Start-menu shortcut")
        entry = reg_values(UNINSTALL_KEY)
        self.assertIsNotNone(entry, "no entry under Settings -> Apps")
        folder = windows_path(install_dir())
        expected = {"DisplayName": "Quorvik", "DisplayVersion": version,
                    "Publisher": "Quorvik developers", "InstallLocation": folder,
                    "DisplayIcon": folder + "\\quorvik.exe",
                    "UninstallString": f'"{folder}\\uninstall.exe"'}
        for name, data in expected.items():
            self.assertEqual(entry.get(name, "").lower(), data.lower(), name)
        self.assertGreater(int(entry.get("EstimatedSize", "0"), 16), 1000, "EstimatedSize")
        answer = cli("--version")
        self.assertIn(version, answer.stdout + answer.stderr)

    def test_01_a_silent_setup_installs_for_the_user_and_starts_nothing(self):
        self.assertFalse(os.path.exists(install_dir()))
        self.assertEqual(run_setup(os.environ["QUORVIK_SETUP"], "/S"), 0)
        self.assert_installed(VERSION)
        self.assertFalse(os.path.exists(settings_file()), "a silent setup started Quorvik")
        self.assertEqual(cli("--status").returncode, 1, "a silent setup started Quorvik")

    def test_02_the_shortcut_starts_the_installed_program_with_settings_in_appdata(self):
        self.assertEqual(shortcut_target(shortcut()).lower(),
                         windows_path(installed_exe()).lower())
        # The game as the only target: keys reach it only when the program
        # read these settings from %APPDATA%.
        write_settings(**PLAIN)
        before = os.path.getmtime(settings_file())
        quorvik = self.start_quorvik()
        game = GameWindow("Quorvik Test Game", "game.log")
        self.started.append(game)
        game.activate()
        xdo("key", "F6")
        wait_for("cycle keys in the game", lambda: cycle_keys(game) >= 10)
        xdo("key", "F6")
        wait_all_released(game)
        quorvik.click("button", "Start with Windows")
        wait_for("the Run value", run_value)
        self.assertEqual(run_value().lower(), f'"{windows_path(installed_exe())}"'.lower())
        self.assertEqual(cli("--quit").returncode, 0)
        quorvik.wait_exit()
        self.assertGreater(os.path.getmtime(settings_file()), before, "settings not written")
        self.assertFalse(os.path.exists(os.path.join(install_dir(), "config.json")))

    def test_03_a_silent_uninstall_quits_quorvik_and_keeps_the_settings(self):
        quorvik = self.start_quorvik()
        settings = read_settings()
        uninstaller = os.path.join(install_dir(), "uninstall.exe")
        # The uninstaller runs on from a copy of itself and returns at once.
        self.assertEqual(run_setup(uninstaller, "/S"), 0)
        quorvik.wait_exit()
        wait_for("the program folder removed", lambda: not os.path.exists(install_dir()),
                 timeout=60, detail=lambda: os.listdir(install_dir()))
        self.assertFalse(os.path.exists(shortcut()), "the Start-menu shortcut is left")
        self.assertIsNone(reg_values(UNINSTALL_KEY), "the Apps entry is left")
        self.assertIsNone(run_value(), "the Run value is left")
        self.assertEqual(read_settings(), settings)

    def test_04_an_upgrade_over_a_running_older_build_keeps_its_settings(self):
        old = older_version(VERSION)
        old_setup = make_older_release(os.environ["QUORVIK_ZIP"], VERSION, old)
        self.assertEqual(run_setup(old_setup, "/S"), 0)
        self.assert_installed(old)
        quorvik = self.start_quorvik()
        # A setting changed in the running program: another profile.
        self.assertNotEqual(read_settings()["active_profile"], OTHER_PROFILE)
        chosen = cli("--profile", OTHER_PROFILE)
        self.assertEqual(chosen.returncode, 0, chosen.stderr)
        wait_for("the profile in the window", lambda: quorvik.find("combo", OTHER_PROFILE))
        quorvik.click("button", "Start with Windows")
        wait_for("the Run value", run_value)

        self.assertEqual(run_setup(os.environ["QUORVIK_SETUP"], "/S"), 0)
        # The older build was asked to quit, and saved on its way out.
        quorvik.wait_exit()
        self.assert_installed(VERSION)
        self.assertEqual(run_value().lower(), f'"{windows_path(installed_exe())}"'.lower())
        self.assertEqual(read_settings()["active_profile"], OTHER_PROFILE)

        quorvik = self.start_quorvik()
        wait_for("the profile kept", lambda: quorvik.find("combo", OTHER_PROFILE))
        self.assertTrue(quorvik.find("button", "Start with Windows")["checked"])
        self.assertEqual(cli("--quit").returncode, 0)
        quorvik.wait_exit()

    def test_05_the_uninstaller_removes_the_settings_only_when_asked(self):
        self.assertTrue(os.path.isfile(settings_file()))
        uninstaller = subprocess.Popen(
            [os.environ.get("WINE", "wine64"), os.path.join(install_dir(), "uninstall.exe")],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(uninstaller.kill)
        window = wait_for("the uninstaller's window", lambda: windows_named("Uninstall Quorvik"),
                          timeout=60)[0]
        xdo("windowactivate", "--sync", window, check=False)
        # Alt+A ticks "Also remove my settings and profiles", Alt+U uninstalls.
        xdo("key", "alt+a")
        xdo("key", "alt+u")
        wait_for("the program folder removed", lambda: not os.path.exists(install_dir()),
                 timeout=60)
        wait_for("the settings folder removed",
                 lambda: not os.path.exists(os.path.dirname(settings_file())))
        self.assertIsNone(reg_values(UNINSTALL_KEY), "the Apps entry is left")
        self.assertIsNone(run_value(), "the Run value is left")
        self.assertFalse(os.path.exists(shortcut()), "the Start-menu shortcut is left")
        xdo("key", "Return")  # "Close"


if __name__ == "__main__":
    unittest.main(verbosity=2)
