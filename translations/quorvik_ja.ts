<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starts or stops repetition, as the toggle key does</source>
        <translation>連打を開始・停止します（切替ホットキーと同じ動作）</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>トレイに最小化</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>ウィンドウを隠します。トレイアイコンから再表示できます</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>キー %1</translation>
    </message>
    <message>
        <source>Delay after key %1 in milliseconds</source>
        <translation>キー %1 の後のディレイ（ミリ秒）</translation>
    </message>
    <message>
        <source>Empty: the profile&apos;s delay between keys</source>
        <translation>空欄：プロファイルのキー間ディレイを使用</translation>
    </message>
    <message>
        <source>Remove key %1</source>
        <translation>キー %1 を削除</translation>
    </message>
    <message>
        <source>Takes this key out of the cycle</source>
        <translation>このキーをサイクルから外します</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>キーを追加</translation>
    </message>
    <message>
        <source>Adds an empty key slot at the end of the list</source>
        <translation>リストの末尾に空のキースロットを追加します</translation>
    </message>
    <message>
        <source>Presses Space once in every cycle</source>
        <translation>サイクルごとに Space を1回押します</translation>
    </message>
    <message>
        <source>Clicks the left mouse button once in every cycle</source>
        <translation>サイクルごとに左クリックを1回行います</translation>
    </message>
    <message>
        <source>Clicks the right mouse button once in every cycle</source>
        <translation>サイクルごとに右クリックを1回行います</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Profile: loads the profile chosen</source>
        <translation>プロファイル：選択したプロファイルを読み込みます</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Saves the current settings as a profile under a name you type</source>
        <translation>現在の設定を、入力した名前でプロファイルとして保存します</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>プロファイルを削除</translation>
    </message>
    <message>
        <source>Deletes the profile shown</source>
        <translation>表示中のプロファイルを削除します</translation>
    </message>
    <message>
        <source>Target windows</source>
        <translation>対象ウィンドウ</translation>
    </message>
    <message>
        <source>Parts of window titles, separated by commas; repetition runs only while such a window is in front</source>
        <translation>ウィンドウタイトルの一部（カンマ区切り）。該当するウィンドウが最前面にあるときだけ連打します</translation>
    </message>
    <message>
        <source>Pauses repetition while no target window is in front</source>
        <translation>対象ウィンドウが最前面にないときは連打を一時停止します</translation>
    </message>
    <message>
        <source>Varies delays and press lengths at random, as a person would</source>
        <translation>人が押すように、ディレイと押下時間をランダムに変化させます</translation>
    </message>
    <message>
        <source>Starts Quorvik when you log in</source>
        <translation>ログイン時に Quorvik を起動します</translation>
    </message>
    <message>
        <source>Press length</source>
        <translation>押下時間</translation>
    </message>
    <message>
        <source>Whether repetition runs, is paused and why, or is stopped</source>
        <translation>連打の状態（実行中、一時停止中とその理由、停止中）</translation>
    </message>
    <message>
        <source>Saves the settings and starts Quorvik again with administrator rights, so that a game run as administrator gets its input</source>
        <translation>設定を保存し、Quorvik を管理者権限で再起動します。管理者として実行中のゲームにも入力が届くようになります</translation>
    </message>
    <message>
        <source>Loads this profile by itself when one of its target windows comes to the front</source>
        <translation>対象ウィンドウのいずれかが最前面になると、このプロファイルを自動で読み込みます</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Keys to Spam</source>
        <translation>連打キー</translation>
    </message>
    <message>
        <source>Focus &amp; Timing</source>
        <translation>フォーカスとタイミング</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>アプリ設定</translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation>セッション統計</translation>
    </message>
    <message>
        <source>Toggle Hotkey</source>
        <translation>切替ホットキー</translation>
    </message>
    <message>
        <source>Hold-to-Spam Key</source>
        <translation>長押し連打キー</translation>
    </message>
    <message>
        <source>Focus Hold Key</source>
        <translation>単体長押し連打キー</translation>
    </message>
    <message>
        <source>Chat Key</source>
        <translation>チャットキー</translation>
    </message>
</context>
<context>
    <name>CoreTexts</name>
    <message>
        <source>Sending input failed: %1</source>
        <translation>入力の送信に失敗しました：%1</translation>
    </message>
    <message>
        <source>Repetition could not start: %1</source>
        <translation>連打を開始できませんでした：%1</translation>
    </message>
    <message>
        <source>Repetition stopped after an error: %1</source>
        <translation>エラーのため連打を停止しました：%1</translation>
    </message>
    <message>
        <source>The pause check failed, so repetition does not pause: %1</source>
        <translation>一時停止の判定に失敗したため、連打は一時停止しません：%1</translation>
    </message>
    <message>
        <source>Restart as administrator failed: %1</source>
        <translation>管理者として再起動できませんでした：%1</translation>
    </message>
    <message>
        <source>Restart as administrator was refused: Quorvik runs on as before</source>
        <translation>管理者としての再起動が拒否されました：Quorvik はこのまま動作を続けます</translation>
    </message>
    <message>
        <source>Game runs as administrator and ignores Quorvik: run Quorvik as administrator</source>
        <translation>ゲームが管理者として実行されているため、Quorvik の入力が届きません：Quorvik を管理者として実行してください</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>保存せずに閉じる</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>設定を保存できませんでした</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Hold Key:</source>
        <translation>長押しキー：</translation>
    </message>
    <message>
        <source>Set right-click hold key</source>
        <translation>右クリック長押し連打キーを設定</translation>
    </message>
    <message>
        <source>Right-click hold</source>
        <translation>右クリック長押し連打</translation>
    </message>
    <message>
        <source>While this key or button is held, right clicks repeat</source>
        <translation>このキーまたはボタンを押している間、右クリックを連打します</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>ホットキー：</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Set profile hotkey</source>
        <translation>プロファイルのホットキーを設定</translation>
    </message>
    <message>
        <source>Clear profile hotkey</source>
        <translation>プロファイルのホットキーをクリア</translation>
    </message>
    <message>
        <source>Loads the chosen profile from anywhere</source>
        <translation>どのウィンドウからでも選択したプロファイルを読み込みます</translation>
    </message>
    <message>
        <source>the toggle key</source>
        <translation>切替ホットキー</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>キーを変更</translation>
    </message>
    <message>
        <source>Change toggle key</source>
        <translation>切替ホットキーを変更</translation>
    </message>
    <message>
        <source>Starts and stops repetition from anywhere</source>
        <translation>どのウィンドウからでも連打を開始・停止します</translation>
    </message>
    <message>
        <source>the hold key</source>
        <translation>長押し連打キー</translation>
    </message>
    <message>
        <source>Hold key to spam, release to stop</source>
        <translation>押している間は連打、離すと停止</translation>
    </message>
    <message>
        <source>Set Key</source>
        <translation>キーを設定</translation>
    </message>
    <message>
        <source>Set hold key</source>
        <translation>長押し連打キーを設定</translation>
    </message>
    <message>
        <source>Hold key</source>
        <translation>長押し連打キー</translation>
    </message>
    <message>
        <source>While this key or button is held, the whole cycle repeats</source>
        <translation>このキーまたはボタンを押している間、サイクル全体を繰り返します</translation>
    </message>
    <message>
        <source>the focus hold key</source>
        <translation>単体長押し連打キー</translation>
    </message>
    <message>
        <source>Hold to spam ONLY this key/button itself</source>
        <translation>押している間、このキー/ボタン自体だけを連打</translation>
    </message>
    <message>
        <source>Set focus hold key</source>
        <translation>単体長押し連打キーを設定</translation>
    </message>
    <message>
        <source>Focus hold key</source>
        <translation>単体長押し連打キー</translation>
    </message>
    <message>
        <source>While this key or button is held, only it repeats</source>
        <translation>このキーまたはボタンを押している間、それ自体だけを連打します</translation>
    </message>
    <message>
        <source>the right-click hold key</source>
        <translation>右クリック長押し連打キー</translation>
    </message>
    <message>
        <source>the chat key</source>
        <translation>チャットキー</translation>
    </message>
    <message>
        <source>Pause while the game&apos;s chat is open (Escape closes it too)</source>
        <translation>ゲームのチャット入力中は一時停止（Escape でも閉じます）</translation>
    </message>
    <message>
        <source>Set chat key</source>
        <translation>チャットキーを設定</translation>
    </message>
    <message>
        <source>Chat key</source>
        <translation>チャットキー</translation>
    </message>
    <message>
        <source>While repetition runs with the game in front, this key pauses it until it is pressed again or Escape is pressed</source>
        <translation>ゲームが最前面で連打中にこのキーを押すと一時停止し、もう一度押すか Escape を押すと再開します</translation>
    </message>
    <message>
        <source>the hotkey of profile &quot;%1&quot;</source>
        <translation>プロファイル「%1」のホットキー</translation>
    </message>
    <message>
        <source>%1 is already %2</source>
        <translation>%1 はすでに%2に使われています</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>Press key/btn...</source>
        <translation>キー/ボタンを押す...</translation>
    </message>
    <message>
        <source>Press...</source>
        <translation>押してください...</translation>
    </message>
    <message>
        <source>%1 cannot be kept as a profile hotkey</source>
        <translation>%1 はプロファイルのホットキーに設定できません</translation>
    </message>
    <message>
        <source>Press a key or mouse button</source>
        <translation>キーまたはマウスボタンを押してください</translation>
    </message>
    <message>
        <source>%1 cannot be kept: choose another key</source>
        <translation>%1 は保存できません。別のキーを選んでください</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ActionsCard</name>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Delay (ms)</source>
        <translation>ディレイ（ms）</translation>
    </message>
    <message>
        <source>+ Add Key</source>
        <translation>+ キーを追加</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>スペースキー</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <source>key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>ポイント</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Press a key or mouse button to put it in this slot</source>
        <translation>このスロットに入れるキーまたはマウスボタンを押してください</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Where this slot clicks: pick a point in the game window with a left click (Esc cancels)</source>
        <translation>このスロットのクリック位置：ゲームウィンドウ内を左クリックしてポイントを選択（Esc でキャンセル）</translation>
    </message>
    <message>
        <source>%1 %, %2 %</source>
        <translation>%1 %、%2 %</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>Click…</source>
        <translation>クリック…</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Click point of key %1: %2</source>
        <translation>キー %1 のクリック位置：%2</translation>
    </message>
    <message>
        <source>Pick click point for key %1</source>
        <translation>キー %1 のクリック位置を選択</translation>
    </message>
    <message>
        <source>Set key %1 by pressing it</source>
        <translation>キー %1 を押して設定</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>選び直す</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>ポイントを削除</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>キーを押してください…</translation>
    </message>
</context>
<context>
    <name>quorvik::app::BindingCapture</name>
    <message>
        <source>Profile Hotkey</source>
        <translation>プロファイルのホットキー</translation>
    </message>
    <message>
        <source>The hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>プロファイル「%1」のホットキーを設定ファイルに書き込めませんでした：
%2</translation>
    </message>
    <message>
        <source>Clearing the hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>プロファイル「%1」のホットキーのクリアを設定ファイルに書き込めませんでした：
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::FocusSettingsCard</name>
    <message>
        <source>Target windows (comma-separated):</source>
        <translation>対象ウィンドウ（カンマ区切り）：</translation>
    </message>
    <message>
        <source>Pause when game window unfocused</source>
        <translation>ゲームウィンドウが非アクティブのとき一時停止</translation>
    </message>
    <message>
        <source>Humanize timing (natural key delays)</source>
        <translation>人間らしいタイミング（自然なキーディレイ）</translation>
    </message>
</context>
<context>
    <name>quorvik::app::GameProfileFollower</name>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Whether the profile &quot;%1&quot; loads with its game could not be written to the settings file:
%2</source>
        <translation>プロファイル「%1」をゲームに合わせて自動で読み込むかどうかを設定ファイルに書き込めませんでした：
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::KeyCaptureField</name>
    <message>
        <source>%1. Press it, then the key or mouse button to use.</source>
        <translation>%1。このボタンを押してから、使用するキーまたはマウスボタンを押してください。</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1、現在：%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MainWindow</name>
    <message>
        <source>Stop Spam</source>
        <translation>連打停止</translation>
    </message>
    <message>
        <source>Start Spam</source>
        <translation>連打開始</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>トレイに最小化</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MouseMoveStopField</name>
    <message>
        <source>Stop when the mouse moves:</source>
        <translation>マウスが動いたら停止：</translation>
    </message>
    <message>
        <source>Stop when the mouse moves</source>
        <translation>マウスが動いたら停止</translation>
    </message>
    <message>
        <source>Stops repetition once you move the mouse this far from where it was at the start, or from where Quorvik last put it. Quorvik&apos;s own moves never count.</source>
        <translation>開始時の位置、または Quorvik が最後に置いた位置からマウスがこの距離以上動くと連打を停止します。Quorvik 自身の移動は数えません。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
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
        <translation>停止：マウスが動きました</translation>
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
        <translation>削除</translation>
    </message>
    <message>
        <source>Load when its game is in front</source>
        <translation>ゲームが最前面になったら自動で読み込む</translation>
    </message>
    <message>
        <source>Load this profile by itself when a window of its target windows comes to the front, also while repetition runs.</source>
        <translation>対象ウィンドウのいずれかが最前面になると、このプロファイルを自動で読み込みます（連打中も有効）。</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>プロファイル名を入力：</translation>
    </message>
</context>
<context>
    <name>quorvik::app::QuorvikApp</name>
    <message>
        <source>Settings Not Loaded</source>
        <translation>設定を読み込めませんでした</translation>
    </message>
    <message>
        <source>Quorvik could not read its settings file %1:
%2

It runs on the built-in profiles and leaves the file as it is. Saving a profile keeps the old file beside it and starts a new one.</source>
        <translation>Quorvik は設定ファイル %1 を読み込めませんでした：
%2

内蔵のプロファイルで動作し、ファイルには手を加えません。プロファイルを保存すると、古いファイルを同じ場所に残したまま新しいファイルを作成します。</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>設定を保存できませんでした</translation>
    </message>
    <message>
        <source>Quorvik could not create its settings file:
%1</source>
        <translation>Quorvik は設定ファイルを作成できませんでした：
%1</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>プロファイル「%1」を設定ファイルに書き込めませんでした：
%2</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>プロファイルを削除</translation>
    </message>
    <message>
        <source>Deleting the profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>プロファイル「%1」の削除を設定ファイルに書き込めませんでした：
%2</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, close without saving, or cancel the end of the session and keep Quorvik running?</source>
        <translation>Quorvik は設定ファイルに書き込めませんでした：
%1

再試行しますか？ 保存せずに閉じますか？ それともサインアウト/シャットダウンを取り消して Quorvik の実行を続けますか？</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, or close without saving?</source>
        <translation>Quorvik は設定ファイルに書き込めませんでした：
%1

再試行しますか？ それとも保存せずに閉じますか？</translation>
    </message>
    <message>
        <source>Pick a Point</source>
        <translation>ポイントを選択</translation>
    </message>
    <message>
        <source>Picking a point is not available on this desktop.</source>
        <translation>このデスクトップではポイントを選択できません。</translation>
    </message>
    <message>
        <source>Picking a point could not start:
%1</source>
        <translation>ポイントの選択を開始できませんでした：
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RecordBar</name>
    <message>
        <source>Stop Recording</source>
        <translation>記録を停止</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Records the keys and mouse buttons you press in the game as the slots, with the time between them as their delays. The toggle key or &quot;Stop Recording&quot; keeps the recording; Escape or &quot;Cancel&quot; throws it away.</source>
        <translation>ゲーム中に押したキーとマウスボタンをスロットとして記録し、押した間隔をディレイにします。切替ホットキーか「記録を停止」で記録を残し、Esc か「キャンセル」で破棄します。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Brings back the slots from before the recording.</source>
        <translation>記録する前のスロットに戻します。</translation>
    </message>
    <message>
        <source>Recording needs the global hotkeys, which do not work right now:
%1</source>
        <translation>記録にはグローバルホットキーが必要ですが、現在使用できません：
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitFields</name>
    <message>
        <source>rounds</source>
        <translation>周</translation>
    </message>
    <message>
        <source>Stop after rounds</source>
        <translation>周回数で自動停止</translation>
    </message>
    <message>
        <source>Repetition stops by itself after this many rounds of the whole cycle; 0: never.</source>
        <translation>サイクル全体をこの周回数だけ繰り返すと、連打を自動で停止します。0：無制限。</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Stop after minutes</source>
        <translation>経過時間（分）で自動停止</translation>
    </message>
    <message>
        <source>Repetition stops by itself this many minutes after its start, pauses included; 0: never.</source>
        <translation>連打の開始からこの分数が経過すると自動で停止します（一時停止中も含む）。0：無制限。</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>自動停止</translation>
    </message>
    <message>
        <source>never</source>
        <translation>無制限</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitWatch</name>
    <message numerus="yes">
        <source>%n round</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n 周</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n round</source>
        <translation>
            <numerusform>%n 周で停止しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n rounds</source>
        <translation>
            <numerusform>%n 周で停止しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minute</source>
        <translation>
            <numerusform>%n 分で停止しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minutes</source>
        <translation>
            <numerusform>%n 分で停止しました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 または %2</translation>
    </message>
    <message>
        <source>Remaining: %1</source>
        <translation>残り：%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::SettingsCard</name>
    <message>
        <source>Start with Windows</source>
        <translation>Windows の起動時に開始</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>(Only available in packaged exe)</source>
        <translation>（パッケージ版 exe でのみ利用可能）</translation>
    </message>
    <message>
        <source>(Only available when installed)</source>
        <translation>（インストール版でのみ利用可能）</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Not used while humanized timing is on)</source>
        <translation>（人間らしいタイミングが有効な間は使用されません）</translation>
    </message>
    <message>
        <source>Press length:</source>
        <translation>押下時間：</translation>
    </message>
    <message>
        <source>How long each key press and click is held down when humanized timing is off. Games that read the keyboard once a frame miss shorter presses: 33 ms is seen at 30 frames per second and above. The time is part of the delay, not added to it.</source>
        <translation>人間らしいタイミングがオフのとき、各キー入力とクリックを押し続ける時間です。キーボードを1フレームに1回しか読み取らないゲームでは、これより短い入力を取りこぼします：33 ms なら 30 fps 以上で認識されます。この時間はディレイに含まれ、上乗せはされません。</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>効果音</translation>
    </message>
    <message>
        <source>A rising tone when repetition starts or resumes, a falling one when it stops, a soft low tone when it pauses, two short beeps when a profile hotkey switches the profile.</source>
        <translation>連打の開始・再開時は上がる音、停止時は下がる音、一時停止時は柔らかい低音、プロファイルのホットキーでプロファイルを切り替えたときは短いビープ音が2回鳴ります。</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>音量：</translation>
    </message>
    <message>
        <source>Sound cue volume</source>
        <translation>効果音の音量</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システムに従う</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatsCard</name>
    <message>
        <source>Keys</source>
        <translation>キー</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>稼働時間</translation>
    </message>
</context>
<context>
    <name>quorvik::app::StatusCard</name>
    <message>
        <source>Restart as Administrator</source>
        <translation>管理者として再起動</translation>
    </message>
    <message>
        <source>ENABLED</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止中</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>実行中</translation>
    </message>
    <message>
        <source>Paused (game window not focused)</source>
        <translation>一時停止中（ゲームウィンドウが非アクティブ）</translation>
    </message>
    <message>
        <source>Paused (chat mode active)</source>
        <translation>一時停止中（チャットモード）</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>一時停止中（%1）</translation>
    </message>
    <message>
        <source>Hotkeys unavailable: %1</source>
        <translation>ホットキーを使用できません：%1</translation>
    </message>
    <message>
        <source>Hotkeys stopped working: %1</source>
        <translation>ホットキーが動作しなくなりました：%1</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; loaded by its game</source>
        <translation>ゲームに合わせてプロファイル「%1」を読み込みました</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
</context>
<context>
    <name>quorvik::app::TrayIcon</name>
    <message>
        <source>Enabled</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>Toggle Spam</source>
        <translation>連打の開始/停止</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>ウィンドウを表示</translation>
    </message>
    <message>
        <source>Restart as Administrator</source>
        <translation>管理者として再起動</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
</context>
</TS>
