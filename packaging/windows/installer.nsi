; The Windows installer: the program and the course under Program Files, a Start-menu shortcut
; that starts it in the install folder (lessons are read relative to the working folder), and an
; uninstaller that removes exactly that. scripts/windows passes the paths:
;   makensis -DEXE=... -DCOURSE=... -DCOURSE_FILES=... -DICON=... -DVERSION=... -DOUTFILE=...
; COURSE_FILES is a list of the course's file names, one "!insertmacro COURSE_FILE name" a line.
; A 64-bit installer for the 64-bit program: a 32-bit Windows refuses to start it at all.
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

!define NAME "PHP Dersleri"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\php-dersleri"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
RequestExecutionLevel admin
ManifestDPIAware true
; The version resource names no copyright holder: the installer has none of its own to state.
!pragma warning disable 9100
VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1055 "ProductName" "${NAME}"
VIAddVersionKey /LANG=1055 "FileDescription" "${NAME} kurulumu"
VIAddVersionKey /LANG=1055 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1055 "ProductVersion" "${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Turkish"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "/oname=php-dersleri.exe" "${EXE}"
  SetOutPath "$INSTDIR\dersler"
  !macro COURSE_FILE name
    File "${COURSE}/${name}"
  !macroend
  !include "${COURSE_FILES}"
  !macroundef COURSE_FILE
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The shortcut's working folder is the folder that is current when it is made.
  SetOutPath "$INSTDIR"
  CreateShortcut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\php-dersleri.exe" "" \
                 "$INSTDIR\php-dersleri.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\php-dersleri.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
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
