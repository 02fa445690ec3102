# shellcheck shell=bash
# The program under Wine (tests/windows, docs/wine-pictures.sh): source after session.sh, which
# gives e2e_cleanup.

# Ends the Wine prefix's processes (the prefix LECTERNLAMP_WINE_PREFIX when set, else the one
# WINEPREFIX names) and then what the script started; trap it on EXIT in place of e2e_cleanup.
wine_cleanup() {
    if [ -n "${LECTERNLAMP_WINE_PREFIX:-}" ]; then
        WINEPREFIX=$LECTERNLAMP_WINE_PREFIX wineserver -k 2>/dev/null || true
    else
        wineserver -k 2>/dev/null || true
    fi
    e2e_cleanup
}
