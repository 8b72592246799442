<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starts or stops repetition, as the toggle key does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key this slot presses, such as e, 1 or f5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay after key %1 in milliseconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty: the profile&apos;s delay between keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes this key out of the cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds an empty key slot at the end of the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presses Space once in every cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicks the left mouse button once in every cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicks the right mouse button once in every cycle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile: loads the profile chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the current settings as a profile under a name you type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deletes the profile shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parts of window titles, separated by commas; repetition runs only while such a window is in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pauses repetition while no target window is in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Varies delays and press lengths at random, as a person would</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts Quorvik when you log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether repetition runs, is paused and why, or is stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saves the settings and starts Quorvik again with administrator rights, so that a game run as administrator gets its input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads this profile by itself when one of its target windows comes to the front</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Keys to Spam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus &amp; Timing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold-to-Spam Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus Hold Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat Key</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Sending input failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetition could not start: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetition stopped after an error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pause check failed, so repetition does not pause: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart as administrator failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart as administrator was refused: Quorvik runs on as before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game runs as administrator and ignores Quorvik: run Quorvik as administrator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold Key:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set right-click hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While this key or button is held, right clicks repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set profile hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear profile hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loads the chosen profile from anywhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the toggle key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change toggle key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts and stops repetition from anywhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold key to spam, release to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While this key or button is held, the whole cycle repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the focus hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold to spam ONLY this key/button itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set focus hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focus hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While this key or button is held, only it repeats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right-click hold key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the chat key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause while the game&apos;s chat is open (Escape closes it too)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set chat key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chat key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While repetition runs with the game in front, this key pauses it until it is pressed again or Escape is pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the hotkey of profile &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press key/btn...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be kept as a profile hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press a key or mouse button</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::ActionsCard</name>
    <message>
        <source>Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+ Add Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::BindingCapture</name>
    <message>
        <source>Profile Hotkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clearing the hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::FocusSettingsCard</name>
    <message>
        <source>Target windows (comma-separated):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause when game window unfocused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Humanize timing (natural key delays)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::GameProfileFollower</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whether the profile &quot;%1&quot; loads with its game could not be written to the settings file:
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::KeyCaptureField</name>
    <message>
        <source>%1. Press it, then the key or mouse button to use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::MainWindow</name>
    <message>
        <source>Stop Spam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Spam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::ProfileCard</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load when its game is in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load this profile by itself when a window of its target windows comes to the front, also while repetition runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::QuorvikApp</name>
    <message>
        <source>Settings Not Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvik could not read its settings file %1:
%2

It runs on the built-in profiles and leaves the file as it is. Saving a profile keeps the old file beside it and starts a new one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvik could not create its settings file:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting the profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, close without saving, or cancel the end of the session and keep Quorvik running?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, or close without saving?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitFields</name>
    <message>
        <source>rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetition stops by itself after this many rounds of the whole cycle; 0: never.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repetition stops by itself this many minutes after its start, pauses included; 0: never.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>never</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitWatch</name>
    <message numerus="yes">
        <source>%n round</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n round</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n rounds</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minute</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minutes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::SettingsCard</name>
    <message>
        <source>Start with Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Only available in packaged exe)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Only available when installed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Not used while humanized timing is on)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How long each key press and click is held down when humanized timing is off. Games that read the keyboard once a frame miss shorter presses: 33 ms is seen at 30 frames per second and above. The time is part of the delay, not added to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rising tone when repetition starts or resumes, a falling one when it stops, a soft low tone when it pauses, two short beeps when a profile hotkey switches the profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound cue volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatsCard</name>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatusCard</name>
    <message>
        <source>Restart as Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused (game window not focused)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused (chat mode active)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused (text input detected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys unavailable: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotkeys stopped working: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; loaded by its game</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>quorvik::app::TrayIcon</name>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Spam</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart as Administrator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
