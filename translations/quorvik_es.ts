<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starts or stops repetition, as the toggle key does</source>
        <translation>Inicia o detiene la repetición, igual que el atajo de activación</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Oculta la ventana; el icono de la bandeja la vuelve a mostrar</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Delay after key %1 in milliseconds</source>
        <translation>Retardo tras la tecla %1 en milisegundos</translation>
    </message>
    <message>
        <source>Empty: the profile&apos;s delay between keys</source>
        <translation>Vacío: el retardo entre teclas del perfil</translation>
    </message>
    <message>
        <source>Remove key %1</source>
        <translation>Quitar tecla %1</translation>
    </message>
    <message>
        <source>Takes this key out of the cycle</source>
        <translation>Saca esta tecla del ciclo</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Añadir tecla</translation>
    </message>
    <message>
        <source>Adds an empty key slot at the end of the list</source>
        <translation>Añade una casilla de tecla vacía al final de la lista</translation>
    </message>
    <message>
        <source>Presses Space once in every cycle</source>
        <translation>Pulsa Space una vez en cada ciclo</translation>
    </message>
    <message>
        <source>Clicks the left mouse button once in every cycle</source>
        <translation>Hace clic con el botón izquierdo una vez en cada ciclo</translation>
    </message>
    <message>
        <source>Clicks the right mouse button once in every cycle</source>
        <translation>Hace clic con el botón derecho una vez en cada ciclo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile: loads the profile chosen</source>
        <translation>Perfil: carga el perfil elegido</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Saves the current settings as a profile under a name you type</source>
        <translation>Guarda los ajustes actuales como perfil con el nombre que escribas</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Borrar perfil</translation>
    </message>
    <message>
        <source>Deletes the profile shown</source>
        <translation>Borra el perfil mostrado</translation>
    </message>
    <message>
        <source>Target windows</source>
        <translation>Ventanas objetivo</translation>
    </message>
    <message>
        <source>Parts of window titles, separated by commas; repetition runs only while such a window is in front</source>
        <translation>Partes de títulos de ventana, separadas por comas; la repetición solo está en marcha mientras una de esas ventanas está al frente</translation>
    </message>
    <message>
        <source>Pauses repetition while no target window is in front</source>
        <translation>Pausa la repetición mientras ninguna ventana objetivo está al frente</translation>
    </message>
    <message>
        <source>Varies delays and press lengths at random, as a person would</source>
        <translation>Varía al azar los retardos y la duración de pulsación, como haría una persona</translation>
    </message>
    <message>
        <source>Starts Quorvik when you log in</source>
        <translation>Inicia Quorvik al iniciar sesión</translation>
    </message>
    <message>
        <source>Press length</source>
        <translation>Duración de pulsación</translation>
    </message>
    <message>
        <source>Whether repetition runs, is paused and why, or is stopped</source>
        <translation>Si la repetición está en marcha, en pausa (y por qué) o detenida</translation>
    </message>
    <message>
        <source>Saves the settings and starts Quorvik again with administrator rights, so that a game run as administrator gets its input</source>
        <translation>Guarda los ajustes y reinicia Quorvik con permisos de administrador, para que un juego ejecutado como administrador reciba sus pulsaciones</translation>
    </message>
    <message>
        <source>Loads this profile by itself when one of its target windows comes to the front</source>
        <translation>Carga este perfil automáticamente cuando una de sus ventanas objetivo pasa al frente</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Keys to Spam</source>
        <translation>Teclas a spamear</translation>
    </message>
    <message>
        <source>Focus &amp; Timing</source>
        <translation>Foco &amp; tiempos</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Ajustes de la aplicación</translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation>Estadísticas de la sesión</translation>
    </message>
    <message>
        <source>Toggle Hotkey</source>
        <translation>Atajo de activación</translation>
    </message>
    <message>
        <source>Hold-to-Spam Key</source>
        <translation>Mantener para spamear</translation>
    </message>
    <message>
        <source>Focus Hold Key</source>
        <translation>Tecla de mantener única</translation>
    </message>
    <message>
        <source>Chat Key</source>
        <translation>Tecla de chat</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Sending input failed: %1</source>
        <translation>Fallo al enviar pulsaciones: %1</translation>
    </message>
    <message>
        <source>Repetition could not start: %1</source>
        <translation>No se pudo iniciar la repetición: %1</translation>
    </message>
    <message>
        <source>Repetition stopped after an error: %1</source>
        <translation>La repetición se detuvo por un error: %1</translation>
    </message>
    <message>
        <source>The pause check failed, so repetition does not pause: %1</source>
        <translation>Falló la comprobación de pausa; la repetición no se pausará: %1</translation>
    </message>
    <message>
        <source>Restart as administrator failed: %1</source>
        <translation>Falló el reinicio como administrador: %1</translation>
    </message>
    <message>
        <source>Restart as administrator was refused: Quorvik runs on as before</source>
        <translation>Se rechazó el reinicio como administrador: Quorvik sigue como antes</translation>
    </message>
    <message>
        <source>Game runs as administrator and ignores Quorvik: run Quorvik as administrator</source>
        <translation>El juego se ejecuta como administrador e ignora a Quorvik: ejecuta Quorvik como administrador</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Cerrar sin guardar</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Set</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Hold Key:</source>
        <translation>Tecla de mantener:</translation>
    </message>
    <message>
        <source>Set right-click hold key</source>
        <translation>Asignar tecla de mantener clic derecho</translation>
    </message>
    <message>
        <source>Right-click hold</source>
        <translation>Mantener clic derecho</translation>
    </message>
    <message>
        <source>While this key or button is held, right clicks repeat</source>
        <translation>Mientras mantienes esta tecla o botón, se repite el clic derecho</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>Atajo:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Set profile hotkey</source>
        <translation>Asignar atajo de perfil</translation>
    </message>
    <message>
        <source>Clear profile hotkey</source>
        <translation>Quitar atajo de perfil</translation>
    </message>
    <message>
        <source>Loads the chosen profile from anywhere</source>
        <translation>Carga el perfil elegido desde cualquier lugar</translation>
    </message>
    <message>
        <source>the toggle key</source>
        <translation>el atajo de activación</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Cambiar tecla</translation>
    </message>
    <message>
        <source>Change toggle key</source>
        <translation>Cambiar atajo de activación</translation>
    </message>
    <message>
        <source>Starts and stops repetition from anywhere</source>
        <translation>Inicia y detiene la repetición desde cualquier lugar</translation>
    </message>
    <message>
        <source>the hold key</source>
        <translation>la tecla de mantener</translation>
    </message>
    <message>
        <source>Hold key to spam, release to stop</source>
        <translation>Mantén la tecla para spamear, suéltala para detener</translation>
    </message>
    <message>
        <source>Set Key</source>
        <translation>Asignar tecla</translation>
    </message>
    <message>
        <source>Set hold key</source>
        <translation>Asignar tecla de mantener</translation>
    </message>
    <message>
        <source>Hold key</source>
        <translation>Tecla de mantener</translation>
    </message>
    <message>
        <source>While this key or button is held, the whole cycle repeats</source>
        <translation>Mientras mantienes esta tecla o botón, se repite todo el ciclo</translation>
    </message>
    <message>
        <source>the focus hold key</source>
        <translation>la tecla de mantener única</translation>
    </message>
    <message>
        <source>Hold to spam ONLY this key/button itself</source>
        <translation>Mantén para spamear SOLO esta tecla/botón</translation>
    </message>
    <message>
        <source>Set focus hold key</source>
        <translation>Asignar tecla de mantener única</translation>
    </message>
    <message>
        <source>Focus hold key</source>
        <translation>Tecla de mantener única</translation>
    </message>
    <message>
        <source>While this key or button is held, only it repeats</source>
        <translation>Mientras mantienes esta tecla o botón, solo se repite esa misma tecla o botón</translation>
    </message>
    <message>
        <source>the right-click hold key</source>
        <translation>la tecla de mantener clic derecho</translation>
    </message>
    <message>
        <source>the chat key</source>
        <translation>la tecla de chat</translation>
    </message>
    <message>
        <source>Pause while the game&apos;s chat is open (Escape closes it too)</source>
        <translation>Pausar con el chat del juego abierto (Escape también lo cierra)</translation>
    </message>
    <message>
        <source>Set chat key</source>
        <translation>Asignar tecla de chat</translation>
    </message>
    <message>
        <source>Chat key</source>
        <translation>Tecla de chat</translation>
    </message>
    <message>
        <source>While repetition runs with the game in front, this key pauses it until it is pressed again or Escape is pressed</source>
        <translation>Con la repetición en marcha y el juego al frente, esta tecla la pausa hasta que la vuelvas a pulsar o pulses Escape</translation>
    </message>
    <message>
        <source>the hotkey of profile &quot;%1&quot;</source>
        <translation>el atajo del perfil &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is already %2</source>
        <translation>%1 ya es %2</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Sin asignar</translation>
    </message>
    <message>
        <source>Press key/btn...</source>
        <translation>Pulsa tecla/botón...</translation>
    </message>
    <message>
        <source>Press...</source>
        <translation>Pulsa...</translation>
    </message>
    <message>
        <source>%1 cannot be kept as a profile hotkey</source>
        <translation>%1 no puede usarse como atajo de perfil</translation>
    </message>
    <message>
        <source>Press a key or mouse button</source>
        <translation>Pulsa una tecla o botón del ratón</translation>
    </message>
    <message>
        <source>%1 cannot be kept: choose another key</source>
        <translation>%1 no se puede guardar: elige otra tecla</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ActionsCard</name>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Retardo (ms)</translation>
    </message>
    <message>
        <source>+ Add Key</source>
        <translation>+ Añadir tecla</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Barra espaciadora</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>Clic izquierdo</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>Clic derecho</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tecla</translation>
    </message>
    <message>
        <source>default</source>
        <translation>por defecto</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Asignar</translation>
    </message>
    <message>
        <source>Press a key or mouse button to put it in this slot</source>
        <translation>Pulsa una tecla o botón del ratón para ponerlo en esta casilla</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>Where this slot clicks: pick a point in the game window with a left click (Esc cancels)</source>
        <translation>Dónde hace clic esta casilla: elige un punto en la ventana del juego con un clic izquierdo (Esc cancela)</translation>
    </message>
    <message>
        <source>%1 %, %2 %</source>
        <translation>%1 %, %2 %</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>Click…</source>
        <translation>Clic…</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>Click point of key %1: %2</source>
        <translation>Punto de clic de la tecla %1: %2</translation>
    </message>
    <message>
        <source>Pick click point for key %1</source>
        <translation>Elegir punto de clic de la tecla %1</translation>
    </message>
    <message>
        <source>Set key %1 by pressing it</source>
        <translation>Fijar la tecla %1 pulsándola</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Elegir de nuevo</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>Quitar punto</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pulsa una tecla…</translation>
    </message>
</context>
<context>
    <name>quorvik::app::BindingCapture</name>
    <message>
        <source>Profile Hotkey</source>
        <translation>Atajo de perfil</translation>
    </message>
    <message>
        <source>The hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>No se pudo guardar el atajo del perfil &quot;%1&quot; en el archivo de ajustes:
%2</translation>
    </message>
    <message>
        <source>Clearing the hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>No se pudo guardar en el archivo de ajustes que se quitó el atajo del perfil &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::FocusSettingsCard</name>
    <message>
        <source>Target windows (comma-separated):</source>
        <translation>Ventanas objetivo (separadas por comas):</translation>
    </message>
    <message>
        <source>Pause when game window unfocused</source>
        <translation>Pausar si el juego pierde el foco</translation>
    </message>
    <message>
        <source>Humanize timing (natural key delays)</source>
        <translation>Humanizar tiempos (retardos naturales)</translation>
    </message>
</context>
<context>
    <name>quorvik::app::GameProfileFollower</name>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Whether the profile &quot;%1&quot; loads with its game could not be written to the settings file:
%2</source>
        <translation>No se pudo guardar en el archivo de ajustes si el perfil &quot;%1&quot; se carga con su juego:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::KeyCaptureField</name>
    <message>
        <source>%1. Press it, then the key or mouse button to use.</source>
        <translation>%1. Púlsalo y luego pulsa la tecla o el botón del ratón que quieras usar.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin asignar</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, ahora %2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MainWindow</name>
    <message>
        <source>Stop Spam</source>
        <translation>Detener spam</translation>
    </message>
    <message>
        <source>Start Spam</source>
        <translation>Iniciar spam</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MouseMoveStopField</name>
    <message>
        <source>Stop when the mouse moves:</source>
        <translation>Detener al mover el ratón:</translation>
    </message>
    <message>
        <source>Stop when the mouse moves</source>
        <translation>Detener al mover el ratón</translation>
    </message>
    <message>
        <source>Stops repetition once you move the mouse this far from where it was at the start, or from where Quorvik last put it. Quorvik&apos;s own moves never count.</source>
        <translation>Detiene la repetición en cuanto mueves el ratón esta distancia desde donde estaba al empezar, o desde donde Quorvik lo dejó por última vez. Los movimientos del propio Quorvik nunca cuentan.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>No</translation>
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
        <translation>Detenido: moviste el ratón</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ProfileCard</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Load when its game is in front</source>
        <translation>Cargar con su juego al frente</translation>
    </message>
    <message>
        <source>Load this profile by itself when a window of its target windows comes to the front, also while repetition runs.</source>
        <translation>Carga este perfil automáticamente cuando una de sus ventanas objetivo pasa al frente, también con la repetición en marcha.</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Nombre del perfil:</translation>
    </message>
</context>
<context>
    <name>quorvik::app::QuorvikApp</name>
    <message>
        <source>Settings Not Loaded</source>
        <translation>Ajustes no cargados</translation>
    </message>
    <message>
        <source>Quorvik could not read its settings file %1:
%2

It runs on the built-in profiles and leaves the file as it is. Saving a profile keeps the old file beside it and starts a new one.</source>
        <translation>Quorvik no pudo leer su archivo de ajustes %1:
%2

Funciona con los perfiles integrados y deja el archivo tal cual. Al guardar un perfil, conserva el archivo antiguo al lado y crea uno nuevo.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Ajustes no guardados</translation>
    </message>
    <message>
        <source>Quorvik could not create its settings file:
%1</source>
        <translation>Quorvik no pudo crear su archivo de ajustes:
%1</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Guardar perfil</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>No se pudo guardar el perfil &quot;%1&quot; en el archivo de ajustes:
%2</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Borrar perfil</translation>
    </message>
    <message>
        <source>Deleting the profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>No se pudo guardar en el archivo de ajustes el borrado del perfil &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, close without saving, or cancel the end of the session and keep Quorvik running?</source>
        <translation>Quorvik no pudo escribir su archivo de ajustes:
%1

¿Reintentar, cerrar sin guardar o cancelar el cierre de sesión y dejar Quorvik abierto?</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, or close without saving?</source>
        <translation>Quorvik no pudo escribir su archivo de ajustes:
%1

¿Reintentar o cerrar sin guardar?</translation>
    </message>
    <message>
        <source>Pick a Point</source>
        <translation>Elegir un punto</translation>
    </message>
    <message>
        <source>Picking a point is not available on this desktop.</source>
        <translation>Elegir un punto no está disponible en este escritorio.</translation>
    </message>
    <message>
        <source>Picking a point could not start:
%1</source>
        <translation>No se pudo empezar a elegir un punto:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RecordBar</name>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Records the keys and mouse buttons you press in the game as the slots, with the time between them as their delays. The toggle key or &quot;Stop Recording&quot; keeps the recording; Escape or &quot;Cancel&quot; throws it away.</source>
        <translation>Graba como casillas las teclas y botones del ratón que pulsas en el juego, con el tiempo entre ellos como retardo. El atajo de activación o «Detener grabación» guarda la grabación; Esc o «Cancelar» la descarta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Brings back the slots from before the recording.</source>
        <translation>Recupera las casillas de antes de la grabación.</translation>
    </message>
    <message>
        <source>Recording needs the global hotkeys, which do not work right now:
%1</source>
        <translation>Para grabar hacen falta los atajos globales, que ahora mismo no funcionan:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitFields</name>
    <message>
        <source>rounds</source>
        <translation>rondas</translation>
    </message>
    <message>
        <source>Stop after rounds</source>
        <translation>Rondas hasta detener</translation>
    </message>
    <message>
        <source>Repetition stops by itself after this many rounds of the whole cycle; 0: never.</source>
        <translation>La repetición se detiene sola tras este número de rondas del ciclo completo; 0: nunca.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Stop after minutes</source>
        <translation>Minutos hasta detener</translation>
    </message>
    <message>
        <source>Repetition stops by itself this many minutes after its start, pauses included; 0: never.</source>
        <translation>La repetición se detiene sola tras estos minutos desde su inicio, pausas incluidas; 0: nunca.</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Detener tras</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitWatch</name>
    <message numerus="yes">
        <source>%n round</source>
        <translation>
            <numerusform>%n ronda</numerusform>
            <numerusform>%n rondas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n ronda</numerusform>
            <numerusform>%n rondas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n round</source>
        <translation>
            <numerusform>Detenido tras %n ronda</numerusform>
            <numerusform>Detenido tras %n rondas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n rounds</source>
        <translation>
            <numerusform>Detenido tras %n ronda</numerusform>
            <numerusform>Detenido tras %n rondas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minute</source>
        <translation>
            <numerusform>Detenido tras %n minuto</numerusform>
            <numerusform>Detenido tras %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minutes</source>
        <translation>
            <numerusform>Detenido tras %n minuto</numerusform>
            <numerusform>Detenido tras %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Restante: %1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::SettingsCard</name>
    <message>
        <source>Start with Windows</source>
        <translation>Iniciar con Windows</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar con la sesión</translation>
    </message>
    <message>
        <source>(Only available in packaged exe)</source>
        <translation>(Solo en el .exe empaquetado)</translation>
    </message>
    <message>
        <source>(Only available when installed)</source>
        <translation>(Solo si está instalado)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Not used while humanized timing is on)</source>
        <translation>(Sin efecto con tiempos humanizados)</translation>
    </message>
    <message>
        <source>Press length:</source>
        <translation>Duración de pulsación:</translation>
    </message>
    <message>
        <source>How long each key press and click is held down when humanized timing is off. Games that read the keyboard once a frame miss shorter presses: 33 ms is seen at 30 frames per second and above. The time is part of the delay, not added to it.</source>
        <translation>Cuánto tiempo se mantiene cada pulsación y clic con los tiempos humanizados desactivados. Los juegos que leen el teclado una vez por fotograma no detectan pulsaciones más cortas: 33 ms se detectan a partir de 30 FPS. Este tiempo forma parte del retardo, no se suma a él.</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Avisos sonoros</translation>
    </message>
    <message>
        <source>A rising tone when repetition starts or resumes, a falling one when it stops, a soft low tone when it pauses, two short beeps when a profile hotkey switches the profile.</source>
        <translation>Un tono ascendente al iniciar o reanudar la repetición, uno descendente al detenerla, un tono grave y suave al pausarla y dos pitidos cortos cuando un atajo de perfil cambia de perfil.</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volumen:</translation>
    </message>
    <message>
        <source>Sound cue volume</source>
        <translation>Volumen de los avisos sonoros</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatsCard</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tiempo activo</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatusCard</name>
    <message>
        <source>Restart as Administrator</source>
        <translation>Reiniciar como administrador</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>ACTIVADO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DESACTIVADO</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>En marcha</translation>
    </message>
    <message>
        <source>Paused (game window not focused)</source>
        <translation>En pausa (el juego no tiene el foco)</translation>
    </message>
    <message>
        <source>Paused (chat mode active)</source>
        <translation>En pausa (modo chat activo)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>En pausa (%1)</translation>
    </message>
    <message>
        <source>Hotkeys unavailable: %1</source>
        <translation>Atajos no disponibles: %1</translation>
    </message>
    <message>
        <source>Hotkeys stopped working: %1</source>
        <translation>Los atajos dejaron de funcionar: %1</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; loaded by its game</source>
        <translation>Perfil &quot;%1&quot; cargado por su juego</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>GRABANDO</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
</context>
<context>
    <name>quorvik::app::TrayIcon</name>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Toggle Spam</source>
        <translation>Activar/desactivar spam</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar ventana</translation>
    </message>
    <message>
        <source>Restart as Administrator</source>
        <translation>Reiniciar como administrador</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
</context>
</TS>
