<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starts or stops repetition, as the toggle key does</source>
        <translation>开始或停止连按，作用与开关热键相同</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>隐藏窗口；点击托盘图标可恢复</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>按键 %1</translation>
    </message>
    <message>
        <source>Delay after key %1 in milliseconds</source>
        <translation>按键 %1 之后的延迟（毫秒）</translation>
    </message>
    <message>
        <source>Empty: the profile&apos;s delay between keys</source>
        <translation>留空：使用配置中的按键间延迟</translation>
    </message>
    <message>
        <source>Remove key %1</source>
        <translation>移除按键 %1</translation>
    </message>
    <message>
        <source>Takes this key out of the cycle</source>
        <translation>将此按键移出循环</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>添加按键</translation>
    </message>
    <message>
        <source>Adds an empty key slot at the end of the list</source>
        <translation>在列表末尾添加一个空按键位</translation>
    </message>
    <message>
        <source>Presses Space once in every cycle</source>
        <translation>每轮循环按一次 Space</translation>
    </message>
    <message>
        <source>Clicks the left mouse button once in every cycle</source>
        <translation>每轮循环点击一次鼠标左键</translation>
    </message>
    <message>
        <source>Clicks the right mouse button once in every cycle</source>
        <translation>每轮循环点击一次鼠标右键</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Profile: loads the profile chosen</source>
        <translation>配置：加载所选配置</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Saves the current settings as a profile under a name you type</source>
        <translation>将当前设置以输入的名称保存为配置</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>删除配置</translation>
    </message>
    <message>
        <source>Deletes the profile shown</source>
        <translation>删除当前显示的配置</translation>
    </message>
    <message>
        <source>Target windows</source>
        <translation>目标窗口</translation>
    </message>
    <message>
        <source>Parts of window titles, separated by commas; repetition runs only while such a window is in front</source>
        <translation>窗口标题中的部分文字，用逗号分隔；仅当此类窗口位于前台时才会连按</translation>
    </message>
    <message>
        <source>Pauses repetition while no target window is in front</source>
        <translation>没有目标窗口位于前台时暂停连按</translation>
    </message>
    <message>
        <source>Varies delays and press lengths at random, as a person would</source>
        <translation>像真人一样随机改变延迟和按下时长</translation>
    </message>
    <message>
        <source>Starts Quorvik when you log in</source>
        <translation>登录时启动 Quorvik</translation>
    </message>
    <message>
        <source>Press length</source>
        <translation>按下时长</translation>
    </message>
    <message>
        <source>Whether repetition runs, is paused and why, or is stopped</source>
        <translation>连按状态：运行中、已暂停（及原因）或已停止</translation>
    </message>
    <message>
        <source>Saves the settings and starts Quorvik again with administrator rights, so that a game run as administrator gets its input</source>
        <translation>保存设置并以管理员权限重新启动 Quorvik，使以管理员身份运行的游戏也能接收输入</translation>
    </message>
    <message>
        <source>Loads this profile by itself when one of its target windows comes to the front</source>
        <translation>此配置的任一目标窗口切到前台时，自动加载此配置</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Keys to Spam</source>
        <translation>连按按键</translation>
    </message>
    <message>
        <source>Focus &amp; Timing</source>
        <translation>焦点与计时</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>程序设置</translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation>本次统计</translation>
    </message>
    <message>
        <source>Toggle Hotkey</source>
        <translation>开关热键</translation>
    </message>
    <message>
        <source>Hold-to-Spam Key</source>
        <translation>按住连按键</translation>
    </message>
    <message>
        <source>Focus Hold Key</source>
        <translation>单键按住连按键</translation>
    </message>
    <message>
        <source>Chat Key</source>
        <translation>聊天键</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Sending input failed: %1</source>
        <translation>发送输入失败：%1</translation>
    </message>
    <message>
        <source>Repetition could not start: %1</source>
        <translation>无法开始连按：%1</translation>
    </message>
    <message>
        <source>Repetition stopped after an error: %1</source>
        <translation>连按因出错而停止：%1</translation>
    </message>
    <message>
        <source>The pause check failed, so repetition does not pause: %1</source>
        <translation>暂停检测失败，连按将不会暂停：%1</translation>
    </message>
    <message>
        <source>Restart as administrator failed: %1</source>
        <translation>以管理员身份重启失败：%1</translation>
    </message>
    <message>
        <source>Restart as administrator was refused: Quorvik runs on as before</source>
        <translation>以管理员身份重启被拒绝：Quorvik 照常继续运行</translation>
    </message>
    <message>
        <source>Game runs as administrator and ignores Quorvik: run Quorvik as administrator</source>
        <translation>游戏以管理员身份运行，收不到 Quorvik 的输入：请以管理员身份运行 Quorvik</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>不保存并关闭</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>设置未保存</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Hold Key:</source>
        <translation>按住键：</translation>
    </message>
    <message>
        <source>Set right-click hold key</source>
        <translation>设置右键按住连点键</translation>
    </message>
    <message>
        <source>Right-click hold</source>
        <translation>右键按住连点</translation>
    </message>
    <message>
        <source>While this key or button is held, right clicks repeat</source>
        <translation>按住此键或鼠标键时，连续点击右键</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>热键：</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Set profile hotkey</source>
        <translation>设置配置热键</translation>
    </message>
    <message>
        <source>Clear profile hotkey</source>
        <translation>清除配置热键</translation>
    </message>
    <message>
        <source>Loads the chosen profile from anywhere</source>
        <translation>在任何窗口中都能加载所选配置</translation>
    </message>
    <message>
        <source>the toggle key</source>
        <translation>开关热键</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>更改按键</translation>
    </message>
    <message>
        <source>Change toggle key</source>
        <translation>更改开关热键</translation>
    </message>
    <message>
        <source>Starts and stops repetition from anywhere</source>
        <translation>在任何窗口中都能开始和停止连按</translation>
    </message>
    <message>
        <source>the hold key</source>
        <translation>按住连按键</translation>
    </message>
    <message>
        <source>Hold key to spam, release to stop</source>
        <translation>按住即连按，松开即停止</translation>
    </message>
    <message>
        <source>Set Key</source>
        <translation>设置按键</translation>
    </message>
    <message>
        <source>Set hold key</source>
        <translation>设置按住连按键</translation>
    </message>
    <message>
        <source>Hold key</source>
        <translation>按住连按键</translation>
    </message>
    <message>
        <source>While this key or button is held, the whole cycle repeats</source>
        <translation>按住此键或鼠标键时，整轮循环反复执行</translation>
    </message>
    <message>
        <source>the focus hold key</source>
        <translation>单键按住连按键</translation>
    </message>
    <message>
        <source>Hold to spam ONLY this key/button itself</source>
        <translation>按住时只连按此键/鼠标键本身</translation>
    </message>
    <message>
        <source>Set focus hold key</source>
        <translation>设置单键按住连按键</translation>
    </message>
    <message>
        <source>Focus hold key</source>
        <translation>单键按住连按键</translation>
    </message>
    <message>
        <source>While this key or button is held, only it repeats</source>
        <translation>按住此键或鼠标键时，只连按它本身</translation>
    </message>
    <message>
        <source>the right-click hold key</source>
        <translation>右键按住连点键</translation>
    </message>
    <message>
        <source>the chat key</source>
        <translation>聊天键</translation>
    </message>
    <message>
        <source>Pause while the game&apos;s chat is open (Escape closes it too)</source>
        <translation>游戏聊天框打开时暂停（Escape 也会关闭聊天框）</translation>
    </message>
    <message>
        <source>Set chat key</source>
        <translation>设置聊天键</translation>
    </message>
    <message>
        <source>Chat key</source>
        <translation>聊天键</translation>
    </message>
    <message>
        <source>While repetition runs with the game in front, this key pauses it until it is pressed again or Escape is pressed</source>
        <translation>游戏在前台且正在连按时，按下此键即暂停，再次按下此键或按 Escape 后恢复</translation>
    </message>
    <message>
        <source>the hotkey of profile &quot;%1&quot;</source>
        <translation>配置“%1”的热键</translation>
    </message>
    <message>
        <source>%1 is already %2</source>
        <translation>%1 已被用作%2</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Press key/btn...</source>
        <translation>请按键/鼠标键...</translation>
    </message>
    <message>
        <source>Press...</source>
        <translation>请按键...</translation>
    </message>
    <message>
        <source>%1 cannot be kept as a profile hotkey</source>
        <translation>%1 不能用作配置热键</translation>
    </message>
    <message>
        <source>Press a key or mouse button</source>
        <translation>请按下一个键或鼠标键</translation>
    </message>
    <message>
        <source>%1 cannot be kept: choose another key</source>
        <translation>%1 无法保存：请选择其他按键</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ActionsCard</name>
    <message>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>延迟（ms）</translation>
    </message>
    <message>
        <source>+ Add Key</source>
        <translation>+ 添加按键</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>空格键</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>鼠标左键点击</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>鼠标右键点击</translation>
    </message>
    <message>
        <source>key</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点位</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Press a key or mouse button to put it in this slot</source>
        <translation>按下一个键或鼠标按键，放入这个按键位</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>选取</translation>
    </message>
    <message>
        <source>Where this slot clicks: pick a point in the game window with a left click (Esc cancels)</source>
        <translation>这个按键位点击的位置：在游戏窗口中左键点击选取一个点（Esc 取消）</translation>
    </message>
    <message>
        <source>%1 %, %2 %</source>
        <translation>%1 %，%2 %</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 于 %2</translation>
    </message>
    <message>
        <source>Click…</source>
        <translation>点击…</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Click point of key %1: %2</source>
        <translation>按键 %1 的点击位置：%2</translation>
    </message>
    <message>
        <source>Pick click point for key %1</source>
        <translation>为按键 %1 选取点击位置</translation>
    </message>
    <message>
        <source>Set key %1 by pressing it</source>
        <translation>按下按键来设置按键 %1</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>重新选取</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>移除点位</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>请按一个键…</translation>
    </message>
</context>
<context>
    <name>quorvik::app::BindingCapture</name>
    <message>
        <source>Profile Hotkey</source>
        <translation>配置热键</translation>
    </message>
    <message>
        <source>The hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>无法将配置“%1”的热键写入设置文件：
%2</translation>
    </message>
    <message>
        <source>Clearing the hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>无法将清除配置“%1”热键的更改写入设置文件：
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::FocusSettingsCard</name>
    <message>
        <source>Target windows (comma-separated):</source>
        <translation>目标窗口（用逗号分隔）：</translation>
    </message>
    <message>
        <source>Pause when game window unfocused</source>
        <translation>游戏窗口失去焦点时暂停</translation>
    </message>
    <message>
        <source>Humanize timing (natural key delays)</source>
        <translation>拟人化计时（自然的按键延迟）</translation>
    </message>
</context>
<context>
    <name>quorvik::app::GameProfileFollower</name>
    <message>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Whether the profile &quot;%1&quot; loads with its game could not be written to the settings file:
%2</source>
        <translation>无法将配置“%1”是否随游戏自动加载的设置写入设置文件：
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::KeyCaptureField</name>
    <message>
        <source>%1. Press it, then the key or mouse button to use.</source>
        <translation>%1。先按下此按钮，再按要使用的键或鼠标键。</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1，当前为 %2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MainWindow</name>
    <message>
        <source>Stop Spam</source>
        <translation>停止连按</translation>
    </message>
    <message>
        <source>Start Spam</source>
        <translation>开始连按</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>最小化到托盘</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MouseMoveStopField</name>
    <message>
        <source>Stop when the mouse moves:</source>
        <translation>鼠标移动时停止：</translation>
    </message>
    <message>
        <source>Stop when the mouse moves</source>
        <translation>鼠标移动时停止</translation>
    </message>
    <message>
        <source>Stops repetition once you move the mouse this far from where it was at the start, or from where Quorvik last put it. Quorvik&apos;s own moves never count.</source>
        <translation>鼠标离开连按开始时的位置、或 Quorvik 最后放置的位置达到这个距离时，停止连按。Quorvik 自己的移动不计算在内。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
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
        <translation>已停止：鼠标被移动</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ProfileCard</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Load when its game is in front</source>
        <translation>游戏切到前台时自动加载</translation>
    </message>
    <message>
        <source>Load this profile by itself when a window of its target windows comes to the front, also while repetition runs.</source>
        <translation>此配置的任一目标窗口切到前台时自动加载此配置，连按运行中也同样生效。</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>输入配置名称：</translation>
    </message>
</context>
<context>
    <name>quorvik::app::QuorvikApp</name>
    <message>
        <source>Settings Not Loaded</source>
        <translation>设置未加载</translation>
    </message>
    <message>
        <source>Quorvik could not read its settings file %1:
%2

It runs on the built-in profiles and leaves the file as it is. Saving a profile keeps the old file beside it and starts a new one.</source>
        <translation>Quorvik 无法读取设置文件 %1：
%2

程序将使用内置配置运行，不会改动该文件。保存配置时，旧文件会保留在原处，并另建一个新的设置文件。</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>设置未保存</translation>
    </message>
    <message>
        <source>Quorvik could not create its settings file:
%1</source>
        <translation>Quorvik 无法创建设置文件：
%1</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>保存配置</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>无法将配置“%1”写入设置文件：
%2</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>删除配置</translation>
    </message>
    <message>
        <source>Deleting the profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>无法将删除配置“%1”的更改写入设置文件：
%2</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, close without saving, or cancel the end of the session and keep Quorvik running?</source>
        <translation>Quorvik 无法写入设置文件：
%1

要重试、不保存直接关闭，还是取消本次注销/关机并让 Quorvik 继续运行？</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, or close without saving?</source>
        <translation>Quorvik 无法写入设置文件：
%1

要重试，还是不保存直接关闭？</translation>
    </message>
    <message>
        <source>Pick a Point</source>
        <translation>选取点位</translation>
    </message>
    <message>
        <source>Picking a point is not available on this desktop.</source>
        <translation>此桌面不支持选取点位。</translation>
    </message>
    <message>
        <source>Picking a point could not start:
%1</source>
        <translation>无法开始选取点位：
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RecordBar</name>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Records the keys and mouse buttons you press in the game as the slots, with the time between them as their delays. The toggle key or &quot;Stop Recording&quot; keeps the recording; Escape or &quot;Cancel&quot; throws it away.</source>
        <translation>把你在游戏中按下的按键和鼠标按键录制为按键位，按键之间的时间即为延迟。开关热键或“停止录制”保留录制；Esc 或“取消”放弃录制。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Brings back the slots from before the recording.</source>
        <translation>恢复录制之前的按键位。</translation>
    </message>
    <message>
        <source>Recording needs the global hotkeys, which do not work right now:
%1</source>
        <translation>录制需要全局热键，但它们现在无法使用：
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitFields</name>
    <message>
        <source>rounds</source>
        <translation>轮</translation>
    </message>
    <message>
        <source>Stop after rounds</source>
        <translation>按轮数自动停止</translation>
    </message>
    <message>
        <source>Repetition stops by itself after this many rounds of the whole cycle; 0: never.</source>
        <translation>整轮循环执行满此轮数后自动停止连按；0：不限。</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Stop after minutes</source>
        <translation>按分钟数自动停止</translation>
    </message>
    <message>
        <source>Repetition stops by itself this many minutes after its start, pauses included; 0: never.</source>
        <translation>连按开始后经过此分钟数自动停止（含暂停时间）；0：不限。</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>自动停止</translation>
    </message>
    <message>
        <source>never</source>
        <translation>不限</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitWatch</name>
    <message numerus="yes">
        <source>%n round</source>
        <translation>
            <numerusform>%n 轮</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n 轮</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n round</source>
        <translation>
            <numerusform>已在 %n 轮后停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n rounds</source>
        <translation>
            <numerusform>已在 %n 轮后停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minute</source>
        <translation>
            <numerusform>已在 %n 分钟后停止</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minutes</source>
        <translation>
            <numerusform>已在 %n 分钟后停止</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1或%2</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>剩余：%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::SettingsCard</name>
    <message>
        <source>Start with Windows</source>
        <translation>随 Windows 启动</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>(Only available in packaged exe)</source>
        <translation>（仅限打包的 exe 版本）</translation>
    </message>
    <message>
        <source>(Only available when installed)</source>
        <translation>（仅限安装版）</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Not used while humanized timing is on)</source>
        <translation>（开启拟人化计时时不使用）</translation>
    </message>
    <message>
        <source>Press length:</source>
        <translation>按下时长：</translation>
    </message>
    <message>
        <source>How long each key press and click is held down when humanized timing is off. Games that read the keyboard once a frame miss shorter presses: 33 ms is seen at 30 frames per second and above. The time is part of the delay, not added to it.</source>
        <translation>关闭拟人化计时时，每次按键和点击按住的时长。每帧读取一次键盘的游戏会漏掉更短的按键：33 ms 在 30 帧/秒及以上时可被识别。此时长包含在延迟之内，而非额外叠加。</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>提示音</translation>
    </message>
    <message>
        <source>A rising tone when repetition starts or resumes, a falling one when it stops, a soft low tone when it pauses, two short beeps when a profile hotkey switches the profile.</source>
        <translation>连按开始或恢复时播放上升音，停止时播放下降音，暂停时播放轻柔的低音，通过配置热键切换配置时播放两声短促的提示音。</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>Sound cue volume</source>
        <translation>提示音音量</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatsCard</name>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>点击</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>运行时长</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatusCard</name>
    <message>
        <source>Restart as Administrator</source>
        <translation>以管理员身份重启</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>运行中</translation>
    </message>
    <message>
        <source>Paused (game window not focused)</source>
        <translation>已暂停（游戏窗口不在前台）</translation>
    </message>
    <message>
        <source>Paused (chat mode active)</source>
        <translation>已暂停（聊天模式）</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>已暂停（%1）</translation>
    </message>
    <message>
        <source>Hotkeys unavailable: %1</source>
        <translation>热键不可用：%1</translation>
    </message>
    <message>
        <source>Hotkeys stopped working: %1</source>
        <translation>热键已失效：%1</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; loaded by its game</source>
        <translation>已随游戏加载配置“%1”</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>录制中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制中</translation>
    </message>
</context>
<context>
    <name>quorvik::app::TrayIcon</name>
    <message>
        <source>Enabled</source>
        <translation>已启用</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>已禁用</translation>
    </message>
    <message>
        <source>Toggle Spam</source>
        <translation>开始/停止连按</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>显示窗口</translation>
    </message>
    <message>
        <source>Restart as Administrator</source>
        <translation>以管理员身份重启</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制中</translation>
    </message>
</context>
</TS>
