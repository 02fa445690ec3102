; The setup program of Lecternlamp for 64-bit Windows: installs for every user of the machine into
; Program Files, with a Start-menu shortcut and an uninstaller listed in Settings' Apps (Add/Remove
; Programs). "/S" installs silently, "/D=C:\folder" (last) picks the folder.
; scripts/windows/package.sh builds it and defines: VERSION (2.3), FILES (the staged files as the
; InstallFiles and UninstallFiles macros), ICON (.ico), SIZE_KB (the installed size), OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
ManifestDPIAware true

!define APP "Lecternlamp"
!define PUBLISHER "Lecternlamp developers"
!define HOMEPAGE "https://lecternlamp.example.org/"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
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
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${APP} ${VERSION}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "${FILES}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; NSIS's own texts in the program's languages; Windows' display language picks one, English
; otherwise. The setup has no texts of its own.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Japanese"
!insertmacro MUI_LANGUAGE "SimpChinese"
!insertmacro MUI_LANGUAGE "TradChinese"
!insertmacro MUI_LANGUAGE "Arabic"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${APP}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${APP} ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright (C) 2004-2011 Tobias Wrenfield; GNU GPL 3"

; For every user: the Start menu of all users, the registry's 64-bit view.
Function .onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

Function un.onInit
  SetShellVarContext all
  SetRegView 64
FunctionEnd

; An earlier installation goes first, by its own uninstaller, which knows the files it put there:
; the new version's list may lack some of them, and they would stay behind at its uninstall.
Function RemoveEarlierInstallation
  ReadRegStr $0 HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 != ""
  ${AndIf} ${FileExists} "$0\Uninstall.exe"
    ; "_?=" runs it in place and waits for it; it cannot remove itself then.
    ExecWait '"$0\Uninstall.exe" /S _?=$0'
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
  Call RemoveEarlierInstallation
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\lecternlamp.exe" "" "$INSTDIR\lecternlamp.exe" 0
  Call AddFirewallRule

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\lecternlamp.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Call un.RemoveFirewallRule
  Delete "$SMPROGRAMS\${APP}.lnk"
  !insertmacro UninstallFiles
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
