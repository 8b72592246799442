; The Windows installer of Quorvik: per user, without administrator rights,
; into %LOCALAPPDATA%\Programs\Quorvik, with a Start-menu shortcut and an entry
; under Settings -> Apps. Built on Linux by make-installer.sh, which passes:
;   VERSION       the program's version ("2.4.0")
;   VERSION_QUAD  the same as four numbers ("2.4.0.0")
;   STAGE         the folder holding the release zip's files
;   FILES         an include file with the macros INSTALL_FILES and REMOVE_FILES
;   SIZE_KB       the installed size, in KiB
;   ICON          the program's icon (.ico)
;   OUTFILE       the setup program to write
; Silent with /S: a silent setup neither asks nor starts Quorvik; a silent
; uninstall keeps the settings.

Unicode true
Target amd64-unicode
; QUORVIK_NSIS_COMPRESSOR (make-installer.sh) may choose a quicker one.
!ifndef COMPRESSOR
  !define COMPRESSOR "/SOLID lzma"
!endif
SetCompressor ${COMPRESSOR}
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh
!include LogicLib.nsh
!include nsDialogs.nsh
!include ${FILES}

!define APP_NAME "Quorvik"
!define EXE "quorvik.exe"
!define PUBLISHER "Quorvik developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvik"
!define RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define SHORTCUT "$SMPROGRAMS\Quorvik.lnk"
; How long a running Quorvik may take to end once asked, in half seconds,
; before the user is asked to close it.
!define STOP_WAIT_STEPS 40

Name "${APP_NAME}"
Caption "${APP_NAME} ${VERSION} Setup"
UninstallCaption "Uninstall ${APP_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quorvik"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP_NAME} ${VERSION}"

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "${APP_NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${APP_NAME} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "GPL-3.0-or-later"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING

; The GPL asks for no acceptance: the page only shows it.
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Quorvik is free software. You need not accept this licence to use it; it grants you the right to share and change the program."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "Start Quorvik"
!insertmacro MUI_PAGE_FINISH

UninstPage custom un.OptionsPage un.OptionsPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

Var RemoveSettingsBox
Var RemoveSettings

; A running Quorvik holds its exe open and writes its settings when it ends:
; it is asked to quit (which saves), then the exe must become free. When it
; does not, the user is asked to close it; a silent run gives up with exit
; code 2 and changes nothing.
!macro STOP_QUORVIK prefix
Function ${prefix}StopQuorvik
  ${IfNot} ${FileExists} "$INSTDIR\${EXE}"
    Return
  ${EndIf}
  DetailPrint "Asking a running Quorvik to quit..."
  ; Exit code 1 means that none runs, or that it has not ended yet: the
  ; check below tells the two apart.
  ExecWait '"$INSTDIR\${EXE}" --quit' $0
  StrCpy $1 0
  ${Do}
    ClearErrors
    FileOpen $2 "$INSTDIR\${EXE}" a
    ${IfNot} ${Errors}
      FileClose $2
      Return
    ${EndIf}
    IntOp $1 $1 + 1
    ${If} $1 >= ${STOP_WAIT_STEPS}
      ${If} ${Cmd} `MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "Quorvik is still running.$\r$\n$\r$\nQuit it (tray icon, Quit), then choose Retry." /SD IDCANCEL IDCANCEL`
        DetailPrint "Quorvik is still running: nothing was changed."
        SetErrorLevel 2
        Abort "Quorvik is still running: nothing was changed."
      ${EndIf}
      StrCpy $1 0
    ${EndIf}
    Sleep 500
  ${Loop}
FunctionEnd
!macroend
!insertmacro STOP_QUORVIK ""
!insertmacro STOP_QUORVIK "un."

Function .onInit
  SetShellVarContext current
FunctionEnd

Section "Quorvik"
  Call StopQuorvik
  SetOutPath "$INSTDIR"
  !insertmacro INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP_NAME}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1

  ; "Start with Windows" starts the program just installed.
  ReadRegStr $0 HKCU "${RUN_KEY}" "${APP_NAME}"
  ${If} $0 != ""
    WriteRegStr HKCU "${RUN_KEY}" "${APP_NAME}" '"$INSTDIR\${EXE}"'
  ${EndIf}
SectionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Function un.OptionsPage
  !insertmacro MUI_HEADER_TEXT "Uninstall Quorvik" "Remove Quorvik from this computer."
  nsDialogs::Create 1018
  Pop $0
  ${If} $0 == error
    Abort
  ${EndIf}
  ${NSD_CreateLabel} 0 0 100% 48u "Quorvik will be removed from $INSTDIR, with its Start-menu shortcut and its start with Windows.$\r$\n$\r$\nYour settings and profiles stay in $APPDATA\Quorvik for a later install."
  Pop $0
  ${NSD_CreateCheckbox} 0 56u 100% 12u "&Also remove my settings and profiles"
  Pop $RemoveSettingsBox
  nsDialogs::Show
FunctionEnd

Function un.OptionsPageLeave
  ${NSD_GetState} $RemoveSettingsBox $RemoveSettings
FunctionEnd

Section "Uninstall"
  Call un.StopQuorvik
  !insertmacro REMOVE_FILES
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "${SHORTCUT}"

  ; The Run value is removed when it starts this copy; one that starts
  ; another copy of Quorvik belongs to that copy.
  ReadRegStr $0 HKCU "${RUN_KEY}" "${APP_NAME}"
  ${If} $0 == '"$INSTDIR\${EXE}"'
  ${OrIf} $0 == "$INSTDIR\${EXE}"
    DeleteRegValue HKCU "${RUN_KEY}" "${APP_NAME}"
  ${ElseIf} $0 != ""
    DetailPrint "Kept the start with Windows of another copy: $0"
  ${EndIf}
  DeleteRegKey HKCU "${UNINSTALL_KEY}"

  ${If} $RemoveSettings == ${BST_CHECKED}
    RMDir /r "$APPDATA\Quorvik"
  ${EndIf}
SectionEnd
