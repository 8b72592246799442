<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starts or stops repetition, as the toggle key does</source>
        <translation>Startet oder stoppt die Wiederholung wie die Ein/Aus-Taste</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>In den Infobereich</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Blendet das Fenster aus; das Symbol im Infobereich holt es zurück</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Delay after key %1 in milliseconds</source>
        <translation>Verzögerung nach Taste %1 in Millisekunden</translation>
    </message>
    <message>
        <source>Empty: the profile&apos;s delay between keys</source>
        <translation>Leer: Verzögerung zwischen Tasten aus dem Profil</translation>
    </message>
    <message>
        <source>Remove key %1</source>
        <translation>Taste %1 entfernen</translation>
    </message>
    <message>
        <source>Takes this key out of the cycle</source>
        <translation>Nimmt diese Taste aus dem Zyklus</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Taste hinzufügen</translation>
    </message>
    <message>
        <source>Adds an empty key slot at the end of the list</source>
        <translation>Fügt am Ende der Liste einen leeren Slot hinzu</translation>
    </message>
    <message>
        <source>Presses Space once in every cycle</source>
        <translation>Drückt Space einmal pro Zyklus</translation>
    </message>
    <message>
        <source>Clicks the left mouse button once in every cycle</source>
        <translation>Klickt die linke Maustaste einmal pro Zyklus</translation>
    </message>
    <message>
        <source>Clicks the right mouse button once in every cycle</source>
        <translation>Klickt die rechte Maustaste einmal pro Zyklus</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile: loads the profile chosen</source>
        <translation>Profil: lädt das gewählte Profil</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Saves the current settings as a profile under a name you type</source>
        <translation>Speichert die aktuellen Einstellungen als Profil unter einem Namen, den Sie eingeben</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Deletes the profile shown</source>
        <translation>Löscht das angezeigte Profil</translation>
    </message>
    <message>
        <source>Target windows</source>
        <translation>Zielfenster</translation>
    </message>
    <message>
        <source>Parts of window titles, separated by commas; repetition runs only while such a window is in front</source>
        <translation>Teile von Fenstertiteln, durch Kommas getrennt; die Wiederholung läuft nur, solange ein solches Fenster vorne ist</translation>
    </message>
    <message>
        <source>Pauses repetition while no target window is in front</source>
        <translation>Pausiert die Wiederholung, solange kein Zielfenster vorne ist</translation>
    </message>
    <message>
        <source>Varies delays and press lengths at random, as a person would</source>
        <translation>Variiert Verzögerung und Druckdauer zufällig, wie ein Mensch</translation>
    </message>
    <message>
        <source>Starts Quorvik when you log in</source>
        <translation>Startet Quorvik bei der Anmeldung</translation>
    </message>
    <message>
        <source>Press length</source>
        <translation>Druckdauer</translation>
    </message>
    <message>
        <source>Whether repetition runs, is paused and why, or is stopped</source>
        <translation>Ob die Wiederholung läuft, pausiert (und warum) oder gestoppt ist</translation>
    </message>
    <message>
        <source>Saves the settings and starts Quorvik again with administrator rights, so that a game run as administrator gets its input</source>
        <translation>Speichert die Einstellungen und startet Quorvik mit Administratorrechten neu, damit ein als Administrator laufendes Spiel die Eingaben erhält</translation>
    </message>
    <message>
        <source>Loads this profile by itself when one of its target windows comes to the front</source>
        <translation>Lädt dieses Profil automatisch, sobald eines seiner Zielfenster nach vorne kommt</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Keys to Spam</source>
        <translation>Tasten zum Spammen</translation>
    </message>
    <message>
        <source>Focus &amp; Timing</source>
        <translation>Fokus &amp; Timing</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation>Sitzungsstatistik</translation>
    </message>
    <message>
        <source>Toggle Hotkey</source>
        <translation>Ein/Aus-Hotkey</translation>
    </message>
    <message>
        <source>Hold-to-Spam Key</source>
        <translation>Halten zum Spammen</translation>
    </message>
    <message>
        <source>Focus Hold Key</source>
        <translation>Einzel-Haltetaste</translation>
    </message>
    <message>
        <source>Chat Key</source>
        <translation>Chat-Taste</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Sending input failed: %1</source>
        <translation>Senden der Eingabe fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Repetition could not start: %1</source>
        <translation>Wiederholung konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>Repetition stopped after an error: %1</source>
        <translation>Wiederholung nach einem Fehler gestoppt: %1</translation>
    </message>
    <message>
        <source>The pause check failed, so repetition does not pause: %1</source>
        <translation>Pausenprüfung fehlgeschlagen, die Wiederholung pausiert daher nicht: %1</translation>
    </message>
    <message>
        <source>Restart as administrator failed: %1</source>
        <translation>Neustart als Administrator fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Restart as administrator was refused: Quorvik runs on as before</source>
        <translation>Neustart als Administrator abgelehnt: Quorvik läuft wie bisher weiter</translation>
    </message>
    <message>
        <source>Game runs as administrator and ignores Quorvik: run Quorvik as administrator</source>
        <translation>Das Spiel läuft als Administrator und ignoriert Quorvik: Quorvik als Administrator starten</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Ohne Speichern schließen</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Hold Key:</source>
        <translation>Haltetaste:</translation>
    </message>
    <message>
        <source>Set right-click hold key</source>
        <translation>Haltetaste für Rechtsklick setzen</translation>
    </message>
    <message>
        <source>Right-click hold</source>
        <translation>Rechtsklick beim Halten</translation>
    </message>
    <message>
        <source>While this key or button is held, right clicks repeat</source>
        <translation>Solange diese Taste oder Maustaste gehalten wird, wiederholen sich Rechtsklicks</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>Hotkey:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Set profile hotkey</source>
        <translation>Profil-Hotkey setzen</translation>
    </message>
    <message>
        <source>Clear profile hotkey</source>
        <translation>Profil-Hotkey löschen</translation>
    </message>
    <message>
        <source>Loads the chosen profile from anywhere</source>
        <translation>Lädt das gewählte Profil von überall</translation>
    </message>
    <message>
        <source>the toggle key</source>
        <translation>die Ein/Aus-Taste</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Taste ändern</translation>
    </message>
    <message>
        <source>Change toggle key</source>
        <translation>Ein/Aus-Taste ändern</translation>
    </message>
    <message>
        <source>Starts and stops repetition from anywhere</source>
        <translation>Startet und stoppt die Wiederholung von überall</translation>
    </message>
    <message>
        <source>the hold key</source>
        <translation>die Haltetaste</translation>
    </message>
    <message>
        <source>Hold key to spam, release to stop</source>
        <translation>Halten zum Spammen, loslassen zum Stoppen</translation>
    </message>
    <message>
        <source>Set Key</source>
        <translation>Taste setzen</translation>
    </message>
    <message>
        <source>Set hold key</source>
        <translation>Haltetaste setzen</translation>
    </message>
    <message>
        <source>Hold key</source>
        <translation>Haltetaste</translation>
    </message>
    <message>
        <source>While this key or button is held, the whole cycle repeats</source>
        <translation>Solange diese Taste oder Maustaste gehalten wird, wiederholt sich der ganze Zyklus</translation>
    </message>
    <message>
        <source>the focus hold key</source>
        <translation>die Einzel-Haltetaste</translation>
    </message>
    <message>
        <source>Hold to spam ONLY this key/button itself</source>
        <translation>Halten, um NUR diese Taste/Maustaste selbst zu spammen</translation>
    </message>
    <message>
        <source>Set focus hold key</source>
        <translation>Einzel-Haltetaste setzen</translation>
    </message>
    <message>
        <source>Focus hold key</source>
        <translation>Einzel-Haltetaste</translation>
    </message>
    <message>
        <source>While this key or button is held, only it repeats</source>
        <translation>Solange diese Taste oder Maustaste gehalten wird, wiederholt sich nur sie</translation>
    </message>
    <message>
        <source>the right-click hold key</source>
        <translation>die Haltetaste für Rechtsklick</translation>
    </message>
    <message>
        <source>the chat key</source>
        <translation>die Chat-Taste</translation>
    </message>
    <message>
        <source>Pause while the game&apos;s chat is open (Escape closes it too)</source>
        <translation>Pause, solange der Spiel-Chat offen ist (Escape schließt ihn auch)</translation>
    </message>
    <message>
        <source>Set chat key</source>
        <translation>Chat-Taste setzen</translation>
    </message>
    <message>
        <source>Chat key</source>
        <translation>Chat-Taste</translation>
    </message>
    <message>
        <source>While repetition runs with the game in front, this key pauses it until it is pressed again or Escape is pressed</source>
        <translation>Läuft die Wiederholung mit dem Spiel im Vordergrund, pausiert diese Taste sie, bis sie erneut oder Escape gedrückt wird</translation>
    </message>
    <message>
        <source>the hotkey of profile &quot;%1&quot;</source>
        <translation>der Hotkey von Profil „%1“</translation>
    </message>
    <message>
        <source>%1 is already %2</source>
        <translation>%1 ist bereits %2</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>Press key/btn...</source>
        <translation>Taste drücken...</translation>
    </message>
    <message>
        <source>Press...</source>
        <translation>Drücken...</translation>
    </message>
    <message>
        <source>%1 cannot be kept as a profile hotkey</source>
        <translation>%1 kann kein Profil-Hotkey sein</translation>
    </message>
    <message>
        <source>Press a key or mouse button</source>
        <translation>Taste oder Maustaste drücken</translation>
    </message>
    <message>
        <source>%1 cannot be kept: choose another key</source>
        <translation>%1 lässt sich nicht speichern: andere Taste wählen</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ActionsCard</name>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Verzögerung (ms)</translation>
    </message>
    <message>
        <source>+ Add Key</source>
        <translation>+ Taste hinzufügen</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>Linksklick</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>Rechtsklick</translation>
    </message>
    <message>
        <source>key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Press a key or mouse button to put it in this slot</source>
        <translation>Taste oder Maustaste drücken, um sie in diesen Slot zu legen</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>Where this slot clicks: pick a point in the game window with a left click (Esc cancels)</source>
        <translation>Wohin dieser Slot klickt: mit Linksklick einen Punkt im Spielfenster wählen (Esc bricht ab)</translation>
    </message>
    <message>
        <source>%1 %, %2 %</source>
        <translation>%1 %, %2 %</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 bei %2</translation>
    </message>
    <message>
        <source>Click…</source>
        <translation>Klick…</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Click point of key %1: %2</source>
        <translation>Klickpunkt von Taste %1: %2</translation>
    </message>
    <message>
        <source>Pick click point for key %1</source>
        <translation>Klickpunkt für Taste %1 wählen</translation>
    </message>
    <message>
        <source>Set key %1 by pressing it</source>
        <translation>Taste %1 durch Drücken setzen</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Neu wählen</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>Punkt entfernen</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Taste drücken…</translation>
    </message>
</context>
<context>
    <name>quorvik::app::BindingCapture</name>
    <message>
        <source>Profile Hotkey</source>
        <translation>Profil-Hotkey</translation>
    </message>
    <message>
        <source>The hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Der Hotkey von Profil „%1“ konnte nicht in die Einstellungsdatei geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Clearing the hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Das Löschen des Hotkeys von Profil „%1“ konnte nicht in die Einstellungsdatei geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::FocusSettingsCard</name>
    <message>
        <source>Target windows (comma-separated):</source>
        <translation>Zielfenster (kommagetrennt):</translation>
    </message>
    <message>
        <source>Pause when game window unfocused</source>
        <translation>Pause, wenn Spielfenster nicht im Fokus</translation>
    </message>
    <message>
        <source>Humanize timing (natural key delays)</source>
        <translation>Menschliches Timing (natürliche Verzögerung)</translation>
    </message>
</context>
<context>
    <name>quorvik::app::GameProfileFollower</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Whether the profile &quot;%1&quot; loads with its game could not be written to the settings file:
%2</source>
        <translation>Ob das Profil „%1“ mit seinem Spiel lädt, konnte nicht in die Einstellungsdatei geschrieben werden:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::KeyCaptureField</name>
    <message>
        <source>%1. Press it, then the key or mouse button to use.</source>
        <translation>%1. Drücken, dann die gewünschte Taste oder Maustaste.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, jetzt %2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MainWindow</name>
    <message>
        <source>Stop Spam</source>
        <translation>Spam stoppen</translation>
    </message>
    <message>
        <source>Start Spam</source>
        <translation>Spam starten</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>In den Infobereich</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MouseMoveStopField</name>
    <message>
        <source>Stop when the mouse moves:</source>
        <translation>Stopp bei Mausbewegung:</translation>
    </message>
    <message>
        <source>Stop when the mouse moves</source>
        <translation>Stopp bei Mausbewegung</translation>
    </message>
    <message>
        <source>Stops repetition once you move the mouse this far from where it was at the start, or from where Quorvik last put it. Quorvik&apos;s own moves never count.</source>
        <translation>Stoppt die Wiederholung, sobald Sie die Maus so weit von ihrer Startposition oder von der Stelle bewegen, an die Quorvik sie zuletzt gesetzt hat. Quorviks eigene Bewegungen zählen nie.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 px</source>
        <translation>%1 px</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MouseMoveWatch</name>
    <message>
        <source>Stopped: you moved the mouse</source>
        <translation>Gestoppt: Maus bewegt</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ProfileCard</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Load when its game is in front</source>
        <translation>Mit seinem Spiel laden</translation>
    </message>
    <message>
        <source>Load this profile by itself when a window of its target windows comes to the front, also while repetition runs.</source>
        <translation>Lädt dieses Profil automatisch, sobald eines seiner Zielfenster nach vorne kommt, auch während die Wiederholung läuft.</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Profilname eingeben:</translation>
    </message>
</context>
<context>
    <name>quorvik::app::QuorvikApp</name>
    <message>
        <source>Settings Not Loaded</source>
        <translation>Einstellungen nicht geladen</translation>
    </message>
    <message>
        <source>Quorvik could not read its settings file %1:
%2

It runs on the built-in profiles and leaves the file as it is. Saving a profile keeps the old file beside it and starts a new one.</source>
        <translation>Quorvik konnte seine Einstellungsdatei %1 nicht lesen:
%2

Es läuft mit den eingebauten Profilen weiter und lässt die Datei unverändert. Beim Speichern eines Profils bleibt die alte Datei daneben erhalten und eine neue wird angelegt.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Einstellungen nicht gespeichert</translation>
    </message>
    <message>
        <source>Quorvik could not create its settings file:
%1</source>
        <translation>Quorvik konnte seine Einstellungsdatei nicht anlegen:
%1</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Das Profil „%1“ konnte nicht in die Einstellungsdatei geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Deleting the profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Das Löschen des Profils „%1“ konnte nicht in die Einstellungsdatei geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, close without saving, or cancel the end of the session and keep Quorvik running?</source>
        <translation>Quorvik konnte seine Einstellungsdatei nicht schreiben:
%1

Erneut versuchen, ohne Speichern schließen oder das Sitzungsende abbrechen und Quorvik weiterlaufen lassen?</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, or close without saving?</source>
        <translation>Quorvik konnte seine Einstellungsdatei nicht schreiben:
%1

Erneut versuchen oder ohne Speichern schließen?</translation>
    </message>
    <message>
        <source>Pick a Point</source>
        <translation>Punkt wählen</translation>
    </message>
    <message>
        <source>Picking a point is not available on this desktop.</source>
        <translation>Punkte wählen ist auf diesem Desktop nicht verfügbar.</translation>
    </message>
    <message>
        <source>Picking a point could not start:
%1</source>
        <translation>Punktwahl konnte nicht starten:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RecordBar</name>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Records the keys and mouse buttons you press in the game as the slots, with the time between them as their delays. The toggle key or &quot;Stop Recording&quot; keeps the recording; Escape or &quot;Cancel&quot; throws it away.</source>
        <translation>Nimmt die Tasten und Maustasten, die du im Spiel drückst, als Slots auf – mit der Zeit dazwischen als Verzögerung. Die Ein/Aus-Taste oder „Aufnahme beenden“ behält die Aufnahme, Esc oder „Abbrechen“ verwirft sie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Brings back the slots from before the recording.</source>
        <translation>Stellt die Slots von vor der Aufnahme wieder her.</translation>
    </message>
    <message>
        <source>Recording needs the global hotkeys, which do not work right now:
%1</source>
        <translation>Die Aufnahme braucht die globalen Hotkeys, die gerade nicht funktionieren:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitFields</name>
    <message>
        <source>rounds</source>
        <translation>Runden</translation>
    </message>
    <message>
        <source>Stop after rounds</source>
        <translation>Stopp nach Runden</translation>
    </message>
    <message>
        <source>Repetition stops by itself after this many rounds of the whole cycle; 0: never.</source>
        <translation>Die Wiederholung stoppt von selbst nach so vielen Runden des ganzen Zyklus; 0: nie.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Stop after minutes</source>
        <translation>Stopp nach Minuten</translation>
    </message>
    <message>
        <source>Repetition stops by itself this many minutes after its start, pauses included; 0: never.</source>
        <translation>Die Wiederholung stoppt von selbst so viele Minuten nach ihrem Start, Pausen eingeschlossen; 0: nie.</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Stopp nach</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitWatch</name>
    <message numerus="yes">
        <source>%n round</source>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n Runde</numerusform>
            <numerusform>%n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n round</source>
        <translation>
            <numerusform>Gestoppt nach %n Runde</numerusform>
            <numerusform>Gestoppt nach %n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n rounds</source>
        <translation>
            <numerusform>Gestoppt nach %n Runde</numerusform>
            <numerusform>Gestoppt nach %n Runden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minute</source>
        <translation>
            <numerusform>Gestoppt nach %n Minute</numerusform>
            <numerusform>Gestoppt nach %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minutes</source>
        <translation>
            <numerusform>Gestoppt nach %n Minute</numerusform>
            <numerusform>Gestoppt nach %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Verbleibend: %1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::SettingsCard</name>
    <message>
        <source>Start with Windows</source>
        <translation>Mit Windows starten</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Bei Anmeldung starten</translation>
    </message>
    <message>
        <source>(Only available in packaged exe)</source>
        <translation>(Nur in der gepackten EXE)</translation>
    </message>
    <message>
        <source>(Only available when installed)</source>
        <translation>(Nur nach Installation)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Not used while humanized timing is on)</source>
        <translation>(Inaktiv bei menschlichem Timing)</translation>
    </message>
    <message>
        <source>Press length:</source>
        <translation>Druckdauer:</translation>
    </message>
    <message>
        <source>How long each key press and click is held down when humanized timing is off. Games that read the keyboard once a frame miss shorter presses: 33 ms is seen at 30 frames per second and above. The time is part of the delay, not added to it.</source>
        <translation>Wie lange jeder Tastendruck und Klick gehalten wird, wenn menschliches Timing aus ist. Spiele, die die Tastatur einmal pro Frame lesen, verpassen kürzere Drücke: 33 ms werden ab 30 FPS erkannt. Die Zeit ist Teil der Verzögerung, nicht zusätzlich.</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Tonsignale</translation>
    </message>
    <message>
        <source>A rising tone when repetition starts or resumes, a falling one when it stops, a soft low tone when it pauses, two short beeps when a profile hotkey switches the profile.</source>
        <translation>Ein steigender Ton, wenn die Wiederholung startet oder weiterläuft, ein fallender beim Stoppen, ein leiser tiefer Ton bei Pause, zwei kurze Pieptöne, wenn ein Profil-Hotkey das Profil wechselt.</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Sound cue volume</source>
        <translation>Lautstärke der Tonsignale</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatsCard</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Klicks</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Laufzeit</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatusCard</name>
    <message>
        <source>Restart as Administrator</source>
        <translation>Als Administrator neu starten</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>AKTIV</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>INAKTIV</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Läuft</translation>
    </message>
    <message>
        <source>Paused (game window not focused)</source>
        <translation>Pausiert (Spielfenster nicht im Fokus)</translation>
    </message>
    <message>
        <source>Paused (chat mode active)</source>
        <translation>Pausiert (Chat offen)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>Pausiert (%1)</translation>
    </message>
    <message>
        <source>Hotkeys unavailable: %1</source>
        <translation>Hotkeys nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>Hotkeys stopped working: %1</source>
        <translation>Hotkeys funktionieren nicht mehr: %1</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; loaded by its game</source>
        <translation>Profil „%1“ mit seinem Spiel geladen</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>AUFNAHME</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
</context>
<context>
    <name>quorvik::app::TrayIcon</name>
    <message>
        <source>Enabled</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Toggle Spam</source>
        <translation>Spam ein/aus</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Fenster anzeigen</translation>
    </message>
    <message>
        <source>Restart as Administrator</source>
        <translation>Als Administrator neu starten</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme läuft</translation>
    </message>
</context>
</TS>
