# SPDX-FileCopyrightText: 2026 Sumwick developers
# SPDX-License-Identifier: MIT

# Wine as the Windows suites, the end-to-end test and the bench run it. Source this
# file: it sets wine, the path of Wine's loader, or says what to install.

wine=/usr/lib/wine/wine64
if [ ! -x "$wine" ]; then
    echo "install wine64 to run the Windows programs" >&2
    exit 1
fi

# Makes folder $1 the Wine prefix of the programs run from here on, with Wine quiet
# and without its offers to install .NET and a browser engine.
use_prefix()
{
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# Ends the prefix's Wine server, and with it every program of the prefix.
end_wine()
{
    "${wine%/*}/wineserver" -k 2>/dev/null || true
}

# Windows has Arial and Arial Narrow; Wine takes Debian's Liberation faces for them
# only when told to. The same for Tahoma, the face of Wine's message boxes and Qt's
# default font there, which Debian's Wine does not bring: without it Qt's DirectWrite
# font engine (Qt 6.8) falls back to a serif face.
use_liberation_faces()
{
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Tahoma /t REG_SZ \
        /d "Liberation Sans" /f >/dev/null 2>&1
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
        /d "Liberation Sans" /f >/dev/null 2>&1
    "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "Arial Narrow" /t REG_SZ \
        /d "Liberation Sans Narrow" /f >/dev/null 2>&1
}
