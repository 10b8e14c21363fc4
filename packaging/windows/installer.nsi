; The Windows installer: the program into Program Files, a Start-menu entry, and an uninstaller
; listed among the system's installed programs. Silent with /S; /D=<folder> chooses the folder
; (for the uninstaller too, with _?=<folder> to run it in place).
; Neither changes the program's files while it runs: both look for the mark the running program
; holds and ask the player to end it first (silently they end with exit code 2). The uninstaller
; removes the entry and the shortcut only once the program's files are gone, and leaves the
; player's settings and kept copies unless asked to remove them too.
; The build passes VERSION, VERSION_QUAD (four numbers), PROGRAM, LICENSE, README, ICON, OUTFILE
; and RUNNING_MARK (the name of the mutex the running program holds).
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

!define NAME "Corvantis Character Creator"
!define PUBLISHER "The Corvantis Character Creator developers"
!define EXE "corvantis-character-creator.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\corvantis-character-creator"
; The program's own folder under the player's local application data: settings.ini and the
; copies of replaced operatives in replaced\.
!define DATA_FOLDER_NAME "corvantis-character-creator"
; The exit code of a run that stopped before it was done.
!define NOT_DONE 2

Name "${NAME}"
; Without a version after the name, as the window names are elsewhere.
Caption "${NAME} Setup"
UninstallCaption "${NAME} Uninstall"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin

VIProductVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} Setup"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}"

Var DataFolder     ; the player's settings and kept copies
Var RemoveDataBox  ; the uninstaller's box that removes them too
Var RemoveData     ; its state: ${BST_CHECKED} or ${BST_UNCHECKED}

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Started from the installer's folder, the program asks where the game is.
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!define MUI_FINISHPAGE_RUN_TEXT "Run ${NAME}"
!insertmacro MUI_PAGE_FINISH
UninstPage custom un.WhatStaysPage un.WhatStaysPageLeave
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Whether the program runs (in any session): its mark exists. A mark of another user's that this
; one may not open still exists.
!macro RUNNING_CHECK un
Function ${un}ProgramRuns
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MARK}") p.r0 ?e'
  Pop $1
  ${If} $0 P<> 0
    System::Call 'kernel32::CloseHandle(p r0)'
    Push 1
  ${ElseIf} $1 = 5  ; ERROR_ACCESS_DENIED
    Push 1
  ${Else}
    Push 0
  ${EndIf}
FunctionEnd

; Asks the player to end the running program until it has ended; ends the run (exit code
; NOT_DONE) when the player cancels, or at once when silent.
Function ${un}EndRunningProgram
  check:
    Call ${un}ProgramRuns
    Pop $0
    StrCmp $0 0 ended
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "${NAME} is running.$\r$\n$\r$\nPlease end it (File > Exit), then choose Retry." \
      /SD IDCANCEL IDRETRY check
    SetErrorLevel ${NOT_DONE}
    Quit
  ended:
FunctionEnd
!macroend
!insertmacro RUNNING_CHECK ""
!insertmacro RUNNING_CHECK "un."

; A 64-bit program for every user: the 64-bit registry and the all-users Start menu.
Function .onInit
  SetRegView 64
  SetShellVarContext all
  Call EndRunningProgram
FunctionEnd

Function un.onInit
  SetRegView 64
  ; The settings and kept copies are the player's, under the player's own folder.
  SetShellVarContext current
  StrCpy $DataFolder "$LOCALAPPDATA\${DATA_FOLDER_NAME}"
  SetShellVarContext all
  StrCpy $RemoveData ${BST_UNCHECKED}
  Call un.EndRunningProgram
FunctionEnd

Section "Install"
  ; Started while the pages were shown, the program would keep its file from being replaced.
  Call EndRunningProgram
  SetOutPath "$INSTDIR"
  File "/oname=${EXE}" "${PROGRAM}"
  File "/oname=LICENSE.txt" "${LICENSE}"
  File "/oname=README.txt" "${README}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; Started from the Start menu, the program works in its own folder until a game folder is chosen.
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\${EXE}"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$\"$INSTDIR\${EXE}$\",0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" "$\"$INSTDIR\Uninstall.exe$\""
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" "$\"$INSTDIR\Uninstall.exe$\" /S"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; The size the list of programs shows, in KB: the folder as installed.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; What the uninstaller removes, and what stays unless the player ticks the box.
Function un.WhatStaysPage
  !insertmacro MUI_HEADER_TEXT "Uninstall ${NAME}" "Remove ${NAME} from this computer."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 32u \
    "${NAME} will be removed from the folder$\r$\n$INSTDIR"
  Pop $0
  ${NSD_CreateLabel} 0 40u 100% 48u \
    "Your settings (the game folder chosen) and the copies the program kept of operatives it \
    replaced stay on this computer, in the folder$\r$\n$DataFolder"
  Pop $0
  ${NSD_CreateCheckbox} 0 96u 100% 12u "&Remove the settings and the kept copies too"
  Pop $RemoveDataBox
  ${NSD_SetState} $RemoveDataBox $RemoveData
  GetDlgItem $0 $HWNDPARENT 1
  SendMessage $0 ${WM_SETTEXT} 0 "STR:$(^UninstallBtn)"
  nsDialogs::Show
FunctionEnd

Function un.WhatStaysPageLeave
  ${NSD_GetState} $RemoveDataBox $RemoveData
FunctionEnd

; Removes `file`, and ends the run, telling the player why, when it is still there: the uninstall
; entry and the shortcut stay, so the player can try again. A program that has just ended (this
; uninstaller's own first copy, the program the player ended) may hold its file a moment longer:
; it is tried again for a few seconds first.
!macro REMOVE_OR_FAIL file
  StrCpy $0 0
  ${Do}
    Delete "${file}"
    ${IfNot} ${FileExists} "${file}"
    ${OrIf} $0 >= 6
      ${Break}
    ${EndIf}
    Sleep 500
    IntOp $0 $0 + 1
  ${Loop}
  ${If} ${FileExists} "${file}"
    DetailPrint "Could not remove ${file}"
    MessageBox MB_OK|MB_ICONSTOP \
      "${file} could not be removed: a program may be using it.$\r$\n$\r$\nEnd that program, \
      then uninstall ${NAME} again." /SD IDOK
    SetErrorLevel ${NOT_DONE}
    Abort
  ${EndIf}
!macroend

Section "Uninstall"
  Call un.EndRunningProgram
  ; The program first: while it cannot go, nothing goes.
  !insertmacro REMOVE_OR_FAIL "$INSTDIR\${EXE}"
  !insertmacro REMOVE_OR_FAIL "$INSTDIR\LICENSE.txt"
  !insertmacro REMOVE_OR_FAIL "$INSTDIR\README.txt"
  ; Run in place (_?=), the uninstaller cannot remove itself; run the usual way, it runs from a
  ; copy and can.
  ${If} "$EXEPATH" != "$INSTDIR\Uninstall.exe"
    !insertmacro REMOVE_OR_FAIL "$INSTDIR\Uninstall.exe"
  ${EndIf}
  ; Only an emptied folder goes: files the player put there stay.
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
  ${If} $RemoveData = ${BST_CHECKED}
    RMDir /r "$DataFolder"
  ${EndIf}
SectionEnd
