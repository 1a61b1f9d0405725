# SPDX-FileCopyrightText: 2026 PHP Dersleri Team
# SPDX-License-Identifier: MIT
; The Windows installer: the program and the course under Program Files, a Start-menu shortcut
; that starts it in the install folder (lessons are read relative to the working folder), and an
; uninstaller that removes exactly that. scripts/windows passes the paths and values:
;   makensis -DEXE=... -DCOURSE=... -DCOURSE_FILES=... -DICON=... -DVERSION=... -DOUTFILE=...
;            -DPUBLISHER=... -DSIZE_KB=...
; COURSE_FILES is a list of the course's file names, one "!insertmacro COURSE_FILE name" a line.
; A 64-bit installer for the 64-bit program: a 32-bit Windows refuses to start it at all.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "LogicLib.nsh"

!define NAME "PHP Dersleri"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\php-dersleri"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
; An installed copy is upgraded where it is: the folder it was installed into is offered again
; (and taken by a silent install), so there is never a second copy beside an orphaned entry.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
ManifestDPIAware true
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1055 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1055 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1055 "LegalCopyright" "Copyright (C) 2026 ${PUBLISHER}"
VIAddVersionKey /LANG=1055 "FileDescription" "${NAME} kurulumu"
VIAddVersionKey /LANG=1055 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1055 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE DirectoryLeave
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; Started from the install folder, which is its working folder, as the shortcut starts it.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "${NAME} programını şimdi çalıştır"
!define MUI_FINISHPAGE_RUN_FUNCTION RunProgram
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

!define RUNNING_MESSAGE "${NAME} şu anda çalışıyor:$\r$\n$INSTDIR\php-dersleri.exe$\r$\n$\r$\nÜzerine yazılabilmesi için programı kapatın ve Yeniden Dene'ye basın."

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; $R0: 1 when a process runs the program of the chosen folder, 0 otherwise. Windows would refuse
; to replace the file (and Wine would replace it under the running program); the process list is
; asked rather than the file, so that both are caught before anything is written.
Function RunningCopy
  Push $1
  Push $2
  Push $3
  Push $4
  Push $5
  Push $6
  StrCpy $R0 0
  ; Room for 8192 process ids.
  System::Alloc 32768
  Pop $1
  System::Call "psapi::EnumProcesses(p r1, i 32768, *i .r2) i .r3"
  ${If} $3 <> 0
    IntOp $2 $2 / 4
    StrCpy $3 0
    ${While} $3 < $2
      IntOp $4 $3 * 4
      IntPtrOp $4 $1 + $4
      System::Call "*$4(i .r5)"
      ; PROCESS_QUERY_LIMITED_INFORMATION
      System::Call "kernel32::OpenProcess(i 0x1000, i 0, i r5) p .r5"
      ${If} $5 P<> 0
        System::Call "kernel32::QueryFullProcessImageNameW(p r5, i 0, w .r6, *i ${NSIS_MAX_STRLEN}) i .r4"
        System::Call "kernel32::CloseHandle(p r5)"
        ${If} $4 <> 0
        ${AndIf} $6 == "$INSTDIR\php-dersleri.exe"
          StrCpy $R0 1
          ${Break}
        ${EndIf}
      ${EndIf}
      IntOp $3 $3 + 1
    ${EndWhile}
  ${EndIf}
  System::Free $1
  Pop $6
  Pop $5
  Pop $4
  Pop $3
  Pop $2
  Pop $1
FunctionEnd

; The folder page is left only for a folder whose program is not running.
Function DirectoryLeave
  Call RunningCopy
  ${If} $R0 = 1
    MessageBox MB_OK|MB_ICONEXCLAMATION "${RUNNING_MESSAGE}"
    Abort
  ${EndIf}
FunctionEnd

Function RunProgram
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\php-dersleri.exe"'
FunctionEnd

Section
  ; A silent install has no folder page: asked here too, before anything is written. Silently
  ; the answer is Cancel, and the installer ends with status 2.
  retry:
  Call RunningCopy
  ${If} $R0 = 1
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${RUNNING_MESSAGE}" /SD IDCANCEL IDRETRY retry
    Abort "${NAME} çalışıyor: kurulum yapılmadı."
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "/oname=php-dersleri.exe" "${EXE}"
  SetOutPath "$INSTDIR\dersler"
  !macro COURSE_FILE name
    File "${COURSE}/${name}"
  !macroend
  !include "${COURSE_FILES}"
  !macroundef COURSE_FILE
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut's working folder is the folder that is current when it is made; its description
  ; is the tooltip of the Start menu's entry.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\php-dersleri.exe" "" \
                 "$INSTDIR\php-dersleri.exe" 0 SW_SHOWNORMAL "" \
                 "Çevrimdışı PHP kursunun 107 dersini okuyun"

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\php-dersleri.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  ; What the program and the course take, in KiB, as Settings shows it.
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Only what the installer put there goes: the folders are removed only once they are empty, so a
; folder the user chose that holds anything else is kept with it.
Section "Uninstall"
  Delete "$SMPROGRAMS\${NAME}.lnk"
  !macro COURSE_FILE name
    Delete "$INSTDIR\dersler\${name}"
  !macroend
  !include "${COURSE_FILES}"
  RMDir "$INSTDIR\dersler"
  Delete "$INSTDIR\php-dersleri.exe"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
