; The Windows installer: Sumwick for the user who runs it, without administrator
; rights, in the Start menu and in the list of installed programs. Made by
; scripts/windows.sh, which hands in VERSION, STAGE (the program's folder), BUILD
; (where the lists of its files are), ICON, INSTALLED_KIB and OUTFILE.
Unicode true
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Sumwick"

Name "Sumwick"
OutFile "${OUTFILE}"
; An earlier version's folder, so that a new one replaces it in place.
InstallDir "$LOCALAPPDATA\Programs\Sumwick"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Sumwick ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "Sumwick"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "Sumwick ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "Sumwick developers"
VIAddVersionKey /LANG=1033 "LegalCopyright" "Copyright (c) 2026 Sumwick developers, MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\sumwick.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; Sumwick's own languages; the one of Windows' display language shows.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "PortugueseBR"

LangString StillOpen ${LANG_ENGLISH} "Sumwick is still open. Close it, then uninstall it again."
LangString StillOpen ${LANG_GERMAN} "Sumwick ist noch geöffnet. Schließen Sie es und deinstallieren Sie es dann erneut."
LangString StillOpen ${LANG_FRENCH} "Sumwick est encore ouvert. Fermez-le, puis relancez la désinstallation."
LangString StillOpen ${LANG_SPANISH} "Sumwick sigue abierto. Ciérrelo y vuelva a desinstalarlo."
LangString StillOpen ${LANG_ITALIAN} "Sumwick è ancora aperto. Chiudilo, poi ripeti la disinstallazione."
LangString StillOpen ${LANG_POLISH} "Sumwick jest nadal otwarty. Zamknij go, a następnie ponów deinstalację."
LangString StillOpen ${LANG_DUTCH} "Sumwick is nog geopend. Sluit het en verwijder het daarna opnieuw."
LangString StillOpen ${LANG_PORTUGUESEBR} "O Sumwick ainda está aberto. Feche-o e desinstale-o novamente."

Section
    SetShellVarContext current
    ; A version installed elsewhere goes first: one installation, one entry in the list.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCmp $0 "" fresh
    StrCmp $0 $INSTDIR fresh
    IfFileExists "$0\uninstall.exe" 0 fresh
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
fresh:
    !include "${BUILD}\install-files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    ; The shortcut starts the program in the folder last set out.
    SetOutPath "$INSTDIR"
    CreateShortcut "$SMPROGRAMS\Sumwick.lnk" "$INSTDIR\sumwick.exe"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Sumwick"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Sumwick developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sumwick.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${INSTALLED_KIB}
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section Uninstall
    SetShellVarContext current
    ; Windows holds the program file of a running Sumwick: taking it first means
    ; that nothing else goes while the program runs.
    ClearErrors
    Delete "$INSTDIR\sumwick.exe"
    IfErrors 0 closed
    MessageBox MB_ICONSTOP|MB_OK "$(StillOpen)" /SD IDOK
    SetErrorLevel 2
    Quit
closed:
    !include "${BUILD}\uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    Delete "$SMPROGRAMS\Sumwick.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
