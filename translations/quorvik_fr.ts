<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starts or stops repetition, as the toggle key does</source>
        <translation>Lance ou arrête la répétition, comme le raccourci marche/arrêt</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Réduire en icône</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Masque la fenêtre&#xa0;; l&apos;icône de notification la fait revenir</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
    <message>
        <source>Delay after key %1 in milliseconds</source>
        <translation>Délai après la touche %1, en millisecondes</translation>
    </message>
    <message>
        <source>Empty: the profile&apos;s delay between keys</source>
        <translation>Vide&#xa0;: délai entre touches du profil</translation>
    </message>
    <message>
        <source>Remove key %1</source>
        <translation>Retirer la touche %1</translation>
    </message>
    <message>
        <source>Takes this key out of the cycle</source>
        <translation>Retire cette touche du cycle</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Ajouter une touche</translation>
    </message>
    <message>
        <source>Adds an empty key slot at the end of the list</source>
        <translation>Ajoute un emplacement vide en fin de liste</translation>
    </message>
    <message>
        <source>Presses Space once in every cycle</source>
        <translation>Appuie une fois sur Space à chaque cycle</translation>
    </message>
    <message>
        <source>Clicks the left mouse button once in every cycle</source>
        <translation>Fait un clic gauche à chaque cycle</translation>
    </message>
    <message>
        <source>Clicks the right mouse button once in every cycle</source>
        <translation>Fait un clic droit à chaque cycle</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Profile: loads the profile chosen</source>
        <translation>Profil&#xa0;: charge le profil choisi</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Saves the current settings as a profile under a name you type</source>
        <translation>Enregistre les paramètres actuels dans un profil, sous le nom saisi</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Deletes the profile shown</source>
        <translation>Supprime le profil affiché</translation>
    </message>
    <message>
        <source>Target windows</source>
        <translation>Fenêtres cibles</translation>
    </message>
    <message>
        <source>Parts of window titles, separated by commas; repetition runs only while such a window is in front</source>
        <translation>Extraits de titres de fenêtres, séparés par des virgules&#xa0;; la répétition ne tourne que si une de ces fenêtres est au premier plan</translation>
    </message>
    <message>
        <source>Pauses repetition while no target window is in front</source>
        <translation>Met la répétition en pause quand aucune fenêtre cible n&apos;est au premier plan</translation>
    </message>
    <message>
        <source>Varies delays and press lengths at random, as a person would</source>
        <translation>Fait varier au hasard les délais et les durées d&apos;appui, comme un humain</translation>
    </message>
    <message>
        <source>Starts Quorvik when you log in</source>
        <translation>Lance Quorvik à l&apos;ouverture de session</translation>
    </message>
    <message>
        <source>Press length</source>
        <translation>Durée d&apos;appui</translation>
    </message>
    <message>
        <source>Whether repetition runs, is paused and why, or is stopped</source>
        <translation>Indique si la répétition tourne, est en pause (et pourquoi) ou est arrêtée</translation>
    </message>
    <message>
        <source>Saves the settings and starts Quorvik again with administrator rights, so that a game run as administrator gets its input</source>
        <translation>Enregistre les paramètres et relance Quorvik avec les droits administrateur, pour qu&apos;un jeu lancé en administrateur reçoive ses touches et clics</translation>
    </message>
    <message>
        <source>Loads this profile by itself when one of its target windows comes to the front</source>
        <translation>Charge ce profil automatiquement quand une de ses fenêtres cibles passe au premier plan</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Keys to Spam</source>
        <translation>Touches à spammer</translation>
    </message>
    <message>
        <source>Focus &amp; Timing</source>
        <translation>Focus &amp; timing</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Paramètres de l&apos;appli</translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation>Statistiques de session</translation>
    </message>
    <message>
        <source>Toggle Hotkey</source>
        <translation>Raccourci marche/arrêt</translation>
    </message>
    <message>
        <source>Hold-to-Spam Key</source>
        <translation>Touche de maintien</translation>
    </message>
    <message>
        <source>Focus Hold Key</source>
        <translation>Touche de maintien solo</translation>
    </message>
    <message>
        <source>Chat Key</source>
        <translation>Touche du tchat</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Sending input failed: %1</source>
        <translation>Échec de l&apos;envoi des touches et clics&#xa0;: %1</translation>
    </message>
    <message>
        <source>Repetition could not start: %1</source>
        <translation>Impossible de lancer la répétition&#xa0;: %1</translation>
    </message>
    <message>
        <source>Repetition stopped after an error: %1</source>
        <translation>Répétition arrêtée après une erreur&#xa0;: %1</translation>
    </message>
    <message>
        <source>The pause check failed, so repetition does not pause: %1</source>
        <translation>Échec du contrôle de pause, la répétition ne se met donc pas en pause&#xa0;: %1</translation>
    </message>
    <message>
        <source>Restart as administrator failed: %1</source>
        <translation>Échec de la relance en administrateur&#xa0;: %1</translation>
    </message>
    <message>
        <source>Restart as administrator was refused: Quorvik runs on as before</source>
        <translation>Relance en administrateur refusée&#xa0;: Quorvik continue comme avant</translation>
    </message>
    <message>
        <source>Game runs as administrator and ignores Quorvik: run Quorvik as administrator</source>
        <translation>Le jeu tourne en administrateur et ignore Quorvik&#xa0;: lancez Quorvik en administrateur</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Fermer sans enregistrer</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Hold Key:</source>
        <translation>Touche de maintien&#xa0;:</translation>
    </message>
    <message>
        <source>Set right-click hold key</source>
        <translation>Définir la touche de maintien clic droit</translation>
    </message>
    <message>
        <source>Right-click hold</source>
        <translation>Maintien clic droit</translation>
    </message>
    <message>
        <source>While this key or button is held, right clicks repeat</source>
        <translation>Tant que cette touche ou ce bouton est maintenu, les clics droits se répètent</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>Raccourci&#xa0;:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Set profile hotkey</source>
        <translation>Définir le raccourci du profil</translation>
    </message>
    <message>
        <source>Clear profile hotkey</source>
        <translation>Effacer le raccourci du profil</translation>
    </message>
    <message>
        <source>Loads the chosen profile from anywhere</source>
        <translation>Charge le profil choisi, où que vous soyez</translation>
    </message>
    <message>
        <source>the toggle key</source>
        <translation>le raccourci marche/arrêt</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Changer la touche</translation>
    </message>
    <message>
        <source>Change toggle key</source>
        <translation>Changer le raccourci marche/arrêt</translation>
    </message>
    <message>
        <source>Starts and stops repetition from anywhere</source>
        <translation>Lance et arrête la répétition, où que vous soyez</translation>
    </message>
    <message>
        <source>the hold key</source>
        <translation>la touche de maintien</translation>
    </message>
    <message>
        <source>Hold key to spam, release to stop</source>
        <translation>Maintenez pour spammer, relâchez pour arrêter</translation>
    </message>
    <message>
        <source>Set Key</source>
        <translation>Définir la touche</translation>
    </message>
    <message>
        <source>Set hold key</source>
        <translation>Définir la touche de maintien</translation>
    </message>
    <message>
        <source>Hold key</source>
        <translation>Touche de maintien</translation>
    </message>
    <message>
        <source>While this key or button is held, the whole cycle repeats</source>
        <translation>Tant que cette touche ou ce bouton est maintenu, tout le cycle se répète</translation>
    </message>
    <message>
        <source>the focus hold key</source>
        <translation>la touche de maintien solo</translation>
    </message>
    <message>
        <source>Hold to spam ONLY this key/button itself</source>
        <translation>Maintenez pour spammer UNIQUEMENT cette touche/ce bouton</translation>
    </message>
    <message>
        <source>Set focus hold key</source>
        <translation>Définir la touche de maintien solo</translation>
    </message>
    <message>
        <source>Focus hold key</source>
        <translation>Touche de maintien solo</translation>
    </message>
    <message>
        <source>While this key or button is held, only it repeats</source>
        <translation>Tant que cette touche ou ce bouton est maintenu, lui seul se répète</translation>
    </message>
    <message>
        <source>the right-click hold key</source>
        <translation>la touche de maintien clic droit</translation>
    </message>
    <message>
        <source>the chat key</source>
        <translation>la touche du tchat</translation>
    </message>
    <message>
        <source>Pause while the game&apos;s chat is open (Escape closes it too)</source>
        <translation>Pause tant que le tchat du jeu est ouvert (Escape le ferme aussi)</translation>
    </message>
    <message>
        <source>Set chat key</source>
        <translation>Définir la touche du tchat</translation>
    </message>
    <message>
        <source>Chat key</source>
        <translation>Touche du tchat</translation>
    </message>
    <message>
        <source>While repetition runs with the game in front, this key pauses it until it is pressed again or Escape is pressed</source>
        <translation>Quand la répétition tourne avec le jeu au premier plan, cette touche la met en pause jusqu&apos;au prochain appui sur elle ou sur Escape</translation>
    </message>
    <message>
        <source>the hotkey of profile &quot;%1&quot;</source>
        <translation>le raccourci du profil «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 is already %2</source>
        <translation>%1 est déjà %2</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Press key/btn...</source>
        <translation>Touche/bouton...</translation>
    </message>
    <message>
        <source>Press...</source>
        <translation>Appuyez...</translation>
    </message>
    <message>
        <source>%1 cannot be kept as a profile hotkey</source>
        <translation>%1 ne peut pas servir de raccourci de profil</translation>
    </message>
    <message>
        <source>Press a key or mouse button</source>
        <translation>Appuyez sur une touche ou un bouton de souris</translation>
    </message>
    <message>
        <source>%1 cannot be kept: choose another key</source>
        <translation>%1 ne peut pas être enregistrée : choisissez une autre touche</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ActionsCard</name>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Délai (ms)</translation>
    </message>
    <message>
        <source>+ Add Key</source>
        <translation>+ Ajouter une touche</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Barre d&apos;espace</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>Clic gauche</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>Clic droit</translation>
    </message>
    <message>
        <source>key</source>
        <translation>touche</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Press a key or mouse button to put it in this slot</source>
        <translation>Appuyez sur une touche ou un bouton de souris pour le mettre dans cet emplacement</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Where this slot clicks: pick a point in the game window with a left click (Esc cancels)</source>
        <translation>Où clique cet emplacement : choisissez un point dans la fenêtre du jeu d&apos;un clic gauche (Échap annule)</translation>
    </message>
    <message>
        <source>%1 %, %2 %</source>
        <translation>%1 %, %2 %</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Click…</source>
        <translation>Clic…</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Click point of key %1: %2</source>
        <translation>Point de clic de la touche %1 : %2</translation>
    </message>
    <message>
        <source>Pick click point for key %1</source>
        <translation>Choisir le point de clic de la touche %1</translation>
    </message>
    <message>
        <source>Set key %1 by pressing it</source>
        <translation>Définir la touche %1 en l&apos;appuyant</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Rechoisir</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>Retirer le point</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Appuyez sur une touche…</translation>
    </message>
</context>
<context>
    <name>quorvik::app::BindingCapture</name>
    <message>
        <source>Profile Hotkey</source>
        <translation>Raccourci de profil</translation>
    </message>
    <message>
        <source>The hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Impossible d&apos;écrire le raccourci du profil «&#xa0;%1&#xa0;» dans le fichier de paramètres&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Clearing the hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Impossible d&apos;enregistrer l&apos;effacement du raccourci du profil «&#xa0;%1&#xa0;» dans le fichier de paramètres&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::FocusSettingsCard</name>
    <message>
        <source>Target windows (comma-separated):</source>
        <translation>Fenêtres cibles (séparées par virgules)&#xa0;:</translation>
    </message>
    <message>
        <source>Pause when game window unfocused</source>
        <translation>Pause si le jeu perd le focus</translation>
    </message>
    <message>
        <source>Humanize timing (natural key delays)</source>
        <translation>Timing humain (délais naturels)</translation>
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
        <translation>Impossible d&apos;écrire dans le fichier de paramètres si le profil «&#xa0;%1&#xa0;» se charge avec son jeu&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::KeyCaptureField</name>
    <message>
        <source>%1. Press it, then the key or mouse button to use.</source>
        <translation>%1. Activez-le, puis appuyez sur la touche ou le bouton de souris voulu.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, actuellement %2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MainWindow</name>
    <message>
        <source>Stop Spam</source>
        <translation>Arrêter le spam</translation>
    </message>
    <message>
        <source>Start Spam</source>
        <translation>Lancer le spam</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Réduire en icône</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MouseMoveStopField</name>
    <message>
        <source>Stop when the mouse moves:</source>
        <translation>Arrêt si la souris bouge :</translation>
    </message>
    <message>
        <source>Stop when the mouse moves</source>
        <translation>Arrêt si la souris bouge</translation>
    </message>
    <message>
        <source>Stops repetition once you move the mouse this far from where it was at the start, or from where Quorvik last put it. Quorvik&apos;s own moves never count.</source>
        <translation>Arrête la répétition dès que vous déplacez la souris de cette distance depuis sa position au départ, ou depuis l&apos;endroit où Quorvik l&apos;a placée en dernier. Les mouvements de Quorvik ne comptent jamais.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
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
        <translation>Arrêt : souris déplacée</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ProfileCard</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Load when its game is in front</source>
        <translation>Charger quand son jeu est au premier plan</translation>
    </message>
    <message>
        <source>Load this profile by itself when a window of its target windows comes to the front, also while repetition runs.</source>
        <translation>Charge ce profil automatiquement quand une de ses fenêtres cibles passe au premier plan, même pendant la répétition.</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Nom du profil&#xa0;:</translation>
    </message>
</context>
<context>
    <name>quorvik::app::QuorvikApp</name>
    <message>
        <source>Settings Not Loaded</source>
        <translation>Paramètres non chargés</translation>
    </message>
    <message>
        <source>Quorvik could not read its settings file %1:
%2

It runs on the built-in profiles and leaves the file as it is. Saving a profile keeps the old file beside it and starts a new one.</source>
        <translation>Quorvik n&apos;a pas pu lire son fichier de paramètres %1&#xa0;:
%2

Il utilise les profils intégrés et laisse le fichier tel quel. Enregistrer un profil conserve l&apos;ancien fichier à côté et en crée un nouveau.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Paramètres non enregistrés</translation>
    </message>
    <message>
        <source>Quorvik could not create its settings file:
%1</source>
        <translation>Quorvik n&apos;a pas pu créer son fichier de paramètres&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Impossible d&apos;écrire le profil «&#xa0;%1&#xa0;» dans le fichier de paramètres&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Deleting the profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Impossible d&apos;enregistrer la suppression du profil «&#xa0;%1&#xa0;» dans le fichier de paramètres&#xa0;:
%2</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, close without saving, or cancel the end of the session and keep Quorvik running?</source>
        <translation>Quorvik n&apos;a pas pu écrire son fichier de paramètres&#xa0;:
%1

Réessayer, fermer sans enregistrer, ou annuler la fin de session et laisser Quorvik tourner&#xa0;?</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, or close without saving?</source>
        <translation>Quorvik n&apos;a pas pu écrire son fichier de paramètres&#xa0;:
%1

Réessayer ou fermer sans enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Pick a Point</source>
        <translation>Choisir un point</translation>
    </message>
    <message>
        <source>Picking a point is not available on this desktop.</source>
        <translation>Le choix d&apos;un point n&apos;est pas disponible sur ce bureau.</translation>
    </message>
    <message>
        <source>Picking a point could not start:
%1</source>
        <translation>Le choix d&apos;un point n&apos;a pas pu démarrer :
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RecordBar</name>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l’enregistrement</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Records the keys and mouse buttons you press in the game as the slots, with the time between them as their delays. The toggle key or &quot;Stop Recording&quot; keeps the recording; Escape or &quot;Cancel&quot; throws it away.</source>
        <translation>Enregistre comme emplacements les touches et boutons de souris que vous utilisez en jeu, avec le temps entre eux comme délai. Le raccourci marche/arrêt ou « Arrêter l’enregistrement » garde l’enregistrement ; Échap ou « Annuler » l’abandonne.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Défaire</translation>
    </message>
    <message>
        <source>Brings back the slots from before the recording.</source>
        <translation>Remet les emplacements d’avant l’enregistrement.</translation>
    </message>
    <message>
        <source>Recording needs the global hotkeys, which do not work right now:
%1</source>
        <translation>L’enregistrement a besoin des raccourcis globaux, qui ne fonctionnent pas pour le moment :
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitFields</name>
    <message>
        <source>rounds</source>
        <translation>tours</translation>
    </message>
    <message>
        <source>Stop after rounds</source>
        <translation>Arrêt après un nombre de tours</translation>
    </message>
    <message>
        <source>Repetition stops by itself after this many rounds of the whole cycle; 0: never.</source>
        <translation>La répétition s&apos;arrête d&apos;elle-même après ce nombre de tours du cycle complet&#xa0;; 0&#xa0;: jamais.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Stop after minutes</source>
        <translation>Arrêt après un nombre de minutes</translation>
    </message>
    <message>
        <source>Repetition stops by itself this many minutes after its start, pauses included; 0: never.</source>
        <translation>La répétition s&apos;arrête d&apos;elle-même ce nombre de minutes après son lancement, pauses comprises&#xa0;; 0&#xa0;: jamais.</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Arrêt après</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitWatch</name>
    <message numerus="yes">
        <source>%n round</source>
        <translation>
            <numerusform>%n tour</numerusform>
            <numerusform>%n tours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n tour</numerusform>
            <numerusform>%n tours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n round</source>
        <translation>
            <numerusform>Arrêt après %n tour</numerusform>
            <numerusform>Arrêt après %n tours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n rounds</source>
        <translation>
            <numerusform>Arrêt après %n tour</numerusform>
            <numerusform>Arrêt après %n tours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minute</source>
        <translation>
            <numerusform>Arrêt après %n minute</numerusform>
            <numerusform>Arrêt après %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minutes</source>
        <translation>
            <numerusform>Arrêt après %n minute</numerusform>
            <numerusform>Arrêt après %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Restant&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::SettingsCard</name>
    <message>
        <source>Start with Windows</source>
        <translation>Lancer avec Windows</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Lancer à la connexion</translation>
    </message>
    <message>
        <source>(Only available in packaged exe)</source>
        <translation>(Uniquement avec l&apos;exe packagé)</translation>
    </message>
    <message>
        <source>(Only available when installed)</source>
        <translation>(Uniquement si installé)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Not used while humanized timing is on)</source>
        <translation>(Inutilisé quand le timing humain est actif)</translation>
    </message>
    <message>
        <source>Press length:</source>
        <translation>Durée d&apos;appui&#xa0;:</translation>
    </message>
    <message>
        <source>How long each key press and click is held down when humanized timing is off. Games that read the keyboard once a frame miss shorter presses: 33 ms is seen at 30 frames per second and above. The time is part of the delay, not added to it.</source>
        <translation>Durée de maintien de chaque appui et de chaque clic quand le timing humain est désactivé. Les jeux qui lisent le clavier une fois par image ratent les appuis plus courts&#xa0;: 33 ms est détecté à partir de 30 images par seconde. Cette durée fait partie du délai, elle ne s&apos;y ajoute pas.</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Signaux sonores</translation>
    </message>
    <message>
        <source>A rising tone when repetition starts or resumes, a falling one when it stops, a soft low tone when it pauses, two short beeps when a profile hotkey switches the profile.</source>
        <translation>Un son montant quand la répétition démarre ou reprend, un son descendant quand elle s&apos;arrête, un son grave et doux quand elle se met en pause, deux bips courts quand un raccourci de profil change de profil.</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Sound cue volume</source>
        <translation>Volume des signaux sonores</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatsCard</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Temps actif</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatusCard</name>
    <message>
        <source>Restart as Administrator</source>
        <translation>Relancer en administrateur</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>ACTIVÉ</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DÉSACTIVÉ</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused (game window not focused)</source>
        <translation>En pause (jeu sans focus)</translation>
    </message>
    <message>
        <source>Paused (chat mode active)</source>
        <translation>En pause (mode tchat)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>En pause (%1)</translation>
    </message>
    <message>
        <source>Hotkeys unavailable: %1</source>
        <translation>Raccourcis indisponibles&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hotkeys stopped working: %1</source>
        <translation>Les raccourcis ne répondent plus&#xa0;: %1</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; loaded by its game</source>
        <translation>Profil «&#xa0;%1&#xa0;» chargé par son jeu</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>ENREGISTREMENT</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
</context>
<context>
    <name>quorvik::app::TrayIcon</name>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Toggle Spam</source>
        <translation>Spam marche/arrêt</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Afficher la fenêtre</translation>
    </message>
    <message>
        <source>Restart as Administrator</source>
        <translation>Relancer en administrateur</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
</context>
</TS>
