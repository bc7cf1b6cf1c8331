#!/usr/bin/env bash
# Installs the build as the package does and checks Debian's games layout, the
# launcher, the desktop entry, the metainfo and the licence; then builds the
# package with cpack and checks its files, fields and version. lintian,
# desktop-file-validate and appstreamcli judge the results where they are
# installed; any error fails, and so does a warning of lintian or appstreamcli.
# The languages come from the build: those of its translations besides
# German ("en fr") and those of its manual pages besides English ("de fr").
#   check_package.sh <build dir> <work dir> <app id> <version> <languages> <manual page languages>
#                    [<sound plugin file name>]
set -uo pipefail
build=$1 work=$2 id=$3 version=$4 plugin=${7-}
read -ra languages <<<"$5"
read -ra manual_languages <<<"$6"
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"

# The instructions in German and in each language of the build.
media=(Spektrolino.avi SpektrolinoUhr.avi SpektrolinoUhr.bmp SpektrolinoRichtig.wav SpektrolinoFalsch.wav
       SpektrolinoGewonnen.wav SpektrolinoTick.wav Spektrolino.rtf)
# The files every manual page names by name (the other languages' instructions by a pattern).
named_media=("${media[@]}")
for code in "${languages[@]}"; do media+=("Spektrolino_$code.rtf"); done
# The files the game writes beside the high score file, which each manual page's
# FILES names there.
state_files=(spektrolino-results.csv spektrolino-measurements.csv)
# The manual pages: English, and each other language in <language>/.
man_pages=(man6/spektrolino.6.gz)
for code in "${manual_languages[@]}"; do man_pages+=("$code/man6/spektrolino.6.gz"); done
# A language the build lacks, by construction: its player gets English.
for candidate in it_IT nl_NL pl_PL sv_SE es_ES pt_PT fi_FI da_DK; do
    [[ " ${languages[*]} de " == *" ${candidate%_*} "* ]] || { missing_language=$candidate; break; }
done
nbsp=$'\xc2\xa0' # in French before the colon
icon_sizes=(16 32 48 64 128 256)

# Every file of an installation below prefix (without its leading slash).
expected_files() {
    local prefix=$1
    {
        echo "$prefix/games/spektrolino"
        echo "$prefix/lib/games/spektrolino/spektrolino"
        [[ -n $plugin ]] && echo "$prefix/lib/games/spektrolino/$plugin"
        for name in "${media[@]}"; do echo "$prefix/share/games/spektrolino/$name"; done
        echo "$prefix/share/applications/$id.desktop"
        echo "$prefix/share/metainfo/$id.metainfo.xml"
        for size in "${icon_sizes[@]}"; do echo "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png"; done
        for page in "${man_pages[@]}"; do echo "$prefix/share/man/$page"; done
        echo "$prefix/share/doc/spektrolino/copyright"
        echo "$prefix/share/lintian/overrides/spektrolino"
        echo "$prefix/share/doc/spektrolino/changelog.Debian.gz"
    } | sort
}

# The files below root and their content, as installed for prefix, which the
# installed files know as installed_prefix.
check_layout() {
    local root=$1 prefix=$2 installed_prefix=$3
    local found
    found=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||' | sort)
    if [[ $found != "$(expected_files "$prefix")" ]]; then
        fail "installed files below $root differ from the layout (< expected, > installed):"
        diff <(expected_files "$prefix") <(echo "$found") | grep '^[<>]'
    fi
    local base=$root/$prefix
    [[ -x $base/games/spektrolino ]] || fail "the launcher is not executable"
    file -b "$base/games/spektrolino" | grep -q '^ELF' || fail "the launcher is not an ELF file"
    file -b "$base/lib/games/spektrolino/spektrolino" | grep -q '^ELF' || fail "the program is not an ELF file"
    [[ -x $base/lib/games/spektrolino/spektrolino ]] || fail "the program is not executable"
    for size in "${icon_sizes[@]}"; do
        file -b "$base/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
            fail "the ${size}-pixel icon is not a square RGBA PNG of that size"
    done
    local page text
    for page in "${man_pages[@]}"; do
        gzip -t "$base/share/man/$page" || fail "$page is not gzip"
        text=$(zcat "$base/share/man/$page")
        # Both name the variables that choose the game's language.
        for variable in LANGUAGE LC_ALL LC_MESSAGES LANG; do
            grep -q "^\.BR .*\b$variable\b" <<<"$text" || fail "$page does not name $variable"
        done
        check_manual_files "$page" "$text"
    done
    # Each page in its language, as the program's own line shows.
    check_no_display_line "$base" man6/spektrolino.6.gz en
    for code in "${manual_languages[@]}"; do
        check_no_display_line "$base" "$code/man6/spektrolino.6.gz" "$code"
    done
    gzip -t "$base/share/doc/spektrolino/changelog.Debian.gz" || fail "changelog.Debian.gz is not gzip"
    # The command by its absolute path: /usr/games is not in every session's PATH.
    local desktop=$base/share/applications/$id.desktop
    grep -qx "Exec=$installed_prefix/games/spektrolino" "$desktop" ||
        fail "the desktop entry does not start $installed_prefix/games/spektrolino: $(grep '^Exec=' "$desktop")"
    grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name its icon"
    grep -q '/' <(grep -E '^(Icon|Path)=' "$desktop") && fail "the desktop entry's icon or directory holds a path"
    # English by default, and German and each other language of the build.
    local key code
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key=." "$desktop" || fail "the desktop entry has no $key"
        for code in de "${languages[@]}"; do
            [[ $code == en ]] && continue
            grep -q "^$key\[$code\]=." "$desktop" || fail "the desktop entry has no $key in $code"
        done
    done
    check_metainfo "$base/share/metainfo/$id.metainfo.xml"
    check_copyright "$base/share/doc/spektrolino/copyright"
}

# A manual page names the media it installs, and its FILES (whatever the
# section is called in the page's language: the one with the high score
# file's entry) has an entry for each file the game keeps beside it.
check_manual_files() {
    local page=$1 text=$2 files name
    for name in "${named_media[@]}"; do
        grep -qF "$name" <<<"$text" || fail "$page does not name the medium $name"
    done
    files=$(awk '/^\.SH /{ if (found) printf "%s", section; section = ""; found = 0 }
                 { section = section $0 "\n" }
                 $0 == ".I Spektrolino.hsc" { found = 1 }
                 END { if (found) printf "%s", section }' <<<"$text")
    if [[ -z $files ]]; then
        fail "$page has no entry for the high score file Spektrolino.hsc"
        return
    fi
    for name in "${state_files[@]}"; do
        grep -A1 -x '\.TP' <<<"$files" | grep -qxF ".I $name" ||
            fail "$page does not name $name in the section of the high score file"
    done
}

# The AppStream description: its id and entry, the licences, the command it
# provides, the controls, an OARS rating with every attribute (the game has
# none of them), and notes for this release.
# A manual page quotes the line the program prints without a display, as the
# program prints it in the page's language.
check_no_display_line() {
    local base=$1 page=$2 language=$3 line
    line=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LC_MESSAGES LANGUAGE="$language" \
        "$base/lib/games/spektrolino/spektrolino" 2>&1)
    [[ -n $line && $line != *$'\n'* ]] || fail "the program without a display said: '$line'"
    MANWIDTH=1000 man -l "$base/share/man/$page" 2>/dev/null | grep -qF "$line" ||
        fail "$page does not quote the line the program prints without a display in its language: $line"
}

check_metainfo() {
    local metainfo=$1
    grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo has another id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch the desktop entry"
    grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "the project's licence is not MIT"
    grep -q "<metadata_license>CC0-1.0</metadata_license>" "$metainfo" || fail "the metainfo's licence is not CC0-1.0"
    grep -q "<binary>spektrolino</binary>" "$metainfo" || fail "the metainfo does not provide the command"
    for control in pointing keyboard; do
        grep -q "<control>$control</control>" "$metainfo" || fail "the metainfo does not support $control"
    done
    grep -q "<keyword>color</keyword>" "$metainfo" || fail "the metainfo lacks the keyword color"
    local code
    for code in de "${languages[@]}"; do
        [[ $code == en ]] && continue
        for element in name summary p keyword; do
            grep -q "<$element xml:lang=\"$code\">" "$metainfo" || fail "the metainfo has no $element in $code"
        done
    done
    for code in "${languages[@]}" de; do
        grep -q "<lang>$code</lang>" "$metainfo" || fail "the metainfo does not name the language $code"
    done
    grep -q "<content_rating type=\"oars-1.1\">" "$metainfo" || fail "the content rating is not OARS 1.1"
    local attributes
    attributes=$(grep -c '<content_attribute id="[a-z-]*">none</content_attribute>' "$metainfo")
    [[ $attributes -eq 27 ]] || fail "the content rating has $attributes of OARS 1.1's 27 attributes set to none"
    sed -n "/<release version=\"$version\"/,/<\/release>/p" "$metainfo" | grep -q "<p>" ||
        fail "the release $version has no notes"
}

# Free software: the MIT licence in Debian's machine-readable form, with its text.
check_copyright() {
    local copyright=$1
    grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright" ||
        fail "the copyright file is not machine-readable"
    [[ $(grep -c '^License: Expat$' "$copyright") -eq 2 ]] || fail "the files are not under the Expat licence, text included"
    grep -q '^Copyright: .*The Spektrolino developers$' "$copyright" || fail "the copyright holder is missing"
    grep -q 'Permission is hereby granted, free of charge' "$copyright" || fail "the licence text is missing"
    grep -qi 'all rights reserved' "$copyright" && fail "the copyright file still reserves all rights"
}

# One line on the right stream and the exit status, for each way to call it;
# in German where the player's language is German or C, in French where it
# is French, in English where it is English or one the build lacks.
check_launcher_answers() {
    local launcher=$1 out err rc
    for argument in -h --help --version; do
        out=$("$launcher" "$argument" 2>"$work/err"); rc=$?
        err=$(cat "$work/err")
        [[ $rc -eq 0 && -n $out && $out != *$'\n'* && -z $err ]] ||
            fail "spektrolino $argument: exit $rc, output '$out', errors '$err'"
    done
    [[ $("$launcher" --version) == "spektrolino $version" ]] || fail "spektrolino --version does not say $version"
    [[ $("$launcher" -h) == "$("$launcher" --help)" ]] || fail "spektrolino -h and --help answer differently"
    "$launcher" --help | grep -q -- '-h | --help' || fail "the usage line does not name -h and --help"
    check_launcher_language "$launcher" "LANGUAGE=de" \
        "Aufruf: spektrolino [-h | --help | --version]  startet Spektrolino, das Spiel zur Farbunterscheidung" \
        "spektrolino: unbekanntes Argument '--bogus' (siehe spektrolino --help)"
    check_launcher_language "$launcher" "LANG=C" \
        "Aufruf: spektrolino [-h | --help | --version]  startet Spektrolino, das Spiel zur Farbunterscheidung" \
        "spektrolino: unbekanntes Argument '--bogus' (siehe spektrolino --help)"
    check_launcher_language "$launcher" "" \
        "Aufruf: spektrolino [-h | --help | --version]  startet Spektrolino, das Spiel zur Farbunterscheidung" \
        "spektrolino: unbekanntes Argument '--bogus' (siehe spektrolino --help)"
    check_launcher_language "$launcher" "LANGUAGE=en" \
        "Usage: spektrolino [-h | --help | --version]  starts Spektrolino, the colour-discrimination game" \
        "spektrolino: unknown argument '--bogus' (try spektrolino --help)"
    check_launcher_language "$launcher" "LANG=$missing_language.UTF-8" \
        "Usage: spektrolino [-h | --help | --version]  starts Spektrolino, the colour-discrimination game" \
        "spektrolino: unknown argument '--bogus' (try spektrolino --help)"
    check_launcher_language "$launcher" "LANG=fr_FR.UTF-8" \
        "Usage${nbsp}: spektrolino [-h | --help | --version]  lance Spektrolino, le jeu de discernement des couleurs" \
        "spektrolino${nbsp}: argument inconnu «${nbsp}--bogus${nbsp}» (voir spektrolino --help)"
    check_launcher_language "$launcher" "LANGUAGE=fr:de" \
        "Usage${nbsp}: spektrolino [-h | --help | --version]  lance Spektrolino, le jeu de discernement des couleurs" \
        "spektrolino${nbsp}: argument inconnu «${nbsp}--bogus${nbsp}» (voir spektrolino --help)"
    for refused in --bogus -x extra "" "--help --version"; do
        # shellcheck disable=SC2086 # the last one is two words, on purpose
        if [[ -z $refused ]]; then
            out=$("$launcher" "" 2>"$work/err"); rc=$?
        else
            out=$("$launcher" $refused 2>"$work/err"); rc=$?
        fi
        err=$(cat "$work/err")
        [[ $rc -eq 2 && -z $out && -n $err && $err != *$'\n'* ]] ||
            fail "spektrolino '$refused': exit $rc, output '$out', errors '$err'"
    done
}

# The launcher's help and its refusal of an unknown argument under one setting
# (an empty one: no locale variable at all, which Qt takes for the C locale).
check_launcher_language() {
    local launcher=$1 setting=$2 help=$3 refusal=$4 out
    local -a assignment=()
    [[ -n $setting ]] && assignment=("$setting")
    out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${assignment[@]}" "$launcher" --help 2>&1)
    [[ $out == "$help" ]] || fail "spektrolino --help under '$setting': '$out'"
    out=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "${assignment[@]}" "$launcher" --bogus 2>&1)
    [[ $out == "$refusal" ]] || fail "spektrolino --bogus under '$setting': '$out'"
}

# Typed in another directory, the command runs the program in the media directory.
check_launcher_starts_the_game() {
    local base=$1 elsewhere=$work/elsewhere
    mkdir -p "$elsewhere"
    (cd "$elsewhere" && TEMP=$elsewhere exec "$base/games/spektrolino") >"$work/game.log" 2>&1 &
    local pid=$! started=0
    local media_dir program
    media_dir=$(readlink -f "$base/share/games/spektrolino")
    program=$(readlink -f "$base/lib/games/spektrolino/spektrolino")
    for _ in $(seq 300); do
        if [[ $(readlink "/proc/$pid/exe") == "$program" && $(readlink "/proc/$pid/cwd") == "$media_dir" ]]; then
            started=1
            break
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    if [[ $started -eq 1 ]] && kill "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null
    else
        fail "the command did not keep the program running in $media_dir:"
        cat "$work/game.log"
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
}

# appstreamcli fails only on errors; a warning or a note fails here too. Its
# pedantic remarks are shown: the one left is the capital S of the id, which
# is the desktop entry's (README, "The package").
validate_metainfo() {
    local report status
    report=$(appstreamcli validate --pedantic --no-net "$1" 2>&1)
    status=$?
    echo "$report"
    [[ $status -eq 0 ]] && ! grep -Eq '^[EWI]: ' <<<"$report"
}

validate() {
    local tool=$1
    shift
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: skipped"
        return
    fi
    echo "== $tool $*"
    "$@" || fail "$tool found errors"
}

# 1. Installed for /usr into a staging root, as the package holds it, and below
#    another prefix, where the launcher must find its way the same.
if ! DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    exit 1
fi
check_layout "$work/root" usr /usr
check_launcher_answers "$work/root/usr/games/spektrolino"
if ! cmake --install "$build" --prefix "$work/other/local" >"$work/install-other.log" 2>&1; then
    cat "$work/install-other.log"
    exit 1
fi
check_layout "$work/other" local "$work/other/local"
check_launcher_starts_the_game "$work/other/local"
validate desktop-file-validate desktop-file-validate "$work/root/usr/share/applications/$id.desktop"
validate appstreamcli validate_metainfo "$work/root/usr/share/metainfo/$id.metainfo.xml"

# 2. The Debian package built from the same tree.
if ! cpack -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    exit 1
fi
# The Debian revision the package carries, as the build configured cpack.
release=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_RELEASE "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[[ -n $release ]] || fail "the package has no Debian revision"
deb=$(find "$work/package" -maxdepth 1 -name "spektrolino_$version-${release}_*.deb")
if [[ -z $deb ]]; then
    fail "cpack made no package spektrolino_$version-${release}_<arch>.deb:"
    ls "$work/package"
else
    packaged=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | sort)
    [[ $packaged == "$(expected_files usr)" ]] || {
        fail "the package's files differ from the layout (< expected, > packaged):"
        diff <(expected_files usr) <(echo "$packaged") | grep '^[<>]'
    }
    [[ $(dpkg-deb -f "$deb" Version) == "$version-$release" ]] || fail "the package's version is not $version-$release"
    [[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "the package is not in section games"
    dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<>@]+ <[^@ ]+@[a-z0-9.-]+\.[a-z]+>$' || fail "the maintainer is no address"
    dpkg-deb -f "$deb" Maintainer | grep -q localhost && fail "the maintainer is on localhost"
    [[ $(dpkg-deb -f "$deb" Description | wc -l) -ge 3 ]] || fail "the package has no extended description"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libc6 libqt6widgets6 liblcms2-2 fonts-dejavu-core fonts-liberation; do
        [[ $depends == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
    done
    # The X11 platform plugin is libqt6gui6's; the others are not needed.
    [[ $depends != *qt6-qpa-plugins* ]] || fail "the package depends on qt6-qpa-plugins: $depends"
    mkdir -p "$work/unpacked"
    dpkg-deb -x "$deb" "$work/unpacked"
    zcat "$work/unpacked/usr/share/doc/spektrolino/changelog.Debian.gz" | head -n 1 | grep -q "^spektrolino ($version-$release) " ||
        fail "the changelog's last entry is not $version-$release"
    while IFS= read -r elf; do
        readelf -S "$elf" | grep -Eq '\.(symtab|debug_info)' && fail "${elf#"$work"/unpacked} is not stripped"
    done < <(find "$work/unpacked" -type f -exec sh -c 'file -b "$1" | grep -q ^ELF' sh {} \; -print)
    validate lintian lintian --info --display-level '>=warning' --fail-on error,warning "$deb"
fi

if [[ $failures -gt 0 ]]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "the installation and the package are in order"
