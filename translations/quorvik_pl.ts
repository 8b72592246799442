<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starts or stops repetition, as the toggle key does</source>
        <translation>Włącza lub wyłącza powtarzanie, tak jak skrót start/stop</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Ukrywa okno; ikona w zasobniku je przywraca</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Klawisz %1</translation>
    </message>
    <message>
        <source>Delay after key %1 in milliseconds</source>
        <translation>Opóźnienie po klawiszu %1 w milisekundach</translation>
    </message>
    <message>
        <source>Empty: the profile&apos;s delay between keys</source>
        <translation>Puste: opóźnienie między klawiszami z profilu</translation>
    </message>
    <message>
        <source>Remove key %1</source>
        <translation>Usuń klawisz %1</translation>
    </message>
    <message>
        <source>Takes this key out of the cycle</source>
        <translation>Usuwa ten klawisz z cyklu</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Dodaj klawisz</translation>
    </message>
    <message>
        <source>Adds an empty key slot at the end of the list</source>
        <translation>Dodaje pusty slot na końcu listy</translation>
    </message>
    <message>
        <source>Presses Space once in every cycle</source>
        <translation>Wciska Space raz w każdym cyklu</translation>
    </message>
    <message>
        <source>Clicks the left mouse button once in every cycle</source>
        <translation>Klika lewym przyciskiem myszy raz w każdym cyklu</translation>
    </message>
    <message>
        <source>Clicks the right mouse button once in every cycle</source>
        <translation>Klika prawym przyciskiem myszy raz w każdym cyklu</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile: loads the profile chosen</source>
        <translation>Profil: wczytuje wybrany profil</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Saves the current settings as a profile under a name you type</source>
        <translation>Zapisuje bieżące ustawienia jako profil pod wpisaną nazwą</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>Deletes the profile shown</source>
        <translation>Usuwa wyświetlany profil</translation>
    </message>
    <message>
        <source>Target windows</source>
        <translation>Okna docelowe</translation>
    </message>
    <message>
        <source>Parts of window titles, separated by commas; repetition runs only while such a window is in front</source>
        <translation>Fragmenty tytułów okien, oddzielone przecinkami; powtarzanie działa tylko, gdy takie okno jest na pierwszym planie</translation>
    </message>
    <message>
        <source>Pauses repetition while no target window is in front</source>
        <translation>Wstrzymuje powtarzanie, gdy żadne okno docelowe nie jest na pierwszym planie</translation>
    </message>
    <message>
        <source>Varies delays and press lengths at random, as a person would</source>
        <translation>Losowo zmienia opóźnienia i długość wciśnięć, jak człowiek</translation>
    </message>
    <message>
        <source>Starts Quorvik when you log in</source>
        <translation>Uruchamia Quorvik po zalogowaniu</translation>
    </message>
    <message>
        <source>Press length</source>
        <translation>Długość wciśnięcia</translation>
    </message>
    <message>
        <source>Whether repetition runs, is paused and why, or is stopped</source>
        <translation>Czy powtarzanie działa, jest wstrzymane (i dlaczego), czy zatrzymane</translation>
    </message>
    <message>
        <source>Saves the settings and starts Quorvik again with administrator rights, so that a game run as administrator gets its input</source>
        <translation>Zapisuje ustawienia i uruchamia Quorvik ponownie z prawami administratora, aby gra uruchomiona jako administrator odbierała jego klawisze i kliknięcia</translation>
    </message>
    <message>
        <source>Loads this profile by itself when one of its target windows comes to the front</source>
        <translation>Wczytuje ten profil samoczynnie, gdy jedno z jego okien docelowych wyjdzie na pierwszy plan</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Keys to Spam</source>
        <translation>Klawisze do spamowania</translation>
    </message>
    <message>
        <source>Focus &amp; Timing</source>
        <translation>Fokus &amp; timing</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation>Statystyki sesji</translation>
    </message>
    <message>
        <source>Toggle Hotkey</source>
        <translation>Skrót start/stop</translation>
    </message>
    <message>
        <source>Hold-to-Spam Key</source>
        <translation>Klawisz przytrzymania</translation>
    </message>
    <message>
        <source>Focus Hold Key</source>
        <translation>Klawisz przytrzymania solo</translation>
    </message>
    <message>
        <source>Chat Key</source>
        <translation>Klawisz czatu</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Sending input failed: %1</source>
        <translation>Błąd wysyłania klawiszy i kliknięć: %1</translation>
    </message>
    <message>
        <source>Repetition could not start: %1</source>
        <translation>Nie udało się uruchomić powtarzania: %1</translation>
    </message>
    <message>
        <source>Repetition stopped after an error: %1</source>
        <translation>Powtarzanie zatrzymane po błędzie: %1</translation>
    </message>
    <message>
        <source>The pause check failed, so repetition does not pause: %1</source>
        <translation>Błąd sprawdzania pauzy, więc powtarzanie nie będzie wstrzymywane: %1</translation>
    </message>
    <message>
        <source>Restart as administrator failed: %1</source>
        <translation>Nie udało się uruchomić ponownie jako administrator: %1</translation>
    </message>
    <message>
        <source>Restart as administrator was refused: Quorvik runs on as before</source>
        <translation>Odmówiono ponownego uruchomienia jako administrator: Quorvik działa dalej jak wcześniej</translation>
    </message>
    <message>
        <source>Game runs as administrator and ignores Quorvik: run Quorvik as administrator</source>
        <translation>Gra działa jako administrator i ignoruje Quorvik: uruchom Quorvik jako administrator</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Zamknij bez zapisywania</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Nie zapisano ustawień</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Hold Key:</source>
        <translation>Klawisz przytrzymania:</translation>
    </message>
    <message>
        <source>Set right-click hold key</source>
        <translation>Ustaw klawisz przytrzymania prawego kliknięcia</translation>
    </message>
    <message>
        <source>Right-click hold</source>
        <translation>Przytrzymanie prawego kliknięcia</translation>
    </message>
    <message>
        <source>While this key or button is held, right clicks repeat</source>
        <translation>Gdy ten klawisz lub przycisk jest przytrzymany, powtarzają się prawe kliknięcia</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>Skrót:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Set profile hotkey</source>
        <translation>Ustaw skrót profilu</translation>
    </message>
    <message>
        <source>Clear profile hotkey</source>
        <translation>Wyczyść skrót profilu</translation>
    </message>
    <message>
        <source>Loads the chosen profile from anywhere</source>
        <translation>Wczytuje wybrany profil z dowolnego miejsca</translation>
    </message>
    <message>
        <source>the toggle key</source>
        <translation>skrót start/stop</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Zmień klawisz</translation>
    </message>
    <message>
        <source>Change toggle key</source>
        <translation>Zmień skrót start/stop</translation>
    </message>
    <message>
        <source>Starts and stops repetition from anywhere</source>
        <translation>Włącza i wyłącza powtarzanie z dowolnego miejsca</translation>
    </message>
    <message>
        <source>the hold key</source>
        <translation>klawisz przytrzymania</translation>
    </message>
    <message>
        <source>Hold key to spam, release to stop</source>
        <translation>Przytrzymaj, by spamować, puść, by przestać</translation>
    </message>
    <message>
        <source>Set Key</source>
        <translation>Ustaw klawisz</translation>
    </message>
    <message>
        <source>Set hold key</source>
        <translation>Ustaw klawisz przytrzymania</translation>
    </message>
    <message>
        <source>Hold key</source>
        <translation>Klawisz przytrzymania</translation>
    </message>
    <message>
        <source>While this key or button is held, the whole cycle repeats</source>
        <translation>Gdy ten klawisz lub przycisk jest przytrzymany, powtarza się cały cykl</translation>
    </message>
    <message>
        <source>the focus hold key</source>
        <translation>klawisz przytrzymania solo</translation>
    </message>
    <message>
        <source>Hold to spam ONLY this key/button itself</source>
        <translation>Przytrzymaj, by spamować TYLKO tym klawiszem/przyciskiem</translation>
    </message>
    <message>
        <source>Set focus hold key</source>
        <translation>Ustaw klawisz przytrzymania solo</translation>
    </message>
    <message>
        <source>Focus hold key</source>
        <translation>Klawisz przytrzymania solo</translation>
    </message>
    <message>
        <source>While this key or button is held, only it repeats</source>
        <translation>Gdy ten klawisz lub przycisk jest przytrzymany, powtarza się tylko on</translation>
    </message>
    <message>
        <source>the right-click hold key</source>
        <translation>klawisz przytrzymania prawego kliknięcia</translation>
    </message>
    <message>
        <source>the chat key</source>
        <translation>klawisz czatu</translation>
    </message>
    <message>
        <source>Pause while the game&apos;s chat is open (Escape closes it too)</source>
        <translation>Pauza, gdy czat gry jest otwarty (Escape też go zamyka)</translation>
    </message>
    <message>
        <source>Set chat key</source>
        <translation>Ustaw klawisz czatu</translation>
    </message>
    <message>
        <source>Chat key</source>
        <translation>Klawisz czatu</translation>
    </message>
    <message>
        <source>While repetition runs with the game in front, this key pauses it until it is pressed again or Escape is pressed</source>
        <translation>Gdy powtarzanie działa, a gra jest na pierwszym planie, ten klawisz je wstrzymuje do ponownego wciśnięcia go lub wciśnięcia Escape</translation>
    </message>
    <message>
        <source>the hotkey of profile &quot;%1&quot;</source>
        <translation>skrót profilu „%1”</translation>
    </message>
    <message>
        <source>%1 is already %2</source>
        <translation>%1 to już %2</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Nie ustawiono</translation>
    </message>
    <message>
        <source>Press key/btn...</source>
        <translation>Wciśnij klawisz/przycisk...</translation>
    </message>
    <message>
        <source>Press...</source>
        <translation>Wciśnij...</translation>
    </message>
    <message>
        <source>%1 cannot be kept as a profile hotkey</source>
        <translation>%1 nie może być skrótem profilu</translation>
    </message>
    <message>
        <source>Press a key or mouse button</source>
        <translation>Wciśnij klawisz lub przycisk myszy</translation>
    </message>
    <message>
        <source>%1 cannot be kept: choose another key</source>
        <translation>%1 nie da się zapisać: wybierz inny klawisz</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ActionsCard</name>
    <message>
        <source>Key</source>
        <translation>Klawisz</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Opóźnienie (ms)</translation>
    </message>
    <message>
        <source>+ Add Key</source>
        <translation>+ Dodaj klawisz</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Spacja</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>Lewy klik myszy</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>Prawy klik myszy</translation>
    </message>
    <message>
        <source>key</source>
        <translation>klawisz</translation>
    </message>
    <message>
        <source>default</source>
        <translation>domyślne</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Press a key or mouse button to put it in this slot</source>
        <translation>Naciśnij klawisz lub przycisk myszy, aby włożyć go do tego slotu</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Where this slot clicks: pick a point in the game window with a left click (Esc cancels)</source>
        <translation>Gdzie klika ten slot: wybierz punkt w oknie gry lewym kliknięciem (Esc anuluje)</translation>
    </message>
    <message>
        <source>%1 %, %2 %</source>
        <translation>%1 %, %2 %</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 w %2</translation>
    </message>
    <message>
        <source>Click…</source>
        <translation>Klik…</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>pusty</translation>
    </message>
    <message>
        <source>Click point of key %1: %2</source>
        <translation>Punkt kliknięcia klawisza %1: %2</translation>
    </message>
    <message>
        <source>Pick click point for key %1</source>
        <translation>Wybierz punkt kliknięcia dla klawisza %1</translation>
    </message>
    <message>
        <source>Set key %1 by pressing it</source>
        <translation>Ustaw klawisz %1, naciskając go</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Wybierz ponownie</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>Usuń punkt</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Naciśnij klawisz…</translation>
    </message>
</context>
<context>
    <name>quorvik::app::BindingCapture</name>
    <message>
        <source>Profile Hotkey</source>
        <translation>Skrót profilu</translation>
    </message>
    <message>
        <source>The hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Nie udało się zapisać skrótu profilu „%1” w pliku ustawień:
%2</translation>
    </message>
    <message>
        <source>Clearing the hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Nie udało się zapisać usunięcia skrótu profilu „%1” w pliku ustawień:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::FocusSettingsCard</name>
    <message>
        <source>Target windows (comma-separated):</source>
        <translation>Okna docelowe (oddzielone przecinkami):</translation>
    </message>
    <message>
        <source>Pause when game window unfocused</source>
        <translation>Pauza, gdy gra nie ma fokusu</translation>
    </message>
    <message>
        <source>Humanize timing (natural key delays)</source>
        <translation>Ludzki timing (naturalne opóźnienia)</translation>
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
        <translation>Nie udało się zapisać w pliku ustawień, czy profil „%1” ma się wczytywać ze swoją grą:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::KeyCaptureField</name>
    <message>
        <source>%1. Press it, then the key or mouse button to use.</source>
        <translation>%1. Naciśnij, a potem wciśnij wybrany klawisz lub przycisk myszy.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nie ustawiono</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, obecnie %2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MainWindow</name>
    <message>
        <source>Stop Spam</source>
        <translation>Wyłącz spam</translation>
    </message>
    <message>
        <source>Start Spam</source>
        <translation>Włącz spam</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MouseMoveStopField</name>
    <message>
        <source>Stop when the mouse moves:</source>
        <translation>Stop przy ruchu myszy:</translation>
    </message>
    <message>
        <source>Stop when the mouse moves</source>
        <translation>Stop przy ruchu myszy</translation>
    </message>
    <message>
        <source>Stops repetition once you move the mouse this far from where it was at the start, or from where Quorvik last put it. Quorvik&apos;s own moves never count.</source>
        <translation>Zatrzymuje powtarzanie, gdy przesuniesz mysz o tyle od miejsca startu lub od miejsca, w które Quorvik ostatnio ją ustawił. Własne ruchy Quorvika się nie liczą.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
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
        <translation>Zatrzymano: ruch myszy</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ProfileCard</name>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Load when its game is in front</source>
        <translation>Wczytuj, gdy jego gra jest na pierwszym planie</translation>
    </message>
    <message>
        <source>Load this profile by itself when a window of its target windows comes to the front, also while repetition runs.</source>
        <translation>Wczytuje ten profil samoczynnie, gdy jedno z jego okien docelowych wyjdzie na pierwszy plan, także w trakcie powtarzania.</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Podaj nazwę profilu:</translation>
    </message>
</context>
<context>
    <name>quorvik::app::QuorvikApp</name>
    <message>
        <source>Settings Not Loaded</source>
        <translation>Nie wczytano ustawień</translation>
    </message>
    <message>
        <source>Quorvik could not read its settings file %1:
%2

It runs on the built-in profiles and leaves the file as it is. Saving a profile keeps the old file beside it and starts a new one.</source>
        <translation>Quorvik nie mógł odczytać pliku ustawień %1:
%2

Działa na wbudowanych profilach i nie zmienia pliku. Zapisanie profilu zachowa stary plik obok i utworzy nowy.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Nie zapisano ustawień</translation>
    </message>
    <message>
        <source>Quorvik could not create its settings file:
%1</source>
        <translation>Quorvik nie mógł utworzyć pliku ustawień:
%1</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Zapisz profil</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Nie udało się zapisać profilu „%1” w pliku ustawień:
%2</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>Deleting the profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Nie udało się zapisać usunięcia profilu „%1” w pliku ustawień:
%2</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, close without saving, or cancel the end of the session and keep Quorvik running?</source>
        <translation>Quorvik nie mógł zapisać pliku ustawień:
%1

Ponowić, zamknąć bez zapisywania czy anulować koniec sesji i pozostawić Quorvik uruchomiony?</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, or close without saving?</source>
        <translation>Quorvik nie mógł zapisać pliku ustawień:
%1

Ponowić czy zamknąć bez zapisywania?</translation>
    </message>
    <message>
        <source>Pick a Point</source>
        <translation>Wybierz punkt</translation>
    </message>
    <message>
        <source>Picking a point is not available on this desktop.</source>
        <translation>Wybieranie punktu jest niedostępne na tym pulpicie.</translation>
    </message>
    <message>
        <source>Picking a point could not start:
%1</source>
        <translation>Nie udało się rozpocząć wybierania punktu:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RecordBar</name>
    <message>
        <source>Stop Recording</source>
        <translation>Zakończ nagrywanie</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Nagrywaj</translation>
    </message>
    <message>
        <source>Records the keys and mouse buttons you press in the game as the slots, with the time between them as their delays. The toggle key or &quot;Stop Recording&quot; keeps the recording; Escape or &quot;Cancel&quot; throws it away.</source>
        <translation>Nagrywa jako sloty klawisze i przyciski myszy, które naciskasz w grze, a czas między nimi jako opóźnienie. Skrót start/stop lub „Zakończ nagrywanie” zachowuje nagranie; Esc lub „Anuluj” je odrzuca.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Brings back the slots from before the recording.</source>
        <translation>Przywraca sloty sprzed nagrania.</translation>
    </message>
    <message>
        <source>Recording needs the global hotkeys, which do not work right now:
%1</source>
        <translation>Nagrywanie wymaga globalnych skrótów, które teraz nie działają:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitFields</name>
    <message>
        <source>rounds</source>
        <translation>rund</translation>
    </message>
    <message>
        <source>Stop after rounds</source>
        <translation>Zatrzymaj po liczbie rund</translation>
    </message>
    <message>
        <source>Repetition stops by itself after this many rounds of the whole cycle; 0: never.</source>
        <translation>Powtarzanie zatrzyma się samo po tylu rundach całego cyklu; 0: nigdy.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>Stop after minutes</source>
        <translation>Zatrzymaj po liczbie minut</translation>
    </message>
    <message>
        <source>Repetition stops by itself this many minutes after its start, pauses included; 0: never.</source>
        <translation>Powtarzanie zatrzyma się samo po tylu minutach od startu, wliczając pauzy; 0: nigdy.</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Zatrzymaj po</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nigdy</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitWatch</name>
    <message numerus="yes">
        <source>%n round</source>
        <translation>
            <numerusform>%n runda</numerusform>
            <numerusform>%n rundy</numerusform>
            <numerusform>%n rund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n runda</numerusform>
            <numerusform>%n rundy</numerusform>
            <numerusform>%n rund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n round</source>
        <translation>
            <numerusform>Zatrzymano po %n rundzie</numerusform>
            <numerusform>Zatrzymano po %n rundach</numerusform>
            <numerusform>Zatrzymano po %n rundach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n rounds</source>
        <translation>
            <numerusform>Zatrzymano po %n rundzie</numerusform>
            <numerusform>Zatrzymano po %n rundach</numerusform>
            <numerusform>Zatrzymano po %n rundach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minute</source>
        <translation>
            <numerusform>Zatrzymano po %n minucie</numerusform>
            <numerusform>Zatrzymano po %n minutach</numerusform>
            <numerusform>Zatrzymano po %n minutach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minutes</source>
        <translation>
            <numerusform>Zatrzymano po %n minucie</numerusform>
            <numerusform>Zatrzymano po %n minutach</numerusform>
            <numerusform>Zatrzymano po %n minutach</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 lub %2</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Pozostało: %1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::SettingsCard</name>
    <message>
        <source>Start with Windows</source>
        <translation>Uruchamiaj z Windows</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>(Only available in packaged exe)</source>
        <translation>(Dostępne tylko w wersji exe)</translation>
    </message>
    <message>
        <source>(Only available when installed)</source>
        <translation>(Dostępne tylko po instalacji)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Not used while humanized timing is on)</source>
        <translation>(Nieużywane przy włączonym ludzkim timingu)</translation>
    </message>
    <message>
        <source>Press length:</source>
        <translation>Długość wciśnięcia:</translation>
    </message>
    <message>
        <source>How long each key press and click is held down when humanized timing is off. Games that read the keyboard once a frame miss shorter presses: 33 ms is seen at 30 frames per second and above. The time is part of the delay, not added to it.</source>
        <translation>Jak długo każde wciśnięcie klawisza i kliknięcie jest przytrzymywane, gdy ludzki timing jest wyłączony. Gry, które odczytują klawiaturę raz na klatkę, gubią krótsze wciśnięcia: 33 ms wystarcza przy 30 klatkach na sekundę i więcej. Ten czas jest częścią opóźnienia, a nie jest do niego dodawany.</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Sygnały dźwiękowe</translation>
    </message>
    <message>
        <source>A rising tone when repetition starts or resumes, a falling one when it stops, a soft low tone when it pauses, two short beeps when a profile hotkey switches the profile.</source>
        <translation>Rosnący ton, gdy powtarzanie startuje lub jest wznawiane, opadający, gdy się zatrzymuje, cichy niski ton przy pauzie, dwa krótkie piknięcia, gdy skrót profilu przełącza profil.</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Głośność:</translation>
    </message>
    <message>
        <source>Sound cue volume</source>
        <translation>Głośność sygnałów dźwiękowych</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatsCard</name>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Kliknięcia</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Czas działania</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatusCard</name>
    <message>
        <source>Restart as Administrator</source>
        <translation>Restartuj jako administrator</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>WŁĄCZONE</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>WYŁĄCZONE</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Zatrzymano</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Działa</translation>
    </message>
    <message>
        <source>Paused (game window not focused)</source>
        <translation>Pauza (okno gry bez fokusu)</translation>
    </message>
    <message>
        <source>Paused (chat mode active)</source>
        <translation>Pauza (tryb czatu)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>Pauza (%1)</translation>
    </message>
    <message>
        <source>Hotkeys unavailable: %1</source>
        <translation>Skróty niedostępne: %1</translation>
    </message>
    <message>
        <source>Hotkeys stopped working: %1</source>
        <translation>Skróty przestały działać: %1</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; loaded by its game</source>
        <translation>Profil „%1” wczytany przez jego grę</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>NAGRYWANIE</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
</context>
<context>
    <name>quorvik::app::TrayIcon</name>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
    <message>
        <source>Toggle Spam</source>
        <translation>Spam start/stop</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Pokaż okno</translation>
    </message>
    <message>
        <source>Restart as Administrator</source>
        <translation>Restartuj jako administrator</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
</context>
</TS>
