; The setup program of Lecternlamp for 64-bit Windows: installs for every user of the machine
; (Program Files, the Start menu of all users, Add/Remove Programs of the machine, the lectern
; page's firewall rule) or for the user running it alone, without administrator rights (the user's
; own programs folder %LOCALAPPDATA%\Programs, the user's Start menu and Add/Remove Programs; no
; firewall rule: Windows asks the first time the program listens), with an uninstaller listed in
; Settings' Apps that removes what its installation put there.
;
; Switches (Windows' own setups' conventions, those of NSIS's MultiUser):
;   /S             silent: no pages, no questions; for all users when run by an administrator,
;                  for the user alone when run by a standard user
;   /AllUsers      for all users (the default for an administrator); a standard user is told
;                  (NSIS's MultiUser shows its message even under /S) and refused with 5
;   /CurrentUser   for the user running it alone
; The setup over an installation of the other kind leaves that one alone: they are two.
;   /D=C:\folder   the folder to install into (last on the line, unquoted)
; The uninstaller takes /S as well. It normally copies itself to the temporary folder, starts the
; copy and returns at once; "Uninstall.exe /S _?=<install folder>" runs it in place and waits, and
; its exit code is then the uninstall's.
;
; Exit codes of the setup and of the uninstaller run in place:
;   0  done
;   1  cancelled by the user (NSIS's own)
;   2  stopped by an error (NSIS's own)
;   3  a newer version of Lecternlamp is installed: under /S the setup refuses, and when asked the
;      user said No; nothing was changed
;   4  Lecternlamp is running: under /S the setup or uninstaller refuses, and when asked the user
;      cancelled; nothing was changed
;   5  /AllUsers was asked for by a user who is no administrator; nothing was changed
;
; scripts/windows/package.sh builds it and defines: PRODUCT_NAME, PUBLISHER, COPYRIGHT_YEARS,
; HOMEPAGE and RUNNING_MUTEX (from cmake/product.cmake), VERSION (2.3, the project's), FILES (the
; staged files as the InstallFiles and UninstallFiles macros), ICON (.ico), SIZE_KB (the installed
; size), OUTFILE, and when it signs, SIGN_SCRIPT (a script that signs the file it is given in place).
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define APP "${PRODUCT_NAME}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define EXIT_NEWER_INSTALLED 3
!define EXIT_RUNNING 4
!define EXIT_NOT_ADMINISTRATOR 5
; The lectern page's inbound rule in Windows Firewall: TCP to the program's ports (8457 and the 19
; after it, which it tries in turn), for the program alone, on networks marked Private; on a Public
; one Windows asks, or refuses. The rule is kept where Windows keeps its rules, under an id of its
; own, in Windows' own format.
!define FIREWALL_RULES "SYSTEM\CurrentControlSet\Services\SharedAccess\Parameters\FirewallPolicy\FirewallRules"
!define FIREWALL_RULE_ID "Lecternlamp-LecternPage-In-TCP"
!define FIREWALL_RULE_NAME "Lecternlamp lectern page"
!define FIREWALL_PORTS "8457-8476"

Name "${APP}"
Caption "${APP} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${APP} ${VERSION}"
!ifdef SIGN_SCRIPT
  ; The uninstaller is signed before the setup takes it in; the setup is signed after makensis.
  !uninstfinalize 'bash "${SIGN_SCRIPT}" "%1" "${APP}" "${HOMEPAGE}"' = 0
!endif

; For all users or the user alone: "highest" runs an administrator's setup elevated (Windows asks
; first) and a standard user's without elevation, which can then install for that user alone.
; The folder comes from the earlier installation's entry of the chosen kind, Program Files or the
; user's programs folder otherwise; /D= wins over both.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${APP}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_FUNCTION KeepCommandLineFolder
!define MULTIUSER_INIT_FUNCTIONQUIT RefuseAllUsers
; The uninstaller takes its kind from the entry that names its folder (un.onInit), not from the
; rights of whoever runs it.
!define MULTIUSER_NOUNINSTALL
!include "MultiUser.nsh"
!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "WordFunc.nsh"
!include "FileFunc.nsh"
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!define MUI_PAGE_CUSTOMFUNCTION_PRE CheckInstalledVersion
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; NSIS's own texts in the program's languages (the page of the kind of installation among them);
; Windows' display language picks one, English otherwise. The setup's own few texts are in
; setup_texts.nsh.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "TradChinese"
!insertmacro MUI_LANGUAGE "Arabic"
!include "${__FILEDIR__}\setup_texts.nsh"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APP} ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright ${U+00A9} ${COPYRIGHT_YEARS} ${PUBLISHER}"

; The folder /D= gave, which the choice of the kind of installation must not replace.
Var CommandLineFolder
; Whether the uninstaller removes an installation for all users (1) or for its user alone (0).
Var ForAllUsers

Function .onInit
  SetRegView 64
  StrCpy $CommandLineFolder $INSTDIR
  !insertmacro MULTIUSER_INIT
  ; Without pages the kind is known now; with them, when the folder's page comes.
  ${If} ${Silent}
    Call CheckInstalledVersion
  ${EndIf}
FunctionEnd

Function KeepCommandLineFolder
  ${If} $CommandLineFolder != ""
    StrCpy $INSTDIR $CommandLineFolder
  ${EndIf}
FunctionEnd

Function RefuseAllUsers
  SetErrorLevel ${EXIT_NOT_ADMINISTRATOR}
  Quit
FunctionEnd

; A setup of an older version over a newer installation of the same kind asks first, and refuses
; under /S: a downgrade is rarely meant, and the newer version's files may not suit the older one.
Function CheckInstalledVersion
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "DisplayVersion"
  ${If} $0 != ""
    ${VersionCompare} "$0" "${VERSION}" $1
    ${If} $1 == 1
      MessageBox MB_YESNO|MB_ICONEXCLAMATION|MB_DEFBUTTON2 "$(NEWER_INSTALLED)" /SD IDNO IDYES downgrade
      SetErrorLevel ${EXIT_NEWER_INSTALLED}
      Quit
      downgrade:
    ${EndIf}
  ${EndIf}
FunctionEnd

; Whether the program runs, in this session or another (sets $0 to 1 then): it holds both named
; mutexes while it runs. Windows keeps a running program's files locked, so the setup and the
; uninstaller could replace or remove only some of them. A mutex that exists but may not be opened
; is another user's: it runs.
!macro FIND_RUNNING_MARK NAME
  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${NAME}") p.r1 ?e'
  Pop $2
  ${If} $1 P<> 0
    System::Call 'kernel32::CloseHandle(p r1)'
    StrCpy $0 1
  ${ElseIf} $2 = 5
    StrCpy $0 1
  ${EndIf}
!macroend

; Asks until the program has been closed (Retry) or the user cancels; under /S it refuses at once.
; Either refusal ends with EXIT_RUNNING, nothing changed.
!macro WAIT_UNTIL_CLOSED PREFIX
Function ${PREFIX}WaitUntilClosed
  retry:
  StrCpy $0 0
  !insertmacro FIND_RUNNING_MARK "${RUNNING_MUTEX}"
  !insertmacro FIND_RUNNING_MARK "Global\${RUNNING_MUTEX}"
  ${If} $0 = 1
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(PROGRAM_RUNNING)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel ${EXIT_RUNNING}
    Quit
  ${EndIf}
FunctionEnd
!macroend
!insertmacro WAIT_UNTIL_CLOSED ""
!insertmacro WAIT_UNTIL_CLOSED "un."

; An earlier installation of the same kind goes first, by its own uninstaller, which knows the
; files it put there: the new version's list may lack some of them, and they would stay behind at
; its uninstall.
Function RemoveEarlierInstallation
  ReadRegStr $0 SHCTX "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\Uninstall.exe"
    ; "_?=" runs it in place and waits for it; it cannot remove itself then.
    ExecWait '"$0\Uninstall.exe" /S _?=$0' $1
    ${If} $1 = ${EXIT_RUNNING}
      ; Started between the check and now: the earlier installation stays whole.
      SetErrorLevel ${EXIT_RUNNING}
      Quit
    ${EndIf}
    Delete "$0\Uninstall.exe"
    RMDir "$0"
  ${EndIf}
FunctionEnd

; The running firewall is told through its own interface, PowerShell's New-NetFirewallRule, which
; keeps the rule in the registry under the id given: a rule written to the registry behind its back
; would take effect only when the firewall next starts. Where that left no rule there (a PowerShell
; taken away; Wine's, a stub that does nothing and succeeds) the rule is written there directly,
; to take effect then.
!define POWERSHELL `"$SYSDIR\WindowsPowerShell\v1.0\powershell.exe" -NoProfile -NonInteractive -Command "$$ErrorActionPreference = 'Stop';`
Function AddFirewallRule
  nsExec::Exec `${POWERSHELL} Remove-NetFirewallRule -Name '${FIREWALL_RULE_ID}' -ErrorAction SilentlyContinue; New-NetFirewallRule -Name '${FIREWALL_RULE_ID}' -DisplayName '${FIREWALL_RULE_NAME}' -Direction Inbound -Action Allow -Protocol TCP -LocalPort ${FIREWALL_PORTS} -Profile Private -Program '$INSTDIR\lecternlamp.exe' | Out-Null"`
  Pop $0
  ReadRegStr $0 HKLM "${FIREWALL_RULES}" "${FIREWALL_RULE_ID}"
  ${If} $0 == ""
    WriteRegStr HKLM "${FIREWALL_RULES}" "${FIREWALL_RULE_ID}" \
      "v2.30|Action=Allow|Active=TRUE|Dir=In|Protocol=6|Profile=Private|LPort=${FIREWALL_PORTS}|App=$INSTDIR\lecternlamp.exe|Name=${FIREWALL_RULE_NAME}|"
  ${EndIf}
FunctionEnd

Function un.RemoveFirewallRule
  nsExec::Exec `${POWERSHELL} Remove-NetFirewallRule -Name '${FIREWALL_RULE_ID}' -ErrorAction SilentlyContinue"`
  Pop $0
  DeleteRegValue HKLM "${FIREWALL_RULES}" "${FIREWALL_RULE_ID}"
FunctionEnd

Section
  Call WaitUntilClosed
  Call RemoveEarlierInstallation
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; The Start menu of all users, or the user's own.
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\lecternlamp.exe" "" "$INSTDIR\lecternlamp.exe" 0
  ${If} $MultiUser.InstallMode == "AllUsers"
    Call AddFirewallRule
  ${EndIf}

  ; The machine's Add/Remove Programs (HKLM), or the user's (HKCU).
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lecternlamp.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  ; The day of the installation, as Windows writes it (YYYYMMDD, local time).
  ${GetTime} "" "L" $0 $1 $2 $3 $4 $5 $6
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallDate" "$2$1$0"
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; $INSTDIR is the uninstaller's folder: the entry of the machine's or the user's that names it
; tells which kind of installation it removes (the machine's when neither does).
Function un.onInit
  SetRegView 64
  StrCpy $ForAllUsers 1
  SetShellVarContext all
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ReadRegStr $1 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != $INSTDIR
  ${AndIf} $1 == $INSTDIR
    StrCpy $ForAllUsers 0
    SetShellVarContext current
  ${EndIf}
FunctionEnd

Section "Uninstall"
  Call un.WaitUntilClosed
  ${If} $ForAllUsers = 1
    Call un.RemoveFirewallRule
  ${EndIf}
  Delete "$SMPROGRAMS\${APP}.lnk"
  !insertmacro UninstallFiles
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; A user's own list of programs to uninstall may have begun with this one.
  ${If} $ForAllUsers = 0
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
  ${EndIf}
SectionEnd
