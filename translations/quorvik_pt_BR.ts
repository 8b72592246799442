<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AccessibleTexts</name>
    <message>
        <source>Starts or stops repetition, as the toggle key does</source>
        <translation>Inicia ou para a repetição, como o atalho de ativação</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>Hides the window; the tray icon brings it back</source>
        <translation>Oculta a janela; o ícone da bandeja a traz de volta</translation>
    </message>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
    </message>
    <message>
        <source>Delay after key %1 in milliseconds</source>
        <translation>Atraso após a tecla %1 em milissegundos</translation>
    </message>
    <message>
        <source>Empty: the profile&apos;s delay between keys</source>
        <translation>Vazio: o atraso entre teclas do perfil</translation>
    </message>
    <message>
        <source>Remove key %1</source>
        <translation>Remover tecla %1</translation>
    </message>
    <message>
        <source>Takes this key out of the cycle</source>
        <translation>Tira esta tecla do ciclo</translation>
    </message>
    <message>
        <source>Add Key</source>
        <translation>Adicionar tecla</translation>
    </message>
    <message>
        <source>Adds an empty key slot at the end of the list</source>
        <translation>Adiciona um slot de tecla vazio no fim da lista</translation>
    </message>
    <message>
        <source>Presses Space once in every cycle</source>
        <translation>Aperta Space uma vez a cada ciclo</translation>
    </message>
    <message>
        <source>Clicks the left mouse button once in every cycle</source>
        <translation>Clica com o botão esquerdo do mouse uma vez a cada ciclo</translation>
    </message>
    <message>
        <source>Clicks the right mouse button once in every cycle</source>
        <translation>Clica com o botão direito do mouse uma vez a cada ciclo</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Profile: loads the profile chosen</source>
        <translation>Perfil: carrega o perfil escolhido</translation>
    </message>
    <message>
        <source>Save profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Saves the current settings as a profile under a name you type</source>
        <translation>Salva as configurações atuais como um perfil com o nome que você digitar</translation>
    </message>
    <message>
        <source>Delete profile</source>
        <translation>Excluir perfil</translation>
    </message>
    <message>
        <source>Deletes the profile shown</source>
        <translation>Exclui o perfil mostrado</translation>
    </message>
    <message>
        <source>Target windows</source>
        <translation>Janelas-alvo</translation>
    </message>
    <message>
        <source>Parts of window titles, separated by commas; repetition runs only while such a window is in front</source>
        <translation>Partes de títulos de janela, separadas por vírgulas; a repetição só roda enquanto uma dessas janelas estiver em primeiro plano</translation>
    </message>
    <message>
        <source>Pauses repetition while no target window is in front</source>
        <translation>Pausa a repetição enquanto nenhuma janela-alvo estiver em primeiro plano</translation>
    </message>
    <message>
        <source>Varies delays and press lengths at random, as a person would</source>
        <translation>Varia os atrasos e o tempo pressionado aleatoriamente, como uma pessoa faria</translation>
    </message>
    <message>
        <source>Starts Quorvik when you log in</source>
        <translation>Inicia o Quorvik quando você faz login</translation>
    </message>
    <message>
        <source>Press length</source>
        <translation>Tempo pressionado</translation>
    </message>
    <message>
        <source>Whether repetition runs, is paused and why, or is stopped</source>
        <translation>Se a repetição está rodando, pausada (e por quê) ou parada</translation>
    </message>
    <message>
        <source>Saves the settings and starts Quorvik again with administrator rights, so that a game run as administrator gets its input</source>
        <translation>Salva as configurações e reinicia o Quorvik como administrador, para que um jogo rodando como administrador receba o input</translation>
    </message>
    <message>
        <source>Loads this profile by itself when one of its target windows comes to the front</source>
        <translation>Carrega este perfil sozinho quando uma das janelas-alvo dele vem para o primeiro plano</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Keys to Spam</source>
        <translation>Teclas para spammar</translation>
    </message>
    <message>
        <source>Focus &amp; Timing</source>
        <translation>Foco &amp; tempo</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfis</translation>
    </message>
    <message>
        <source>Application Settings</source>
        <translation>Configurações do app</translation>
    </message>
    <message>
        <source>Session Statistics</source>
        <translation>Estatísticas da sessão</translation>
    </message>
    <message>
        <source>Toggle Hotkey</source>
        <translation>Atalho de ativação</translation>
    </message>
    <message>
        <source>Hold-to-Spam Key</source>
        <translation>Segurar para spammar</translation>
    </message>
    <message>
        <source>Focus Hold Key</source>
        <translation>Tecla de segurar única</translation>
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
        <translation>Falha ao enviar input: %1</translation>
    </message>
    <message>
        <source>Repetition could not start: %1</source>
        <translation>Não foi possível iniciar a repetição: %1</translation>
    </message>
    <message>
        <source>Repetition stopped after an error: %1</source>
        <translation>A repetição parou após um erro: %1</translation>
    </message>
    <message>
        <source>The pause check failed, so repetition does not pause: %1</source>
        <translation>A verificação de pausa falhou, então a repetição não pausa: %1</translation>
    </message>
    <message>
        <source>Restart as administrator failed: %1</source>
        <translation>Falha ao reiniciar como administrador: %1</translation>
    </message>
    <message>
        <source>Restart as administrator was refused: Quorvik runs on as before</source>
        <translation>Reinício como administrador recusado: o Quorvik continua como antes</translation>
    </message>
    <message>
        <source>Game runs as administrator and ignores Quorvik: run Quorvik as administrator</source>
        <translation>O jogo roda como administrador e ignora o Quorvik: rode o Quorvik como administrador</translation>
    </message>
</context>
<context>
    <name>DialogPresenter</name>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Close Without Saving</source>
        <translation>Fechar sem salvar</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Configurações não salvas</translation>
    </message>
</context>
<context>
    <name>KeyBindings</name>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Hold Key:</source>
        <translation>Tecla de segurar:</translation>
    </message>
    <message>
        <source>Set right-click hold key</source>
        <translation>Definir tecla de segurar clique direito</translation>
    </message>
    <message>
        <source>Right-click hold</source>
        <translation>Segurar clique direito</translation>
    </message>
    <message>
        <source>While this key or button is held, right clicks repeat</source>
        <translation>Enquanto você segura esta tecla ou botão, o clique direito se repete</translation>
    </message>
    <message>
        <source>Hotkey:</source>
        <translation>Atalho:</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Set profile hotkey</source>
        <translation>Definir atalho do perfil</translation>
    </message>
    <message>
        <source>Clear profile hotkey</source>
        <translation>Limpar atalho do perfil</translation>
    </message>
    <message>
        <source>Loads the chosen profile from anywhere</source>
        <translation>Carrega o perfil escolhido de qualquer lugar</translation>
    </message>
    <message>
        <source>the toggle key</source>
        <translation>o atalho de ativação</translation>
    </message>
    <message>
        <source>Change Key</source>
        <translation>Trocar tecla</translation>
    </message>
    <message>
        <source>Change toggle key</source>
        <translation>Trocar atalho de ativação</translation>
    </message>
    <message>
        <source>Starts and stops repetition from anywhere</source>
        <translation>Inicia e para a repetição de qualquer lugar</translation>
    </message>
    <message>
        <source>the hold key</source>
        <translation>a tecla de segurar</translation>
    </message>
    <message>
        <source>Hold key to spam, release to stop</source>
        <translation>Segure a tecla para spammar, solte para parar</translation>
    </message>
    <message>
        <source>Set Key</source>
        <translation>Definir tecla</translation>
    </message>
    <message>
        <source>Set hold key</source>
        <translation>Definir tecla de segurar</translation>
    </message>
    <message>
        <source>Hold key</source>
        <translation>Tecla de segurar</translation>
    </message>
    <message>
        <source>While this key or button is held, the whole cycle repeats</source>
        <translation>Enquanto você segura esta tecla ou botão, o ciclo inteiro se repete</translation>
    </message>
    <message>
        <source>the focus hold key</source>
        <translation>a tecla de segurar única</translation>
    </message>
    <message>
        <source>Hold to spam ONLY this key/button itself</source>
        <translation>Segure para spammar SÓ esta tecla/botão</translation>
    </message>
    <message>
        <source>Set focus hold key</source>
        <translation>Definir tecla de segurar única</translation>
    </message>
    <message>
        <source>Focus hold key</source>
        <translation>Tecla de segurar única</translation>
    </message>
    <message>
        <source>While this key or button is held, only it repeats</source>
        <translation>Enquanto você segura esta tecla ou botão, só ela se repete</translation>
    </message>
    <message>
        <source>the right-click hold key</source>
        <translation>a tecla de segurar clique direito</translation>
    </message>
    <message>
        <source>the chat key</source>
        <translation>a tecla de chat</translation>
    </message>
    <message>
        <source>Pause while the game&apos;s chat is open (Escape closes it too)</source>
        <translation>Pausar com o chat do jogo aberto (Escape também o fecha)</translation>
    </message>
    <message>
        <source>Set chat key</source>
        <translation>Definir tecla de chat</translation>
    </message>
    <message>
        <source>Chat key</source>
        <translation>Tecla de chat</translation>
    </message>
    <message>
        <source>While repetition runs with the game in front, this key pauses it until it is pressed again or Escape is pressed</source>
        <translation>Com a repetição rodando e o jogo em primeiro plano, esta tecla pausa a repetição até você apertá-la de novo ou apertar Escape</translation>
    </message>
    <message>
        <source>the hotkey of profile &quot;%1&quot;</source>
        <translation>o atalho do perfil &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 is already %2</source>
        <translation>%1 já é %2</translation>
    </message>
    <message>
        <source>Not Set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Press key/btn...</source>
        <translation>Aperte tecla/botão...</translation>
    </message>
    <message>
        <source>Press...</source>
        <translation>Aperte...</translation>
    </message>
    <message>
        <source>%1 cannot be kept as a profile hotkey</source>
        <translation>%1 não pode ser usado como atalho de perfil</translation>
    </message>
    <message>
        <source>Press a key or mouse button</source>
        <translation>Aperte uma tecla ou botão do mouse</translation>
    </message>
    <message>
        <source>%1 cannot be kept: choose another key</source>
        <translation>%1 não pode ser salva: escolha outra tecla</translation>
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
        <translation>Atraso (ms)</translation>
    </message>
    <message>
        <source>+ Add Key</source>
        <translation>+ Adicionar tecla</translation>
    </message>
    <message>
        <source>Spacebar</source>
        <translation>Barra de espaço</translation>
    </message>
    <message>
        <source>Left Mouse Click</source>
        <translation>Clique esquerdo</translation>
    </message>
    <message>
        <source>Right Mouse Click</source>
        <translation>Clique direito</translation>
    </message>
    <message>
        <source>key</source>
        <translation>tecla</translation>
    </message>
    <message>
        <source>default</source>
        <translation>padrão</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Press a key or mouse button to put it in this slot</source>
        <translation>Pressione uma tecla ou botão do mouse para colocá-lo neste slot</translation>
    </message>
    <message>
        <source>Pick</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Where this slot clicks: pick a point in the game window with a left click (Esc cancels)</source>
        <translation>Onde este slot clica: escolha um ponto na janela do jogo com um clique esquerdo (Esc cancela)</translation>
    </message>
    <message>
        <source>%1 %, %2 %</source>
        <translation>%1 %, %2 %</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>Click…</source>
        <translation>Clique…</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>Click point of key %1: %2</source>
        <translation>Ponto de clique da tecla %1: %2</translation>
    </message>
    <message>
        <source>Pick click point for key %1</source>
        <translation>Escolher ponto de clique da tecla %1</translation>
    </message>
    <message>
        <source>Set key %1 by pressing it</source>
        <translation>Definir a tecla %1 pressionando-a</translation>
    </message>
    <message>
        <source>Pick Again</source>
        <translation>Escolher de novo</translation>
    </message>
    <message>
        <source>Remove Point</source>
        <translation>Remover ponto</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Pressione uma tecla…</translation>
    </message>
</context>
<context>
    <name>quorvik::app::BindingCapture</name>
    <message>
        <source>Profile Hotkey</source>
        <translation>Atalho de perfil</translation>
    </message>
    <message>
        <source>The hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Não foi possível salvar o atalho do perfil &quot;%1&quot; no arquivo de configurações:
%2</translation>
    </message>
    <message>
        <source>Clearing the hotkey of profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Não foi possível salvar no arquivo de configurações a remoção do atalho do perfil &quot;%1&quot;:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::FocusSettingsCard</name>
    <message>
        <source>Target windows (comma-separated):</source>
        <translation>Janelas-alvo (separadas por vírgula):</translation>
    </message>
    <message>
        <source>Pause when game window unfocused</source>
        <translation>Pausar quando o jogo perder o foco</translation>
    </message>
    <message>
        <source>Humanize timing (natural key delays)</source>
        <translation>Humanizar tempos (atrasos naturais)</translation>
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
        <translation>Não foi possível salvar no arquivo de configurações se o perfil &quot;%1&quot; carrega com o jogo dele:
%2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::KeyCaptureField</name>
    <message>
        <source>%1. Press it, then the key or mouse button to use.</source>
        <translation>%1. Aperte-o e depois a tecla ou o botão do mouse que quer usar.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>não definido</translation>
    </message>
    <message>
        <source>%1, now %2</source>
        <translation>%1, agora %2</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MainWindow</name>
    <message>
        <source>Stop Spam</source>
        <translation>Parar spam</translation>
    </message>
    <message>
        <source>Start Spam</source>
        <translation>Iniciar spam</translation>
    </message>
    <message>
        <source>Minimize to Tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
</context>
<context>
    <name>quorvik::app::MouseMoveStopField</name>
    <message>
        <source>Stop when the mouse moves:</source>
        <translation>Parar ao mover o mouse:</translation>
    </message>
    <message>
        <source>Stop when the mouse moves</source>
        <translation>Parar ao mover o mouse</translation>
    </message>
    <message>
        <source>Stops repetition once you move the mouse this far from where it was at the start, or from where Quorvik last put it. Quorvik&apos;s own moves never count.</source>
        <translation>Para a repetição assim que você move o mouse essa distância de onde ele estava no início, ou de onde o Quorvik o colocou por último. Os movimentos do próprio Quorvik nunca contam.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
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
        <translation>Parado: você moveu o mouse</translation>
    </message>
</context>
<context>
    <name>quorvik::app::ProfileCard</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Load when its game is in front</source>
        <translation>Carregar com o jogo em primeiro plano</translation>
    </message>
    <message>
        <source>Load this profile by itself when a window of its target windows comes to the front, also while repetition runs.</source>
        <translation>Carrega este perfil sozinho quando uma das janelas-alvo dele vem para o primeiro plano, mesmo com a repetição rodando.</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Nome do perfil:</translation>
    </message>
</context>
<context>
    <name>quorvik::app::QuorvikApp</name>
    <message>
        <source>Settings Not Loaded</source>
        <translation>Configurações não carregadas</translation>
    </message>
    <message>
        <source>Quorvik could not read its settings file %1:
%2

It runs on the built-in profiles and leaves the file as it is. Saving a profile keeps the old file beside it and starts a new one.</source>
        <translation>O Quorvik não conseguiu ler o arquivo de configurações %1:
%2

Ele roda com os perfis embutidos e deixa o arquivo como está. Ao salvar um perfil, o arquivo antigo é mantido ao lado e um novo é criado.</translation>
    </message>
    <message>
        <source>Settings Not Saved</source>
        <translation>Configurações não salvas</translation>
    </message>
    <message>
        <source>Quorvik could not create its settings file:
%1</source>
        <translation>O Quorvik não conseguiu criar o arquivo de configurações:
%1</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salvar perfil</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Não foi possível salvar o perfil &quot;%1&quot; no arquivo de configurações:
%2</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Excluir perfil</translation>
    </message>
    <message>
        <source>Deleting the profile &quot;%1&quot; could not be written to the settings file:
%2</source>
        <translation>Não foi possível salvar no arquivo de configurações a exclusão do perfil &quot;%1&quot;:
%2</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, close without saving, or cancel the end of the session and keep Quorvik running?</source>
        <translation>O Quorvik não conseguiu gravar o arquivo de configurações:
%1

Tentar de novo, fechar sem salvar ou cancelar o fim da sessão e manter o Quorvik rodando?</translation>
    </message>
    <message>
        <source>Quorvik could not write its settings file:
%1

Retry, or close without saving?</source>
        <translation>O Quorvik não conseguiu gravar o arquivo de configurações:
%1

Tentar de novo ou fechar sem salvar?</translation>
    </message>
    <message>
        <source>Pick a Point</source>
        <translation>Escolher um ponto</translation>
    </message>
    <message>
        <source>Picking a point is not available on this desktop.</source>
        <translation>Escolher um ponto não está disponível nesta área de trabalho.</translation>
    </message>
    <message>
        <source>Picking a point could not start:
%1</source>
        <translation>Não foi possível começar a escolher um ponto:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RecordBar</name>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Records the keys and mouse buttons you press in the game as the slots, with the time between them as their delays. The toggle key or &quot;Stop Recording&quot; keeps the recording; Escape or &quot;Cancel&quot; throws it away.</source>
        <translation>Grava como slots as teclas e botões do mouse que você aperta no jogo, com o tempo entre eles como atraso. O atalho de ativação ou &quot;Parar gravação&quot; mantém a gravação; Esc ou &quot;Cancelar&quot; descarta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Brings back the slots from before the recording.</source>
        <translation>Traz de volta os slots de antes da gravação.</translation>
    </message>
    <message>
        <source>Recording needs the global hotkeys, which do not work right now:
%1</source>
        <translation>A gravação precisa dos atalhos globais, que não estão funcionando agora:
%1</translation>
    </message>
</context>
<context>
    <name>quorvik::app::RunLimitFields</name>
    <message>
        <source>rounds</source>
        <translation>rodadas</translation>
    </message>
    <message>
        <source>Stop after rounds</source>
        <translation>Rodadas até parar</translation>
    </message>
    <message>
        <source>Repetition stops by itself after this many rounds of the whole cycle; 0: never.</source>
        <translation>A repetição para sozinha após este número de rodadas do ciclo inteiro; 0: nunca.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Stop after minutes</source>
        <translation>Minutos até parar</translation>
    </message>
    <message>
        <source>Repetition stops by itself this many minutes after its start, pauses included; 0: never.</source>
        <translation>A repetição para sozinha após estes minutos desde o início, pausas incluídas; 0: nunca.</translation>
    </message>
    <message>
        <source>Stop after</source>
        <translation>Parar após</translation>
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
            <numerusform>%n rodada</numerusform>
            <numerusform>%n rodadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rounds</source>
        <translation>
            <numerusform>%n rodada</numerusform>
            <numerusform>%n rodadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n round</source>
        <translation>
            <numerusform>Parado após %n rodada</numerusform>
            <numerusform>Parado após %n rodadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n rounds</source>
        <translation>
            <numerusform>Parado após %n rodada</numerusform>
            <numerusform>Parado após %n rodadas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minute</source>
        <translation>
            <numerusform>Parado após %n minuto</numerusform>
            <numerusform>Parado após %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped after %n minutes</source>
        <translation>
            <numerusform>Parado após %n minuto</numerusform>
            <numerusform>Parado após %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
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
        <translation>Iniciar com o Windows</translation>
    </message>
    <message>
        <source>Start at login</source>
        <translation>Iniciar ao fazer login</translation>
    </message>
    <message>
        <source>(Only available in packaged exe)</source>
        <translation>(Só no .exe empacotado)</translation>
    </message>
    <message>
        <source>(Only available when installed)</source>
        <translation>(Só quando instalado)</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>(Not used while humanized timing is on)</source>
        <translation>(Sem efeito com tempos humanizados)</translation>
    </message>
    <message>
        <source>Press length:</source>
        <translation>Tempo pressionado:</translation>
    </message>
    <message>
        <source>How long each key press and click is held down when humanized timing is off. Games that read the keyboard once a frame miss shorter presses: 33 ms is seen at 30 frames per second and above. The time is part of the delay, not added to it.</source>
        <translation>Quanto tempo cada tecla e clique fica pressionado quando os tempos humanizados estão desligados. Jogos que leem o teclado uma vez por quadro perdem toques mais curtos: 33 ms é detectado a partir de 30 FPS. Esse tempo faz parte do atraso, não é somado a ele.</translation>
    </message>
    <message>
        <source>Sound cues</source>
        <translation>Sons de aviso</translation>
    </message>
    <message>
        <source>A rising tone when repetition starts or resumes, a falling one when it stops, a soft low tone when it pauses, two short beeps when a profile hotkey switches the profile.</source>
        <translation>Um tom crescente quando a repetição inicia ou retoma, um decrescente quando para, um tom grave e suave quando pausa e dois bipes curtos quando um atalho de perfil troca o perfil.</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume:</translation>
    </message>
    <message>
        <source>Sound cue volume</source>
        <translation>Volume dos sons de aviso</translation>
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
        <translation>Cliques</translation>
    </message>
    <message>
        <source>Uptime</source>
        <translation>Tempo ativo</translation>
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
        <translation>ATIVADO</translation>
    </message>
    <message>
        <source>DISABLED</source>
        <translation>DESATIVADO</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Running</source>
        <translation>Rodando</translation>
    </message>
    <message>
        <source>Paused (game window not focused)</source>
        <translation>Pausado (jogo sem foco)</translation>
    </message>
    <message>
        <source>Paused (chat mode active)</source>
        <translation>Pausado (modo chat ativo)</translation>
    </message>
    <message>
        <source>Paused (%1)</source>
        <translation>Pausado (%1)</translation>
    </message>
    <message>
        <source>Hotkeys unavailable: %1</source>
        <translation>Atalhos indisponíveis: %1</translation>
    </message>
    <message>
        <source>Hotkeys stopped working: %1</source>
        <translation>Os atalhos pararam de funcionar: %1</translation>
    </message>
    <message>
        <source>Profile &quot;%1&quot; loaded by its game</source>
        <translation>Perfil &quot;%1&quot; carregado pelo jogo dele</translation>
    </message>
    <message>
        <source>RECORDING</source>
        <translation>GRAVANDO</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
</context>
<context>
    <name>quorvik::app::TrayIcon</name>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Toggle Spam</source>
        <translation>Ligar/desligar spam</translation>
    </message>
    <message>
        <source>Show Window</source>
        <translation>Mostrar janela</translation>
    </message>
    <message>
        <source>Restart as Administrator</source>
        <translation>Reiniciar como administrador</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
</context>
</TS>
