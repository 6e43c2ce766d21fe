#!/usr/bin/env bash
# Checks what a user's system gets from the build: either the tree `cmake --install` lays under a
# prefix, or the Debian package `cpack -G DEB` makes (its control fields, its exact contents, then
# the tree it unpacks to), or what lintian finds in that package, its pedantic notes included, and
# whether its programs are fortified. In both trees each program's desktop entry, icon and
# metadata must validate and point at each other and at a binary that starts and answers --help
# and --version without a display, and each program has its manual page; the package's changelog
# names its version. The desktop files validate without a hint and the metadata pedantically.
# Usage: check_install.sh installed|package|lint BUILD_DIR WORK_DIR VERSION
# lint ends with status 77 (skipped) where lintian is not installed.
set -euo pipefail

mode=$1 build=$2 work=$3 version=$4

# The menu names are the windows' own Russian titles.
declare -A window_title=([circguide]="Круглый волновод" [coaxrect]="Квэр" [linecalc]="Расчёт линий передачи")
# What their --help says they do.
declare -A description=([circguide]="Коэффициент передачи и фаза отрезка круглого волновода"
                        [coaxrect]="Коэффициент передачи и фаза коаксиальной линии и прямоугольного волновода"
                        [linecalc]="Расчёт коаксиальных линий и волноводов с реальными материалами: волновое сопротивление, потери, типы волн, синтез размеров")
id_prefix=org.waveguides
doc=share/doc/waveguides

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
expect_equal() { # what actual expected
    [[ $2 == "$3" ]] || fail "$1 is '$2', expected '$3'"
}

# The value of KEY in a desktop entry's [Desktop Entry] group, localised keys such as Name[ru] too.
desktop_key() { # file key
    awk -v key="$2" 'index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

# The text of the first element NAME (with the given attributes) in an XML file of one element a line.
xml_text() { # file element-with-attributes element
    sed -n "s:.*<$2>\(.*\)</$3>.*:\1:p" "$1" | head -n 1
}

check_binary() { # program path
    local program=$1 binary=$2 dynamic
    [[ -x $binary ]] || { fail "$program: $binary is not an installed executable"; return; }
    [[ $(file -b "$binary") == ELF*executable*"dynamically linked"* ]] \
        || fail "$program: $binary is not a dynamically linked ELF program: $(file -b "$binary")"
    dynamic=$(readelf -d "$binary")
    for library in libQt6Widgets.so.6 libQCustomPlotQt6.so; do
        grep -q "Shared library: \[$library" <<<"$dynamic" || fail "$program: does not link $library"
    done
    ! grep -qE '\((RPATH|RUNPATH)\)' <<<"$dynamic" || fail "$program: carries a library search path"
}

# Starts the program the way the menu does, from its entry's Exec line, on Qt's offscreen
# platform: one that fails to load or to open its window ends before the timeout.
check_starts() { # program exec-line bindir
    local status=0
    # Unquoted: the Exec line splits into a command and its arguments as the menu splits it.
    PATH="$3:$PATH" QT_QPA_PLATFORM=offscreen timeout 3 $2 >/dev/null 2>&1 || status=$?
    [[ $status -eq 124 ]] || fail "$1: '$2' ended with status $status instead of running"
}

# The answers come in the terminal, in Russian like the windows, with no display to open.
check_answers() { # program bindir
    local help status=0
    help=$(PATH="$2:$PATH" env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --help 2>&1) || status=$?
    [[ $status -eq 0 ]] || fail "$1: --help ended with status $status: $help"
    expect_equal "$1: --help, its first lines" "$(head -n 2 <<<"$help")" \
        "Использование: $1 [параметры]"$'\n'"${description[$1]}"
    grep -q -- '-v, --version  Показать сведения о версии.' <<<"$help" || fail "$1: --help offers no --version: $help"
    expect_equal "$1: --version" "$(PATH="$2:$PATH" env -u DISPLAY QT_QPA_PLATFORM=xcb "$1" --version 2>&1)" \
        "$1 $version"
}

# A manual page in section 1, compressed as Debian wants it, that man renders without a warning
# and that names the program and the version.
check_manual() { # program prefix
    local page=$2/share/man/man1/$1.1.gz text
    [[ $(file -b "$page" 2>/dev/null) == "gzip compressed data, max compression"* ]] \
        || fail "$1: no manual page compressed at $page: $(file -b "$page" 2>&1)"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) \
        || fail "$1: man cannot render $page"
    [[ -z $text ]] || fail "$1: man warns about $page: $text"
    zcat "$page" | grep -q "^$1 \\\\- " || fail "$1: the manual page's NAME line does not name it"
    zcat "$page" | grep -q "^\\.TH .* \"waveguides $version\"" || fail "$1: the manual page is not of version $version"
}

check_program() { # prefix program
    local prefix=$1 program=$2 id=$id_prefix.$2
    local entry=$prefix/share/applications/$id.desktop
    local metainfo=$prefix/share/metainfo/$id.metainfo.xml
    local exec icon

    check_binary "$program" "$prefix/bin/$program"
    [[ -f $entry && -f $metainfo ]] || { fail "$program: no desktop entry or no metainfo"; return; }

    local report
    # Hints too, such as a second main category, which would show the program twice in a menu.
    report=$(desktop-file-validate "$entry" 2>&1) || fail "$program: desktop entry does not validate: $report"
    [[ -z $report ]] || fail "$program: desktop-file-validate finds: $report"
    exec=$(desktop_key "$entry" Exec)
    expect_equal "$program: Exec" "$exec" "$program"
    check_starts "$program" "$exec" "$prefix/bin"
    check_answers "$program" "$prefix/bin"
    expect_equal "$program: Name[ru]" "$(desktop_key "$entry" 'Name[ru]')" "${window_title[$program]}"
    icon=$(desktop_key "$entry" Icon)
    expect_equal "$program: Icon" "$icon" "$id"
    local svg=$prefix/share/icons/hicolor/scalable/apps/$icon.svg
    [[ $(file -b "$svg" 2>/dev/null) == "SVG Scalable Vector Graphics image"* ]] \
        || fail "$program: the icon $icon is no installed SVG at $svg"

    # Pedantic notes too; a note is a line "X: id:line: tag".
    report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) \
        || fail "$program: metainfo does not validate: $report"
    ! grep -qE '^[EWIP]: ' <<<"$report" || fail "$program: appstreamcli finds: $report"
    expect_equal "$program: metainfo id" "$(xml_text "$metainfo" id id)" "$id"
    expect_equal "$program: metainfo launchable" \
        "$(xml_text "$metainfo" 'launchable type="desktop-id"' launchable)" "$(basename "$entry")"
    expect_equal "$program: metainfo icon" "$(xml_text "$metainfo" 'icon type="stock"' icon)" "$icon"
    expect_equal "$program: metainfo binary" "$(xml_text "$metainfo" binary binary)" "$program"
    expect_equal "$program: metainfo licence" "$(xml_text "$metainfo" project_license project_license)" \
        GPL-3.0-or-later
    expect_equal "$program: metainfo latest release" \
        "$(sed -n 's:.*<release version="\([^"]*\)".*:\1:p' "$metainfo" | head -n 1)" "$version"
}

# The command-line program needs no display: it runs where it is installed.
check_command_line() { # prefix
    expect_equal "waveguide-sweep --version" "$("$1/bin/waveguide-sweep" --version 2>&1)" "waveguide-sweep $version"
}

check_tree() { # prefix
    for program in "${!window_title[@]}"; do
        check_program "$1" "$program"
    done
    check_command_line "$1"
    # Every program installed, with a window or without.
    for binary in "$1"/bin/*; do
        check_manual "$(basename "$binary")" "$1"
    done
    [[ -f $1/$doc/copyright ]] || fail "no copyright file in $1/$doc"
    expect_equal "changelog version" "$(zcat "$1/$doc/changelog.gz" | dpkg-parsechangelog -l- -SVersion)" "$version"
}

# Every file the package may hold, and nothing besides: no tests, libraries or headers.
expected_package_files() {
    {
    for program in "${!window_title[@]}"; do
        local id=$id_prefix.$program
        echo "usr/bin/$program"
        echo "usr/share/applications/$id.desktop"
        echo "usr/share/icons/hicolor/scalable/apps/$id.svg"
        echo "usr/share/metainfo/$id.metainfo.xml"
        echo "usr/share/man/man1/$program.1.gz"
    done
    echo usr/bin/waveguide-sweep
    echo usr/share/man/man1/waveguide-sweep.1.gz
    echo "usr/$doc/copyright"
    echo "usr/$doc/changelog.gz"
    echo usr/share/lintian/overrides/waveguides
    } | sort
}

field() { # deb name
    dpkg-deb -f "$1" "$2"
}

check_control() { # deb
    expect_equal "package version" "$(field "$1" Version)" "$version"
    expect_equal "package section" "$(field "$1" Section)" science
    expect_equal "package architecture" "$(field "$1" Architecture)" "$(dpkg --print-architecture)"
    [[ -n $(field "$1" Maintainer) ]] || fail "package has no maintainer"
    local depends
    depends=$(field "$1" Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
    for package in libc6 libqt6widgets6 'libqcustomplot[0-9.]*-qt6' fonts-liberation fonts-dejavu-core qt6-qpa-plugins \
                   qt6-translations-l10n; do
        grep -qx "$package" <<<"$depends" || fail "package does not depend on $package: $(field "$1" Depends)"
    done
}

# Each program calls the C library's checked variant of some function: built fortified, whatever
# lintian overlooks where it cannot tell (packaging/lintian-overrides).
check_fortified() {
    dpkg-deb -x "$deb" "$work/root"
    local symbols
    for binary in "$work"/root/usr/bin/*; do
        symbols=$(readelf --dyn-syms -W "$binary")
        grep -qE ' __[a-z0-9_]+_chk@' <<<"$symbols" \
            || fail "$(basename "$binary") calls no fortified function: not built with _FORTIFY_SOURCE"
    done
}

# Makes the package in the work folder and names it in $deb.
make_package() {
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" \
        || { cat "$work/cpack.log" >&2; fail "cpack made no package"; return 1; }
    local debs=("$work"/*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { fail "expected one package, found: ${debs[*]}"; return 1; }
    deb=${debs[0]}
}

check_package() {
    make_package || return
    check_control "$deb"
    diff <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort) \
         <(expected_package_files) >&2 \
        || fail "package contents differ from the programs and their desktop files (< package, > expected)"
    dpkg-deb -x "$deb" "$work/root"
    check_tree "$work/root/usr"
}

rm -rf "$work"
mkdir -p "$work"
case $mode in
    installed)
        cmake --install "$build" --prefix "$work/prefix" >/dev/null
        check_tree "$work/prefix"
        ;;
    package) check_package ;;
    lint)
        command -v lintian >/dev/null || { echo "lintian is not installed: skipped"; exit 77; }
        # Every error and warning fails, and so does any program built without Debian's hardening,
        # whatever the tag's severity; the other notes are for reading.
        if make_package; then
            report=$(lintian --pedantic -I --fail-on error,warning "$deb" 2>&1) || fail "lintian finds errors or warnings"
            [[ -z $report ]] || echo "$report" >&2
            ! grep -q ' hardening-' <<<"$report" || fail "lintian finds programs built without hardening"
            check_fortified
        fi
        ;;
    *) echo "usage: check_install.sh installed|package|lint BUILD_DIR WORK_DIR VERSION" >&2; exit 2 ;;
esac

if [[ $failures -gt 0 ]]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "all checks passed for the $mode tree"
