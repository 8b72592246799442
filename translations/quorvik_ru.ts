<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starts or stops repetition, as the toggle key does</source>
        <translation>Запускает или останавливает повтор, как клавиша вкл/выкл</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Свернуть в трей</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Скрывает окно; значок в трее возвращает его</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Клавиша %1</translation>
    </message>
    <message>
        <source>Delay after key %1 in milliseconds</source>
        <translation>Задержка после клавиши %1 в миллисекундах</translation>
    </message>
    <message>
        <source>Empty: the profile&apos;s delay between keys</source>
        <translation>Пусто: задержка между клавишами из профиля</translation>
    </message>
    <message>
        <source>Remove key %1</source>
        <translation>Удалить клавишу %1</translation>
    </message>
    <message>
        <source>Takes this key out of the cycle</source>
        <translation>Убирает эту клавишу из цикла</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Добавить клавишу</translation>
    </message>
    <message>
        <source>Adds an empty key slot at the end of the list</source>
        <translation>Добавляет пустой слот в конец списка</translation>
    </message>
    <message>
        <source>Presses Space once in every cycle</source>
        <translation>Нажимает Space один раз за цикл</translation>
    </message>
    <message>
        <source>Clicks the left mouse button once in every cycle</source>
        <translation>Нажимает левую кнопку мыши один раз за цикл</translation>
    </message>
    <message>
        <source>Clicks the right mouse button once in every cycle</source>
        <translation>Нажимает правую кнопку мыши один раз за цикл</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Profile: loads the profile chosen</source>
        <translation>Профиль: загружает выбранный профиль</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Сохранить профиль</translation>
    </message>
    <message>
        <source>Saves the current settings as a profile under a name you type</source>
        <translation>Сохраняет текущие настройки как профиль под введённым именем</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <source>Deletes the profile shown</source>
        <translation>Удаляет показанный профиль</translation>
    </message>
    <message>
        <source>Target windows</source>
        <translation>Целевые окна</translation>
    </message>
    <message>
        <source>Parts of window titles, separated by commas; repetition runs only while such a window is in front</source>
        <translation>Части заголовков окон через запятую; повтор работает, только пока такое окно на переднем плане</translation>
    </message>
    <message>
        <source>Pauses repetition while no target window is in front</source>
        <translation>Ставит повтор на паузу, пока ни одно целевое окно не на переднем плане</translation>
    </message>
    <message>
        <source>Varies delays and press lengths at random, as a person would</source>
        <translation>Случайно меняет задержки и длительность нажатий, как человек</translation>
    </message>
    <message>
        <source>Starts Quorvik when you log in</source>
        <translation>Запускает Quorvik при входе в систему</translation>
    </message>
    <message>
        <source>Press length</source>
        <translation>Длительность нажатия</translation>
    </message>
    <message>
        <source>Whether repetition runs, is paused and why, or is stopped</source>
        <translation>Работает ли повтор, на паузе ли он (и почему) или остановлен</translation>
    </message>
    <message>
        <source>Saves the settings and starts Quorvik again with administrator rights, so that a game run as administrator gets its input</source>
        <translation>Сохраняет настройки и перезапускает Quorvik с правами администратора, чтобы игра, запущенная от администратора, получала ввод</translation>
    </message>
    <message>
        <source>Loads this profile by itself when one of its target windows comes to the front</source>
        <translation>Загружает этот профиль сам, когда одно из его целевых окон выходит на передний план</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Keys to Spam</source>
        <translation>Клавиши для спама</translation>
    </message>
    <message>
        <source>Focus &amp; Timing</source>
        <translation>Фокус &amp; тайминг</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Настройки программы</translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation>Статистика сеанса</translation>
    </message>
    <message>
        <source>Toggle Hotkey</source>
        <translation>Клавиша вкл/выкл</translation>
    </message>
    <message>
        <source>Hold-to-Spam Key</source>
        <translation>Спам при удержании</translation>
    </message>
    <message>
        <source>Focus Hold Key</source>
        <translation>Соло-удержание</translation>
    </message>
    <message>
        <source>Chat Key</source>
        <translation>Клавиша чата</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Sending input failed: %1</source>
        <translation>Не удалось отправить ввод: %1</translation>
    </message>
    <message>
        <source>Repetition could not start: %1</source>
        <translation>Не удалось запустить повтор: %1</translation>
    </message>
    <message>
        <source>Repetition stopped after an error: %1</source>
        <translation>Повтор остановлен из-за ошибки: %1</translation>
    </message>
    <message>
        <source>The pause check failed, so repetition does not pause: %1</source>
        <translation>Проверка паузы не удалась, поэтому повтор не встаёт на паузу: %1</translation>
    </message>
    <message>
        <source>Restart as administrator failed: %1</source>
        <translation>Не удалось перезапуститься от администратора: %1</translation>
    </message>
    <message>
        <source>Restart as administrator was refused: Quorvik runs on as before</source>
        <translation>Перезапуск от администратора отклонён: Quorvik работает как прежде</translation>
    </message>
    <message>
        <source>Game runs as administrator and ignores Quorvik: run Quorvik as administrator</source>
        <translation>Игра запущена от администратора и игнорирует Quorvik: запустите Quorvik от администратора</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Закрыть без сохранения</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Настройки не сохранены</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Hold Key:</source>
        <translation>Удержание:</translation>
    </message>
    <message>
        <source>Set right-click hold key</source>
        <translation>Задать клавишу удержания для правого клика</translation>
    </message>
    <message>
        <source>Right-click hold</source>
        <translation>Правый клик при удержании</translation>
    </message>
    <message>
        <source>While this key or button is held, right clicks repeat</source>
        <translation>Пока эта клавиша или кнопка удерживается, повторяются правые клики</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>Горячая клавиша:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Set profile hotkey</source>
        <translation>Задать горячую клавишу профиля</translation>
    </message>
    <message>
        <source>Clear profile hotkey</source>
        <translation>Сбросить горячую клавишу профиля</translation>
    </message>
    <message>
        <source>Loads the chosen profile from anywhere</source>
        <translation>Загружает выбранный профиль откуда угодно</translation>
    </message>
    <message>
        <source>the toggle key</source>
        <translation>клавиша вкл/выкл</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Сменить клавишу</translation>
    </message>
    <message>
        <source>Change toggle key</source>
        <translation>Сменить клавишу вкл/выкл</translation>
    </message>
    <message>
        <source>Starts and stops repetition from anywhere</source>
        <translation>Запускает и останавливает повтор откуда угодно</translation>
    </message>
    <message>
        <source>the hold key</source>
        <translation>клавиша удержания</translation>
    </message>
    <message>
        <source>Hold key to spam, release to stop</source>
        <translation>Держите — спам, отпустите — стоп</translation>
    </message>
    <message>
        <source>Set Key</source>
        <translation>Задать клавишу</translation>
    </message>
    <message>
        <source>Set hold key</source>
        <translation>Задать клавишу удержания</translation>
    </message>
    <message>
        <source>Hold key</source>
        <translation>Клавиша удержания</translation>
    </message>
    <message>
        <source>While this key or button is held, the whole cycle repeats</source>
        <translation>Пока эта клавиша или кнопка удерживается, повторяется весь цикл</translation>
    </message>
    <message>
        <source>the focus hold key</source>
        <translation>клавиша соло-удержания</translation>
    </message>
    <message>
        <source>Hold to spam ONLY this key/button itself</source>
        <translation>Держите — спамится ТОЛЬКО сама эта клавиша/кнопка</translation>
    </message>
    <message>
        <source>Set focus hold key</source>
        <translation>Задать клавишу соло-удержания</translation>
    </message>
    <message>
        <source>Focus hold key</source>
        <translation>Клавиша соло-удержания</translation>
    </message>
    <message>
        <source>While this key or button is held, only it repeats</source>
        <translation>Пока эта клавиша или кнопка удерживается, повторяется только она</translation>
    </message>
    <message>
        <source>the right-click hold key</source>
        <translation>клавиша удержания для правого клика</translation>
    </message>
    <message>
        <source>the chat key</source>
        <translation>клавиша чата</translation>
    </message>
    <message>
        <source>Pause while the game&apos;s chat is open (Escape closes it too)</source>
        <translation>Пауза, пока открыт чат игры (Escape тоже его закрывает)</translation>
    </message>
    <message>
        <source>Set chat key</source>
        <translation>Задать клавишу чата</translation>
    </message>
    <message>
        <source>Chat key</source>
        <translation>Клавиша чата</translation>
    </message>
    <message>
        <source>While repetition runs with the game in front, this key pauses it until it is pressed again or Escape is pressed</source>
        <translation>Когда повтор работает и игра на переднем плане, эта клавиша ставит его на паузу до её повторного нажатия или нажатия Escape</translation>
    </message>
    <message>
        <source>the hotkey of profile &quot;%1&quot;</source>
        <translation>горячая клавиша профиля «%1»</translation>
    </message>
    <message>
        <source>%1 is already %2</source>
        <translation>%1 уже занята: %2</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Не задана</translation>
    </message>
    <message>
        <source>Press key/btn...</source>
        <translation>Нажмите клавишу...</translation>
    </message>
    <message>
        <source>Press...</source>
        <translation>Нажмите...</translation>
    </message>
    <message>
        <source>%1 cannot be kept as a profile hotkey</source>
        <translation>%1 нельзя назначить горячей клавишей профиля</translation>
    </message>
    <message>
        <source>Press a key or mouse button</source>
        <translation>Нажмите клавишу или кнопку мыши</translation>
    </message>
    <message>
        <source>%1 cannot be kept: choose another key</source>
        <translation>%1 нельзя сохранить: выберите другую клавишу</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ActionsCard</name>
    <message>
        <source>Key</source>
        <translation>Клавиша</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>Задержка (мс)</translation>
    </message>
    <message>
        <source>+ Add Key</source>
        <translation>+ Добавить клавишу</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>Левый клик</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>Правый клик</translation>
    </message>
    <message>
        <source>key</source>
        <translation>клавиша</translation>
    </message>
    <message>
        <source>default</source>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Задать</translation>
    </message>
    <message>
        <source>Press a key or mouse button to put it in this slot</source>
        <translation>Нажмите клавишу или кнопку мыши для этого слота</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Where this slot clicks: pick a point in the game window with a left click (Esc cancels)</source>
        <translation>Куда кликает этот слот: выберите точку в окне игры левым кликом (Esc — отмена)</translation>
    </message>
    <message>
        <source>%1 %, %2 %</source>
        <translation>%1 %, %2 %</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 в %2</translation>
    </message>
    <message>
        <source>Click…</source>
        <translation>Клик…</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>Click point of key %1: %2</source>
        <translation>Точка клика клавиши %1: %2</translation>
    </message>
    <message>
        <source>Pick click point for key %1</source>
        <translation>Выбрать точку клика для клавиши %1</translation>
    </message>
    <message>
        <source>Set key %1 by pressing it</source>
        <translation>Задать клавишу %1 нажатием</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Выбрать заново</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>Убрать точку</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Нажмите клавишу…</translation>
    </message>
</context>
<context>
    <name>quorvik::app::BindingCapture</name>
    <message>
        <source>Profile Hotkey</source>
        <translation>Горячая клавиша профиля</translation>
    </message>
    <message>
        <source>The hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Не удалось записать горячую клавишу профиля «%1» в файл настроек:
%2</translation>
    </message>
    <message>
        <source>Clearing the hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Не удалось записать сброс горячей клавиши профиля «%1» в файл настроек:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::FocusSettingsCard</name>
    <message>
        <source>Target windows (comma-separated):</source>
        <translation>Целевые окна (через запятую):</translation>
    </message>
    <message>
        <source>Pause when game window unfocused</source>
        <translation>Пауза, когда окно игры не в фокусе</translation>
    </message>
    <message>
        <source>Humanize timing (natural key delays)</source>
        <translation>Человечный тайминг (естественные задержки)</translation>
    </message>
</context>
<context>
    <name>quorvik::app::GameProfileFollower</name>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Whether the profile &quot;%1&quot; loads with its game could not be written to the settings file:
%2</source>
        <translation>Не удалось записать в файл настроек, загружать ли профиль «%1» вместе с игрой:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::KeyCaptureField</name>
    <message>
        <source>%1. Press it, then the key or mouse button to use.</source>
        <translation>%1. Нажмите её, затем нужную клавишу или кнопку мыши.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задана</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, сейчас %2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MainWindow</name>
    <message>
        <source>Stop Spam</source>
        <translation>Остановить спам</translation>
    </message>
    <message>
        <source>Start Spam</source>
        <translation>Запустить спам</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Свернуть в трей</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MouseMoveStopField</name>
    <message>
        <source>Stop when the mouse moves:</source>
        <translation>Стоп при движении мыши:</translation>
    </message>
    <message>
        <source>Stop when the mouse moves</source>
        <translation>Стоп при движении мыши</translation>
    </message>
    <message>
        <source>Stops repetition once you move the mouse this far from where it was at the start, or from where Quorvik last put it. Quorvik&apos;s own moves never count.</source>
        <translation>Останавливает повтор, как только мышь сдвинется на это расстояние от точки старта или от места, куда её последний раз поставил Quorvik. Собственные движения Quorvik не считаются.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл</translation>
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
        <translation>Остановлено: мышь сдвинута</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ProfileCard</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Load when its game is in front</source>
        <translation>Загружать вместе с игрой</translation>
    </message>
    <message>
        <source>Load this profile by itself when a window of its target windows comes to the front, also while repetition runs.</source>
        <translation>Загружать этот профиль сам, когда одно из его целевых окон выходит на передний план, в том числе во время повтора.</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Сохранить профиль</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Введите имя профиля:</translation>
    </message>
</context>
<context>
    <name>quorvik::app::QuorvikApp</name>
    <message>
        <source>Settings Not Loaded</source>
        <translation>Настройки не загружены</translation>
    </message>
    <message>
        <source>Quorvik could not read its settings file %1:
%2

It runs on the built-in profiles and leaves the file as it is. Saving a profile keeps the old file beside it and starts a new one.</source>
        <translation>Quorvik не смог прочитать файл настроек %1:
%2

Программа работает со встроенными профилями и не трогает файл. При сохранении профиля старый файл остаётся рядом, а создаётся новый.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Настройки не сохранены</translation>
    </message>
    <message>
        <source>Quorvik could not create its settings file:
%1</source>
        <translation>Quorvik не смог создать файл настроек:
%1</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Сохранить профиль</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Не удалось записать профиль «%1» в файл настроек:
%2</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <source>Deleting the profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Не удалось записать удаление профиля «%1» в файл настроек:
%2</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, close without saving, or cancel the end of the session and keep Quorvik running?</source>
        <translation>Quorvik не смог записать файл настроек:
%1

Повторить, закрыть без сохранения или отменить завершение сеанса и оставить Quorvik работать?</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, or close without saving?</source>
        <translation>Quorvik не смог записать файл настроек:
%1

Повторить или закрыть без сохранения?</translation>
    </message>
    <message>
        <source>Pick a Point</source>
        <translation>Выбор точки</translation>
    </message>
    <message>
        <source>Picking a point is not available on this desktop.</source>
        <translation>Выбор точки недоступен в этом рабочем окружении.</translation>
    </message>
    <message>
        <source>Picking a point could not start:
%1</source>
        <translation>Не удалось начать выбор точки:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RecordBar</name>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Records the keys and mouse buttons you press in the game as the slots, with the time between them as their delays. The toggle key or &quot;Stop Recording&quot; keeps the recording; Escape or &quot;Cancel&quot; throws it away.</source>
        <translation>Записывает в слоты клавиши и кнопки мыши, которые вы нажимаете в игре, а время между нажатиями — как задержку. Клавиша вкл/выкл или «Остановить запись» сохраняет запись; Esc или «Отмена» отбрасывает её.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Brings back the slots from before the recording.</source>
        <translation>Возвращает слоты, какими они были до записи.</translation>
    </message>
    <message>
        <source>Recording needs the global hotkeys, which do not work right now:
%1</source>
        <translation>Для записи нужны глобальные горячие клавиши, но сейчас они не работают:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitFields</name>
    <message>
        <source>rounds</source>
        <translation>циклов</translation>
    </message>
    <message>
        <source>Stop after rounds</source>
        <translation>Лимит циклов</translation>
    </message>
    <message>
        <source>Repetition stops by itself after this many rounds of the whole cycle; 0: never.</source>
        <translation>Повтор сам остановится после стольких полных циклов; 0: никогда.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>Stop after minutes</source>
        <translation>Лимит минут</translation>
    </message>
    <message>
        <source>Repetition stops by itself this many minutes after its start, pauses included; 0: never.</source>
        <translation>Повтор сам остановится через столько минут после запуска, включая паузы; 0: никогда.</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Стоп через</translation>
    </message>
    <message>
        <source>never</source>
        <translation>никогда</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitWatch</name>
    <message numerus="yes">
        <source>%n round</source>
        <translation>
            <numerusform>%n цикл</numerusform>
            <numerusform>%n цикла</numerusform>
            <numerusform>%n циклов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n цикл</numerusform>
            <numerusform>%n цикла</numerusform>
            <numerusform>%n циклов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n round</source>
        <translation>
            <numerusform>Остановлено после %n цикла</numerusform>
            <numerusform>Остановлено после %n циклов</numerusform>
            <numerusform>Остановлено после %n циклов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n rounds</source>
        <translation>
            <numerusform>Остановлено после %n цикла</numerusform>
            <numerusform>Остановлено после %n циклов</numerusform>
            <numerusform>Остановлено после %n циклов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minute</source>
        <translation>
            <numerusform>Остановлено после %n минуты</numerusform>
            <numerusform>Остановлено после %n минут</numerusform>
            <numerusform>Остановлено после %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minutes</source>
        <translation>
            <numerusform>Остановлено после %n минуты</numerusform>
            <numerusform>Остановлено после %n минут</numerusform>
            <numerusform>Остановлено после %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 или %2</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>Осталось: %1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::SettingsCard</name>
    <message>
        <source>Start with Windows</source>
        <translation>Запуск с Windows</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Запуск при входе</translation>
    </message>
    <message>
        <source>(Only available in packaged exe)</source>
        <translation>(Только в собранном exe)</translation>
    </message>
    <message>
        <source>(Only available when installed)</source>
        <translation>(Только после установки)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>(Not used while humanized timing is on)</source>
        <translation>(Не действует при человечном тайминге)</translation>
    </message>
    <message>
        <source>Press length:</source>
        <translation>Длительность нажатия:</translation>
    </message>
    <message>
        <source>How long each key press and click is held down when humanized timing is off. Games that read the keyboard once a frame miss shorter presses: 33 ms is seen at 30 frames per second and above. The time is part of the delay, not added to it.</source>
        <translation>Сколько удерживается каждое нажатие и клик, когда человечный тайминг выключен. Игры, читающие клавиатуру раз за кадр, пропускают более короткие нажатия: 33 мс видны при 30 FPS и выше. Это время входит в задержку, а не добавляется к ней.</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Звуковые сигналы</translation>
    </message>
    <message>
        <source>A rising tone when repetition starts or resumes, a falling one when it stops, a soft low tone when it pauses, two short beeps when a profile hotkey switches the profile.</source>
        <translation>Восходящий тон при запуске или возобновлении повтора, нисходящий — при остановке, тихий низкий — при паузе, два коротких сигнала — когда горячая клавиша профиля переключает профиль.</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Громкость:</translation>
    </message>
    <message>
        <source>Sound cue volume</source>
        <translation>Громкость сигналов</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatsCard</name>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Клики</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Время работы</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatusCard</name>
    <message>
        <source>Restart as Administrator</source>
        <translation>Перезапуск от администратора</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>ВКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>ВЫКЛЮЧЕНО</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Работает</translation>
    </message>
    <message>
        <source>Paused (game window not focused)</source>
        <translation>Пауза (окно игры не в фокусе)</translation>
    </message>
    <message>
        <source>Paused (chat mode active)</source>
        <translation>Пауза (открыт чат)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>Пауза (%1)</translation>
    </message>
    <message>
        <source>Hotkeys unavailable: %1</source>
        <translation>Горячие клавиши недоступны: %1</translation>
    </message>
    <message>
        <source>Hotkeys stopped working: %1</source>
        <translation>Горячие клавиши перестали работать: %1</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; loaded by its game</source>
        <translation>Профиль «%1» загружен вместе с игрой</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>ЗАПИСЬ</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Идёт запись</translation>
    </message>
</context>
<context>
    <name>quorvik::app::TrayIcon</name>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Выключено</translation>
    </message>
    <message>
        <source>Toggle Spam</source>
        <translation>Спам вкл/выкл</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Показать окно</translation>
    </message>
    <message>
        <source>Restart as Administrator</source>
        <translation>Перезапуск от администратора</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Идёт запись</translation>
    </message>
</context>
</TS>
